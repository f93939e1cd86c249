// Case-insensitive file look-up with a listing kept per folder.
#include "ui/folder_lookup.h"

#include "editor/file_names.h"
#include "platform/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <strings.h>
#endif

namespace qm {

// Lists the folders to search, finds a file by name in one of them, and runs searches that pass
// over files already known to fail. SourceSearch::Find asks FolderLookup::Find for a path in each
// folder, in the caller's order, and hands it to load until one load succeeds. Two memories keep
// repeats cheap: an answer per folder, kept while the folder's time stands, and the stamps of
// refused files.
QStringList ProgramFolders() {
    QStringList folders;
#ifdef Q_OS_MACOS
    QDir bundle(QCoreApplication::applicationDirPath());
    if (bundle.cdUp() && bundle.cdUp() && bundle.dirName().endsWith(QStringLiteral(".app")) && bundle.cdUp())
        folders << bundle.path();
#endif
    folders << QCoreApplication::applicationDirPath() << QDir::currentPath();
    return folders;
}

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
    // The time is read before the names: a file added during the pass changes the folder's time,
    // so the next call lists the folder again.
    const std::int64_t modified = ModifiedNanoseconds(ToPath(folder)).value_or(0);
    auto known = listings_.find(folder);
    if (known != listings_.end() && known->modified == modified) return known->path;
    // One pass over the names, with no look at each entry: a crowded folder costs little.
    Listing listing{modified, {}};
#ifdef Q_OS_UNIX
    // The names looked for are plain ASCII, so a byte-wise comparison without case serves.
    const QByteArray wanted = QFile::encodeName(name_);
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir))
            if (::strcasecmp(entry->d_name, wanted.constData()) == 0) {
                listing.path = QDir(folder).filePath(QFile::decodeName(entry->d_name));
                break;
            }
        ::closedir(dir);
    }
#else
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ToPath(folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        const QString entry = QString::fromStdWString(it->path().filename().wstring());
        if (entry.compare(name_, Qt::CaseInsensitive) == 0) {
            listing.path = QDir(folder).filePath(entry);
            break;
        }
    }
#endif
    // An empty path is kept as well, so a folder without the file is not listed again until its
    // time changes.
    listings_.insert(folder, listing);
    return listing.path;
}

void SourceSearch::Refuse(const QString& path) {
    refused_.removeIf([&](const FileStamp& old) { return old.path == path; });
    refused_ << FileStamp::Of(path);
}

bool SourceSearch::Find(const QStringList& folders, const std::function<bool(const QString& path)>& load) {
    for (const QString& folder : folders) {
        const QString path = lookup_.Find(folder);
        if (path.isEmpty()) continue;
        // Stamped before the load: a file rewritten while it is being read no longer matches this
        // stamp and is offered again.
        const FileStamp stamp = FileStamp::Of(path);
        if (refused_.contains(stamp)) continue;
        if (load(path)) return true;
        // The path's old stamp goes first, so the list holds one stamp for a path.
        refused_.removeIf([&](const FileStamp& old) { return old.path == path; });
        refused_ << stamp;
    }
    return false;
}

} // namespace qm
