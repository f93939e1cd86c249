// History steps.
#include "app/image_step.h"

#include <map>

namespace qm {

ImageStep::ImageStep(
    const QString& name, ImageChange change, std::function<void(const ImageChange&, bool)> take,
    int mergeRecord
)
    : QUndoCommand(name), change_(std::move(change)), take_(std::move(take)), mergeRecord_(mergeRecord) {}

void ImageStep::undo() {
    take_(change_, false);
    done_ = false;
}

void ImageStep::redo() {
    if (done_) return; // made after the change was put in
    take_(change_, true);
    done_ = true;
}

bool ImageStep::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const ImageStep*>(other);
    if (!next || next->mergeRecord_ != mergeRecord_) return false;
    // The earlier bytes before, the later bytes after, region by region.
    std::map<std::size_t, RegionChange> regions;
    for (const RegionChange& r : change_.regions) regions[r.offset] = r;
    for (const RegionChange& r : next->change_.regions) {
        auto [at, added] = regions.try_emplace(r.offset, r);
        if (!added) at->second.after = r.after;
    }
    change_.regions.clear();
    for (auto& [offset, region] : regions)
        if (region.before != region.after) change_.regions.push_back(std::move(region));
    if (change_.regions.empty()) setObsolete(true); // edited back to what it was
    return true;
}

} // namespace qm
