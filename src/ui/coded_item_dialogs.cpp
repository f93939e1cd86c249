// The coded-item dialogs.
#include "ui/coded_item_dialogs.h"

#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "makers/catalogue.h"
#include "ui/spin_value.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

namespace {

// Builds the modal dialogs that ask for a coded item's values. A static Ask makes its dialog on
// the stack, presets it from numbers of the present item, runs it through Prompts and turns an
// accepted dialog into a result. The standard dialog holds its answers in three button groups
// whose ids count from 1; the two level dialogs share a base with one spin box. The presets must
// be set before the dialog runs, since the answers are read back from the same widgets.
QFont BoldArial(const QFont& base) {
    QFont f = base;
    f.setFamily(QStringLiteral("Arial"));
    f.setBold(true);
    return f;
}

// Hands the new button group back through the reference, so the caller's member is set by this
// call. The box owns the radios and the group, and they go with it.
QGroupBox* Radios(QWidget* parent, const char* name, const auto& captions, QButtonGroup*& group) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    group = new QButtonGroup(box);
    // Ids start at 1 because they become the numbers in Choice, and because QButtonGroup uses -1
    // for no button.
    int id = 1;
    for (std::string_view caption : captions) {
        // tr reads up to a terminating null, so each caption must view a whole string literal and
        // not a part of one.
        auto* radio = new QRadioButton(StandardCodedItemDialog::tr(caption.data()), box);
        layout->addWidget(radio);
        group->addButton(radio, id++);
    }
    return box;
}

// One flag decides both roles: the default button accepts the dialog, the other rejects it.
QPushButton* Button(QDialog* dialog, const char* name, const QString& text, bool isDefault) {
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(BoldArial(button->font()));
    button->setDefault(isDefault);
    // Push buttons in a dialog are auto-default unless told otherwise. With that off for Cancel,
    // Return pressed while Cancel has the focus still goes to the default button.
    button->setAutoDefault(isDefault);
    QObject::connect(button, &QPushButton::clicked, dialog, isDefault ? &QDialog::accept : &QDialog::reject);
    return button;
}

// The buddy must exist already, so callers build the field before its label. An ampersand in the
// text marks the letter that leads to the buddy.
QLabel* Label(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setFont(BoldArial(label->font()));
    label->setBuddy(buddy);
    return label;
}

} // namespace

// ---- Standard ring or amulet ----

StandardCodedItemDialog::StandardCodedItemDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(tr("Vorn-Items \"Standard\""));
    auto* primary = Radios(this, "Primary", kStandardPrimaries, primary_);
    auto* secondary = Radios(this, "Secondary", kStandardSecondaries, secondary_);
    auto* format = Radios(this, "Format", kStandardFormats, format_);
    auto* left = new QVBoxLayout();
    left->addWidget(Label(this, tr("The &Primary property is..."), primary));
    left->addWidget(primary);
    left->addWidget(Label(this, tr("The &Format is..."), format));
    left->addWidget(format);
    // Spare height goes here, which keeps the buttons at the foot of the left column.
    left->addStretch(1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(Button(this, "MakeIt", tr("Make It !"), true));
    buttons->addWidget(Button(this, "CancelIt", tr("Cancel"), false));
    left->addLayout(buttons);
    auto* right = new QVBoxLayout();
    right->addWidget(Label(this, tr("And the &Secondary is..."), secondary));
    right->addWidget(secondary, 1);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);
}

