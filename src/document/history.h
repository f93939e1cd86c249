// The history of a character's changes: named steps, each an image change, that undo takes back
// and redo does again, and the point at which the character was last loaded or saved.
#pragma once

#include "model/image_change.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct HistoryStep {
    std::string name;   // "Paste Over Weapon", as the Edit menu shows it after "Undo"
    ImageChange change; // already in the image when the step is pushed
    // The record a typed edit changed: the next typed edit of the same record joins this step.
    // Empty for every other step, which never joins another.
    std::optional<std::size_t> mergeRecord;
};

class History {
public:
    explicit History(std::size_t limit = 500) : limit_(limit) {}

    // Adds a step after the current one, dropping the steps that were undone. A typed edit of the
    // same record as the step before joins it, unless that step is the saved point; a join that
    // comes back to the bytes before drops the step.
    void Push(HistoryStep step);
    // The step to take back or do again, which the caller applies; null when there is none.
    const HistoryStep* Undo();
    const HistoryStep* Redo();

    std::size_t StepCount() const { return steps_.size(); } // done and undone
    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ < steps_.size(); }
    std::string UndoName() const { return CanUndo() ? steps_[current_ - 1].name : std::string(); }
    std::string RedoName() const { return CanRedo() ? steps_[current_].name : std::string(); }

    // The saved point: where the character is as on disk.
    void SetClean() { clean_ = current_; }
    bool IsClean() const { return clean_ == current_; }
    // No steps, and the character as it is now is the saved point.
    void Clear();

private:
    std::size_t limit_;
    std::vector<HistoryStep> steps_;
    std::size_t current_ = 0;              // steps before it are done
    std::optional<std::size_t> clean_ = 0; // empty once the saved point fell off the history
};

} // namespace qm
