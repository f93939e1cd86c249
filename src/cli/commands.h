// The command-line program's commands over the Qt-free core. Each writes what it shows to out,
// what went wrong to err, and returns the exit status: 0 done, 1 a file could not be read or
// written, 2 the request itself was wrong (a slot, field or value that does not exist or fit).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qm::cli {

enum ExitStatus { kDone = 0, kFileFailed = 1, kUsageError = 2 };

struct Output {
    std::ostream& out;
    std::ostream& err;
};

int ListSlots(Output io, const std::vector<std::string>& files, bool all, bool json);
int ShowSlot(Output io, const std::vector<std::string>& files, const std::string& slot, bool json);
int ExportItem(Output io, const std::string& file, const std::string& slot, const std::string& itemFile);
int ImportItem(Output io, const std::string& file, const std::string& slot, const std::string& itemFile);
int SetFields(
    Output io, const std::string& file, const std::string& slot, const std::vector<std::string>& assignments
);
int DumpItems(Output io, const std::vector<std::string>& files);
int ApplyItems(Output io, const std::string& jsonFile, const std::string& file);
int DiffItems(Output io, const std::string& first, const std::string& second, bool json);

} // namespace qm::cli
