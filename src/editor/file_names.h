// File names between Qt and the core's file functions.
#pragma once

#include <QString>

#include <filesystem>

namespace qm {

std::filesystem::path ToPath(const QString& name);

// A suggested file name made from an item's name: characters that would steer the name into
// another folder or are not allowed in file names become "_".
QString FileNameFromItemName(const QString& itemName);

} // namespace qm
