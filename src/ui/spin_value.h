// The number a spin box stands for when its dialog is accepted.
#pragma once

class QSpinBox;

namespace qm {

// The typed number brought into the box's range; an empty or unreadable text counts as the
// minimum (Qt alone would put the previous value back). The box is left showing the result.
int AcceptedSpinValue(QSpinBox& box);

} // namespace qm
