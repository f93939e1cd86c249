// quillmarrow-pictures ARCHIVE: the editor's picture reader. Reads the item pictures and the town
// palette out of the game's archive and writes them to standard output as one reply. It runs as a
// process of its own, with limits on its memory and time, so that a damaged archive that crashes
// or exhausts the archive library ends this process, not the editor and the user's edits.
#include "gamedata/game_pictures.h"
#include "gamedata/picture_transfer.h"

#include <cstdio>
#include <filesystem>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace {

void LimitThisProcess() {
#ifdef _WIN32
    // A crash ends the process at once, without the error dialog that would hold it until the
    // editor's time runs out.
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // The same limits through a job object that this process puts itself in: past them Windows
    // ends the process.
    if (const HANDLE job = ::CreateJobObjectW(nullptr, nullptr)) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags =
            JOB_OBJECT_LIMIT_PROCESS_TIME | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        limits.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart =
            LONGLONG{qm::kReaderSeconds} * 10'000'000;
#if !defined(QUILLMARROW_SANITIZED)
        limits.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
        limits.ProcessMemoryLimit = qm::kReaderMemoryLimit;
#endif
        ::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        ::AssignProcessToJobObject(job, ::GetCurrentProcess());
    }
#else
    // A sanitizer's shadow memory alone is larger than any sensible limit: under one, only time.
#if !defined(__SANITIZE_ADDRESS__) && !defined(QUILLMARROW_SANITIZED)
    const rlimit memory{qm::kReaderMemoryLimit, qm::kReaderMemoryLimit};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    const rlimit seconds{qm::kReaderSeconds, qm::kReaderSeconds + 1};
    ::setrlimit(RLIMIT_CPU, &seconds);
#endif
}

// The archive named on the command line, in the system's own form: wide on Windows, where argv
// would lose a folder name outside the ANSI code page.
std::filesystem::path ArchiveArgument(char* argv[]) {
#ifdef _WIN32
    (void)argv;
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::filesystem::path path =
        wide && count == 2 ? std::filesystem::path(wide[1]) : std::filesystem::path();
    if (wide) ::LocalFree(wide);
    return path;
#else
    return std::filesystem::path(argv[1]);
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Usage: quillmarrow-pictures ARCHIVE\n", stderr);
        return 2;
    }
    LimitThisProcess();
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::uint8_t> reply =
        qm::EncodePictureReply(qm::ReadGamePictures(ArchiveArgument(argv)));
    const bool written =
        std::fwrite(reply.data(), 1, reply.size(), stdout) == reply.size() && std::fflush(stdout) == 0;
    return written ? 0 : 1;
}
