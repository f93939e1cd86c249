// Programs on Windows: Unicode arguments, binary streams, a UTF-8 console, a job object for limits.
#include "platform/process.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>

namespace qm {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    std::vector<std::string> words;
    int count = 0;
    if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) {
            // A length of -1 makes the count include the terminating zero: "ab" gives 3, and so a
            // string of 2. A failed conversion gives 0 and an empty word, which still keeps its
            // place in the list.
            const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string word(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
            // The last byte written is the zero, which lands on the string's own terminator.
            if (size > 1) ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, word.data(), size, nullptr, nullptr);
            words.push_back(std::move(word));
        }
        ::LocalFree(wide);
    }
    if (words.empty()) words.assign(argv, argv + argc);
    return words;
}

std::filesystem::path PathFromArgument(const std::string& argument) {
    // Going through char8_t makes the path read the bytes as UTF-8; plain char would be taken in
    // the system's narrow encoding.
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

std::string ArgumentFromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void UseBinaryStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

void UseUtf8Console() {
    ::SetConsoleOutputCP(CP_UTF8);
}

bool StandardErrorIsTerminal() {
    DWORD mode = 0;
    // The call succeeds on a console handle alone, so a redirected stream gives false.
    return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

void LimitThisProcess(std::uint64_t memoryBytes, int seconds) {
    ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // The limits through a job object this process puts itself in: past them Windows ends it.
    if (const HANDLE job = ::CreateJobObjectW(nullptr, nullptr)) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        // With this kill flag, closing the last handle to the job ends the processes in it. The
        // handle is therefore left open until the process exits.
        limits.BasicLimitInformation.LimitFlags =
            JOB_OBJECT_LIMIT_PROCESS_TIME | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        // The unit is 100 nanoseconds: 60 seconds become 600,000,000. Widening before the
        // multiplication keeps large values from overflowing an int.
        limits.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart = LONGLONG{seconds} * 10'000'000;
#if !defined(QUILLMARROW_SANITIZED)
        limits.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
        limits.ProcessMemoryLimit = static_cast<SIZE_T>(memoryBytes);
#else
        (void)memoryBytes;
#endif
        ::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        ::AssignProcessToJobObject(job, ::GetCurrentProcess());
    }
}

} // namespace qm
