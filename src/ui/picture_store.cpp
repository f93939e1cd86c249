// Finding and reading the picture library.
#include "ui/picture_store.h"

#include "model/pe_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace qm {

namespace {
// A picture library is a few megabytes; anything far larger is not one.
constexpr qint64 kMaxLibrarySize = 256ll * 1024 * 1024;

// The file named name in folder, matched without regard to case.
QString FindNoCase(const QString& folder, const QString& name) {
    // An empty result means no match. Where several names differ only in case, the first one
    // listed is returned.
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Readable | QDir::Hidden | QDir::System))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}
} // namespace

PictureStore::PictureStore(QStringList folders) : folders_(std::move(folders)) {}

bool PictureStore::EnsurePictureLibrary() {
    // A library once read stays in memory, so later calls touch no folder.
    if (library_) return true;
    QStringList folders = folders_;
    if (folders.isEmpty()) folders = {QCoreApplication::applicationDirPath(), QDir::currentPath()};
    for (const QString& folder : folders) {
        const QString path = FindNoCase(folder, QString::fromLatin1(kLibraryName));
        if (path.isEmpty()) continue;
        QFile file(path);
        // A file that cannot be opened, or is larger than the limit, does not end the search: the
        // next folder is tried.
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxLibrarySize) continue;
        const QByteArray bytes = file.readAll();
        library_.emplace(bytes.begin(), bytes.end());
        return true;
    }
    return false;
}

// Does not look for the library itself: until EnsurePictureLibrary has succeeded, each call
// returns nothing. A missing resource or a bitmap that fails to convert or decode gives nothing
// too.
std::optional<QImage> PictureStore::Picture(std::uint32_t identifier) const {
    if (!library_) return std::nullopt;
    const auto resource = FindResource(*library_, kBitmapResourceType, identifier);
    if (!resource) return std::nullopt;
    const auto bmp = BmpFileFromResource(*resource);
    if (!bmp) return std::nullopt;
    QImage image;
    // The format is named, so Qt does not have to guess it from the bytes.
    if (!image.loadFromData(bmp->data(), static_cast<int>(bmp->size()), "BMP")) return std::nullopt;
    return image;
}

} // namespace qm
