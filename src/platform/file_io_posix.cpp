// The file layer on POSIX systems: reads that never wait on a FIFO or a device, replacing writes
// through a temporary file, hard links written in place, and a lock on the folder.
#include "platform/file_io.h"
#include "platform/file_io_detail.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

namespace {

std::FILE* OpenFile(const fs::path& path, const char* mode) {
    errno = 0;
    return std::fopen(path.c_str(), mode);
}

// Opens a file for reading only if it is a regular file. The open never waits: a FIFO with no
// writer, or a device, would otherwise hold the editor forever.
std::FILE* OpenForReading(const fs::path& path, IoError& error) {
    errno = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = IoErrorFromErrno(errno != 0 ? errno : EIO);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = {IoErrorKind::AccessDenied};
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        error = IoErrorFromErrno(errno != 0 ? errno : EIO);
        ::close(fd);
    }
    return f;
}

IoError LastError() {
    return IoErrorFromErrno(errno != 0 ? errno : EIO);
}

struct Closer {
    std::FILE* f;
    ~Closer() {
        if (f) std::fclose(f);
    }
};

} // namespace

IoError ReadFileAt(const fs::path& path, std::size_t offset, std::span<std::uint8_t> out) {
    IoError error;
    Closer file{OpenForReading(path, error)};
    if (!file.f) return error;
    if (offset > 0 && std::fseek(file.f, static_cast<long>(offset), SEEK_SET) != 0) return LastError();
    errno = 0;
    const std::size_t got = std::fread(out.data(), 1, out.size(), file.f);
    if (got == out.size()) return {};
    if (std::ferror(file.f)) return LastError();
    return {IoErrorKind::ReadBeyondEnd};
}

IoError ReadWholeFile(const fs::path& path, std::size_t maxSize, std::vector<std::uint8_t>& out) {
    IoError error;
    Closer file{OpenForReading(path, error)};
    if (!file.f) return error;
    out.clear();
    std::uint8_t chunk[65536];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.f);
        if (out.size() + got > maxSize) return {IoErrorKind::Other, EFBIG};
        out.insert(out.end(), chunk, chunk + got);
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.f)) return LastError();
    return {};
}

namespace {

// The permissions a new file gets here: everyone's read and write, less the process's mask.
fs::perms NewFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<fs::perms>(0666 & ~mask);
}

// A rename is only kept through a power cut once its folder is on the disk too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A new temporary file that only its owner can read until it is complete.
std::FILE* CreateTemporary(const fs::path& path) {
    errno = 0;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        const int err = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = err;
    }
    return f;
}

// Creates a new temporary file in folder; its name is left in temp.
std::FILE* CreateTemporaryIn(const fs::path& folder, fs::path& temp, IoError& error) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = folder / detail::TemporaryName(entropy());
        if (std::FILE* f = CreateTemporary(temp)) return f;
        if (errno != EEXIST) {
            error = LastError();
            return nullptr;
        }
    }
    error = {IoErrorKind::Other, EEXIST};
    return nullptr;
}

IoError WriteParts(std::FILE* f, std::initializer_list<std::span<const std::uint8_t>> parts) {
    for (auto part : parts)
        if (!part.empty() && std::fwrite(part.data(), 1, part.size(), f) != part.size()) return LastError();
    if (std::fflush(f) != 0) return LastError();
    if (::fsync(fileno(f)) != 0) return LastError();
    return {};
}

// A file with several names (hard links) is written in place, so that every name sees the new
// content; a copy of it is kept first, and put back should the write fail half-way.
IoError WriteInPlaceKeepingACopy(
    const fs::path& target, const fs::path& folder, std::initializer_list<std::span<const std::uint8_t>> parts
) {
    std::vector<std::uint8_t> old;
    if (const IoError error = ReadWholeFile(target, std::size_t{1} << 30, old)) return error;
    fs::path copyPath;
    IoError error;
    std::FILE* copy = CreateTemporaryIn(folder, copyPath, error);
    if (!copy) return error;
    error = WriteParts(copy, {std::span<const std::uint8_t>(old)});
    if (std::fclose(copy) != 0 && !error) error = LastError();
    std::error_code ec;
    if (error) {
        fs::remove(copyPath, ec);
        return error;
    }
    Closer file{OpenFile(target, "r+b")};
    if (!file.f) {
        error = LastError();
        fs::remove(copyPath, ec);
        return error;
    }
    error = WriteParts(file.f, parts);
    std::uintmax_t written = 0;
    for (auto part : parts) written += part.size();
    if (!error && ::ftruncate(fileno(file.f), static_cast<off_t>(written)) != 0) error = LastError();
    if (error) {
        // Back as it was: the old bytes over the new, the length it had.
        std::rewind(file.f);
        const bool restored = !WriteParts(file.f, {std::span<const std::uint8_t>(old)}) &&
                              ::ftruncate(fileno(file.f), static_cast<off_t>(old.size())) == 0;
        if (restored) fs::remove(copyPath, ec); // else the copy stays: it is the only whole one
        return error;
    }
    fs::remove(copyPath, ec);
    return {};
}

} // namespace

