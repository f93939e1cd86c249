// The character at a glance: the seven body slots laid out as the game's character panel lays
// them, the inventory grid of 10 by 4 cells with each record on its cells, the belt, the records
// that stand in no cell, and below them what the current item does. It reads the image and never
// writes it; a click (or Return on the outlined slot) asks the main window to select a slot.
#pragma once

#include "model/character_image.h"
#include "model/inventory_layout.h"
#include "model/slot_names.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace qm {

class PictureSource;
class SlotCanvas;

class CharacterView : public QWidget {
    Q_OBJECT
public:
    CharacterView(const CharacterImage& image, PictureSource& pictures, QWidget* parent = nullptr);

    // Draws the image anew with `current` outlined.
    void ShowImage(const SlotRef& current);
    // The lines of what the current item does (Windows-1252, as the core gives them).
    void ShowSummary(const std::vector<std::string>& lines);

    // What the view shows, for tests and accessibility: where a slot is drawn (empty when it is
    // not), the name written in it when there is no picture, and the outlined slot.
    QRect SlotRect(const SlotRef& slot) const;
    QString ShownName(const SlotRef& slot) const;
    std::optional<SlotRef> Outlined() const;
    QPlainTextEdit* Summary() const { return summary_; }

signals:
    void SlotChosen(int kind, int number);

private:
    SlotCanvas* canvas_ = nullptr;
    QPlainTextEdit* summary_ = nullptr;
};

} // namespace qm
