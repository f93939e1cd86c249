// The history of changes.
#include "document/history.h"

#include <map>

namespace qm {

namespace {
// The earlier bytes before, the later bytes after, region by region; regions edited back to what
// they were are dropped.
ImageChange Joined(const ImageChange& first, const ImageChange& second) {
    std::map<std::size_t, RegionChange> regions;
    for (const RegionChange& r : first.regions) regions[r.offset] = r;
    for (const RegionChange& r : second.regions) {
        auto [at, added] = regions.try_emplace(r.offset, r);
        if (!added) at->second.after = r.after;
    }
    ImageChange joined;
    for (auto& [offset, region] : regions)
        if (region.before != region.after) joined.regions.push_back(std::move(region));
    return joined;
}
} // namespace

void History::Push(HistoryStep step) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(current_), steps_.end());
    if (clean_ && *clean_ > current_) clean_.reset(); // the saved point was undone and is gone
    if (step.mergeRecord && current_ > 0 && clean_ != current_ &&
        steps_[current_ - 1].mergeRecord == step.mergeRecord) {
        HistoryStep& last = steps_[current_ - 1];
        last.change = Joined(last.change, step.change);
        if (last.change.Empty()) {
            steps_.pop_back();
            --current_;
        }
        return;
    }
    steps_.push_back(std::move(step));
    ++current_;
    if (steps_.size() > limit_) {
        steps_.erase(steps_.begin());
        --current_;
        if (clean_) clean_ = *clean_ == 0 ? std::nullopt : std::optional(*clean_ - 1);
    }
}

const HistoryStep* History::Undo() {
    if (!CanUndo()) return nullptr;
    return &steps_[--current_];
}

const HistoryStep* History::Redo() {
    if (!CanRedo()) return nullptr;
    return &steps_[current_++];
}

void History::Clear() {
    steps_.clear();
    current_ = 0;
    clean_ = 0;
}

} // namespace qm
