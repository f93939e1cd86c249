// DiskWatch: the document's file watched through the system's file notices. The file and its
// folder are watched, so that a file removed and made again, or one whose name Qt cannot watch (a
// name that is not UTF-8), is still seen; such a name is also looked at once a second. A program
// that writes in several steps is let finish first, and the notices of one write (the file's and
// its folder's) make one call.
#pragma once

#include "document/character_document.h"

#include <QObject>

#include <functional>

class QFileSystemWatcher;
class QTimer;

namespace qm {

class DiskWatch : public QObject, public FileWatch {
public:
    // changed: called once the notices of a write have settled.
    DiskWatch(QObject* parent, std::function<void()> changed);
    ~DiskWatch() override;

    void Watch(const std::filesystem::path& file) override;
    // A program that replaced the file gave its name a new file: the watch goes with it.
    void WatchAgain();

private:
    std::filesystem::path file_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* settle_ = nullptr; // one look for the notices of one write
    QTimer* poll_ = nullptr;   // for a name the watcher cannot spell
};

} // namespace qm
