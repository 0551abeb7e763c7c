/*
 * Runs ReplaceFileBytes and ReadFileBytes against real files, including overwrites, a symbolic
 * link, a write that fails part-way and unusable paths. The fixture gives each test an empty
 * folder and removes it afterwards. Counting that folder's entries after a write shows whether a
 * temporary file stayed behind.
 */
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/filebytes.h"

namespace stavon {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class FileBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep parallel runs apart; a folder left by an earlier process
        // with the same id is cleared before use.
        m_dir = fs::temp_directory_path() / ("stavon-filebytes-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }
    std::size_t FilesInFolder() const
    {
        // Counts direct entries only, with subfolders counting as one each.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST_F(FileBytes, WritesANewFileAndReadsItBack)
{
    const Bytes bytes = {0, 1, 2, 0xFF, 0x80};
    ASSERT_TRUE(ReplaceFileBytes(PathOf("a.stv"), bytes));
    Bytes back;
    ASSERT_TRUE(ReadFileBytes(PathOf("a.stv"), &back));
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileBytes, ReplacesAnExistingFileKeepingItsPermissions)
{
    const std::string path = PathOf("a.stv");
    ASSERT_TRUE(ReplaceFileBytes(path, Bytes(1000, 7)));
    // 0640 differs both from the 0644 a new file gets under a umask of 022 and from the 0600 of
    // mkstemp, so finding it again shows the mode was carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(ReplaceFileBytes(path, Bytes{1, 2, 3}));
    Bytes back;
    ASSERT_TRUE(ReadFileBytes(path, &back));
    EXPECT_EQ(back, (Bytes{1, 2, 3}));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileBytes, ReplacingThroughASymbolicLinkKeepsTheLink)
{
    const std::string target = PathOf("target.stv");
    const std::string link = PathOf("link.stv");
    ASSERT_TRUE(ReplaceFileBytes(target, Bytes{1}));
    fs::create_symlink(target, link);
    ASSERT_TRUE(ReplaceFileBytes(link, Bytes{2, 2}));
    // Renaming a new file onto the link's own path would replace the link, so the link and the
    // target's content are both checked.
    EXPECT_TRUE(fs::is_symlink(link));
    Bytes back;
    ASSERT_TRUE(ReadFileBytes(target, &back));
    EXPECT_EQ(back, (Bytes{2, 2}));
}

TEST_F(FileBytes, AFailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    const std::string path = PathOf("a.stv");
    const Bytes old(110, 0x24);
    ASSERT_TRUE(ReplaceFileBytes(path, old));

    // A file-size limit makes the write of the temporary file fail part-way (as a full disk
    // would), also for the root user.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit drops, so it can be raised again without privileges. The 4096-byte write
    // crosses 64 bytes, and with SIGXFSZ ignored it fails with an error instead of ending the
    // process.
    limited.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool ok = ReplaceFileBytes(path, Bytes(4096, 1));
    // The limit covers the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(ok);
    Bytes back;
    ASSERT_TRUE(ReadFileBytes(path, &back));
    EXPECT_EQ(back, old);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileBytes, RefusesPathsThatCannotHoldAFile)
{
    EXPECT_FALSE(ReplaceFileBytes(PathOf("missing/a.stv"), Bytes{1}));
    fs::create_directories(m_dir / "folder");
    EXPECT_FALSE(ReplaceFileBytes(PathOf("folder"), Bytes{1}));
    EXPECT_TRUE(fs::is_directory(m_dir / "folder"));
    EXPECT_FALSE(ReplaceFileBytes("", Bytes{1}));
    // The one entry is the subfolder made above; the refused writes added nothing.
    EXPECT_EQ(FilesInFolder(), 1u);

    Bytes back;
    EXPECT_FALSE(ReadFileBytes(PathOf("missing.stv"), &back));
    EXPECT_FALSE(ReadFileBytes(PathOf("folder"), &back));
}

}  // namespace
}  // namespace stavon
