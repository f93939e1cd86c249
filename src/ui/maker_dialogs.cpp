// The maker dialogs.
#include "ui/maker_dialogs.h"

#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "makers/permanents.h"
#include "ui/spin_value.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace qm {

namespace {

// "Make It !" (the default button), which calls makeIt on the dialog, and Cancel, which only closes.
template <class Dialog> QHBoxLayout* MakeItButtons(Dialog* dialog, void (Dialog::*onMakeIt)()) {
    // The row has no parent here; the caller's addLayout takes it over. The buttons belong to the
    // dialog from the start.
    auto* row = new QHBoxLayout();
    auto* makeIt = new QPushButton(QCoreApplication::translate("MakerDialogs", "Make It !"), dialog);
    makeIt->setObjectName(QStringLiteral("BitBtn1"));
    makeIt->setDefault(true);
    QObject::connect(makeIt, &QPushButton::clicked, dialog, onMakeIt);
    auto* cancel = new QPushButton(QCoreApplication::translate("MakerDialogs", "Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(makeIt);
    row->addWidget(cancel);
    return row;
}

// Captions of the game's item shapes stay as they are; those given a context are shown translated.
QGroupBox* RadioGroup(
    QWidget* parent, const QString& title, const auto& captions, QButtonGroup*& group,
    const char* context = nullptr
) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QStringLiteral("RadioGroup1"));
    auto* layout = new QVBoxLayout(box);
    // The group is a child of the box, so it lives as long as its buttons; the caller gets it
    // through the reference and later reads the choice from it.
    group = new QButtonGroup(box);
    int id = 0;
    for (const auto& caption : captions) {
        // translate() reads a C string, so captions passed with a context must end in a zero byte.
        // FromUtf8 is given the caption itself.
        auto* radio = new QRadioButton(
            context ? QCoreApplication::translate(context, caption.data()) : FromUtf8(caption), box
        );
        layout->addWidget(radio);
        // Ids count up from 0 in caption order, so checkedId() is an index into the captions: the
        // third button gives 2. Both Ask methods that use radio buttons rely on this.
        group->addButton(radio, id++);
    }
    return box;
}

QLabel* LabelFor(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// ---- Make Combo Item ----

ComboItemDialog::ComboItemDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Make Combo Item"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListBox1"));
    int longest = 0;
    // Rows keep the order of the entries, which is what lets Ask return the row number as the
    // unique item's code.
    for (const std::string& name : ComboUniqueItemEntries()) {
        list_->addItem(FromUtf8(name));
        longest = std::max(
            longest, list_->fontMetrics().horizontalAdvance(list_->item(list_->count() - 1)->text())
        );
    }
    // Horizontal scrolling is turned off, so the list must be wide enough for its longest name
    // beside the vertical scroll bar. A longest name of 200 pixels and a bar of 17 give 200 + 17 +
    // 16 = 233.
    list_->setMinimumWidth(longest + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* results = RadioGroup(
        this, QString(),
        [] {
            std::array<std::string_view, kResultKinds.size()> captions;
            for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = kResultKinds[i].caption;
            return captions;
        }(),
        results_
    );
    QFont fixed = results->font(); // the captions line up their parentheses with blanks
    fixed.setFamily(QStringLiteral("monospace"));
    // Where no family has that name, the hint still asks for a fixed-pitch face. The radio buttons
    // take the font over from their box.
    fixed.setStyleHint(QFont::Monospace);
    results->setFont(fixed);

    auto* note = new QLabel(
        tr("** Means that the new item has the graphic of the Result. In the other "
           "case, the new item has the graphic of the Original item."),
        this
    );
    // Without wrapping, the note would ask for the width of its whole text on one line and stretch
    // the dialog.
    note->setWordWrap(true);
    auto* left = new QVBoxLayout();
    left->addWidget(LabelFor(this, tr("The &Original Unique item is..."), list_));
    left->addWidget(list_);
    auto* right = new QVBoxLayout();
    right->addWidget(LabelFor(this, tr("And the &Resulting Items works as..."), results));
    right->addWidget(results);
    right->addWidget(note);
    right->addStretch(1);
    right->addLayout(MakeItButtons(this, &ComboItemDialog::AcceptChoice));
    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right, 1);
}

