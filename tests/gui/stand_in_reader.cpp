// A picture reader that misbehaves in the way its one argument names: "hangs", "floods",
// "answers nonsense" or "dies", or the folder of the archive it is given (".../hangs/DIABDAT.MPQ").
// The window tests start it in place of quillmarrow-pictures.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

int main(int argc, char* argv[]) {
    // Given an archive's path, as the window gives it, the name of its folder says how.
    std::string how = argc == 2 ? argv[1] : "";
    if (const auto slash = how.find_last_of("/\\"); slash != std::string::npos) {
        how.erase(slash);
        how = how.substr(how.find_last_of("/\\") + 1);
    }
    if (how == "hangs") std::this_thread::sleep_for(std::chrono::seconds(60));
    if (how == "floods")
        while (std::fputs("QMPICT1\n", stdout) >= 0) {
        }
    if (how == "answers nonsense") std::fputs("QMPICT1\n", stdout);
    if (how == "dies") {
#ifdef _WIN32
        ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
        ::RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#else
        std::raise(SIGSEGV);
#endif
    }
    return 0;
}
