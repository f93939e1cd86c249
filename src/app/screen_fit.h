// Keeping the window and its docks inside the screen's free area.
#pragma once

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
// screen has room; floating at the screen's free side where it has not.
void PlaceDockFirstTime(QMainWindow& window, QDockWidget& dock, const QRect& room);
// A layout remembered from another screen, brought inside this one's free area: a docked dock
// that leaves the window wider than the screen floats.
void KeepDockInside(QMainWindow& window, QDockWidget& dock, const QRect& room);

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
