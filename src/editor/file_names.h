// File names between Qt and the core's file functions.
#pragma once

#include <QString>

#include <filesystem>

namespace qm {

// A file name as the system takes it. On systems where names are bytes, the characters that
// FileNameFromNative made of bytes that were not UTF-8 become those bytes again.
std::filesystem::path ToPath(const QString& name);
// A name from the system (a program argument, as ProgramArguments gives it) as text: UTF-8 is
// decoded, and each byte that is not part of UTF-8 is kept as the lone surrogate U+DC80..U+DCFF,
// so that ToPath gives it back.
QString FileNameFromNative(const char* name);

// Whether Qt's own file functions reach the file by this name: not where it holds bytes that are
// not UTF-8 (POSIX), which only ToPath spells.
bool QtSpellsFileName(const QString& name);

// A path from the core as the editor shows it: ToPath gives it back byte for byte.
QString PathText(const std::filesystem::path& path);

// The name made absolute against the working folder, in the system's separators, without
// following links: the file a user opened stays the file its saves go to, wherever the working
// folder later is. Names that are not UTF-8 keep their bytes.
QString AbsoluteFileName(const QString& name);

// A suggested file name made from an item's name: characters that would steer the name into
// another folder or are not allowed in file names become "_".
QString FileNameFromItemName(const QString& itemName);

} // namespace qm
