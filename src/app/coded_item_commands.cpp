// The coded-ear builder and the Vorn-Items catalogue commands.
#include "app/main_window.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "makers/catalogue.h"
#include "makers/coded_ears.h"
#include "model/panel_fields.h"
#include "ui/coded_item_dialogs.h"

#include <QAction>
#include <QComboBox>

namespace qm {

void MainWindow::BuildCodedEar(
    const CodedEarInputs& inputs, bool setInputs, const QString& stepName, bool panelOnly
) {
    const auto recipe = CodedEarRecipe(inputs, setInputs);
    if (const auto* refusal = std::get_if<CodedEarRefusal>(&recipe)) {
        prompts_->Inform(this, Worded(refusal->message));
        return;
    }
    ApplyMaker(
        stepName, std::get<RecordEdit>(recipe), panelOnly ? RecordMake::When::AtNextStore : RecordMake::When::Now
    );
}

void MainWindow::MakeCodedEarFromPanel() {
    // From the item as the panel shows it, edits not yet stored included.
    const ItemBytes shown = PanelRecord();
    BuildCodedEar(
        {GraphicEntry(shown), PanelValue(shown, PanelBox::Prefix), PanelValue(shown, PanelBox::Sufix),
         PanelValue(shown, PanelBox::OriginalItemGold)},
        false, tr("Make Quillmarrow Item on %1"), true
    );
}

void MainWindow::MakeCatalogueItem() {
    const auto* action = qobject_cast<QAction*>(sender());
    const CatalogueEntry* entry = action ? FindCatalogueEntry(action->objectName().toStdString()) : nullptr;
    if (!entry || entry->kind != CatalogueKind::Direct) return;
    // In the panel only: the record follows at the next store, which is its step.
    BuildCodedEar(
        {entry->picture, entry->primary, entry->secondary, kCatalogueLevel}, true,
        // "%2" stays for the slot: arg() fills both in one pass.
        tr("%1 on %2").arg(MenuCaptionInText(entry->caption.data()), QStringLiteral("%1")), true
    );
}

void MainWindow::MakeStandardCodedItem() {
    const ItemBytes shown = PanelRecord();
    const auto choice = StandardCodedItemDialog::Ask(
        *prompts_, this, PanelValue(shown, PanelBox::Prefix), PanelValue(shown, PanelBox::Sufix),
        PanelValue(shown, PanelBox::OriginalItemGold)
    );
    if (!choice) return;
    // The code carries the picture the item already shows.
    BuildCodedEar(
        {GraphicEntry(shown), choice->primary, choice->secondary, choice->level}, true,
        tr("Make Standard Coded Item on %1")
    );
}

void MainWindow::MakeLevelUpAmulet() {
    const auto level = LevelUpDialog::Ask(*prompts_, this, PanelValue(PanelRecord(), PanelBox::Sufix));
    if (level)
        BuildCodedEar(
            {kAmuletPicture, kLevelUpPrimary, *level, kCatalogueLevel}, true, tr("Make Level Up Amulet on %1")
        );
}

void MainWindow::MakeSpellBoostAmulet() {
    const auto level = SpellBoostDialog::Ask(*prompts_, this, PanelValue(PanelRecord(), PanelBox::Sufix));
    if (level)
        BuildCodedEar(
            {kAmuletPicture, kSpellBoostPrimary, *level, kCatalogueLevel}, true,
            tr("Make Spell Boost Amulet on %1")

        );
}

} // namespace qm
