// The coded-ear builder and the Vorn-Items catalogue commands.
#include "app/main_window.h"
#include "editor/bounded_number_edit.h"
#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "makers/catalogue.h"
#include "makers/coded_ears.h"
#include "ui/coded_item_dialogs.h"

#include <QAction>
#include <QComboBox>

namespace qm {

CodedEarInputs MainWindow::CodedEarInputsFromPanel() const {
    return {
        panel_->Graphic()->currentIndex(), panel_->Bounded("Prefix")->Value(),
        panel_->Bounded("Sufix")->Value(), panel_->Bounded("OriginalItemGold")->Value()};
}

bool MainWindow::BuildCodedEar(const CodedEarInputs& inputs, bool setInputs, const QString& storeAs) {
    const auto recipe = CodedEarRecipe(inputs, setInputs);
    if (const auto* refusal = std::get_if<CodedEarRefusal>(&recipe)) {
        prompts_->Inform(this, QString::fromStdString(refusal->message));
        return false;
    }
    if (!storeAs.isEmpty()) CommitCurrentItem(); // the user's own edits are a step of their own
    panel_->Apply(std::get<PanelEdit>(recipe));
    emit panel_->RepaintPicture();
    if (!storeAs.isEmpty()) CommitAs(storeAs);
    return true;
}

void MainWindow::MakeCodedEarFromPanel() {
    // Written into the panel only; the next store is its step.
    if (BuildCodedEar(CodedEarInputsFromPanel(), false)) {
        pendingEditName_ = QStringLiteral("Make Quillmarrow Item on ") + SlotTitle(currentItem_);
        ShowModifiedMark();
    }
}

void MainWindow::MakeCatalogueItem() {
    const auto* action = qobject_cast<QAction*>(sender());
    const CatalogueEntry* entry = action ? FindCatalogueEntry(action->objectName().toStdString()) : nullptr;
    if (!entry || entry->kind != CatalogueKind::Direct) return;
    // Written into the panel only; the record follows at the next store, which is its step.
    if (BuildCodedEar({entry->picture, entry->primary, entry->secondary, kCatalogueLevel}, true)) {
        pendingEditName_ = QString::fromUtf8(entry->caption.data(), qsizetype(entry->caption.size()))
                               .remove(QLatin1Char('&')) +
                           QStringLiteral(" on ") + SlotTitle(currentItem_);
        ShowModifiedMark();
    }
}

void MainWindow::MakeStandardCodedItem() {
    const auto choice = StandardCodedItemDialog::Ask(
        *prompts_, this, panel_->Bounded("Prefix")->Value(), panel_->Bounded("Sufix")->Value(),
        panel_->Bounded("OriginalItemGold")->Value()
    );
    if (!choice) return;
    // The code carries the picture the item already shows.
    BuildCodedEar(
        {panel_->Graphic()->currentIndex(), choice->primary, choice->secondary, choice->level}, true,
        QStringLiteral("Make Standard Coded Item on ") + SlotTitle(currentItem_)
    );
}

void MainWindow::MakeLevelUpAmulet() {
    const auto level = LevelUpDialog::Ask(*prompts_, this, panel_->Bounded("Sufix")->Value());
    if (level)
        BuildCodedEar(
            {kAmuletPicture, kLevelUpPrimary, *level, kCatalogueLevel}, true,
            QStringLiteral("Make Level Up Amulet on ") + SlotTitle(currentItem_)
        );
}

void MainWindow::MakeSpellBoostAmulet() {
    const auto level = SpellBoostDialog::Ask(*prompts_, this, panel_->Bounded("Sufix")->Value());
    if (level)
        BuildCodedEar(
            {kAmuletPicture, kSpellBoostPrimary, *level, kCatalogueLevel}, true,
            QStringLiteral("Make Spell Boost Amulet on ") + SlotTitle(currentItem_)
        );
}

} // namespace qm
