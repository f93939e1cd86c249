// Reads bitmap resources out of a Portable Executable file (a Windows DLL) as plain data.
// No code of the file is ever loaded or run: the file is bytes, and every offset and size is
// checked against them before it is read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm {

inline constexpr std::uint32_t kBitmapResourceType = 2;

// The bytes of the resource of the given type with an integer identifier, in any language;
// nothing when the file holds none or is not a well-formed PE32 or PE32+ file.
std::optional<std::span<const std::uint8_t>>
FindResourceData(std::span<const std::uint8_t> file, std::uint32_t type, std::uint32_t identifier);

// Whether the file is a well-formed PE32 or PE32+ file whose resources include the given type.
bool HasResourcesOfType(std::span<const std::uint8_t> file, std::uint32_t type);

// A bitmap resource is a device-independent bitmap without the file header of a .BMP file;
// this puts the header in front so that any BMP reader takes it. Nothing when the bitmap's own
// header is not one a reader could use.
std::optional<std::vector<std::uint8_t>> BmpFileFromResource(std::span<const std::uint8_t> dib);

} // namespace qm