bool detail::IsOwnRegularFile(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

namespace {
// Waits until the deadline for an exclusive lock on fd; true also where the file system has no
// locks (a network share), whose writes then report what is wrong themselves.
bool LockUntil(int fd, std::chrono::steady_clock::time_point deadline) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        ::usleep(5000);
    }
    return true;
}
} // namespace

bool FileChangeLock::Acquire(std::initializer_list<fs::path> paths, int timeoutMs) {
    Release();
    // The folders of the files the saves write (links followed), each once by its resolved path;
    // and the files of several names (hard links, perhaps in other folders), which saves write in
    // place, each once by its identity: their own lock makes writers through every name wait.
    std::vector<std::string> folders;
    struct SharedFile {
        dev_t device;
        ino_t inode;
        fs::path path;
    };
    std::vector<SharedFile> files;
    for (const fs::path& path : paths) {
        fs::path target = path;
        (void)detail::ResolveSaveTarget(target); // a loop fails the write itself, with its reason
        fs::path folder = target.parent_path();
        if (folder.empty()) folder = ".";
        std::error_code ec;
        fs::path resolved = fs::weakly_canonical(fs::absolute(folder, ec), ec);
        if (ec) resolved = fs::absolute(folder, ec).lexically_normal();
        folders.push_back(resolved.native());
        struct stat info {};
        if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink >= 2)
            files.push_back({info.st_dev, info.st_ino, target});
    }
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    const auto identity = [](const SharedFile& f) { return std::pair(f.device, f.inode); };
    std::sort(files.begin(), files.end(), [&](const SharedFile& a, const SharedFile& b) {
        return identity(a) < identity(b);
    });
    files.erase(
        std::unique(
            files.begin(), files.end(),
            [&](const SharedFile& a, const SharedFile& b) { return identity(a) == identity(b); }
        ),
        files.end()
    );

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto take = [&](int fd) {
        if (fd < 0) return true; // what cannot be opened fails the write itself, with its reason
        if (!LockUntil(fd, deadline)) {
            ::close(fd);
            Release();
            return false;
        }
        handles_.push_back(fd);
        return true;
    };
    for (const std::string& folder : folders)
        if (!take(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))) return false;
    for (const SharedFile& file : files)
        if (!take(::open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY))) return false;
    return true;
}

void FileChangeLock::Release() {
    // Closing lets a lock go; the last taken goes first.
    for (auto h = handles_.rbegin(); h != handles_.rend(); ++h) ::close(static_cast<int>(*h));
    handles_.clear();
}

void IgnoreWriteSignals() {
#ifdef SIGXFSZ
    // Past a file-size limit the write fails with EFBIG, reported as "Disk full.", instead of
    // the signal ending the program with the user's edits.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // A reader that went away fails the write with EPIPE: the program stops with its reason.
    std::signal(SIGPIPE, SIG_IGN);
}

namespace {

// The extended attributes of one file given to another: access lists live there on Linux. What the
// system does not let this user set (another's security labels) stays behind.
void CopyExtendedAttributes([[maybe_unused]] const fs::path& from, [[maybe_unused]] const fs::path& to) {
#ifdef __linux__
    const ssize_t listed = ::listxattr(from.c_str(), nullptr, 0);
    if (listed <= 0) return;
    std::vector<char> names(static_cast<std::size_t>(listed));
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
    if (got <= 0) return;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
        if (size < 0) continue;
        std::vector<char> value(static_cast<std::size_t>(size));
        if (::getxattr(from.c_str(), name, value.data(), value.size()) == size)
            (void)::setxattr(to.c_str(), name, value.data(), value.size(), 0);
    }
#endif
}

