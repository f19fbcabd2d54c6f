// Status lines ("[GBRT] ...") on standard output and standard error, written so
// that they never hold up the machine: a reader that has stopped reading, or
// has gone away, costs the lines and nothing else.
//
// A line goes out at once when the stream takes it. A line the stream cannot
// take yet waits in a small backlog (16 KiB per stream) and goes out before the
// next one; a line that does not fit in the backlog either is dropped and
// counted, and once the stream takes lines again a note says how many were
// lost. Pipes, FIFOs and terminals are written through a descriptor of their
// own in non-blocking mode (the stream's own descriptor, which the process
// shares with whoever started it, keeps its mode), sockets with a non-blocking
// send, and regular files as they are. A reader that has gone away raises no
// SIGPIPE.
#pragma once

#include "gb.h"

enum { GBRT_STATUS_OUT = 1, GBRT_STATUS_ERR = 2 };

// Formats one line (printf rules; the text should end in a newline) and writes
// it to the stream: GBRT_STATUS_OUT or GBRT_STATUS_ERR. A line longer than
// 4,095 bytes is cut there and keeps its newline. Safe from any thread.
void gbrt_status_line(int stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Lines of the stream dropped so far in this process.
u64 gbrt_status_lines_dropped(int stream);
