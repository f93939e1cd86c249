// Spin box values on accepting a dialog.
#include "ui/spin_value.h"

#include <QSpinBox>

namespace qm {

int AcceptedSpinValue(QSpinBox& box) {
    bool ok = false;
    const int typed = box.locale().toInt(box.cleanText(), &ok);
    box.setValue(ok ? typed : box.minimum());
    return box.value();
}

} // namespace qm
