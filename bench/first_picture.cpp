// First-picture benchmark: the game archive's pictures read in a process of their own (the picture
// reader, as the editor reads them) against the same read in this process, each followed by the
// decoding of one picture. The cost is paid once per archive, at the first picture.
// Usage: bench_first_picture [ROUNDS]. Prints the medians and their ratio.
#include "gamedata/cel_pictures.h"
#include "gamedata/game_archive.h"
#include "gamedata/game_pictures.h"
#include "ui/game_data_pictures.h"

#include "support/game_data_builder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Time(const std::function<bool()>& read) {
    QElapsedTimer timer;
    timer.start();
    if (!read()) {
        std::fputs("the archive did not read\n", stderr);
        std::exit(1);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    qm::GameDataPictures::SetReaderProgram(QStringLiteral(QUILLMARROW_PICTURE_READER));
    // An archive the size of the game's picture file: all 168 pictures, one to three cells tall.
    using namespace qm::test;
    std::vector<ByteVector> frames(qm::kCursorFrames, EncodeCelFrame({{1}}, false));
    for (int code = 0; code < qm::kItemPictureCodes; ++code) {
        const int width = qm::ItemPictureWidth(code), height = 28 * (1 + code % 3);
        std::vector<std::vector<int>> rows(height, std::vector<int>(width));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) rows[y][x] = (x + y) % 5 == 0 ? -1 : (x * 7 + y + code) % 256;
        frames.push_back(EncodeCelFrame(rows, true));
    }
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("DIABDAT.MPQ"));
    if (!WriteArchive(
            archive.toStdString(), {{std::string(qm::kItemPicturesFile), CelFile(frames)},
                                    {std::string(qm::kTownPaletteFile), TestPalette()}}
        ))
        return 1;

    std::vector<double> inProcess, apart;
    for (int i = 0; i < rounds; ++i) {
        inProcess.push_back(Time([&] {
            const auto read = qm::ReadGamePictures(archive.toStdString());
            return read.pictures && qm::ItemPicture(read.pictures->pictures, 0);
        }));
        apart.push_back(Time([&] {
            const auto read = qm::GameDataPictures::ReadApart(archive);
            return read.pictures && qm::ItemPicture(read.pictures->pictures, 0);
        }));
    }
    const double a = Median(apart), b = Median(inProcess);
    std::printf(
        "first picture, %d rounds: picture reader %.2f ms, in process %.2f ms, ratio %.1f (cost %.2f ms once "
        "per "
        "archive)\n",
        rounds, a, b, a / b, a - b
    );
    return 0;
}
