// The item pictures: bitmap resources in the picture library PXBMP.DLL, read as data.
// The library is looked for beside the program, then in the working folder; a library that is
// not there yet, or not a library (damaged, or still being copied in), is looked for again on
// every request, so one copied in while the editor runs is used from the next paint on. A file
// that failed is read again only when its size or time changed. Once read it is kept.
#pragma once

#include "ui/folder_lookup.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

class PictureStore {
public:
    // folders: where to look, in order; empty means beside the program, then the working folder.
    explicit PictureStore(QStringList folders = {});

    // Whether the library is available, looking for it first when it is not.
    bool EnsurePictureLibrary();
    // The picture with the given resource identifier, or nothing when the library has none.
    std::optional<QImage> Picture(std::uint32_t identifier) const;

    static constexpr const char* kLibraryName = "PXBMP.DLL";

private:
    struct FileStamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };

    QStringList folders_;
    FolderLookup lookup_;
    std::optional<FileStamp> refused_; // the last file that was no library
    std::optional<std::vector<std::uint8_t>> library_;
};

} // namespace qm
