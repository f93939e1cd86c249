// The parts of the file layer that are the same on every system: error kinds and their texts,
// the names of temporary files, and where a save through a symbolic link writes.
#include "platform/file_io.h"
#include "platform/file_io_detail.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <type_traits>

namespace qm {

namespace fs = std::filesystem;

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

IoError IoErrorFromErrorCode(std::error_code ec) {
    if (!ec) return {};
    // Through the portable condition, so that Windows' own codes map as POSIX ones do.
    const std::error_condition c = ec.default_error_condition();
    if (c.category() == std::generic_category()) return IoErrorFromErrno(c.value());
    return {IoErrorKind::Other, ec.value()};
}

fs::path BackupPathFor(const fs::path& file) {
    constexpr std::size_t kMaxName = 255;
    constexpr std::size_t kSuffix = 4; // ".bak"
#ifdef _WIN32
    std::wstring name = file.filename().wstring();
    if (name.size() + kSuffix > kMaxName) {
        name.resize(kMaxName - kSuffix);
        if (name.back() >= 0xD800 && name.back() <= 0xDBFF) name.pop_back(); // half of a pair
    }
    return file.parent_path() / (name + L".bak");
#else
    std::string name = file.filename().native();
    if (name.size() + kSuffix > kMaxName) {
        name.resize(kMaxName - kSuffix);
        // A UTF-8 character cut in two goes whole.
        std::size_t lead = name.size() - 1;
        while (lead > 0 && (static_cast<unsigned char>(name[lead]) & 0xC0) == 0x80) --lead;
        const auto b = static_cast<unsigned char>(name[lead]);
        const std::size_t length = b < 0x80         ? 1
                                   : (b >> 5) == 6  ? 2
                                   : (b >> 4) == 14 ? 3
                                   : (b >> 3) == 30 ? 4
                                                    : 1;
        if (lead + length > name.size()) name.resize(lead);
    }
    return file.parent_path() / (name + ".bak");
#endif
}

namespace detail {

// Temporary files are named ".quillmarrow-" and eight hexadecimal digits, then ".tmp": a name of
// fixed length, so that a target of the longest name the system allows still has one beside it,
// and one that tells our own leftovers from anybody else's files.
constexpr std::string_view kTemporaryPrefix = ".quillmarrow-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kTemporaryDigits = 8;

bool IsOurTemporaryName(const fs::path& fileName) {
    // Read in the system's own form: a name outside the narrow encoding need not convert (and is
    // not ours).
    std::string name;
    for (const auto c : fileName.native()) {
        if (static_cast<std::make_unsigned_t<fs::path::value_type>>(c) > 0x7F) return false;
        name += static_cast<char>(c);
    }
    if (name.size() != kTemporaryPrefix.size() + kTemporaryDigits + kTemporarySuffix.size()) return false;
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
    for (std::size_t i = kTemporaryPrefix.size(); i < kTemporaryPrefix.size() + kTemporaryDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

std::string TemporaryName(std::uint32_t draw) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryDigits; ++i) name += kHex[(draw >> (4 * i)) & 0xF];
    name += kTemporarySuffix;
    return name;
}

// A save that was killed leaves its temporary file behind. The next save into the folder takes
// away those of ours that this user may remove and that are over a minute old: younger ones may
// belong to a save still running.
void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (!IsOurTemporaryName(entry.filename()) || !IsOwnRegularFile(entry)) continue;
        std::error_code timeError;
        const auto modified = fs::last_write_time(entry, timeError);
        if (!timeError && now - modified > std::chrono::minutes(1)) fs::remove(entry, timeError);
    }
}

// The file a save writes: a symbolic link is followed, hop by hop, to the name it finally stands
// for, which need not exist yet (a dangling link creates its target). A loop is an error.
IoError ResolveSaveTarget(fs::path& target) {
    std::error_code ec;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        if (hops == 40) return IoErrorFromErrno(ELOOP);
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return IoErrorFromErrorCode(ec);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return {};
}

} // namespace detail

} // namespace qm
