// Case-insensitive file look-up with a listing kept per folder.
#include "ui/folder_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace qm {

FileStamp FileStamp::Of(const QString& path) {
    const QFileInfo info(path);
    return {path, info.size(), info.lastModified()};
}

QString FolderLookup::Find(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir()) {
        listings_.remove(folder);
        return {};
    }
    const QDateTime modified = info.lastModified();
    auto known = listings_.find(folder);
    if (known != listings_.end() && known->modified == modified) return known->path;
    Listing listing{modified, {}};
    const QDir dir(folder);
    for (const QString& entry :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (entry.compare(name_, Qt::CaseInsensitive) == 0) {
            listing.path = dir.filePath(entry);
            break;
        }
    listings_.insert(folder, listing);
    return listing.path;
}

} // namespace qm
