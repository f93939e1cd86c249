// Starts the editor exactly as the program does, and quits as soon as its window has been drawn.
#include "app/application.h"

int main(int argc, char* argv[]) {
    return qm::RunEditor(argc, argv, true);
}
