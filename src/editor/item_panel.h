// The item editor panel: one control per field (or byte of a field) of the current item,
// ItemToPanel / PanelToItem between the controls and a record, and the handlers that keep the
// code boxes and their lists in step. The record changes only when PanelToItem runs.
#pragma once

#include "editor/check_list_delegate.h"
#include "model/item_record.h"
#include "model/panel_fields.h"

#include <QWidget>

#include <QList>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QListWidget;
class QPushButton;

namespace qm {

struct RecordEdit;
class Prompts;
class BoundedNumberEdit;

// The label the panel shows beside a record field's control ("Armor Class" for ArmorClass), or the
// field's own name where the panel shows it without one.
// A label is a message: the window words it in the user's language.
Message PanelLabelOfField(std::string_view field);

class ItemPanel : public QWidget {
    Q_OBJECT
public:
    explicit ItemPanel(Prompts& prompts, QWidget* parent = nullptr);

    // Fills every control from the record; invPositionEntry is the "Position in Inventory:" entry.
    void ItemToPanel(std::span<const std::uint8_t, kItemSize> record, int invPositionEntry);
    // Writes every control into the record; bytes no control knows are left as they are.
    void PanelToItem(std::span<std::uint8_t, kItemSize> record) const;
    // The record as PanelToItem writes it over stored: asked several times for each change, it is
    // written again only when the controls or the stored record changed.
    ItemBytes RecordOver(std::span<const std::uint8_t, kItemSize> stored) const;

    // The controls.
    BoundedNumberEdit* Bounded(PanelBox box) const;
    QLineEdit* FinalItemName() const { return finalName_; }
    QLineEdit* OriginalItemName() const { return originalName_; }
    QCheckBox* Identified() const { return identified_; }
    QCheckBox* Usable() const { return usable_; }
    QComboBox* Placement() const { return placement_; }
    QComboBox* ShowStats() const { return showStats_; }
    QComboBox* Spell() const { return spell_; }
    QComboBox* Graphic() const { return graphic_; }
    QComboBox* UniqueItem() const { return uniqueItem_; }
    QComboBox* TransferCode() const { return transferCode_; }
    QComboBox* InvPosition() const { return invPosition_; }
    // The check list lives at the window's right edge; the window places it.
    CheckList* ExtraAbilities() const { return abilities_; }
    // The 69 by 89 place beside "Graphic->" that holds the item picture.
    QWidget* PictureHost() const { return pictureHost_; }
    // The row under the picture that holds the check's findings line.
    QWidget* FindingsHost() const { return findingsHost_; }
    // The control that shows a record field, by the field's name; the last byte's box for a field
    // edited byte by byte. Null for a field the panel does not show.
    QWidget* ControlOfField(std::string_view field) const;
    // Marks the controls of the fields the check finds at fault, each with its findings as the
    // tooltip, and clears the marks of every other control. Marks are colours only: nothing moves.
    void MarkFaults(const std::vector<std::pair<std::string, QString>>& faults);

    int FormatChoice() const;
    void SetFormatChoice(int choice);
    bool AbilityChecked(int entry) const; // entry 1..40
    void SetAbilityChecked(int entry, bool checked);

    // Shows the record without taking edits (a save of the game): the text boxes read-only, the
    // lists, checks and buttons disabled.
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return readOnly_; }

    // Puts the values of the panel's own buttons (Indestructible, Combo) into the controls.
    void Apply(const RecordEdit& edit);

    // Handlers of the panel's own controls.
    void UniqueItemCodeChange();
    void UniqueItemChange();
    void TransferCodeChange();
    void PrepareForCombo();
    void MakeIndestructible();
    void SpellChange();

signals:
    // The item picture must be drawn again.
    void RepaintPicture();
    // A control's value changed, by the user or by a command.
    void Edited();
    // The "Maximize Weapon" button was pressed: the window maximizes the item as a step of its own.
    void MaximizeRequested();

private:
    void CreateControls();
    void LayOut();
    QWidget* Control(std::string_view name) const;

    Prompts& prompts_;
    bool panelEvents_ = true; // off while the lists write the code boxes
    bool readOnly_ = false;
    std::uint64_t generation_ = 0; // counts the changes of the controls: equal counts, equal contents
    mutable ItemBytes recordBase_{}; // the stored record RecordOver last wrote over
    mutable ItemBytes record_{};
    mutable std::uint64_t recordGeneration_ = ~std::uint64_t{0};
    std::array<BoundedNumberEdit*, 44> bounded_{};
    QLineEdit* finalName_ = nullptr;
    QLineEdit* originalName_ = nullptr;
    QCheckBox* identified_ = nullptr;
    QCheckBox* usable_ = nullptr;
    QButtonGroup* format_ = nullptr;
    QWidget* formatBox_ = nullptr;
    QComboBox* placement_ = nullptr;
    QComboBox* showStats_ = nullptr;
    QComboBox* spell_ = nullptr;
    QComboBox* graphic_ = nullptr;
    QComboBox* uniqueItem_ = nullptr;
    QComboBox* transferCode_ = nullptr;
    QComboBox* invPosition_ = nullptr;
    CheckList* abilities_ = nullptr;
    QPushButton* combo_ = nullptr;
    QPushButton* indestructible_ = nullptr;
    QPushButton* maximize_ = nullptr;
    QWidget* pictureHost_ = nullptr;
    QWidget* findingsHost_ = nullptr;
    QList<QWidget*> markedControls_; // the controls the check marks now
};

} // namespace qm