std::optional<StandardCodedItemDialog::Choice> StandardCodedItemDialog::Ask(
    Prompts& prompts, QWidget* parent, std::int64_t prefix, std::int64_t sufix, std::int64_t originalItemGold
) {
    StandardCodedItemDialog dialog(parent);
    // The initial values count from 0 and the button ids from 1: index 0 checks button 1. An index
    // beyond the captions would yield a null button here.
    dialog.secondary_->button(StandardInitialSecondary(sufix) + 1)->setChecked(true);
    dialog.primary_->button(StandardInitialPrimary(prefix) + 1)->setChecked(true);
    dialog.format_->button(StandardInitialIsAmulet(originalItemGold) ? 2 : 1)->setChecked(true);
    if (prompts.Exec(dialog) != QDialog::Accepted) return std::nullopt;
    // Id 2 is the second caption of kStandardFormats, so the order of that list matters here and
    // in the preset above.
    const bool amulet = dialog.format_->checkedId() == 2;
    // The ids are valid without a check: a radio was checked in each group beforehand, and an
    // exclusive group cannot be emptied by a click.
    return Choice{
        dialog.primary_->checkedId(), dialog.secondary_->checkedId(),
        amulet ? kStandardAmuletLevel : kStandardRingLevel};
}

// ---- Level Up and Spell Boost ----

LevelDialog::LevelDialog(
    QWidget* parent, const QString& objectName, const QString& caption, const QString& text, int max,
    int clientHeight
)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // CustomizeWindowHint drops the default title bar buttons, so the title and the close button
    // are named again.
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
        Qt::WindowCloseButtonHint
    );
    auto* label = new QLabel(text, this);
    label->setFont(BoldArial(label->font()));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    level_ = new QSpinBox(this);
    CountClearedAsMinimum(*level_);
    level_->setObjectName(QStringLiteral("SpinEdit1"));
    level_->setRange(1, max);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(level_);
    layout->addWidget(Button(this, "BitBtn1", tr("Make It !"), true));
    layout->addWidget(Button(this, "BitBtn2", tr("Cancel"), false));
    // A narrow, tall dialog as laid out (132 pixels wide for a font of 6 pixels a character),
    // scaled to the platform's font; the wrapped text decides the height it needs.
    const double scale = std::max(1.0, fontMetrics().averageCharWidth() / 6.0);
    // With characters 9 pixels wide the scale is 1.5 and the width 198, or more if the layout's
    // minimum asks for it.
    const int width = std::max(static_cast<int>(132 * scale), layout->minimumSize().width());
    // Worked out after the width, since the wrapped label's height depends on it. At scale 1.5 a
    // clientHeight of 215 gives at least 322.
    const int height = std::max(static_cast<int>(clientHeight * scale), layout->totalHeightForWidth(width));
    setFixedSize(width, height);
}

std::optional<int> LevelDialog::Run(Prompts& prompts, int initial) {
    // The spin box clamps the value to its range, 1 to max.
    level_->setValue(initial);
    if (prompts.Exec(*this) != QDialog::Accepted) return std::nullopt;
    return AcceptedSpinValue(*level_);
}

LevelUpDialog::LevelUpDialog(QWidget* parent)
    : LevelDialog(
          parent, QStringLiteral("Form9"), tr("Level Up"),
          tr("When used, this Amulet changes the Level of the character to..."), kLevelUpMax, 215
      ) {}

std::optional<int> LevelUpDialog::Ask(Prompts& prompts, QWidget* parent, std::int64_t sufix) {
    LevelUpDialog dialog(parent);
    // The limit given to LevelInitial is the one the constructor gives the spin box; change both
    // together.
    return dialog.Run(prompts, LevelInitial(sufix, kLevelUpMax, kLevelUpDefault));
}

SpellBoostDialog::SpellBoostDialog(QWidget* parent)
    : LevelDialog(
          parent, QStringLiteral("Form8"), tr("Spell Boost"),
          tr("When used, this Amulet boosts the level of all the Spells of the character to..."),

          kSpellBoostMax, 214
      ) {}

std::optional<int> SpellBoostDialog::Ask(Prompts& prompts, QWidget* parent, std::int64_t sufix) {
    SpellBoostDialog dialog(parent);
    return dialog.Run(prompts, LevelInitial(sufix, kSpellBoostMax, kSpellBoostDefault));
}

} // namespace qm
