// "New Item from the Game's Tables...": a base item, its quality, a prefix and a suffix or a
// unique item, a spell for staves and books, the item level and every value the game would draw,
// with a preview of the item and of what the check says about it. From a Seed: the item the game
// itself makes from a seed where it comes from (a monster, a shop), a seed typed or found by a
// search for those choices.
#pragma once

#include "items/game_items.h"
#include "items/seed_search.h"

#include <QDialog>

#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace qm {

class PictureSource;
class Prompts;

class GameItemDialog : public QDialog {
    Q_OBJECT
public:
    // The record made into the slot, or nothing when cancelled. The dialog opens at the kind of
    // what the slot holds (or the kind it takes) and makes only what the slot can hold. pictures
    // may be null.
    static std::optional<ItemBytes>
    Ask(Prompts& prompts, QWidget* parent, PictureSource* pictures, std::uint32_t seed, const SlotRef& slot,
        std::span<const std::uint8_t, kItemSize> holding);

    // The record the dialog would make now.
    ItemBytes Made() const;

    void reject() override;

private:
    GameItemDialog(QWidget* parent, PictureSource* pictures, const SlotRef& slot);
    void OpenAt(std::span<const std::uint8_t, kItemSize> holding);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void FillBases();
    void BaseChanged();
    void ChoicesChanged();
    void RebuildRolls();
    void SetRolls(RollChoice choice);
    void UpdatePreview();
    ItemDesign Design() const;
    // From a Seed: what is wished for, and the item the typed seed makes of it.
    bool FromSeed() const;
    SeedWish Wish() const;
    std::optional<GeneratedItem> SeedItem() const;
    void SeedModeChanged();
    void FindASeed();
    void UpdateSeedPreview();

    PictureSource* pictures_;
    SlotRef slot_;
    std::uint32_t seed_ = 0;
    bool updating_ = false;
    QComboBox* kind_ = nullptr;
    QComboBox* base_ = nullptr;
    QLabel* picture_ = nullptr;
    QComboBox* quality_ = nullptr;
    QComboBox* spell_ = nullptr;
    QComboBox* prefix_ = nullptr;
    QComboBox* suffix_ = nullptr;
    QComboBox* unique_ = nullptr;
    QSpinBox* level_ = nullptr;
    QCheckBox* identified_ = nullptr;
    QFormLayout* rollsForm_ = nullptr;
    QWidget* rollsBox_ = nullptr;
    std::vector<QSpinBox*> rolls_;
    QLabel* preview_ = nullptr;
    QPushButton* makeIt_ = nullptr;
    QCheckBox* fromSeed_ = nullptr;
    QWidget* seedBox_ = nullptr;
    QComboBox* source_ = nullptr;
    QCheckBox* multiplayer_ = nullptr;
    QLineEdit* seedEdit_ = nullptr;
    QPushButton* findSeed_ = nullptr;
    QPushButton* stopSearch_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* searchStatus_ = nullptr;
    bool searching_ = false;
    bool searchCancelled_ = false;
};

} // namespace qm