void ComboItemDialog::AcceptChoice() {
    // The selection is tested, not the current row: a row can be current, holding the keyboard
    // focus, without being selected, and Ask would then return a row the user never picked.
    if (list_->selectedItems().isEmpty()) {
        prompts_.Inform(this, tr("HEY! And what is the Original Unique Item, eh?"));
        reject(); // the dialog closes all the same, with nothing made
        return;
    }
    accept();
}

std::optional<ComboItemDialog::Choice>
ComboItemDialog::Ask(Prompts& prompts, QWidget* parent, int initialUnique, int initialResult) {
    ComboItemDialog dialog(prompts, parent);
    dialog.list_->setCurrentRow(initialUnique);
    // initialResult must be one of the ids RadioGroup gave out, as button() returns null for any
    // other.
    dialog.results_->button(initialResult)->setChecked(true);
    if (prompts.Exec(dialog) != QDialog::Accepted) return std::nullopt;
    return Choice{dialog.list_->currentRow(), dialog.results_->checkedId()};
}

// ---- Make Ear ----

EarDialog::EarDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Make Ear"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit1"));
    // The limit counts characters, and Windows-1252 uses one byte for each, so it bounds the
    // stored bytes too. It also cuts a longer initialName when Ask sets the text.
    name_->setMaxLength(static_cast<int>(kEarNameLength));
    auto* graphics = RadioGroup(this, tr("Graphic for the Ear"), kEarGraphics, graphics_, "qm::EarDialog");
    level_ = new QSpinBox(this);
    CountClearedAsMinimum(*level_);
    level_->setObjectName(QStringLiteral("SpinEdit1"));
    // The range also holds for values set by code: an initialLevel of 70 opens the dialog on 63,
    // and -5 opens it on 0.
    level_->setRange(0, 63);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelFor(this, tr("&Name of ear's Player"), name_));
    layout->addWidget(name_);
    layout->addWidget(graphics);
    layout->addWidget(LabelFor(this, tr("Player Ear LEVEL"), level_));
    layout->addWidget(level_);
    // The template argument is spelled out because accept is a member of QDialog while this is an
    // EarDialog, and deduction from the two would conflict.
    layout->addLayout(MakeItButtons<QDialog>(this, &QDialog::accept));
}

std::optional<EarDialog::Choice> EarDialog::Ask(
    Prompts& prompts, QWidget* parent, const QString& initialName, int initialGraphic, int initialLevel
) {
    EarDialog dialog(parent);
    dialog.name_->setText(initialName);
    // As in the combo dialog, initialGraphic must be the id of an existing button.
    dialog.graphics_->button(initialGraphic)->setChecked(true);
    dialog.level_->setValue(initialLevel);
    if (prompts.Exec(dialog) != QDialog::Accepted) return std::nullopt;
    const int level = AcceptedSpinValue(*dialog.level_);
    return Choice{ToCp1252(dialog.name_->text()), dialog.graphics_->checkedId(), level};
}

// ---- Make Gold ----

GoldDialog::GoldDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Make Gold"));
    // CustomizeWindowHint drops the default title bar hints, so the title and the close button
    // have to be asked for again; other buttons are left out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    amount_ = new QSpinBox(this);
    CountClearedAsMinimum(*amount_);
    amount_->setObjectName(QStringLiteral("SpinEdit1"));
    amount_->setRange(kGoldMin, kGoldMax);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelFor(this, tr("&Amount"), amount_));

    layout->addWidget(amount_);
    layout->addLayout(MakeItButtons<QDialog>(this, &QDialog::accept));
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    amount_->setFocus();
}

std::optional<int> GoldDialog::Ask(Prompts& prompts, QWidget* parent, int initialAmount) {
    GoldDialog dialog(parent);
    // The amount goes through the same clamp on the way in and on the way out, so the caller gets
    // a clamped amount whatever was passed in or typed. A cancelled dialog gives nothing, not the
    // initial amount.
    dialog.amount_->setValue(ClampGoldAmount(initialAmount));
    if (prompts.Exec(dialog) != QDialog::Accepted) return std::nullopt;
    return ClampGoldAmount(AcceptedSpinValue(*dialog.amount_));
}

} // namespace qm
