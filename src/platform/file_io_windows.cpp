// The file layer on Windows: wide paths from end to end, reads that share the file with the game
// and the trainer, replacing writes through a temporary file (ReplaceFileW keeps the target's
// attributes and security), a write in place with a kept copy where the folder takes no new file,
// and a lock on the folder as a named mutex.
#include "platform/file_io.h"
#include "platform/file_io_detail.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cwctype>
#include <random>

namespace qm {

namespace fs = std::filesystem;

namespace {

IoError FromWin32(DWORD code) {
    switch (code) {
    case ERROR_SUCCESS:
        return {};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return {IoErrorKind::NotFound};
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_DRIVE:
        return {IoErrorKind::InvalidName};
    case ERROR_TOO_MANY_OPEN_FILES:
        return {IoErrorKind::TooManyOpenFiles};
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return {IoErrorKind::AccessDenied};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
        return {IoErrorKind::InUse};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {IoErrorKind::DiskFull};
    case ERROR_HANDLE_EOF:
        return {IoErrorKind::ReadBeyondEnd};
    default:
        return {IoErrorKind::Other, static_cast<int>(code)};
    }
}

IoError LastError() {
    return FromWin32(::GetLastError());
}

class Handle {
public:
    explicit Handle(HANDLE h = INVALID_HANDLE_VALUE) : h_(h) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    explicit operator bool() const { return h_ != INVALID_HANDLE_VALUE; }
    // Closing can report a failed write of the last bytes.
    bool Close() {
        const bool ok = h_ == INVALID_HANDLE_VALUE || ::CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE h_;
};

// Shares the file with the game and the trainer, who may hold it open; a folder or a device is
// refused at once.
HANDLE OpenForReading(const fs::path& path, IoError& error) {
    const HANDLE h = ::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr
    );
    if (h == INVALID_HANDLE_VALUE) {
        error = LastError();
        return h;
    }
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        error = {IoErrorKind::AccessDenied};
        return INVALID_HANDLE_VALUE;
    }
    return h;
}

IoError ReadExactly(HANDLE h, std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, 1u << 20));
        DWORD got = 0;
        if (!::ReadFile(h, out.data() + done, want, &got, nullptr)) return LastError();
        if (got == 0) return {IoErrorKind::ReadBeyondEnd};
        done += got;
    }
    return {};
}

IoError WriteParts(HANDLE h, std::initializer_list<std::span<const std::uint8_t>> parts) {
    for (auto part : parts) {
        std::size_t done = 0;
        while (done < part.size()) {
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(part.size() - done, 1u << 20));
            DWORD wrote = 0;
            if (!::WriteFile(h, part.data() + done, want, &wrote, nullptr)) return LastError();
            done += wrote;
        }
    }
    if (!::FlushFileBuffers(h)) return LastError();
    return {};
}

// A new temporary file in folder, opened for writing only by us; its name is left in temp.
HANDLE CreateTemporaryIn(const fs::path& folder, fs::path& temp, IoError& error) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = folder / detail::TemporaryName(entropy());
        const HANDLE h = ::CreateFileW(
            temp.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr
        );
        if (h != INVALID_HANDLE_VALUE) return h;
        const DWORD code = ::GetLastError();
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) {
            error = FromWin32(code);
            return INVALID_HANDLE_VALUE;
        }
    }
    error = {IoErrorKind::Other, ERROR_FILE_EXISTS};
    return INVALID_HANDLE_VALUE;
}

fs::path UserTemporaryFolder() {
    wchar_t buffer[MAX_PATH + 2] = {};
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
    return n > 0 && n <= MAX_PATH + 1 ? fs::path(buffer) : fs::temp_directory_path();
}

} // namespace

// A folder where this user may create files is one where the user may remove them: only links and
// folders are passed over.
bool detail::IsOwnRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

IoError ReadFileAt(const fs::path& path, std::size_t offset, std::span<std::uint8_t> out) {
    IoError error;
    Handle file(OpenForReading(path, error));
    if (!file) return error;
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (offset > 0 && !::SetFilePointerEx(file.get(), at, nullptr, FILE_BEGIN)) return LastError();
    return ReadExactly(file.get(), out);
}

IoError ReadWholeFile(const fs::path& path, std::size_t maxSize, std::vector<std::uint8_t>& out) {
    IoError error;
    Handle file(OpenForReading(path, error));
    if (!file) return error;
    out.clear();
    std::uint8_t chunk[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) return LastError();
        if (out.size() + got > maxSize) return {IoErrorKind::Other, ERROR_FILE_TOO_LARGE};
        out.insert(out.end(), chunk, chunk + got);
        if (got == 0) break;
    }
    return {};
}

// Where the folder takes no new file (a standard user's C:\ holding the trainer's file), the target
// is written in place, after a copy of it is kept in the user's temporary folder; should the write
// fail half-way the copy is put back.
IoError detail::WriteInPlaceKeepingACopy(
    const fs::path& target, std::initializer_list<std::span<const std::uint8_t>> parts
) {
    std::vector<std::uint8_t> old;
    if (const IoError error = ReadWholeFile(target, std::size_t{1} << 30, old)) return error;
    fs::path copyPath;
    IoError error;
    {
        Handle copy(CreateTemporaryIn(UserTemporaryFolder(), copyPath, error));
        if (!copy) return error;
        error = WriteParts(copy.get(), {std::span<const std::uint8_t>(old)});
        if (!copy.Close() && !error) error = LastError();
    }
    std::error_code ec;
    if (error) {
        fs::remove(copyPath, ec);
        return error;
    }
    Handle file(::CreateFileW(
        target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr
    ));
    if (!file) {
        error = LastError();
        fs::remove(copyPath, ec);
        return error;
    }
    error = WriteParts(file.get(), parts);
    if (!error && !::SetEndOfFile(file.get())) error = LastError();
    if (error) {
        LARGE_INTEGER start{};
        const bool restored = ::SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) &&
                              !WriteParts(file.get(), {std::span<const std::uint8_t>(old)}) &&
                              ::SetEndOfFile(file.get());
        if (restored) fs::remove(copyPath, ec); // else the copy stays: it is the only whole one
        return error;
    }
    fs::remove(copyPath, ec);
    return {};
}

