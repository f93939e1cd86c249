#include "app/screen_fit.h"

#include <QDockWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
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

void PlaceDockFirstTime(QMainWindow& window, QDockWidget& dock, QDockWidget* docked, const QRect& room) {
    if (!room.isValid()) return;
    // What the window manager adds around the window, once it is known.
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize full = dock.widget()->sizeHint();
    const QSize least = dock.widget()->minimumSizeHint();
    const int titleHeight = window.fontMetrics().height() + 8; // the dock's own title bar
    const int spare = room.width() - window.frameGeometry().width();
    if (spare < least.width() && docked) {
        // No room beside the panel and the other dock: a tab of the other dock's place.
        window.tabifyDockWidget(docked, &dock);
        return;
    }
    // Beside the panel: the window grows by the whole dock where the screen has room, in width
    // and in height; its contents shrink to what is left. Where the screen has too little room
    // even for the dock's least width, the window takes the screen's width and the panel scrolls:
    // a window floating over the panel would hide the fields being edited.
    const int grow = std::max(std::min(full.width(), spare), 0);
    const int wantedHeight = window.menuBar()->sizeHint().height() + window.statusBar()->sizeHint().height() +
                             titleHeight + full.height();
    window.resize(
        window.width() + grow, std::clamp(wantedHeight, window.height(), room.height() - frame.height())
    );
    KeepInside(window, room);
    window.resizeDocks({&dock}, {std::max(grow, least.width())}, Qt::Horizontal);
}

void KeepDockInside(QMainWindow& window, QDockWidget& dock, const QRect& room) {
    KeepInside(window, room);
    if (!dock.isFloating()) {
        // Docked beside a panel that leaves the dock less than its least width: it floats. The
        // layouts are brought up to date first: a dock just added or tabbed, or a panel that just
        // gave up room, is not yet in the window's least size.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (window.minimumSizeHint().width() <= room.width()) return;
        dock.setFloating(true);
    }
    // A dock that floated on a larger screen comes inside this one.
    KeepInside(dock, room);
}

ScreenKeeper::ScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

bool ScreenKeeper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != &window_ || pending_ ||
        (type != QEvent::Resize && type != QEvent::Move && type != QEvent::WindowActivate))
        return false;
    // A move that the user made is left alone; not so the frame the window system puts around the
    // window, known only some time after it was shown (by its first activation at the latest).
    const QRect inner = window_.geometry(), outer = window_.frameGeometry();
    const QMargins frame(
        inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom()
    );
    const bool framed = frame != frame_;
    frame_ = frame;
    if (type == QEvent::Resize || framed) {
        // Once the resize is over: the frame and the layout follow it.
        pending_ = true;
        QTimer::singleShot(0, this, &ScreenKeeper::Keep);
    }
    return false;
}

void ScreenKeeper::Keep() {
    pending_ = false;
    const QScreen* screen = window_.screen();
    if (!screen || !window_.isVisible() || window_.isMaximized() || window_.isFullScreen()) return;
    const QRect room = screen->availableGeometry();
    if (room.contains(window_.frameGeometry())) return;
    // Its least size as its layouts now stand: a panel that gave up room for a dock may let it
    // be narrower than when it grew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    KeepInside(window_, room);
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
