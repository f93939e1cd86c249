// Finds a file by name in a folder, matched without regard to case, and keeps the answer while
// the folder stays unchanged: asking again costs one look at the folder's modification time, so
// a file copied in later is still found at the next request.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace qm {

// What a file was when it was last read: a file that failed is read again only once it changed.
struct FileStamp {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    static FileStamp Of(const QString& path);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The folders beside the program, then the working folder. On macOS the program sits inside its
// bundle (Quillmarrow.app/Contents/MacOS): the folder that holds the bundle comes first there.
QStringList ProgramFolders();

class FolderLookup {
public:
    explicit FolderLookup(QString name) : name_(std::move(name)) {}

    // The path of the file called name in folder, or an empty text when there is none.
    QString Find(const QString& folder);

private:
    struct Listing {
        // To the system's own precision: a name added within a millisecond of the last look is
        // seen too.
        std::int64_t modified = 0; // nanoseconds since the epoch, as precise as the system keeps it
        QString path;
    };
    QString name_;
    QHash<QString, Listing> listings_; // folder -> its last listing
};

// A picture source's search: the file by name in each folder in turn, each candidate offered to
// load until one loads. Every file that failed is passed over until its size or time changes, so
// a search repeated at every paint costs a look at each folder and nothing more.
class SourceSearch {
public:
    explicit SourceSearch(QString name) : lookup_(std::move(name)) {}

    bool Find(const QStringList& folders, const std::function<bool(const QString& path)>& load);
    // Offers a file that failed once more at the next search.
    void Retry() { refused_.clear(); }
    // Passes a file over until it changes: one whose load was started by a search and failed later.
    void Refuse(const QString& path);

private:
    FolderLookup lookup_;
    QList<FileStamp> refused_; // every file that failed to load, as it was then
};

} // namespace qm
