// The lock on the game's data: one holder at a time, free again once the
// holder lets go, and a lock file that is never opened through a link or
// waited on, whatever stands at its name.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "lib/data_lock.h"
#include "lib/rom_check.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

namespace fs = std::filesystem;

TEST(data_lock, OneHolderAtATime) {
    const fs::path base = make_temp_dir();
    xdg_app_paths app(base);
    std::optional<data_lock> first;
    {
        auto lock = lock_data_dir(app, posix_file_ops());
        ASSERT_TRUE(lock.ok()) << lock.error();
        first.emplace(std::move(*lock));
    }
    auto second = lock_data_dir(app, posix_file_ops());
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error(), DATA_IN_USE);

    // Another data directory is another lock.
    xdg_app_paths elsewhere(base / "elsewhere");
    EXPECT_TRUE(lock_data_dir(elsewhere, posix_file_ops()).ok());

    first.reset();
    auto again = lock_data_dir(app, posix_file_ops());
    EXPECT_TRUE(again.ok()) << again.error();
    fs::remove_all(base);
}

TEST(data_lock, WhatStandsAtTheLockFileIsNeverFollowedOrWaitedOn) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& at, const fs::path& outside, const fs::path& nowhere)> plant;
        bool locks; // whether the lock can still be taken
    } cases[] = {
        {"a link to a file outside",
         [](const fs::path& at, const fs::path& outside, const fs::path&) { fs::create_symlink(outside, at); }, false},
        {"a dangling link",
         [](const fs::path& at, const fs::path&, const fs::path& nowhere) { fs::create_symlink(nowhere, at); }, false},
        {"a directory", [](const fs::path& at, const fs::path&, const fs::path&) { fs::create_directories(at); }, false},
        // Opened without waiting for a writer; the lock is the FIFO's own.
        {"a FIFO", [](const fs::path& at, const fs::path&, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         true},
    };
    for (const auto& c : cases) {
        const fs::path base = make_temp_dir();
        xdg_app_paths app(base);
        const fs::path dir = base / APPLICATION_IDENTIFIER / EXPECTED_ROM_DIGEST;
        fs::create_directories(dir);
        const fs::path outside = base / "outside", nowhere = base / "nowhere";
        std::ofstream(outside) << "outside";
        c.plant(dir / DATA_LOCK_FILE, outside, nowhere);

        auto lock = lock_data_dir(app, posix_file_ops());
        EXPECT_EQ(lock.ok(), c.locks) << c.what << ": " << (lock.ok() ? "" : lock.error());
        if (!lock.ok()) {
            EXPECT_NE(lock.error(), DATA_IN_USE) << c.what;
        }
        EXPECT_FALSE(fs::exists(nowhere)) << c.what << ": created through the link";
        // The file outside is neither changed nor locked.
        std::ifstream in(outside);
        std::string content;
        in >> content;
        EXPECT_EQ(content, "outside") << c.what;
        int fd = ::open(outside.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << c.what << ": the file outside was locked";
        ::close(fd);
        fs::remove_all(base);
    }
}

} // namespace
} // namespace dorvex::testing
