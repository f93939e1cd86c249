// The help, Vorn-Items help and hex-info windows.
#include "ui/help_windows.h"

#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "ui/help_texts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

// Builds the three Help windows from one base class: each subclass passes a Look with its name,
// caption, size, place and two switches, together with its text, and the TextWindow constructor
// does the rest. The text is fetched while the window is being constructed, so it is in the
// language of that moment. Size comes before position, because centring needs the final size.
TextWindow::TextWindow(QWidget* parent, const Look& look, const QString& text) : QDialog(parent) {
    setObjectName(QString::fromLatin1(look.objectName));
    setWindowTitle(look.caption);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setPlainText(text);
    memo_->setReadOnly(look.readOnly);
    // Has to follow setReadOnly, which sets the interaction flags itself and would overwrite
    // these. The keyboard flag lets the user select text without a mouse.
    if (look.readOnly)
        memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont memoFont = QFontDatabase::systemFont(QFontDatabase::FixedFont); // the texts line up in columns
    if (look.courier) {
        memoFont = QFont(QStringLiteral("Courier New"));
        memoFont.setStyleHint(QFont::Courier);
        memoFont.setPixelSize(13);
    }
    memo_->setFont(memoFont);

    auto* strip = new QWidget(this);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 2, 0, 2);
    auto* ok = new QPushButton(tr("OK"), strip);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setMinimumWidth(75);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    stripLayout->addStretch(1);
    stripLayout->addWidget(ok);
    stripLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(memo_, 1);
    layout->addWidget(strip);

    // The sizes in Look suit an average character 6 pixels wide. At 9 pixels the scale is 1.5 and
    // 691 by 534 becomes 1036 by 801; at 5 pixels it is held at 1.0, so a window never starts
    // smaller than its Look.
    const double scale = std::max(1.0, fontMetrics().averageCharWidth() / 6.0);
    resize(static_cast<int>(look.size.width() * scale), static_cast<int>(look.size.height() * scale));
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Only x decides: a negative one centres the window. On an area of 1920 by 1040 at the
        // origin, a window of 727 by 536 goes to 959 - 363 = 596 and 519 - 267 = 252. Other places
        // count from the available area's corner, so a task bar at the top or left is not covered.
        move(look.place.x() < 0 ? area.center() - rect().center() : area.topLeft() + look.place);
    }
    memo_->setFocus();
}

VornItemsInfoWindow::VornItemsInfoWindow(QWidget* parent)
    : TextWindow(
          parent, {"Form10", tr("What are the Vorn-Items?"), {691, 534}, {19, 5}, true, false},
          VornItemsHelpText()
      ) {}

HelpInfoWindow::HelpInfoWindow(QWidget* parent)
    : TextWindow(
          parent, {"Form5", tr("That's the only Help I have for You :-)"), {691, 520}, {37, 23}, true, false},
          HelpText()
      ) {}

// The one window with an editable memo; changes live in the memo alone and end with the window.
HexInfoWindow::HexInfoWindow(QWidget* parent)
    : TextWindow(
          parent, {"Form6", tr("Hex Info for all!!!  :-)"), {727, 536}, {-1, -1}, false, true}, HexInfoText()

      ) {}

} // namespace qm
