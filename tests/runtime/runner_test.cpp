// The headless runner refuses an image it cannot read, whatever stands at the
// path, with its message and status 2 (never an abort).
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

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kRunner = std::string(DORVEX_BINARY_DIR) + "/tools/runner/dorvex-run";

struct Outcome {
    int status = -1; // exit status, or 128 + signal
    std::string err;
};

Outcome run_runner(const std::string& image, const fs::path& scratch) {
    const fs::path err_path = scratch / "stderr.txt";
    Outcome out;
    int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (err < 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {kRunner, "--frames", "1", image};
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
    while (::waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return out;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(err_path);
    out.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return out;
}

TEST(Runner, AnImageItCannotReadEndsWithStatusTwo) {
    if (!fs::exists(kRunner)) GTEST_SKIP() << "the runner is not built: " << kRunner;
    char templ[] = "/tmp/dorvex-runner-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path scratch = templ;
    fs::create_directories(scratch / "a-directory");
    fs::create_directories(scratch / "a-directory-with-files");
    std::ofstream(scratch / "a-directory-with-files" / "inside.gbc") << "x";
    fs::create_symlink(scratch / "a-directory", scratch / "a-link-to-a-directory");
    const struct {
        const char* label;
        fs::path path;
    } cases[] = {
        {"a directory", scratch / "a-directory"},
        {"a directory with files", scratch / "a-directory-with-files"},
        {"a link to a directory", scratch / "a-link-to-a-directory"},
        {"a missing file", scratch / "missing.gbc"},
    };
    for (const auto& c : cases) {
        Outcome o = run_runner(c.path.string(), scratch);
        EXPECT_EQ(o.status, 2) << c.label << "\n" << o.err;
        EXPECT_EQ(o.err, "cannot read " + c.path.string() + "\n") << c.label;
    }
    fs::remove_all(scratch);
}

} // namespace
