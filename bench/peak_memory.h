// The start-up programs report their peak resident memory, for the start-up benchmark to compare.
#pragma once

#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

inline void PrintPeakMemory() {
#if defined(__unix__) || defined(__APPLE__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
    const long kilobytes = usage.ru_maxrss / 1024; // bytes there
#else
    const long kilobytes = usage.ru_maxrss;
#endif
    std::printf("peak %ld kB\n", kilobytes);
    std::fflush(stdout);
#endif
}
