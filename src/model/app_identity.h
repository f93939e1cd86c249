// Names the program shows about itself.
#pragma once

#include "app_version.h"

#include <string_view>

namespace qm {

inline constexpr std::string_view kApplicationTitle = "Quillmarrow Full Item Editor";
inline constexpr std::string_view kStartCaption = "Quillmarrow Full Item Editor Build 5";
// The version the programs, the Windows zip and the installer carry: "5.0.0".
inline constexpr std::string_view kVersion = QUILLMARROW_VERSION_TEXT;
inline constexpr std::string_view kLoadedCaptionPrefix = "Quillmarrow Full Item Editor (Build 5): ";

} // namespace qm
