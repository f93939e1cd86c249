// The document's file watched on disk.
#include "app/disk_watch.h"

#include "editor/file_names.h"

#include <QFileSystemWatcher>
#include <QTimer>

#include <system_error>

namespace qm {

// Notices for the file or its folder restart one 200 ms single-shot timer, so notices at 0, 50 and
// 120 ms make one call at about 320 ms. The poll timer calls back directly, without that wait.
// Watch drops the earlier file's paths before it adds new ones.
DiskWatch::DiskWatch(QObject* parent, std::function<void()> changed) : QObject(parent) {
    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(200);
    connect(settle_, &QTimer::timeout, this, changed);
    const auto lookSoon = [this] { settle_->start(); };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, lookSoon);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, lookSoon);
    poll_ = new QTimer(this);
    poll_->setInterval(1000);
    connect(poll_, &QTimer::timeout, this, std::move(changed));
}

DiskWatch::~DiskWatch() {
    watcher_->disconnect();
}

void DiskWatch::Watch(const std::filesystem::path& file) {
    file_ = file;
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    poll_->stop();
    // An empty name ends all watching: paths are gone and the poll is stopped.
    if (file.empty()) return;
    WatchAgain();
    const QString folder = PathText(file.parent_path());
    if (!folder.isEmpty()) watcher_->addPath(folder);
    if (!QtSpellsFileName(PathText(file))) poll_->start();
}

void DiskWatch::WatchAgain() {
    const QString name = PathText(file_);
    std::error_code ec;
    // Qt drops a removed file from its list, so a name made again is missing there and is added
    // anew.
    if (!file_.empty() && std::filesystem::exists(file_, ec) && !watcher_->files().contains(name))
        watcher_->addPath(name);
}

} // namespace qm
