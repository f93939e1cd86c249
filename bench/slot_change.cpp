// Slot-change benchmark: the real main window on a character file, stepping through all 55 slots
// (the seven body slots, the 40 inventory records, the 8 belt records) through the window's one
// selection path, each change followed by the paint it causes.
// Usage: bench_slot_change FILE.CHA|--full-inventory [ROUNDS]   (run from the working folder to measure;
// QT_QPA_PLATFORM=offscreen is set). --full-inventory makes a character with 40 named inventory
// records. Prints the median and 95th percentile wall time of one
// change. Under callgrind, collect only StepThroughAllSlots to count its instructions.
#include "app/main_window.h"
#include "model/character_image.h"
#include "model/item_record.h"
#include "model/slot_names.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Kept out of line so that callgrind can collect it alone.
[[gnu::noinline]] void StepThroughAllSlots(qm::MainWindow& window, std::vector<double>* times) {
    QElapsedTimer timer;
    for (const qm::SlotRef& slot : qm::AllSlots()) {
        timer.start();
        window.SelectSlot(slot.kind, slot.number);
        QCoreApplication::processEvents(); // the paint the change asks for
        if (times) times->push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_slot_change FILE.CHA [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    QString file = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir scratch;
    if (file == QLatin1String("--full-inventory")) {
        qm::CharacterImage image;
        for (int i = 1; i <= qm::kInventorySlots; ++i) {
            const std::string name = "Potion of Healing " + std::to_string(i);
            qm::ItemView item = image.Item(qm::InventoryOffset(i));
            qm::StoreItemName(item.Name(qm::Field::FinalItemName), name);
            qm::StoreItemName(item.Name(qm::Field::OriginalItemName), name);
        }
        image.SetInventoryCount(qm::kInventorySlots);
        image.WriteHeader();
        file = scratch.filePath(QStringLiteral("full.CHA"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        out.write(reinterpret_cast<const char*>(image.AllBytes().data()), qm::kImageSize);
    }
    qm::MainWindow window({file});
    window.show();
    QCoreApplication::processEvents();
    StepThroughAllSlots(window, nullptr); // warm up
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) StepThroughAllSlots(window, &times);
    std::printf(
        "%zu changes: median %.3f ms, 95th percentile %.3f ms\n", times.size(), Percentile(times, 0.5),
        Percentile(times, 0.95)
    );
    return 0;
}
