// The number a spin box stands for when its dialog is accepted.
#pragma once

class QSpinBox;

namespace qm {

// The typed number brought into the box's range; an empty or unreadable text counts as the
// minimum (Qt alone would put the previous value back). The box is left showing the result.
int AcceptedSpinValue(QSpinBox& box);

// Makes a cleared or unreadable text count as the box's minimum also where Qt itself reads the
// text back: on Return or Enter in the box (which then accepts the dialog), when it loses the
// focus, and when the accepted dialog hides it. Qt alone puts the previous value back there.
void CountClearedAsMinimum(QSpinBox& box);

} // namespace qm
