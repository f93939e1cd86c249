// libFuzzer target for the command line's item sets: any text, read as apply reads it. It is
// refused or applied, never more; an applied set dumps and applies back to the same image.
#include "exchange/item_json.h"
#include "exchange/strict_json.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = qm::ReadStrictJson({data, size});
    if (!std::holds_alternative<qm::Json>(read)) return 0;
    const qm::Json json = std::move(std::get<qm::Json>(read));
    qm::CharacterImage image;
    if (qm::ImageFromJson(image, json, /*raw=*/true)) return 0;
    qm::CharacterImage again;
    if (qm::ImageFromJson(again, qm::ImageToJson(image), /*raw=*/true)) __builtin_trap();
    if (std::memcmp(again.AllBytes().data(), image.AllBytes().data(), qm::kImageSize) != 0) __builtin_trap();
    return 0;
}
