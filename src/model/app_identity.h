// Names the program shows about itself.
#pragma once

#include <string_view>

namespace qm {

inline constexpr std::string_view kApplicationTitle = "Quillmarrow Full Item Editor";
inline constexpr std::string_view kStartCaption = "Quillmarrow Full Item Editor Build 5";
inline constexpr std::string_view kLoadedCaptionPrefix = "Quillmarrow Full Item Editor (Build 5): ";

} // namespace qm
