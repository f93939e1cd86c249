// libFuzzer target for the command line's item sets: any text as the JSON that apply reads. It is
// refused or applied, never more; an applied set dumps and applies back to the same image.
#include "cli/item_json.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = qm::cli::Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    qm::CharacterImage image;
    if (qm::cli::ImageFromJson(image, json, /*raw=*/true)) return 0;
    qm::CharacterImage again;
    if (qm::cli::ImageFromJson(again, qm::cli::ImageToJson(image), /*raw=*/true)) __builtin_trap();
    if (std::memcmp(again.AllBytes().data(), image.AllBytes().data(), qm::kImageSize) != 0) __builtin_trap();
    return 0;
}
