// The file layer on POSIX systems: links, FIFOs, permissions, owners, file-size limits, full
// file systems, hard links and leftovers of killed saves.
#include "file_io_fixture.h"

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <vector>

namespace qm {
namespace {

using test::FileIoTest;
namespace fs = std::filesystem;

TEST_F(FileIoTest, ALinkedTargetKeepsItsLinkAndTheFileItsPermissions) {
    const fs::path real = Write("real.CHA", {1, 2, 3});
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = dir_ / "link.CHA";
    fs::create_symlink(real, link);
    const std::array<std::uint8_t, 2> data{9, 9};
    ASSERT_FALSE(WriteFileReplacing(link, {data}));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), (std::vector<std::uint8_t>{9, 9}));
    EXPECT_EQ(
        fs::status(real).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
    );
}

// Faults a save or a load meets outside the program: each is an error value, the old file stays
// byte-identical and nothing is left behind.
class FaultTest : public FileIoTest {
protected:
    // A save of bytes to target in a child process under a file-size limit of 1000 bytes: true when
    // the child lived and was told "Disk full.".
    static bool SaveUnderSizeLimitIsDiskFull(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
        const pid_t child = ::fork();
        if (child < 0) return false;
        if (child == 0) {
            IgnoreWriteSignals();
            const rlimit limit{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const IoError error = WriteFileReplacing(target, {std::span<const std::uint8_t>(bytes)});
            ::_exit(error.kind == IoErrorKind::DiskFull ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    const std::vector<std::uint8_t> old_ = std::vector<std::uint8_t>(100, 7);
    const std::vector<std::uint8_t> new_ = std::vector<std::uint8_t>(21064, 9);
};

TEST_F(FaultTest, AFileSizeLimitIsDiskFullNotADeadProgram) {
    const fs::path target = Write("hero.CHA", old_);
    EXPECT_TRUE(SaveUnderSizeLimitIsDiskFull(target, new_));
    EXPECT_EQ(Read(target), old_);
    EXPECT_EQ(Entries(), std::vector<fs::path>{"hero.CHA"});
}

TEST_F(FaultTest, AFullFilesystemIsDiskFull) {
    const fs::path mounted = dir_ / "small";
    fs::create_directories(mounted);
    if (::mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=32k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs is not permitted here: " << std::strerror(errno);
    const fs::path target = mounted / "hero.CHA";
    std::ofstream(target, std::ios::binary).write(reinterpret_cast<const char*>(new_.data()), 21064);
    const auto before = Read(target);
    const IoError error =
        WriteFileReplacing(target, {std::span<const std::uint8_t>(std::vector<std::uint8_t>(21064, 1))});
    EXPECT_EQ(error.kind, IoErrorKind::DiskFull);
    EXPECT_EQ(Read(target), before);
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(mounted)) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{"hero.CHA"});
    ::umount(mounted.c_str());
}

TEST_F(FaultTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    const fs::path fifo = dir_ / "fifo.CHA";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::uint8_t> buffer(21064);
    EXPECT_EQ(ReadFileAt(fifo, 0, buffer).kind, IoErrorKind::AccessDenied);
    EXPECT_EQ(ReadFileAt(dir_, 0, buffer).kind, IoErrorKind::AccessDenied);
    std::vector<std::uint8_t> whole;
    EXPECT_EQ(ReadWholeFile(fifo, 1 << 20, whole).kind, IoErrorKind::AccessDenied);
    // Nor is one replaced by a save.
    EXPECT_EQ(
        WriteFileReplacing(fifo, {std::span<const std::uint8_t>(new_)}).kind, IoErrorKind::AccessDenied
    );
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(FaultTest, ASaveThroughADanglingLinkCreatesItsTargetAndALoopIsAnError) {
    fs::create_directories(dir_ / "saves");
    fs::create_symlink("saves/hero.CHA", dir_ / "link.CHA");
    ASSERT_FALSE(WriteFileReplacing(dir_ / "link.CHA", {std::span<const std::uint8_t>(new_)}));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.CHA"));
    EXPECT_EQ(Read(dir_ / "saves" / "hero.CHA"), new_);

    fs::create_symlink("b.CHA", dir_ / "a.CHA");
    fs::create_symlink("a.CHA", dir_ / "b.CHA");
    const auto before = Entries();
    EXPECT_EQ(
        WriteFileReplacing(dir_ / "a.CHA", {std::span<const std::uint8_t>(new_)}).kind,
        IoErrorKind::InvalidName
    );
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(fs::is_symlink(dir_ / "a.CHA"));
}

TEST_F(FaultTest, ASavedFileHasTheOldPermissionsOrThoseOfANewFile) {
    const fs::path kept = Write("kept.CHA", old_);
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(WriteFileReplacing(kept, {std::span<const std::uint8_t>(new_)}));
    EXPECT_EQ(
        fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
    );
    const mode_t mask = ::umask(022);
    ASSERT_FALSE(WriteFileReplacing(dir_ / "new.CHA", {std::span<const std::uint8_t>(new_)}));
    ::umask(mask);
    EXPECT_EQ(
        fs::status(dir_ / "new.CHA").permissions(),
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read
    );
}

TEST_F(FaultTest, TheLongestNamesTheSystemAllowsSave) {
    for (std::size_t length : {244u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".CHA";
        const fs::path target = Write(name.c_str(), old_);
        EXPECT_FALSE(WriteFileReplacing(target, {std::span<const std::uint8_t>(new_)})) << length;
        EXPECT_EQ(Read(target), new_) << length;
        fs::remove(target);
    }
    EXPECT_TRUE(Entries().empty());
}

TEST_F(FaultTest, AnotherUsersFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only an administrator can save another user's file";
    const fs::path target = Write("theirs.CHA", old_);
    ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_FALSE(WriteFileReplacing(target, {std::span<const std::uint8_t>(new_)}));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(Read(target), new_);
}

TEST_F(FaultTest, EveryHardLinkSeesTheSavedContent) {
    const fs::path target = Write("hero.CHA", old_);
    fs::create_hard_link(target, dir_ / "also.CHA");
    ASSERT_FALSE(WriteFileReplacing(target, {std::span<const std::uint8_t>(new_)}));
    EXPECT_EQ(Read(target), new_);
    EXPECT_EQ(Read(dir_ / "also.CHA"), new_);
    EXPECT_EQ(fs::hard_link_count(target), 2u);
    EXPECT_EQ(Entries(), (std::vector<fs::path>{"also.CHA", "hero.CHA"}));
    // Shorter content leaves no tail of the old.
    ASSERT_FALSE(WriteFileReplacing(dir_ / "also.CHA", {std::span<const std::uint8_t>(old_)}));
    EXPECT_EQ(Read(target), old_);

    // A write in place that fails half-way puts the old content back.
    EXPECT_TRUE(SaveUnderSizeLimitIsDiskFull(target, new_));
    EXPECT_EQ(Read(dir_ / "also.CHA"), old_);
    EXPECT_EQ(Entries(), (std::vector<fs::path>{"also.CHA", "hero.CHA"}));
}

} // namespace
} // namespace qm

namespace qm::test {

// Writers through a symbolic link or a hard link in another folder wait for the writer through
// the file's own name: the lock is on what a save writes, not on the folder as named.
TEST_F(FileIoTest, WritersThroughLinksInOtherFoldersWaitForEachOther) {
    fs::create_directories(dir_ / "real");
    fs::create_directories(dir_ / "other");
    const fs::path real = Write("real/r.CHA", {1, 2, 3});
    fs::create_symlink(real, dir_ / "other" / "l.CHA");
    fs::create_hard_link(real, dir_ / "other" / "h.CHA");
    for (const char* other : {"other/l.CHA", "other/h.CHA"}) {
        FileChangeLock held;
        ASSERT_TRUE(held.Acquire(real));
        EXPECT_FALSE(FileChangeLock().Acquire(dir_ / other, 50)) << other;
    }
    {
        FileChangeLock held;
        ASSERT_TRUE(held.Acquire(dir_ / "other" / "h.CHA"));
        EXPECT_FALSE(FileChangeLock().Acquire(real, 50)) << "the other way round";
    }
    // Once let go, the next writer gets it; another file of the other folder never waited.
    EXPECT_TRUE(FileChangeLock().Acquire(dir_ / "other" / "l.CHA", 50));
    FileChangeLock held;
    ASSERT_TRUE(held.Acquire(real));
    const fs::path unrelated = Write("other/x.CHA", {4});
    fs::remove(dir_ / "other" / "h.CHA");
    EXPECT_TRUE(FileChangeLock().Acquire(unrelated, 50));
}

} // namespace qm::test

namespace qm::test {

// A backup is never more open than the file it copies, and keeps its owner where the system lets
// it: a user's 0640 file saved by an administrator gets a backup the user can write over later.
TEST_F(FileIoTest, ABackupTakesTheOwnerModeAndAttributesOfItsFile) {
    const fs::path file = Write("hero.CHA", {1, 2, 3});
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const bool administrator = ::geteuid() == 0;
    if (administrator) {
        ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
    }
    const bool attributes = ::setxattr(file.c_str(), "user.quillmarrow", "kept", 4, 0) == 0;
    const fs::path backup = BackupPathFor(file);
    EXPECT_EQ(backup, dir_ / "hero.CHA.bak");
    ASSERT_FALSE(WriteBackupOf(file, backup));
    EXPECT_EQ(Read(backup), (std::vector<std::uint8_t>{1, 2, 3}));
    struct stat info {};
    ASSERT_EQ(::stat(backup.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    if (administrator) {
        EXPECT_EQ(info.st_uid, 4321u);
        EXPECT_EQ(info.st_gid, 4322u);
    }
    if (attributes) {
        char value[8] = {};
        EXPECT_EQ(::getxattr(backup.c_str(), "user.quillmarrow", value, sizeof value), 4);
        EXPECT_EQ(std::string(value, 4), "kept");
    }
    // An older backup of other permissions is replaced by one of the file's.
    fs::permissions(backup, fs::perms::all);
    ASSERT_FALSE(WriteBackupOf(file, backup));
    ASSERT_EQ(::stat(backup.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// A save keeps extended attributes (access lists among them) of the file it replaces.
TEST_F(FileIoTest, ASaveKeepsTheFilesExtendedAttributes) {
    const fs::path file = Write("hero.CHA", {1});
    if (::setxattr(file.c_str(), "user.quillmarrow", "kept", 4, 0) != 0)
        GTEST_SKIP() << "no user attributes here";
    const std::vector<std::uint8_t> bytes{9, 9};
    ASSERT_FALSE(WriteFileReplacing(file, {std::span<const std::uint8_t>(bytes)}));
    char value[8] = {};
    EXPECT_EQ(::getxattr(file.c_str(), "user.quillmarrow", value, sizeof value), 4);
}

// A name too long for ".bak" is cut to fit, never inside a character.
TEST(BackupNames, ANameTooLongForTheSuffixIsCutShortToFit) {
    const std::string fits(251, 'a'), over(252, 'a');
    EXPECT_EQ(BackupPathFor(fs::path("/d") / fits).filename().string(), fits + ".bak");
    EXPECT_EQ(BackupPathFor(fs::path("/d") / over).filename().string(), fits + ".bak");
    // 250 bytes and a two-byte character: the character goes whole.
    const std::string accented = std::string(250, 'a') + "\xc3\xa9" + "xyz";
    EXPECT_EQ(BackupPathFor(fs::path("/d") / accented).filename().string(), std::string(250, 'a') + ".bak");
    EXPECT_EQ(BackupPathFor(fs::path("/d") / accented).parent_path(), fs::path("/d"));
}

} // namespace qm::test
