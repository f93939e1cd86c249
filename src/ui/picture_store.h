// The item pictures: bitmap resources in the picture library PXBMP.DLL, read as data.
// The library is looked for beside the program, then in the working folder; a library that is
// not there yet is looked for again on every request, so one copied in while the editor runs is
// used from the next paint on. Once found it is read once and kept.
#pragma once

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
    QStringList folders_;
    std::optional<std::vector<std::uint8_t>> library_;
};

} // namespace qm
