// Spin box values on accepting a dialog.
#include "ui/spin_value.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSpinBox>

namespace qm {

int AcceptedSpinValue(QSpinBox& box) {
    bool ok = false;
    const int typed = box.locale().toInt(box.cleanText(), &ok);
    box.setValue(ok ? typed : box.minimum());
    return box.value();
}

namespace {

// Reads the text the user left before the box's own handling can put the old value back.
class ClearedAsMinimum : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QSpinBox*>(watched);
        const bool readsBack =
            event->type() == QEvent::FocusOut || event->type() == QEvent::Hide ||
            (event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
        if (readsBack) AcceptedSpinValue(*box);
        return false;
    }
};

} // namespace

void CountClearedAsMinimum(QSpinBox& box) {
    box.installEventFilter(new ClearedAsMinimum(&box));
}

} // namespace qm
