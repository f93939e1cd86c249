// Runs a command and prints its peak resident memory and wall time on standard error:
// "peak 12345 kB, 678 ms". Usage: bench_peak_of COMMAND [ARGUMENT...] (standard output is the command's).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: bench_peak_of COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::execvp(argv[1], argv + 1);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    std::fprintf(stderr, "peak %ld kB, %lld ms\n", usage.ru_maxrss, static_cast<long long>(ms));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
