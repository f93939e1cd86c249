#include "app/screen_fit.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace qm {

void KeepInside(QWidget& window, const QRect& room) {
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    const QRect space = room.marginsRemoved(QMargins(
        inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()
    ));
    if (window.width() > space.width() || window.height() > space.height())
        window.resize(window.size().boundedTo(space.size()));
    // As large as it now is: never smaller than its least size.
    QRect place = window.geometry();
    place.moveLeft(
        std::clamp(place.left(), space.left(), std::max(space.left(), space.right() + 1 - place.width()))
    );
    place.moveTop(
        std::clamp(place.top(), space.top(), std::max(space.top(), space.bottom() + 1 - place.height()))
    );
    if (place != window.geometry()) window.setGeometry(place);
}

void PlaceDockFirstTime(QMainWindow& window, QDockWidget& dock, const QRect& room) {
    if (!room.isValid()) return;
    // What the window manager adds around the window, once it is known.
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize full = dock.widget()->sizeHint();
    const QSize least = dock.widget()->minimumSizeHint();
    const int titleHeight = window.fontMetrics().height() + 8; // the dock's own title bar
    const int spare = room.width() - window.frameGeometry().width();
    if (spare >= least.width()) {
        // Beside the panel: the window grows by the whole dock where the screen has room, in
        // width and in height; its contents shrink to what is left.
        const int grow = std::min(full.width(), spare);
        const int wantedHeight = window.menuBar()->sizeHint().height() +
                                 window.statusBar()->sizeHint().height() + titleHeight + full.height();
        window.resize(
            window.width() + grow, std::clamp(wantedHeight, window.height(), room.height() - frame.height())
        );
        KeepInside(window, room);
        window.resizeDocks({&dock}, {grow}, Qt::Horizontal);
        return;
    }
    // No room beside the panel: the dock floats at the screen's free side, the window at the other.
    dock.setFloating(true);
    const int dockWidth = std::min(full.width(), room.width());
    const int dockHeight = std::min(full.height() + titleHeight, room.height() - frame.height());
    dock.setGeometry(room.right() + 1 - dockWidth, room.top() + frame.height(), dockWidth, dockHeight);
    window.move(room.left(), window.y());
    KeepInside(window, room);
}

void KeepDockInside(QMainWindow& window, QDockWidget& dock, const QRect& room) {
    KeepInside(window, room);
    if (!dock.isFloating()) {
        // Docked beside a panel that leaves the dock less than its least width: it floats.
        if (window.minimumSizeHint().width() <= room.width()) return;
        dock.setFloating(true);
    }
    // A dock that floated on a larger screen comes inside this one.
    KeepInside(dock, room);
}

DockWidthHold::DockWidthHold(QMainWindow& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

void DockWidthHold::Hold(std::vector<std::pair<QDockWidget*, int>> widths, int grownWidth) {
    widths_ = std::move(widths);
    grownWidth_ = grownWidth;
    for (const auto& [dock, width] : widths_) dock->setFixedWidth(width);
    QTimer::singleShot(2000, this, &DockWidthHold::Release);
}

bool DockWidthHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize && !widths_.empty() &&
        window_.width() >= grownWidth_)
        QTimer::singleShot(0, this, &DockWidthHold::Release);
    return false;
}

void DockWidthHold::Release() {
    for (const auto& [dock, width] : widths_) {
        dock->setMinimumWidth(0);
        dock->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    widths_.clear();
}

} // namespace qm
