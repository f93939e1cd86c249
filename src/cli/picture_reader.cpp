// quillmarrow-pictures ARCHIVE: the editor's picture reader. Reads the item pictures and the town
// palette out of the game's archive and writes them to standard output as one reply. It runs as a
// process of its own, with limits on its memory and time, so that a damaged archive that crashes
// or exhausts the archive library ends this process, not the editor and the user's edits.
#include "gamedata/game_pictures.h"
#include "gamedata/picture_transfer.h"

#include <cstdio>
#include <filesystem>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

void LimitThisProcess() {
#ifndef _WIN32
    // A sanitizer's shadow memory alone is larger than any sensible limit: under one, only time.
#if !defined(__SANITIZE_ADDRESS__) && !defined(QUILLMARROW_SANITIZED)
    const rlimit memory{qm::kReaderMemoryLimit, qm::kReaderMemoryLimit};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    const rlimit seconds{qm::kReaderSeconds, qm::kReaderSeconds + 1};
    ::setrlimit(RLIMIT_CPU, &seconds);
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: quillmarrow-pictures ARCHIVE\n", stderr);
        return 2;
    }
    LimitThisProcess();
    const std::vector<std::uint8_t> reply =
        qm::EncodePictureReply(qm::ReadGamePictures(std::filesystem::path(argv[1])));
    const bool written =
        std::fwrite(reply.data(), 1, reply.size(), stdout) == reply.size() && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
