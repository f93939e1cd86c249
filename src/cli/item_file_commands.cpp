// Items to and from item files: export and import.
#include "cli/command_support.h"

namespace qm::cli {

// Slot and format are settled first, so a request naming an unknown one is refused before the
// character is loaded. After the target check, the slot's record goes out behind the format's
// header, either to standard output or as one file.
int ExportItem(
    Output io, const std::string& file, const std::string& slotName, const std::string& itemFile,
    const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    const ItemFileFormat* format = FormatFor(io, itemFile, options);
    if (!format) return kUsageError;
    if (!IsStandardStream(itemFile)) {
        std::error_code ec;
        if (fs::exists(PathOf(itemFile), ec)) {
            // A mistyped argument must not cost a character: a file that loads as one is never
            // written over, and any other only with --force.
            CharacterImage probe;
            // An IoError tests true on failure, so the negation means that a whole character image
            // was read. This comes before the --force test, which therefore cannot lift the
            // refusal.
            if (!ReadFileAt(PathOf(itemFile), 0, probe.AllBytes())) {
                Report(io, itemFile, "is a character file: export never writes over one");
                return kUsageError;
            }
            if (!options.force) {
                Report(io, itemFile, "exists: nothing is written (--force writes over it)");
                return kUsageError;
            }
        }
    }
    const auto image = Load(io, file);
    if (!image) return kFileFailed;
    const auto record = image->Record(slot->offset);
    if (IsStandardStream(itemFile)) {
        io.out.write(
            reinterpret_cast<const char*>(format->header.data()),
            static_cast<std::streamsize>(format->header.size())
        );
        io.out.write(
            reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size())
        );
        // The writes above are not checked here: main passes this status to FinishOutput, which
        // flushes and turns a failed write into exit 1.
        return kDone;
    }
    if (const IoError error = WriteFileReplacing(PathOf(itemFile), {format->header, record})) {
        ReportProblem(io, WriteProblemOf(PathOf(itemFile), error));
        return kFileFailed;
    }
    return kDone;
}

// The item is first read whole into a local buffer and only then copied over the slot's record, so
// a failed read returns before the image is changed or saved. The lock is declared in this scope
// to last until the function returns, past Save.
int ImportItem(
    Output io, const std::string& file, const std::string& slotName, const std::string& itemFile,
    const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    const ItemFileFormat* format = FormatFor(io, itemFile, options);
    if (!format) return kUsageError;
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    ItemBytes item{};
    if (IsStandardStream(itemFile)) {
        std::vector<std::uint8_t> bytes;
        if (!ReadInput(io, itemFile, kMaxItemFile, bytes)) return kFileFailed;
        // Fewer bytes would make the copy_n below read past the end of the vector. Extra bytes are
        // accepted and ignored.
        if (bytes.size() < format->header.size() + kItemSize) {
            Report(
                io, itemFile,
                "is " + std::to_string(bytes.size()) + " bytes; an item of this format has " +
                    std::to_string(format->header.size() + kItemSize)
            );
            return kFileFailed;
        }
        // A stream read as a bare record that starts as an .ITM file does would store its header
        // as item bytes.
        if (options.format.empty() && bytes.size() == kItmHeader.size() + kItemSize &&
            std::equal(kItmHeader.begin(), kItmHeader.begin() + 5, bytes.begin())) {
            Report(
                io, itemFile,
                "starts with the header of an .ITM file: give --format ITM to read it as one (--format DIE "
                "reads it as a bare record)"
            );
            return kUsageError;
        }
        // The header is skipped by its length, not compared with the format's own; for a bare
        // record that length is 0 and the copy starts at the first byte.
        std::copy_n(
            bytes.begin() + static_cast<std::ptrdiff_t>(format->header.size()), kItemSize, item.begin()
        );
    } else if (const IoError error = ReadFileAt(PathOf(itemFile), format->header.size(), item)) {
        Report(io, itemFile, IoErrorText(error));
        return kFileFailed;
    }
    std::copy(item.begin(), item.end(), image->Record(slot->offset).begin());
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

} // namespace qm::cli
