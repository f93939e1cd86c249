// The item pictures of the picture library PXBMP.DLL: bitmap resources read as data, never as code.
// The library is looked for in its folders (beside the program, then the working folder); a
// library that is not there yet, or not a library (damaged, or still being copied in), is looked
// for again on every request, so one copied in while the editor runs is used from the next paint
// on. A file that failed is read again only when its size or time changed. Once read it is kept.
#pragma once

#include "ui/folder_lookup.h"
#include "ui/picture_source.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

class LibraryPictures : public PictureSource {
public:
    // folders: where to look, in order; empty means beside the program, then the working folder.
    explicit LibraryPictures(QStringList folders = {});

    bool Available() override;
    // The bitmap resource 1000 + code.
    std::optional<ItemImage> Picture(int code) override;

    static constexpr const char* kLibraryName = "PXBMP.DLL";
    static constexpr int kIdentifierBase = 1000;

private:
    QStringList folders_;
    SourceSearch search_;
    std::optional<std::vector<std::uint8_t>> library_;
};

} // namespace qm
