// Finding and reading the picture library.
#include "ui/library_pictures.h"

#include "editor/file_names.h"
#include "gamedata/pe_resources.h"
#include "platform/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qm {

namespace {
// A picture library is a few megabytes; anything far larger is not one.
constexpr std::size_t kMaxLibrarySize = 256u * 1024 * 1024;
} // namespace

LibraryPictures::LibraryPictures(QStringList folders)
    : folders_(std::move(folders)), search_(QString::fromLatin1(kLibraryName)) {}

// Keeps the bytes in library_ after the first success, so later calls return at once. Until then
// each call goes through search_ again. The callback stores a file only when it was read and holds
// bitmap resources; ReadWholeFile's result tests true when reading failed.
bool LibraryPictures::Available() {
    if (library_) return true;
    QStringList folders = folders_;
    if (folders.isEmpty()) folders = ProgramFolders();
    return search_.Find(folders, [this](const QString& path) {
        std::vector<std::uint8_t> bytes;
        if (ReadWholeFile(ToPath(path), kMaxLibrarySize, bytes) ||
            !HasResourcesOfType(bytes, kBitmapResourceType))
            return false;
        library_ = std::move(bytes);
        return true;
    });
}

std::optional<ItemImage> LibraryPictures::Picture(int code) {
    // Available() must come first, as it fills library_, which is dereferenced below. The sum is
    // checked before the unsigned cast: code -1 gives 999 and is looked up, code -1001 gives -1
    // and is refused.
    if (!Available() || code + kIdentifierBase < 0) return std::nullopt;
    const auto identifier = static_cast<std::uint32_t>(code + kIdentifierBase);
    const auto resource = FindResourceData(*library_, kBitmapResourceType, identifier);
    if (!resource) return std::nullopt;
    // A bitmap resource carries no BMP file header, which the BMP reader needs.
    const auto bmp = BmpFileFromResource(*resource);
    if (!bmp) return std::nullopt;
    QImage image;
    if (!image.loadFromData(bmp->data(), static_cast<int>(bmp->size()), "BMP")) return std::nullopt;
    return ItemImage{image, false};
}

} // namespace qm
