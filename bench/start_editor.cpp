// Starts the editor exactly as the program does, and quits as soon as its window has been drawn.
// Prints the window's size, then the process's peak memory.
#include "app/application.h"

#include "peak_memory.h"
#include "window_drawn.h"

int main(int argc, char* argv[]) {
    const int status = qm::RunEditor(argc, argv, LeaveAtFirstDrawnWindow);
    PrintPeakMemory();
    return status;
}
