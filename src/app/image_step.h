// One step of the editor's history: an image change with its name ("Paste Over Weapon"). Steps
// that edit the same record in the panel one after another merge into one.
#pragma once

#include "model/image_change.h"

#include <QUndoCommand>

#include <functional>

namespace qm {

class ImageStep : public QUndoCommand {
public:
    // take: puts the change into the image (forward) or takes it back, and shows what it touched.
    // The change is in the image already when the step is made: the first redo does nothing.
    // mergeRecord: the record a panel edit changed, or -1 for a step that never merges.
    ImageStep(
        const QString& name, ImageChange change, std::function<void(const ImageChange&, bool)> take,
        int mergeRecord
    );

    void undo() override;
    void redo() override;
    int id() const override { return mergeRecord_ >= 0 ? kPanelEdit : -1; }
    bool mergeWith(const QUndoCommand* other) override;

    const ImageChange& Change() const { return change_; }

private:
    static constexpr int kPanelEdit = 1;
    ImageChange change_;
    std::function<void(const ImageChange&, bool)> take_;
    int mergeRecord_;
    bool done_ = true;
};

} // namespace qm
