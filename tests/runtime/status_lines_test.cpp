// Status lines never hold up their writer: a pipe or socket that nobody reads,
// or whose reader has gone, costs lines (dropped and counted, with a note once
// the stream takes lines again) and never time; a regular file gets every
// line. Each case points standard output (or error) at its own stream and
// back; checks are made only once the test's own output is restored.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "status_lines.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kPadding(80, '.');

// Points descriptor `which` at `target` until destroyed; a watchdog ends the
// process should a write ever wait for its reader.
class Redirect {
public:
    Redirect(int which, int target) : which_(which), saved_(::dup(which)) {
        std::fflush(nullptr);
        ::dup2(target, which);
        ::alarm(30);
    }
    ~Redirect() { restore(); }
    void restore() {
        if (saved_ < 0) return;
        ::alarm(0);
        ::dup2(saved_, which_);
        ::close(saved_);
        saved_ = -1;
    }

private:
    int which_;
    int saved_;
};

// Everything the descriptor holds now (it is non-blocking).
std::string drain(int fd) {
    std::string out;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at)); // an unfinished line
            break;
        }
        out.push_back(text.substr(at, end - at + 1));
        at = end + 1;
    }
    return out;
}

struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int p[2];
        if (::pipe2(p, O_CLOEXEC) != 0) return;
        read = p[0];
        write = p[1];
        ::fcntl(write, F_SETPIPE_SZ, 4096); // one page, where the system allows it
        ::fcntl(read, F_SETFL, O_NONBLOCK);
    }
    ~Pipe() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
    }
};

TEST(StatusLines, AnUnreadPipeCostsLinesNotTimeAndTheCountIsReported) {
    for (int stream : {GBRT_STATUS_OUT, GBRT_STATUS_ERR}) {
        SCOPED_TRACE(stream == GBRT_STATUS_OUT ? "standard output" : "standard error");
        const int total = 3000;
        Pipe pipe;
        ASSERT_GE(pipe.read, 0);
        const u64 before = gbrt_status_lines_dropped(stream);
        std::string got;
        Clock::duration spent{};
        u64 dropped = 0;
        {
            Redirect redirect(stream, pipe.write);
            const auto start = Clock::now();
            for (int i = 0; i < total; ++i) gbrt_status_line(stream, "[GBRT] line %05d %s\n", i, kPadding.c_str());
            spent = Clock::now() - start;
            dropped = gbrt_status_lines_dropped(stream) - before;
            // The reader comes back: what waited goes out, then the note.
            got = drain(pipe.read);
            for (int round = 0; round < 200 && got.find("were dropped") == std::string::npos; ++round) {
                gbrt_status_line(stream, "[GBRT] probe %d\n", round);
                got += drain(pipe.read);
            }
            gbrt_status_line(stream, "[GBRT] after the note\n");
            got += drain(pipe.read);
        }

        EXPECT_LT(spent, std::chrono::seconds(2));
        ASSERT_GT(dropped, 0u) << "the pipe and the backlog took every line: the case shows nothing";
        int seen = 0, last = -1;
        std::optional<unsigned long long> noted;
        for (const auto& line : lines_of(got)) {
            ASSERT_EQ(line.back(), '\n') << "a line was cut: " << line;
            ASSERT_EQ(line.rfind("[GBRT] ", 0), 0u) << line;
            int n = 0;
            unsigned long long count = 0;
            if (std::sscanf(line.c_str(), "[GBRT] line %d", &n) == 1) {
                EXPECT_GT(n, last) << "lines out of order";
                last = n;
                ++seen;
            } else if (std::sscanf(line.c_str(), "[GBRT] %llu status lines were dropped", &count) == 1) {
                EXPECT_FALSE(noted.has_value()) << "a second note";
                noted = count;
            }
        }
        ASSERT_TRUE(noted.has_value()) << "no note of the dropped lines";
        EXPECT_EQ(*noted, dropped);
        EXPECT_EQ(static_cast<u64>(seen) + dropped, static_cast<u64>(total)) << "every line written or counted";
        EXPECT_NE(got.find("[GBRT] after the note\n"), std::string::npos);
    }
}

