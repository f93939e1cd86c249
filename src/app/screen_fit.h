// Keeping the window and its docks inside the screen's free area.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

#include <utility>
#include <vector>

class QDockWidget;
class QMainWindow;
class QWidget;

namespace qm {

// Shrinks (down to its least size) and moves a top-level window, frame included, inside room.
void KeepInside(QWidget& window, const QRect& room);
// The first time a dock is shown: beside the panel, the window grown to show all of it where the
// screen has room. Where it has not, a tab of the place of the other dock when that one is docked
// (docked), else beside the panel all the same, the window as wide as the screen and the panel
// scrolling: no dock is placed over the panel.
void PlaceDockFirstTime(QMainWindow& window, QDockWidget& dock, QDockWidget* docked, const QRect& room);
// A layout remembered from another screen, brought inside this one's free area: a docked dock
// that leaves the window wider than the screen floats.
void KeepDockInside(QMainWindow& window, QDockWidget& dock, const QRect& room);

// Keeps a top-level window inside its screen's free area whenever its size changes, or its frame
// once the window system has put one around it: a window that grows for a dock, or for a layout
// restored from the last run, grows from where it stood and may reach past the screen's edge, and
// a window as tall as the screen has its title bar above it once framed. A maximised or
// full-screen window is left as it is, and so is a window the user moved.
class ScreenKeeper : public QObject {
    Q_OBJECT
public:
    explicit ScreenKeeper(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Keep();

    QWidget& window_;
    QMargins frame_;
    bool pending_ = false;
};

// Docks held at their widths while their window grows to make room for them: a window system
// that grows it later than asked would otherwise give the new room to the panel. Released once
// the window is as wide as asked, or after two seconds.
class DockWidthHold : public QObject {
    Q_OBJECT
public:
    explicit DockWidthHold(QMainWindow& window);
    void Hold(std::vector<std::pair<QDockWidget*, int>> widths, int grownWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Release();

    QMainWindow& window_;
    std::vector<std::pair<QDockWidget*, int>> widths_;
    int grownWidth_ = 0;
};

} // namespace qm
