// The file layer on Windows: names outside the ANSI code page, read-only files, a target another
// program holds open, and the write in place where a folder takes no new file.
#include "file_io_fixture.h"
#include "platform/file_io_detail.h"
#include "words/message_words.h"

#include <windows.h>

#include <array>
#include <memory>
#include <thread>

namespace qm {
namespace {

using test::FileIoTest;
namespace fs = std::filesystem;

const std::vector<std::uint8_t> kOld(100, 7);
const std::vector<std::uint8_t> kNew(21064, 9);

TEST_F(FileIoTest, ANameOutsideTheCodePageReadsAndSaves) {
    const fs::path target = dir_ / fs::path(u8"\u00c6r\u00f8 \u9b54.CHA");
    ASSERT_FALSE(WriteFileReplacing(target, {std::span<const std::uint8_t>(kOld)}));
    ASSERT_FALSE(WriteFileReplacing(target, {std::span<const std::uint8_t>(kNew)}));
    std::vector<std::uint8_t> read;
    ASSERT_FALSE(ReadWholeFile(target, 1 << 20, read));
    EXPECT_EQ(read, kNew);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// A name relative to the working folder, as a command line gives it, replaces as a whole path does.
TEST_F(FileIoTest, ARelativeNameSaves) {
    const fs::path target = Write("rel.CHA", kOld);
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    const IoError error = WriteFileReplacing("rel.CHA", {std::span<const std::uint8_t>(kNew)});
    fs::current_path(before);
    EXPECT_FALSE(error) << IoErrorText(error);
    EXPECT_EQ(Read(target), kNew);
}

TEST_F(FileIoTest, AReadOnlyFileReadsButIsNotReplaced) {
    const fs::path target = Write("ro.CHA", kOld);
    ASSERT_TRUE(::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    std::vector<std::uint8_t> read;
    EXPECT_FALSE(ReadWholeFile(target, 1 << 20, read));
    EXPECT_EQ(
        WriteFileReplacing(target, {std::span<const std::uint8_t>(kNew)}).kind, IoErrorKind::AccessDenied
    );
    EXPECT_EQ(Read(target), kOld);
    ::SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileIoTest, ATargetHeldOpenByAnotherProgramIsInUseAndLeftWhole) {
    const fs::path target = Write("held.CHA", kOld);
    // As the trainer holds its file: open, shared for reading only.
    const HANDLE held = ::CreateFileW(
        target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr
    );
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // Reading still works: the game and the trainer are not disturbed.
    std::vector<std::uint8_t> read;
    EXPECT_FALSE(ReadWholeFile(target, 1 << 20, read));
    const IoError error = WriteFileReplacing(target, {std::span<const std::uint8_t>(kNew)});
    ::CloseHandle(held);
    EXPECT_EQ(error.kind, IoErrorKind::InUse);
    EXPECT_EQ(IoErrorText(error), "The file is in use by another program; it was left as it was.");
    EXPECT_EQ(Read(target), kOld);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, AWriteInPlaceKeepsNoCopyOnceItIsWhole) {
    const fs::path target = Write("Temp_DAD.cha", kNew);
    const std::array<std::uint8_t, 3> shorter{1, 2, 3};
    const auto temporaries = [] {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
            n += e.path().filename().string().starts_with(".quillmarrow-");
        return n;
    };
    const std::size_t before = temporaries();
    ASSERT_FALSE(detail::WriteInPlaceKeepingACopy(target, {shorter}));
    EXPECT_EQ(Read(target), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(temporaries(), before);
}

TEST_F(FileIoTest, TheFolderLockIsHeldUntilItsOwnerLetsGo) {
    const fs::path target = Write("hero.CHA", kOld);
    auto first = std::make_unique<FileChangeLock>();
    ASSERT_TRUE(first->Acquire(target));
    // A named mutex belongs to its thread: another thread waits for it as another program would.
    bool got = true;
    std::thread([&] { got = FileChangeLock().Acquire(target, 100); }).join();
    EXPECT_FALSE(got);
    first.reset();
    std::thread([&] { got = FileChangeLock().Acquire(target, 100); }).join();
    EXPECT_TRUE(got);
}

} // namespace
} // namespace qm