TEST(StatusLines, AReaderThatWentAwayCostsNoSignal) {
    // Gone before the first line, and gone after lines already went out.
    for (bool gone_first : {true, false}) {
        SCOPED_TRACE(gone_first ? "reader gone from the start" : "reader gone later");
        Pipe pipe;
        ASSERT_GE(pipe.read, 0);
        std::string early;
        u64 dropped = 0;
        {
            Redirect redirect(GBRT_STATUS_OUT, pipe.write);
            if (gone_first) {
                ::close(pipe.read);
                pipe.read = -1;
            } else {
                gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] before\n");
                early = drain(pipe.read);
                ::close(pipe.read);
                pipe.read = -1;
            }
            const u64 before = gbrt_status_lines_dropped(GBRT_STATUS_OUT);
            for (int i = 0; i < 100; ++i) gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] line %d\n", i);
            dropped = gbrt_status_lines_dropped(GBRT_STATUS_OUT) - before;
        }
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "a SIGPIPE was left pending";
        EXPECT_EQ(dropped, 100u);
        if (!gone_first) {
            EXPECT_EQ(early, "[GBRT] before\n");
        }
    }
}

TEST(StatusLines, AnUnreadSocketCostsLinesNotTime) {
    int sv[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv), 0);
    int small = 4096;
    ::setsockopt(sv[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ::fcntl(sv[1], F_SETFL, O_NONBLOCK);
    const int total = 3000;
    Clock::duration spent{};
    u64 dropped = 0;
    std::string got;
    {
        Redirect redirect(GBRT_STATUS_OUT, sv[0]);
        const u64 before = gbrt_status_lines_dropped(GBRT_STATUS_OUT);
        const auto start = Clock::now();
        for (int i = 0; i < total; ++i) gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] line %05d %s\n", i, kPadding.c_str());
        spent = Clock::now() - start;
        dropped = gbrt_status_lines_dropped(GBRT_STATUS_OUT) - before;
        // The reader comes back: what waited goes out, then the note.
        got = drain(sv[1]);
        for (int round = 0; round < 200 && got.find("were dropped") == std::string::npos; ++round) {
            gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] probe %d\n", round);
            got += drain(sv[1]);
        }
    }
    ::close(sv[0]);
    ::close(sv[1]);
    EXPECT_LT(spent, std::chrono::seconds(2));
    EXPECT_GT(dropped, 0u);
    EXPECT_LT(dropped, static_cast<u64>(total));
    int seen = 0;
    for (const auto& line : lines_of(got)) {
        ASSERT_EQ(line.back(), '\n') << "a line was cut: " << line;
        ASSERT_EQ(line.rfind("[GBRT] ", 0), 0u) << line;
        seen += line.rfind("[GBRT] line ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(static_cast<u64>(seen) + dropped, static_cast<u64>(total));
    EXPECT_NE(got.find("[GBRT] " + std::to_string(dropped) + " status lines were dropped"), std::string::npos);
}

TEST(StatusLines, ARegularFileGetsEveryLine) {
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const int total = 2000;
    u64 dropped = 0;
    {
        Redirect redirect(GBRT_STATUS_OUT, ::fileno(file));
        const u64 before = gbrt_status_lines_dropped(GBRT_STATUS_OUT);
        for (int i = 0; i < total; ++i) gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] line %05d %s\n", i, kPadding.c_str());
        dropped = gbrt_status_lines_dropped(GBRT_STATUS_OUT) - before;
    }
    EXPECT_EQ(dropped, 0u);
    std::string text;
    std::rewind(file);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) text.append(buf, n);
    std::fclose(file);
    auto lines = lines_of(text);
    ASSERT_EQ(lines.size(), static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) {
        char expected[160];
        std::snprintf(expected, sizeof expected, "[GBRT] line %05d %s\n", i, kPadding.c_str());
        ASSERT_EQ(lines[static_cast<size_t>(i)], expected);
    }
}

TEST(StatusLines, AnOverlongLineIsCutButKeepsItsNewline) {
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const std::string path(10000, 'p');
    {
        Redirect redirect(GBRT_STATUS_OUT, ::fileno(file));
        gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] Saved state to %s\n", path.c_str());
        gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] next\n");
    }
    std::string text;
    std::rewind(file);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) text.append(buf, n);
    std::fclose(file);
    auto lines = lines_of(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 4095u);
    EXPECT_EQ(lines[0].rfind("[GBRT] Saved state to ppp", 0), 0u);
    EXPECT_EQ(lines[0].back(), '\n');
    EXPECT_EQ(lines[1], "[GBRT] next\n");
}

} // namespace
