// Writes the fuzzer's seed corpus: two small libraries, 32-bit and 64-bit, with a small and a
// large bitmap. Usage: make_seed_corpus FOLDER
#include "support/pe_builder.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    using namespace qm::test;
    const Blob small = MakeDib(3, 2, [](int, int) { return 0xFF0000u; });
    const Blob large = MakeDib(80, 100, [](int x, int y) { return static_cast<std::uint32_t>(x * 3 + y); });
    const std::pair<const char*, Blob> files[] = {
        {"pe32.dll", BuildPe(false, {{1000, small}, {1167, large}})},
        {"pe32plus.dll", BuildPe(true, {{999, small}, {1000, large}})},
    };
    for (const auto& [name, bytes] : files)
        std::ofstream(std::string(argv[1]) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return 0;
}