// Whether an existing file, links resolved, may be replaced: one that cannot be written directly
// must not be replaced behind its back; a file marked read-only stays so even for an
// administrator, as the read-only attribute does.
IoError CanReplaceResolved(const fs::path& target) {
    std::error_code ec;
    const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!fs::is_regular_file(target, ec)) return {IoErrorKind::AccessDenied};
    if ((fs::status(target, ec).permissions() & writeBits) == fs::perms::none)
        return {IoErrorKind::AccessDenied};
    IoError error;
    Closer probe{OpenForReading(target, error)};
    if (!probe.f) return error;
    Closer writable{OpenFile(target, "r+b")};
    if (!writable.f) return LastError();
    return {};
}

// The replacing write; attributesFrom, when given, is the file whose owner, group, permissions and
// extended attributes the new file takes instead of the target's own.
IoError WriteReplacing(
    const fs::path& requested, std::initializer_list<std::span<const std::uint8_t>> parts,
    const fs::path* attributesFrom
) {
    std::error_code ec;
    fs::path target = requested;
    if (const IoError error = detail::ResolveSaveTarget(target)) return error;

    const bool existed = fs::exists(target, ec);
    if (existed)
        if (const IoError error = CanReplaceResolved(target)) return error;

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return {IoErrorKind::InvalidName};
    detail::RemoveStaleTemporaries(folder);
    struct stat old {};
    const bool haveOld = existed && ::stat(target.c_str(), &old) == 0;
    if (haveOld && old.st_nlink > 1) return WriteInPlaceKeepingACopy(target, folder, parts);

    // Whose attributes the new file takes: the file it copies, the file it replaces, or a new file's.
    struct stat like {};
    const fs::path* likeFile = attributesFrom ? attributesFrom : (existed ? &target : nullptr);
    const bool haveLike = likeFile && ::stat(likeFile->c_str(), &like) == 0;

    fs::path temp;
    IoError failure;
    std::FILE* raw = CreateTemporaryIn(folder, temp, failure);
    if (!raw) return failure;
    failure = WriteParts(raw, parts);
    if (std::fclose(raw) != 0 && !failure) failure = LastError();

    // The finished copy takes the owner, group and permissions of that file, or those of a new
    // file. The owner is kept where the system allows it (an administrator saving a user's file);
    // the permissions come after, as a change of owner may clear some of them.
    if (!failure && haveLike && (like.st_uid != ::geteuid() || like.st_gid != ::getegid())) {
        // Where the owner cannot be given back, the group may still be.
        if (::chown(temp.c_str(), like.st_uid, like.st_gid) != 0)
            (void)!::chown(temp.c_str(), static_cast<uid_t>(-1), like.st_gid);
    }
    if (!failure)
        fs::permissions(
            temp, haveLike ? static_cast<fs::perms>(like.st_mode & 07777) : NewFilePermissions(), ec
        );
    ec.clear();
    if (!failure && haveLike) CopyExtendedAttributes(*likeFile, temp);
    if (!failure) {
        fs::rename(temp, target, ec);
        if (ec) failure = IoErrorFromErrorCode(ec);
    }
    if (failure) {
        fs::remove(temp, ec);
        return failure;
    }
    SyncFolder(folder);
    return {};
}

} // namespace

IoError
WriteFileReplacing(const fs::path& requested, std::initializer_list<std::span<const std::uint8_t>> parts) {
    return WriteReplacing(requested, parts, nullptr);
}

std::optional<std::int64_t> ModifiedNanoseconds(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
#ifdef __APPLE__
    const timespec& when = status.st_mtimespec;
#else
    const timespec& when = status.st_mtim;
#endif
    return static_cast<std::int64_t>(when.tv_sec) * 1'000'000'000 + when.tv_nsec;
}

IoError CanReplace(const fs::path& path) {
    fs::path target = path;
    if (const IoError error = detail::ResolveSaveTarget(target)) return error;
    std::error_code ec;
    if (!fs::exists(target, ec)) return {};
    return CanReplaceResolved(target);
}

IoError WriteBackupOf(const fs::path& file, const fs::path& backup) {
    std::vector<std::uint8_t> bytes;
    if (const IoError error = ReadWholeFile(file, kMaxBackedUpFile, bytes)) return error;
    fs::path source = file;
    if (const IoError error = detail::ResolveSaveTarget(source)) return error;
    return WriteReplacing(backup, {std::span<const std::uint8_t>(bytes)}, &source);
}

} // namespace qm
