// The start-up programs run from their start to their first drawn window and leave there: what
// a process does after it (leaving the loop, destroying the window) is not start-up. Under
// callgrind the instruction count stops at that point.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QM_STOP_COUNTING() CALLGRIND_STOP_INSTRUMENTATION
#else
#define QM_STOP_COUNTING() ((void)0)
#endif

// Leaves the message loop once the window's first paint has been drawn: the whole window is
// painted within that one pass, and the zero timer runs after it. The loop is left directly,
// as a close request would ask the editor's Exit question.
inline void LeaveAtFirstDrawnWindow(QWidget& window) {
    struct FirstPaint : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                QTimer::singleShot(0, [] {
                    QM_STOP_COUNTING();
                    QCoreApplication::exit(0);
                });
            }
            return QObject::eventFilter(watched, event);
        }
        bool seen = false;
    };
    window.installEventFilter(new FirstPaint(&window));
}
