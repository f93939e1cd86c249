// libFuzzer target for the item panel (offscreen): a record of fuzzed bytes is shown and stored,
// then shown and stored again. The second store gives the same bytes as the first, and bytes that
// no control knows keep their values.
#include "editor/item_panel.h"
#include "editor/prompts.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>

namespace {
// Answers each prompt at once by declining, so no dialog waits for a user and stalls the run.
class SilentPrompts final : public qm::Prompts {
public:
    void Inform(QWidget*, const QString&) override {}
    void Error(QWidget*, const QString&) override {}
    bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
    QMessageBox::StandardButton
    Ask(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton,
        QMessageBox::StandardButton escape, const QMap<QMessageBox::StandardButton, QString>&) override {
        return escape;
    }
    QString ChooseFile(QWidget*, const qm::FileDialogSpec&) override { return {}; }
    QString ChooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    // Zero is QDialog::Rejected; the dialog is not shown.
    int Exec(QDialog&) override { return 0; }
    void Beep() override {}
};

// Built on the first call and shared by all later runs. The order matters: the platform is set
// before the application reads it, and Qt needs the application before any widget. argc and argv
// are static because QApplication goes on referring to them.
qm::ItemPanel& Panel() {
    static int argc = 1;
    static char name[] = "panel_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    (void)app;
    static SilentPrompts prompts;
    static qm::ItemPanel* panel = new qm::ItemPanel(prompts);
    return *panel;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::ItemBytes record{};
    std::memcpy(record.data(), data, std::min(size, record.size()));
    // The byte after the record picks a position from 0 to 41, so 47 gives 5; without that byte it
    // is 0.
    const int position = size > record.size() ? data[record.size()] % 42 : 0;
    qm::ItemPanel& panel = Panel();
    // Each store writes over a copy of the record just shown, so bytes the panel leaves alone
    // carry through to the comparisons below.
    qm::ItemBytes first = record;
    panel.ItemToPanel(record, position);
    panel.PanelToItem(first);
    qm::ItemBytes second = first;
    panel.ItemToPanel(first, position);
    panel.PanelToItem(second);
    if (first != second) __builtin_trap();
    for (const qm::FieldDesc& f : qm::kItemFields)
        if (f.kind == qm::FieldKind::Opaque &&
            std::memcmp(first.data() + f.offset, record.data() + f.offset, f.size) != 0)
            __builtin_trap();
    return 0;
}
