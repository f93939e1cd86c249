// View-refresh benchmark: the real main window with the character view open on a character of 40
// named inventory records, a panel edit each round, timed until the view has been drawn anew.
// Usage: bench_view_refresh [ROUNDS]. Prints the median and 95th percentile of one refresh.
#include "app/main_window.h"
#include "editor/bounded_number_edit.h"
#include "editor/item_panel.h"
#include "model/character_image.h"
#include "ui/character_view.h"

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    qm::CharacterImage image;
    for (int i = 1; i <= qm::kInventorySlots; ++i) {
        qm::StoreItemName(
            image.Item(qm::InventoryOffset(i)).Name(qm::Field::FinalItemName), "Potion of Full Mana"
        );
        image.SetGridCell(i, static_cast<std::uint8_t>(i));
    }
    image.SetInventoryCount(qm::kInventorySlots);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("forty.CHA"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(reinterpret_cast<const char*>(image.AllBytes().data()), qm::kImageSize);
    file.close();

    qm::MainWindow window({path});
    window.show();
    window.ShowCharacterView();
    QCoreApplication::processEvents();
    qm::BoundedNumberEdit* armour = window.Panel().Bounded(qm::PanelBox::ArmorClass);
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        armour->setText(QString::number(i % 100)); // a panel edit, as typed
        QCoreApplication::processEvents();         // the batched refresh and the paint it causes
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "view refresh after a panel edit, 40 named records, %d rounds: median %.3f ms, 95th percentile %.3f "
        "ms\n",
        rounds, times[times.size() / 2], times[times.size() * 95 / 100]
    );
    return 0;
}
