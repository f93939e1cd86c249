// The Help menu's three text windows: a memo with a fixed text over a strip with an "OK" button.
// Each window is made when it is opened and gone when it closes, so edits never survive.
#pragma once

#include "editor/prompts.h"

#include <QDialog>

#include <string_view>

class QPlainTextEdit;

namespace qm {

class TextWindow : public QDialog {
    Q_OBJECT
public:
    QPlainTextEdit* Memo() const { return memo_; }

    // Makes the window, shows it modally and lets it go when it closes.
    template <typename Window> static void ShowModal(Prompts& prompts, QWidget* parent) {
        Window window(parent);
        prompts.Exec(window);
    }

protected:
    struct Look {
        const char* objectName;
        QString caption;
        QSize size;   // outer size in the 120-pixels-per-inch layout
        QPoint place; // top-left corner; (-1, -1) centres the window on the screen
        bool readOnly;
        bool courier; // the editable declaration is set in Courier New
    };
    TextWindow(QWidget* parent, const Look& look, const QString& text);

private:
    QPlainTextEdit* memo_ = nullptr;
};

// "What are the Vorn-Items?"
class VornItemsInfoWindow : public TextWindow {
    Q_OBJECT
public:
    explicit VornItemsInfoWindow(QWidget* parent);
};

// "That's the only Help I have for You :-)"
class HelpInfoWindow : public TextWindow {
    Q_OBJECT
public:
    explicit HelpInfoWindow(QWidget* parent);
};

// "Hex Info for all!!!  :-)": the record declaration, editable but never kept.
class HexInfoWindow : public TextWindow {
    Q_OBJECT
public:
    explicit HexInfoWindow(QWidget* parent);
};

} // namespace qm
