// What the check says about the item the panel shows, on the findings line under its picture: the
// worst finding and how many there are, every finding in the line's list and tooltip, and the
// panel's fields at fault marked. Choosing a finding focuses its field.
#pragma once

#include "items/item_check.h"
#include "model/character_image.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QScrollArea;

namespace qm {

class FindingsLine;
class ItemPanel;

class FindingsPresenter : public QObject {
    Q_OBJECT
public:
    // What is checked: the record as a store writes it now, and where it stands.
    struct Checked {
        const CharacterImage* image = nullptr;
        std::size_t offset = 0;
        ItemBytes record{};
    };
    // The line goes into the panel's findings host; scroll is the panel's scroll area.
    FindingsPresenter(
        ItemPanel& panel, QScrollArea& scroll, std::function<Checked()> checked, QObject* parent
    );

    // Checks again once the controls settle (many change at once when an item is shown).
    void ScheduleRefresh();
    void Refresh();

private:
    void GoToFinding(int index);

    ItemPanel& panel_;
    QScrollArea& scroll_;
    std::function<Checked()> checked_;
    FindingsLine* line_ = nullptr;
    CheckMemo memo_;
    std::vector<Finding> listed_; // as the line lists them
    // What the line shows: the record, where it stands, and what its place says.
    struct Place {
        ItemBytes record;
        std::size_t offset;
        std::vector<Finding> placement;
        friend bool operator==(const Place&, const Place&) = default;
    };
    std::optional<Place> shownFor_;
    bool pending_ = false;
};

} // namespace qm
