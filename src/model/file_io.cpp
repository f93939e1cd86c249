// File access through the C runtime, so errors carry the system's own codes on every platform.
#include "model/file_io.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <string_view>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qm {

namespace fs = std::filesystem;

namespace {

std::FILE* OpenFile(const fs::path& path, const char* mode) {
    errno = 0;
#ifdef _WIN32
    std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

// Opens a file for reading only if it is a regular file. The open never waits: a FIFO with no
// writer, or a device, would otherwise hold the editor forever.
std::FILE* OpenForReading(const fs::path& path, IoError& error) {
#ifdef _WIN32
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
        error = {IoErrorKind::AccessDenied};
        return nullptr;
    }
    std::FILE* f = OpenFile(path, "rb");
    if (!f) error = IoErrorFromErrno(errno != 0 ? errno : EIO);
    return f;
#else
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
#endif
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

IoError IoErrorFromErrno(int err) {
    switch (err) {
    case 0:
        return {};
    case ENOENT:
        return {IoErrorKind::NotFound};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
    case EILSEQ:
        return {IoErrorKind::InvalidName};
    case EMFILE:
    case ENFILE:
        return {IoErrorKind::TooManyOpenFiles};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return {IoErrorKind::AccessDenied};
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return {IoErrorKind::DiskFull};
    default:
        return {IoErrorKind::Other, err};
    }
}

std::string WithFullStop(std::string text) {
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::string IoErrorMessage(const IoError& error) {
    switch (error.kind) {
    case IoErrorKind::None:
        return {};
    case IoErrorKind::NotFound:
        return WithFullStop("File not found");
    case IoErrorKind::InvalidName:
        return WithFullStop("Invalid filename");
    case IoErrorKind::TooManyOpenFiles:
        return WithFullStop("Too many open files");
    case IoErrorKind::AccessDenied:
        return WithFullStop("File access denied");
    case IoErrorKind::ReadBeyondEnd:
        return WithFullStop("Read beyond end of file");
    case IoErrorKind::DiskFull:
        return WithFullStop("Disk full");
    case IoErrorKind::Other:
        return WithFullStop("I/O error " + std::to_string(error.code));
    }
    return {};
}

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

// The file a save writes: a symbolic link is followed, hop by hop, to the name it finally stands
// for, which need not exist yet (a dangling link creates its target). A loop is an error.
IoError ResolveSaveTarget(fs::path& target) {
    std::error_code ec;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        if (hops == 40) return IoErrorFromErrno(ELOOP);
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return IoErrorFromErrno(ec.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return {};
}

#ifndef _WIN32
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
#endif

// A new temporary file that only its owner can read until it is complete.
std::FILE* CreateTemporary(const fs::path& path) {
#ifdef _WIN32
    return OpenFile(path, "wbx");
#else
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
#endif
}

// Temporary files are named ".quillmarrow-" and eight hexadecimal digits, then ".tmp": a name of
// fixed length, so that a target of the longest name the system allows still has one beside it,
// and one that tells our own leftovers from anybody else's files.
constexpr std::string_view kTemporaryPrefix = ".quillmarrow-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryDigits = 8;

bool IsOurTemporaryName(const std::string& name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryDigits + kTemporarySuffix.size()) return false;
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
    for (std::size_t i = kTemporaryPrefix.size(); i < kTemporaryPrefix.size() + kTemporaryDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// Creates a new temporary file in folder; its name is left in temp.
std::FILE* CreateTemporaryIn(const fs::path& folder, fs::path& temp, IoError& error) {
    std::random_device entropy;
    static constexpr char kHex[] = "0123456789abcdef";
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name(kTemporaryPrefix);
        const std::uint32_t draw = entropy();
        for (std::size_t i = 0; i < kTemporaryDigits; ++i) name += kHex[(draw >> (4 * i)) & 0xF];
        name += kTemporarySuffix;
        temp = folder / name;
        if (std::FILE* f = CreateTemporary(temp)) return f;
        if (errno != EEXIST) {
            error = LastError();
            return nullptr;
        }
    }
    error = {IoErrorKind::Other, EEXIST};
    return nullptr;
}

#ifndef _WIN32
// A save that was killed leaves its temporary file behind. The next save into the folder takes
// away those of ours that belong to this user and are over a minute old: younger ones may belong
// to a save still running.
void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (!IsOurTemporaryName(entry.filename().string())) continue;
        struct stat info {};
        if (::lstat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        std::error_code timeError;
        const auto modified = fs::last_write_time(entry, timeError);
        if (!timeError && now - modified > std::chrono::minutes(1)) fs::remove(entry, timeError);
    }
}
#endif

IoError WriteParts(std::FILE* f, std::initializer_list<std::span<const std::uint8_t>> parts) {
    for (auto part : parts)
        if (!part.empty() && std::fwrite(part.data(), 1, part.size(), f) != part.size()) return LastError();
    if (std::fflush(f) != 0) return LastError();
#ifndef _WIN32
    if (::fsync(fileno(f)) != 0) return LastError();
#endif
    return {};
}

#ifndef _WIN32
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
#endif

} // namespace

bool FileChangeLock::Acquire(const fs::path& path, int timeoutMs) {
#ifdef _WIN32
    (void)path;
    (void)timeoutMs;
    return true; // the Windows file layer locks the file itself
#else
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return true; // a folder that cannot be opened fails the write itself, with its reason
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return true; // no locks here (a network share)
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd_);
            fd_ = -1;
            return false;
        }
        ::usleep(5000);
    }
    return true;
