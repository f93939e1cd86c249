// Finds a file by name in a folder, matched without regard to case, and keeps the answer while
// the folder stays unchanged: asking again costs one look at the folder's modification time, so
// a file copied in later is still found at the next request.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

namespace qm {

// What a file was when it was last read: a file that failed is read again only once it changed.
struct FileStamp {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    static FileStamp Of(const QString& path);
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

class FolderLookup {
public:
    explicit FolderLookup(QString name) : name_(std::move(name)) {}

    // The path of the file called name in folder, or an empty text when there is none.
    QString Find(const QString& folder);

private:
    struct Listing {
        QDateTime modified;
        QString path;
    };
    QString name_;
    QHash<QString, Listing> listings_; // folder -> its last listing
};

} // namespace qm
