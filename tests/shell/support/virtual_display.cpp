/*
 * Launches Xvfb as a child process and exports the display number it reports over a pipe as
 * DISPLAY. The child's pid lives in one static, which stop() uses to end and reap it. A start()
 * therefore needs its stop() before the next start(), or the first pid is lost.
 */
#include "virtual_display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace virtual_display {

static pid_t xvfb_pid = -1;

std::optional<std::string> start(bool allow_existing) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe for Xvfb";
  xvfb_pid = fork();
  if (xvfb_pid == 0) {
    close(fds[0]);
    int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent must drop its write end, or the read below would never reach end of file when Xvfb
  // exits without reporting a number.
  close(fds[1]);
  std::string number;
  if (xvfb_pid > 0) {
    char ch;
    while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  }
  close(fds[0]);
  if (!number.empty()) {
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return std::nullopt;
  }
  if (xvfb_pid > 0) waitpid(xvfb_pid, nullptr, 0);
  xvfb_pid = -1;
  const char* existing = std::getenv("DISPLAY");
  if (allow_existing && existing && *existing) return std::nullopt;
  return allow_existing ? "Xvfb could not be started and DISPLAY is not set" : "Xvfb could not be started";
}

void stop() {
  if (xvfb_pid > 0) {
    kill(xvfb_pid, SIGTERM);
    waitpid(xvfb_pid, nullptr, 0);
    xvfb_pid = -1;
  }
}

}  // namespace virtual_display
