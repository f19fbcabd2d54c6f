// The headless runner refuses an image it cannot read, whatever stands at the
// path, with its message and status 2 (never an abort, never a wait or a
// read without end); images up to the largest cartridge run.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// Starts the built dorvex-run as a child process on images laid out in a scratch directory and
// checks its exit status and standard error. Both tests go the same way: skip if the binary is
// absent, make the directory, plant the files, pass each path through run_runner, then remove the
// directory. run_runner puts a time limit on the child, so a runner that blocks fails one case and
// does not hang the suite.
extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kRunner = std::string(DORVEX_BINARY_DIR) + "/tools/runner/dorvex-run";

// status keeps its -1 when the log cannot be opened, the spawn fails or the time runs out, and -1
// matches neither the 0 nor the 2 the tests expect.
struct Outcome {
    int status = -1; // exit status, or 128 + signal
    std::string err;
};

Outcome run_runner(const std::string& image, const fs::path& scratch) {
    const fs::path err_path = scratch / "stderr.txt";
    Outcome out;
    // The child gets its standard error only through the dup2 below, since O_CLOEXEC closes this
    // descriptor at exec. O_TRUNC drops the messages of the previous run, which used the same
    // file.
    int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (err < 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {kRunner, "--frames", "1", image};
    // These pointers lead into the strings of args, so args must stay unchanged until the spawn;
    // the list also needs the closing null.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, kRunner.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(err);
    if (rc != 0) return out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    // WNOHANG returns 0 while the child still runs, which leaves room for checking the deadline
    // between polls.
    while (::waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return out;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A runner ended by SIGABRT, signal 6, gives 134 here, so a crash cannot pass for status 2.
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(err_path);
    out.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return out;
}

// The largest cartridge image the runner takes: MBC5's 512 banks of 16 KiB.
constexpr std::uintmax_t kLargestImage = 8 * 1024 * 1024;

// A file of the given size that holds no data blocks.
void sparse_file(const fs::path& path, std::uintmax_t size) {
    // resize_file needs an existing file, so an empty one is made first.
    std::ofstream(path).close();
    fs::resize_file(path, size);
}

TEST(Runner, AnImageItCannotReadEndsWithStatusTwo) {
    if (!fs::exists(kRunner)) GTEST_SKIP() << "the runner is not built: " << kRunner;
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char templ[] = "/tmp/dorvex-runner-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path scratch = templ;
    fs::create_directories(scratch / "a-directory");
    fs::create_directories(scratch / "a-directory-with-files");
    std::ofstream(scratch / "a-directory-with-files" / "inside.gbc") << "x";
    fs::create_symlink(scratch / "a-directory", scratch / "a-link-to-a-directory");
    // Nobody opens the other end, so a runner that opened this FIFO for reading in the plain way
    // would block until run_runner's deadline.
    ASSERT_EQ(::mkfifo((scratch / "a-fifo").c_str(), 0600), 0);
    std::ofstream(scratch / "empty.gbc").close();
    sparse_file(scratch / "one-byte-over.gbc", kLargestImage + 1);
    sparse_file(scratch / "two-gib.gbc", std::uintmax_t{2} << 30);
    const std::string too_large = "larger than the largest cartridge image (" + std::to_string(kLargestImage) +
                                  " bytes)";
    // Each is refused at once: nothing waits for a writer or reads without end.
    const struct {
        const char* label;
        fs::path path;
        std::string reason;
    } cases[] = {
        {"a directory", scratch / "a-directory", "a directory, not a file"},
        {"a directory with files", scratch / "a-directory-with-files", "a directory, not a file"},
        {"a link to a directory", scratch / "a-link-to-a-directory", "a directory, not a file"},
        {"a missing file", scratch / "missing.gbc", "No such file or directory"},
        {"a FIFO", scratch / "a-fifo", "not a regular file"},
        {"an endless device", "/dev/zero", "not a regular file"},
        {"an empty file", scratch / "empty.gbc", "the file is empty"},
        {"one byte over the largest image", scratch / "one-byte-over.gbc", too_large},
        {"a 2 GiB sparse file", scratch / "two-gib.gbc", too_large},
    };
    for (const auto& c : cases) {
        Outcome o = run_runner(c.path.string(), scratch);
        EXPECT_EQ(o.status, 2) << c.label << "\n" << o.err;
        EXPECT_EQ(o.err, "cannot read " + c.path.string() + ": " + c.reason + "\n") << c.label;
    }
    fs::remove_all(scratch);
}

TEST(Runner, ImagesUpToTheLargestCartridgeRun) {
    if (!fs::exists(kRunner)) GTEST_SKIP() << "the runner is not built: " << kRunner;
    char templ[] = "/tmp/dorvex-runner-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path scratch = templ;
    std::ofstream(scratch / "one-byte.gbc") << '\0';
    sparse_file(scratch / "small.gbc", 32 * 1024);
    // Exactly 8388608 bytes must still run; one more is refused above.
    sparse_file(scratch / "largest.gbc", kLargestImage);
    for (const char* name : {"one-byte.gbc", "small.gbc", "largest.gbc"}) {
        Outcome o = run_runner((scratch / name).string(), scratch);
        EXPECT_EQ(o.status, 0) << name << "\n" << o.err;
        EXPECT_EQ(o.err.find("cannot read"), std::string::npos) << name << "\n" << o.err;
    }
    fs::remove_all(scratch);
}

} // namespace
