// What a program asks of its system at start: its arguments, its standard streams, its console,
// and limits on itself. One POSIX and one Windows implementation, chosen at build time, so that
// the programs' own code holds no system calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// The program's arguments, its name first, as UTF-8 where the system's are Unicode (Windows reads
// them from the wide command line: argv would lose a name outside the ANSI code page); elsewhere
// the bytes as given.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// A path from one of those arguments: wide on Windows, the bytes as they are elsewhere.
std::filesystem::path PathFromArgument(const std::string& argument);
// A path as a program prints it: UTF-8 on Windows, the bytes as they are elsewhere.
std::string ArgumentFromPath(const std::filesystem::path& path);

// Standard input and output carry bytes unchanged (no text-mode newlines on Windows).
void UseBinaryStandardStreams();
// A console shows what is printed as UTF-8 (cmd.exe and PowerShell on Windows; elsewhere it does).
void UseUtf8Console();

// Whether standard error is a terminal (a console on Windows), where progress may be redrawn.
bool StandardErrorIsTerminal();

// Limits this process: at most memoryBytes of address space (where memory is limited at all: not
// under a sanitizer, whose shadow memory alone is larger) and seconds of processor time; past
// them the system ends it. A crash ends it at once, without a dialog that would hold it.
void LimitThisProcess(std::uint64_t memoryBytes, int seconds);

} // namespace qm
