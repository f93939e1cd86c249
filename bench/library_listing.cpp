// Item library benchmark: a folder of 1000 character files (27 items each) and 5000 item files
// listed by the window's library panel, offscreen and without pictures, against an anchor that
// only reads the same files' bytes; then the filter answering what a user types, and reading the
// folder again with nothing changed. Ends with the process's peak memory.
// Usage: bench_library_listing [CHARACTERS] [ITEM_FILES]
#include "exchange/item_files.h"
#include "model/character_image.h"
#include "peak_memory.h"
#include "platform/file_io.h"
#include "ui/item_library_panel.h"
#include "ui/picture_source.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Gives no pictures: the listing is measured without them.
class NoPictures : public qm::PictureSource {
public:
    bool Available() override { return false; }
    std::optional<qm::ItemImage> Picture(int) override { return std::nullopt; }
};

std::vector<std::uint8_t> ReadExample() {
    std::ifstream in(QUILLMARROW_EXAMPLES "/hero.CHA", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int characters = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int itemFiles = argc > 2 ? std::atoi(argv[2]) : 5000;
    QTemporaryDir work;
    const std::filesystem::path folder = work.path().toStdString();
    const std::vector<std::uint8_t> hero = ReadExample();
    if (hero.size() != qm::kImageSize) {
        std::fprintf(stderr, "examples/hero.CHA is missing\n");
        return 1;
    }
    qm::CharacterImage image;
    std::copy(hero.begin(), hero.end(), image.AllBytes().begin());
    std::vector<std::filesystem::path> files;
    for (int n = 0; n < characters; ++n) {
        const auto sub = folder / ("mules" + std::to_string(n / 100));
        std::filesystem::create_directories(sub);
        files.push_back(sub / ("hero" + std::to_string(n) + ".CHA"));
        std::ofstream(files.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(hero.data()), static_cast<std::streamsize>(hero.size()));
    }
    const auto& everySlot = qm::AllSlots();
    for (int n = 0, slot = 0; n < itemFiles; ++n) {
        while (qm::IsEmptyItem(image.Record(everySlot[slot % everySlot.size()].offset))) ++slot;
        files.push_back(folder / "items" / ("item" + std::to_string(n) + ".ITM"));
        std::filesystem::create_directories(files.back().parent_path());
        qm::WriteItemFile(
            files.back(), files.back().filename().string(), image.Record(everySlot[slot++ % everySlot.size()].offset)
        );
    }

    // The anchor: every file's bytes read, as any listing must.
    QElapsedTimer clock;
    clock.start();
    std::size_t bytes = 0;
    for (const auto& f : files) {
        std::vector<std::uint8_t> content;
        qm::ReadWholeFile(f, qm::kImageSize + 1, content);
        bytes += content.size();
    }
    const double anchor = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    NoPictures pictures;
    qm::ItemLibraryPanel panel(pictures);
    panel.resize(800, 600);
    panel.show();
    bool listed = false;
    QObject::connect(&panel, &qm::ItemLibraryPanel::Listed, [&] { listed = true; });
    clock.restart();
    panel.SetFolder(work.path());
    while (!listed) app.processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents(); // the list drawn once
    const double listing = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const std::size_t items = panel.Library()->ItemCount();

    // What a user types, one character at a time: each answer is a new filter over every item.
    double slowest = 0;
    const QString typed = QStringLiteral("\"of haste\" hero9");
    for (int i = 1; i <= typed.size(); ++i) {
        clock.restart();
        panel.FilterLine()->setText(typed.left(i));
        app.processEvents();
        slowest = std::max(slowest, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    const int shown = panel.List()->model()->rowCount();
    panel.FilterLine()->clear();

    listed = false;
    clock.restart();
    panel.Refresh();
    while (!listed) app.processEvents(QEventLoop::WaitForMoreEvents);
    const double again = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    std::printf(
        "%d character files and %d item files (%zu MB), %zu items\n", characters, itemFiles, bytes >> 20,
        items
    );
    std::printf("anchor, the files' bytes read: %.0f ms\n", anchor);
    std::printf("listed by the library panel: %.0f ms (%.1f x the anchor)\n", listing, listing / anchor);
    std::printf(
        "filter, slowest answer of %lld keys: %.1f ms (%d items shown at the end)\n",
        static_cast<long long>(typed.size()), slowest, shown
    );
    std::printf("read again, nothing changed: %.0f ms\n", again);
    PrintPeakMemory();
    return 0;
}
