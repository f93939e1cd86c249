// Whole-file reads and writes with errors as values. A write goes to a temporary file in the
// target's folder and replaces the target in one step, so a failure never leaves a half-written file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <initializer_list>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace qm {

enum class IoErrorKind : std::uint8_t {
    None,
    NotFound,         // 2
    InvalidName,      // 3
    TooManyOpenFiles, // 4
    AccessDenied,     // 5
    ReadBeyondEnd,    // 100
    DiskFull,         // 101
    InUse,            // another program holds the file (Windows)
    Other,            // any other failure, reported with its system code
};

struct IoError {
    IoErrorKind kind = IoErrorKind::None;
    int code = 0; // the system's own code, for IoErrorKind::Other

    explicit operator bool() const { return kind != IoErrorKind::None; }
    friend bool operator==(const IoError&, const IoError&) = default;
};

IoError IoErrorFromErrno(int err);
// A std::filesystem error, through its portable condition (Windows' "access denied" is 5 there).
IoError IoErrorFromErrorCode(std::error_code ec);

// Opens the file for reading only (a regular file only, without waiting) and reads out.size() bytes starting
// at offset into out. A file that ends too early fails with ReadBeyondEnd; out may then hold part of the
// bytes, so callers read into a buffer of their own and keep it only on success.
IoError ReadFileAt(const std::filesystem::path& path, std::size_t offset, std::span<std::uint8_t> out);

// Reads the whole file into out, refusing one larger than maxSize bytes. Files that are not
// regular files (folders, FIFOs, devices) are refused with AccessDenied, without waiting.
IoError ReadWholeFile(const std::filesystem::path& path, std::size_t maxSize, std::vector<std::uint8_t>& out);

// Makes a file-size limit a write error ("Disk full.") and a closed pipe (`find | head -1`) a
// failed write instead of signals that end the program. Called once at start by each program.
void IgnoreWriteSignals();

// Writes the parts one after another to a temporary file beside path, then replaces path with it.
// A target that exists but cannot be opened for writing fails with AccessDenied, as a direct write would.
// A symbolic link is followed to the file it names (created when the link dangles); a loop of
// links fails with InvalidName. The temporary file is readable by its owner only until it takes
// the target's permissions just before the replace; the folder is synced after it.
IoError WriteFileReplacing(
    const std::filesystem::path& path, std::initializer_list<std::span<const std::uint8_t>> parts
);

// Whether WriteFileReplacing could replace the file now, asked before a change of several files
// writes the first: a file that exists and cannot be written directly (no write permission, marked
// read-only, not a regular file, held by another program) fails as that write would; a file that
// does not exist yet is left to the write.
IoError CanReplace(const std::filesystem::path& path);

// When a file or folder last changed, in nanoseconds since the epoch, as precisely as the system
// keeps it (a folder gains a name within the millisecond of a look); nothing where it is not there.
std::optional<std::int64_t> ModifiedNanoseconds(const std::filesystem::path& path);

// The name of the backup kept of a file: NAME.bak beside it, or, where that name would be longer
// than a file name may be (255 bytes, or UTF-16 units on Windows), the name cut short to fit.
std::filesystem::path BackupPathFor(const std::filesystem::path& file);

// Keeps a file as it is now under the backup name, replacing an older backup: the same bytes, and
// the owner, group, permissions and extended attributes (access lists among them) of the file
// itself, not those of a new file, so that a backup is never more open than what it copies.
IoError WriteBackupOf(const std::filesystem::path& file, const std::filesystem::path& backup);
// The largest file a backup is kept of: far more than a character file.
inline constexpr std::size_t kMaxBackedUpFile = std::size_t{1} << 20;

// An advisory lock on the folder of a file that is read, changed and written back, so that two
// programs (the editor, several runs of the command line) never both read the old content and each
// write their own change over the other's. Held until destroyed. The folder is the one of the file
// a save writes (symbolic links followed), so writers through a link in another folder wait for
// each other too; a file with several hard links, which saves write in place, is locked itself.
//
// A change of several files (an item moved between two) holds the locks of all of them at once:
// each folder once, however its name was written, and in one order (folders by their resolved
// paths, then files of several names by their identity), so that two writers never wait for each
// other.
class FileChangeLock {
public:
    // How long a writer waits for another before it gives up.
    static constexpr int kWaitMs = 5000;
    // Waits up to timeoutMs for the locks of the paths; false when another holds one that long
    // (then none is held).
    bool Acquire(std::initializer_list<std::filesystem::path> paths, int timeoutMs = kWaitMs);
    bool Acquire(const std::filesystem::path& path, int timeoutMs = kWaitMs) { return Acquire({path}, timeoutMs); }
    ~FileChangeLock() { Release(); }
    FileChangeLock() = default;
    FileChangeLock(const FileChangeLock&) = delete;
    FileChangeLock& operator=(const FileChangeLock&) = delete;

private:
    void Release();
    // POSIX: the folders' and files' descriptors; Windows: the mutexes' handles. In the order taken.
    std::vector<std::intptr_t> handles_;
};

} // namespace qm
