// SPDX-License-Identifier: MIT
// A file written whole or not at all: a write that fails part of the way (a file-size limit
// standing in for a full disk) leaves the old file as it was and nothing beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "puzzle/whole_file.h"
#include "tests/support/temp_dir.h"

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int entries(const std::string& dir) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) {
        ++n;
    }
    return n;
}

TEST(WholeFileTest, WritesAndReplacesKeepingPermissionsAndLinks) {
    TempDir dir;
    std::string path = dir.write("a.sdk", "old");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    std::string link = dir.path("link.sdk");
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    std::string error;
    ASSERT_TRUE(writeWholeFile(link, "new text", error)) << error;
    EXPECT_EQ(contents(path), "new text");
    struct stat st = {};
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir.dir()), 2);

    EXPECT_FALSE(writeWholeFile(dir.dir(), "x", error));
    EXPECT_EQ(error, "'" + dir.dir() + "' is a directory");
    EXPECT_FALSE(writeWholeFile(dir.path("none/a.sdk"), "x", error));
    EXPECT_EQ(error, "cannot write '" + dir.path("none/a.sdk") + "': No such file or directory");
}

// Nothing writable, a few bytes, all but the last byte: the old file stays whole.
TEST(WholeFileTest, FailedWriteLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string old(5000, 'o');
    std::string path = dir.write("a.sdk", old);
    const std::string text(8000, 'n');
    struct rlimit saved = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    for (rlim_t size : {rlim_t{0}, rlim_t{100}, rlim_t{7999}}) {
        struct rlimit small = saved;
        small.rlim_cur = size;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string error;
        bool written = writeWholeFile(path, text, error, "a.sdk");
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(written) << size;
        EXPECT_EQ(error, "cannot write 'a.sdk': File too large") << size;
        EXPECT_EQ(contents(path), old) << size;
        EXPECT_EQ(entries(dir.dir()), 1) << size;
    }
    std::signal(SIGXFSZ, oldSignal);
}

}  // namespace
