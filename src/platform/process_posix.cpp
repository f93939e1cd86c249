// Programs on POSIX systems: arguments are bytes, streams carry bytes already.
#include "platform/process.h"

#include <sys/resource.h>
#include <unistd.h>

namespace qm {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    // The strings are copies, so later changes to argv do not reach them; argc must count its
    // entries.
    return std::vector<std::string>(argv, argv + argc);
}

std::filesystem::path PathFromArgument(const std::string& argument) {
    return std::filesystem::path(argument);
}

std::string ArgumentFromPath(const std::filesystem::path& path) {
    return path.string();
}

void UseBinaryStandardStreams() {}

void UseUtf8Console() {}

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void LimitThisProcess([[maybe_unused]] std::uint64_t memoryBytes, int seconds) {
#if !defined(__SANITIZE_ADDRESS__) && !defined(QUILLMARROW_SANITIZED)
    const rlimit memory{memoryBytes, memoryBytes};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    // The kernel sends SIGXCPU at the soft limit and SIGKILL at the hard one: with 10 seconds, at
    // 10 and at 11. A handler for the first cannot put off the second.
    const rlimit time{static_cast<rlim_t>(seconds), static_cast<rlim_t>(seconds) + 1};
    ::setrlimit(RLIMIT_CPU, &time);
}

} // namespace qm
