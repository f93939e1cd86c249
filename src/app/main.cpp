// The editor's entry point.
#include "app/application.h"

int main(int argc, char* argv[]) {
    return qm::RunEditor(argc, argv);
}
