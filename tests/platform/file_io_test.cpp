// Whole-file reads and replacing writes, and the error texts the user sees: what holds on every
// system.
#include "file_io_fixture.h"
#include "words/message_words.h"

#include <array>
#include <cerrno>
#include <chrono>

namespace qm {
namespace {

using test::FileIoTest;
namespace fs = std::filesystem;

// ReadFileAt fills the whole span it is given, starting at the byte offset, and its IoError tests
// false when nothing went wrong.
TEST_F(FileIoTest, ReadsTheRequestedBytesAndReportsAShortFile) {
    const fs::path p = Write("a.bin", {1, 2, 3, 4, 5});
    std::array<std::uint8_t, 3> out{};
    // Offset 2 plus the three bytes of out ends exactly at the fifth byte, so a read that touches
    // the end of the file still counts as whole.
    EXPECT_FALSE(ReadFileAt(p, 2, out));
    EXPECT_EQ(out, (std::array<std::uint8_t, 3>{3, 4, 5}));
    // Six bytes are asked of a file of five: the short read is an error of its own kind, not a
    // success with fewer bytes.
    std::array<std::uint8_t, 6> tooMany{};
    EXPECT_EQ(ReadFileAt(p, 0, tooMany).kind, IoErrorKind::ReadBeyondEnd);
    EXPECT_EQ(ReadFileAt(dir_ / "missing.bin", 0, out).kind, IoErrorKind::NotFound);
}

TEST_F(FileIoTest, AReadOnlyFileStillReads) {
    const fs::path p = Write("ro.bin", {9, 8, 7});
    // Without a further option, permissions replaces the whole mode, so this takes the write right
    // from everyone and a reader that opened the file for writing too would fail here.
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::array<std::uint8_t, 3> out{};
    EXPECT_FALSE(ReadFileAt(p, 0, out));
    EXPECT_EQ(out[0], 9);
}

TEST_F(FileIoTest, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    const fs::path p = Write("c.bin", std::vector<std::uint8_t>(100, 0xEE));
    const std::array<std::uint8_t, 2> head{1, 2};
    const std::array<std::uint8_t, 3> body{3, 4, 5};
    // The two pieces go out one after the other as a single file. The old file is longer, 100
    // bytes against 2 + 3 = 5, so a write over it that did not cut the rest would leave 0xEE bytes
    // for the next check to find.
    ASSERT_FALSE(WriteFileReplacing(p, {head, body}));
    EXPECT_EQ(Read(p), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    // The one entry is c.bin itself; a temporary left beside it would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, AReadOnlyTargetIsRefusedAndKeptByteIdentical) {
    const fs::path p = Write("locked.bin", {1, 2, 3});
    // On POSIX systems a rename over a file asks for rights on its folder, not on the file, so the
    // refusal has to come from looking at the target itself. The owner keeps the read right
    // because the test reads the bytes back below.
    fs::permissions(p, fs::perms::owner_read);
    const std::array<std::uint8_t, 1> data{7};
    EXPECT_EQ(WriteFileReplacing(p, {data}).kind, IoErrorKind::AccessDenied);
    EXPECT_EQ(Read(p), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(FileIoTest, AFailedWriteLeavesTheOldFileWhole) {
    // A target that is a folder cannot be replaced; nothing may be left behind.
    fs::create_directory(dir_ / "folder.CHA");
    const std::array<std::uint8_t, 1> data{7};
    EXPECT_EQ(WriteFileReplacing(dir_ / "folder.CHA", {data}).kind, IoErrorKind::AccessDenied);
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.CHA"));
    // The one entry is the folder made above, so the refused write has cleared away whatever it
    // put beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    // When the parent folders do not exist the kind is InvalidName, not the NotFound that a read
    // of a missing file gives.
    EXPECT_EQ(WriteFileReplacing(dir_ / "no" / "such" / "x.CHA", {data}).kind, IoErrorKind::InvalidName);
}

// A save takes away the temporaries that killed saves left, and nothing else: not a young one, not
// a name like ours, not a name outside the narrow encoding.
TEST_F(FileIoTest, ASaveTakesAwayOnlyOurOwnOldTemporaries) {
    const fs::path target = Write("hero.CHA", std::vector<std::uint8_t>(100, 7));
    const fs::path foreign = fs::path(u8"\u00C6r\u00F8 \u9B54.tmp");
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    // The first two names have eight hex digits between the prefix and .tmp, and they are the ones
    // that must go. The third shares the prefix but not the digits, and the last two lack the
    // prefix; all five are equally old, so the name alone decides.
    for (const fs::path& name :
         {fs::path(".quillmarrow-0123abcd.tmp"), fs::path(".quillmarrow-fffffff0.tmp"),
          fs::path(".quillmarrow-notours.tmp"), fs::path("notes.tmp"), foreign}) {
        Write(name, {1, 2, 3});
        // The time is set after the bytes are written, since writing would make the file young
        // again.
        fs::last_write_time(dir_ / name, old);
    }
    Write(".quillmarrow-00000001.tmp", {4}); // young: a save that may still be running
    const std::vector<std::uint8_t> bytes(21064, 9);
    // The sweep is part of an ordinary save that succeeds, so this save's own temporary must be
    // gone from the list below as well.
    ASSERT_FALSE(WriteFileReplacing(target, {std::span<const std::uint8_t>(bytes)}));
    std::vector<fs::path> kept = {
        ".quillmarrow-00000001.tmp", ".quillmarrow-notours.tmp", "hero.CHA", "notes.tmp", foreign};
    // Both sides are compared as sorted lists, because a folder's entries come in no fixed order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Entries(), kept);
}

TEST(IoErrorMessages, EachKindHasItsTextEndingInAFullStop) {
    struct Case {
        // Only the last case gives the second member, the system's number; of these texts it is
        // the only one that shows a number.
        IoError error;
        const char* text;
    };
    const Case cases[] = {
        {{IoErrorKind::NotFound}, "File not found."},
        {{IoErrorKind::InvalidName}, "Invalid filename."},
        {{IoErrorKind::TooManyOpenFiles}, "Too many open files."},
        {{IoErrorKind::AccessDenied}, "File access denied."},
        {{IoErrorKind::ReadBeyondEnd}, "Read beyond end of file."},
        {{IoErrorKind::DiskFull}, "Disk full."},
        {{IoErrorKind::InUse}, "The file is in use by another program; it was left as it was."},
        {{IoErrorKind::Other, 23}, "I/O error 23."},
    };
    for (const Case& c : cases) EXPECT_EQ(IoErrorText(c.error), c.text);
    EXPECT_EQ(IoErrorFromErrno(ENOSPC).kind, IoErrorKind::DiskFull);
    EXPECT_EQ(IoErrorFromErrno(EACCES).kind, IoErrorKind::AccessDenied);
    // Filesystem errors through their portable condition, whatever the system's own number.
    EXPECT_EQ(
        IoErrorFromErrorCode(std::make_error_code(std::errc::permission_denied)).kind,
        IoErrorKind::AccessDenied
    );
    EXPECT_EQ(
        IoErrorFromErrorCode(std::make_error_code(std::errc::no_such_file_or_directory)).kind,
        IoErrorKind::NotFound
    );
    EXPECT_EQ(
        IoErrorFromErrorCode(std::make_error_code(std::errc::no_space_on_device)).kind, IoErrorKind::DiskFull
    );
    // A default error_code has the value 0, meaning no error, and must become an IoError that
    // tests false.
    EXPECT_FALSE(IoErrorFromErrorCode({}));
}

// A failed save says what went wrong of the file it concerns, in the window and on the command
// line alike.
TEST_F(FileIoTest, AFailedSaveIsSaidOfTheFileItConcerns) {
    const fs::path file = Write("hero.CHA", {1});
    const fs::path backup = dir_ / "hero.CHA.bak";
    // A default outcome is no problem, so callers can pass every outcome through and look only at
    // whether something came back.
    EXPECT_FALSE(SaveProblemOf(SaveOutcome{}, file));

    const auto locked = SaveProblemOf({SaveOutcome::Result::Locked, {}, {}, false}, file);
    ASSERT_TRUE(locked);
    // The message is the end of a sentence whose subject is about: the two are kept apart so that
    // the window and the command line can each join the name in their own way.
    EXPECT_EQ(locked->about, file);
    EXPECT_EQ(
        EnglishWords(locked->message),
        "is being changed by another program for more than 5 seconds: nothing is written"
    );

    const auto backupFailed =
        SaveProblemOf({SaveOutcome::Result::BackupFailed, {IoErrorKind::DiskFull}, backup, false}, file);
    ASSERT_TRUE(backupFailed);
    // The path comes from the outcome's backup field, not from the file argument: the disk ran
    // full on the copy, and naming hero.CHA would point at the wrong file.
    EXPECT_EQ(backupFailed->about, backup);
    EXPECT_EQ(EnglishWords(backupFailed->message), "Disk full. The backup failed: nothing is written");

    // Here the file's folder exists, so the error's own text stands alone and the file is named.
    const auto denied =
        SaveProblemOf({SaveOutcome::Result::WriteFailed, {IoErrorKind::AccessDenied}, {}, false}, file);
    ASSERT_TRUE(denied);
    EXPECT_EQ(denied->about, file);
    EXPECT_EQ(EnglishWords(denied->message), "File access denied.");

    // A folder that is not there is named rather than the file's error.
    const fs::path nowhere = dir_ / "gone" / "hero.CHA";
    // The result is again WriteFailed, but "gone" was never created, so the parent folder becomes
    // the subject and the NotFound text is dropped.
    const auto missing =
        SaveProblemOf({SaveOutcome::Result::WriteFailed, {IoErrorKind::NotFound}, {}, false}, nowhere);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->about, dir_ / "gone");
    EXPECT_EQ(EnglishWords(missing->message), "is not an existing folder: nothing is written");
}

} // namespace
} // namespace qm
