// Program start, shared by main() and the start-up benchmark.
#pragma once

#include <functional>

class QWidget;

namespace qm {

// Sets up the application, shows the main window on the last argument (or the default file)
// and runs the message loop. With whenShown (the start-up benchmark), it prints the shown
// window's size ("953x559") and hands the shown window to whenShown, which leaves the loop.
int RunEditor(int argc, char* argv[], const std::function<void(QWidget& window)>& whenShown = {});

} // namespace qm