void IgnoreWriteSignals() {}

namespace {
// Whether an existing file, links resolved, may be replaced: a read-only file stays so, and a file
// another program holds is left as it is.
IoError CanReplaceResolved(const fs::path& target) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return {IoErrorKind::AccessDenied};
    Handle probe(::CreateFileW(
        target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr
    ));
    if (!probe) return LastError();
    return {};
}
} // namespace

std::optional<std::int64_t> ModifiedNanoseconds(const fs::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    // 100-nanosecond steps since 1601.
    const std::uint64_t steps =
        (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
    return static_cast<std::int64_t>(steps - 116'444'736'000'000'000ull) * 100;
}

IoError CanReplace(const fs::path& path) {
    std::error_code ec;
    fs::path target = fs::absolute(path, ec);
    if (ec) target = path;
    if (const IoError error = detail::ResolveSaveTarget(target)) return error;
    if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
    return CanReplaceResolved(target);
}

IoError
WriteFileReplacing(const fs::path& requested, std::initializer_list<std::span<const std::uint8_t>> parts) {
    std::error_code ec;
    // Whole paths from here on: ReplaceFileW does not take every relative form.
    fs::path target = fs::absolute(requested, ec);
    if (ec) target = requested;
    if (const IoError error = detail::ResolveSaveTarget(target)) return error;

    const bool existed = ::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (existed)
        if (const IoError error = CanReplaceResolved(target)) return error;

    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) return {IoErrorKind::InvalidName};
    detail::RemoveStaleTemporaries(folder);

    fs::path temp;
    IoError failure;
    Handle file(CreateTemporaryIn(folder, temp, failure));
    if (!file) {
        if (existed && failure.kind == IoErrorKind::AccessDenied)
            return detail::WriteInPlaceKeepingACopy(target, parts);
        return failure;
    }
    failure = WriteParts(file.get(), parts);
    if (!file.Close() && !failure) failure = LastError();
    if (!failure) {
        const bool replaced =
            existed
                ? ::ReplaceFileW(
                      target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr
                  )
                : ::MoveFileExW(
                      temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH
                  );
        if (!replaced) failure = LastError();
    }
    if (failure) {
        fs::remove(temp, ec);
        return failure;
    }
    return {};
}

bool FileChangeLock::Acquire(std::initializer_list<fs::path> paths, int timeoutMs) {
    Release();
    // One mutex per folder, named after its full path in lower case, for every program of this
    // user's session; each folder once, taken in the order of those paths.
    std::vector<std::wstring> folders;
    for (const fs::path& path : paths) {
        std::error_code ec;
        // The folder of the file a save writes, links followed, in its final form.
        fs::path target = path;
        (void)detail::ResolveSaveTarget(target);
        fs::path folder = fs::weakly_canonical(fs::absolute(target, ec), ec).parent_path();
        if (ec) folder = fs::absolute(target, ec).parent_path();
        std::wstring key = folder.lexically_normal().wstring();
        std::transform(key.begin(), key.end(), key.begin(), [](wchar_t c) {
            return static_cast<wchar_t>(std::towlower(c));
        });
        folders.push_back(std::move(key));
    }
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (const std::wstring& key : folders) {
        std::uint64_t hash = 1469598103934665603ull; // FNV-1a
        for (wchar_t c : key) hash = (hash ^ static_cast<std::uint64_t>(c)) * 1099511628211ull;
        wchar_t name[64];
        swprintf(name, 64, L"Local\\quillmarrow-folder-%016llx", static_cast<unsigned long long>(hash));
        const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name);
        if (!mutex) continue; // no lock to be had: the write itself reports what is wrong
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()
        );
        const DWORD waited =
            ::WaitForSingleObject(mutex, static_cast<DWORD>(std::max<long long>(0, left.count())));
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            ::CloseHandle(mutex);
            Release();
            return false;
        }
        handles_.push_back(reinterpret_cast<std::intptr_t>(mutex));
    }
    return true;
}

void FileChangeLock::Release() {
    for (auto h = handles_.rbegin(); h != handles_.rend(); ++h) {
        const HANDLE mutex = reinterpret_cast<HANDLE>(*h);
        ::ReleaseMutex(mutex);
        ::CloseHandle(mutex);
    }
    handles_.clear();
}

} // namespace qm

namespace qm {

// Windows keeps access lists with the folder's inheritance; the backup is written as any file.
IoError WriteBackupOf(const fs::path& file, const fs::path& backup) {
    std::vector<std::uint8_t> bytes;
    if (const IoError error = ReadWholeFile(file, kMaxBackedUpFile, bytes)) return error;
    return WriteFileReplacing(backup, {std::span<const std::uint8_t>(bytes)});
}

} // namespace qm