#endif
}

FileChangeLock::~FileChangeLock() {
#ifndef _WIN32
    if (fd_ >= 0) ::close(fd_); // closing lets the lock go
#endif
}

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    // Past a file-size limit the write fails with EFBIG, reported as "Disk full.", instead of
    // the signal ending the program with the user's edits.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

IoError
WriteFileReplacing(const fs::path& requested, std::initializer_list<std::span<const std::uint8_t>> parts) {
    std::error_code ec;
    fs::path target = requested;
    if (const IoError error = ResolveSaveTarget(target)) return error;

    const bool existed = fs::exists(target, ec);
    if (existed) {
        // A target that cannot be written directly must not be replaced behind its back; a file
        // marked read-only stays so even for an administrator, as the read-only attribute does.
        const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        if (!fs::is_regular_file(target, ec)) return {IoErrorKind::AccessDenied};
        if ((fs::status(target, ec).permissions() & writeBits) == fs::perms::none)
            return {IoErrorKind::AccessDenied};
        IoError error;
        Closer probe{OpenForReading(target, error)};
        if (!probe.f) return error;
        Closer writable{OpenFile(target, "r+b")};
        if (!writable.f) return LastError();
    }

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return {IoErrorKind::InvalidName};
#ifndef _WIN32
    RemoveStaleTemporaries(folder);
    struct stat old {};
    const bool haveOld = existed && ::stat(target.c_str(), &old) == 0;
    if (haveOld && old.st_nlink > 1) return WriteInPlaceKeepingACopy(target, folder, parts);
#endif

    fs::path temp;
    IoError failure;
    std::FILE* raw = CreateTemporaryIn(folder, temp, failure);
    if (!raw) return failure;
    failure = WriteParts(raw, parts);
    if (std::fclose(raw) != 0 && !failure) failure = LastError();

        // The finished copy takes the owner, group and permissions the file had, or those of a new
        // file. The owner is kept where the system allows it (an administrator saving a user's file);
        // the permissions come after, as a change of owner may clear some of them.
#ifdef _WIN32
    if (!failure && existed) fs::permissions(temp, fs::status(target, ec).permissions(), ec);
#else
    if (!failure && haveOld && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Where the owner cannot be given back, the group may still be.
        if (::chown(temp.c_str(), old.st_uid, old.st_gid) != 0)
            (void)!::chown(temp.c_str(), static_cast<uid_t>(-1), old.st_gid);
    }
    if (!failure)
        fs::permissions(temp, existed ? fs::status(target, ec).permissions() : NewFilePermissions(), ec);
#endif
    ec.clear();
    if (!failure) {
        fs::rename(temp, target, ec);
        if (ec) failure = IoErrorFromErrno(ec.value());
    }
    if (failure) {
        fs::remove(temp, ec);
        return failure;
    }
#ifndef _WIN32
    SyncFolder(folder);
#endif
    return {};
}

} // namespace qm
