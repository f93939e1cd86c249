// Program start, shared by main() and the start-up benchmark.
#pragma once

namespace qm {

// Sets up the application, shows the main window on the last argument (or the default file)
// and runs the message loop. exitWhenShown prints the shown window's size ("953x559") and leaves
// the loop once the window has been drawn.
int RunEditor(int argc, char* argv[], bool exitWhenShown = false);

} // namespace qm
