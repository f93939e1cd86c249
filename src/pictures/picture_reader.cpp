// quillmarrow-pictures ARCHIVE: the editor's picture reader. Reads the item pictures and the town
// palette out of the game's archive and writes them to standard output as one reply. It runs as a
// process of its own, with limits on its memory and time, so that a damaged archive that crashes
// or exhausts the archive library ends this process, not the editor and the user's edits.
#include "gamedata/game_pictures.h"
#include "gamedata/picture_transfer.h"
#include "platform/process.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments = qm::ProgramArguments(argc, argv);
    if (arguments.size() != 2) {
        std::fputs("Usage: quillmarrow-pictures ARCHIVE\n", stderr);
        return 2;
    }
    qm::LimitThisProcess(qm::kReaderMemoryLimit, qm::kReaderSeconds);
    qm::UseBinaryStandardStreams();
    const std::vector<std::uint8_t> reply =
        qm::EncodePictureReply(qm::ReadGamePictures(qm::PathFromArgument(arguments[1])));
    const bool written =
        std::fwrite(reply.data(), 1, reply.size(), stdout) == reply.size() && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
