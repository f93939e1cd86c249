// The item editor panel.
#include "editor/item_panel.h"

#include "makers/permanents.h"

#include "editor/bounded_number_edit.h"
#include "editor/check_list_delegate.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "makers/permanents.h"
#include "makers/record_edit.h"
#include "model/code_tables.h"
#include "model/panel_fields.h"
#include "model/value_tables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QtMath>

#include <initializer_list>
#include <string>

namespace qm {

namespace {

constexpr int kPictureWidth = 69;
constexpr int kPictureHeight = 89;

// Layout rows, top to bottom: plain text is a label, "@Name" a control, "|" a stretch.
using Row = std::initializer_list<std::string_view>;
// Every "@Name" entry has to match a name that Control can find, because LayOut places the result
// without testing it. The texts are only marked for translation here; PanelWords words them when
// the labels are made. PanelLabelOfField reads the same tables, so moving an entry within a row
// can also change the label reported for a field.
const std::initializer_list<Row> kRowsAbove = {
    {QT_TRANSLATE_NOOP("Panel", "Position in Inventory:"), "@InvPosition", "|"},
    {QT_TRANSLATE_NOOP("Panel", "Final Item Name"), "@FinalItemName", QT_TRANSLATE_NOOP("Panel", "Gold"),
     "@FinalItemGold"},
    {QT_TRANSLATE_NOOP("Panel", "Original Item Name"), "@OriginalItemName",
     QT_TRANSLATE_NOOP("Panel", "Gold"), "@OriginalItemGold"},
    {QT_TRANSLATE_NOOP("Panel", "Item Generator Seed"), "@UniqueItemCode1", "@UniqueItemCode2",
     "@UniqueItemCode3", "@UniqueItemCode4", "@UniqueItem"},
    {QT_TRANSLATE_NOOP("Panel", "Control Code"), "@Special1", "@Special2",
     QT_TRANSLATE_NOOP("Panel", "Magical Code (23=staff)"), "@MagicalItem", "|", "@Button1"},
    {QT_TRANSLATE_NOOP("Panel", "Class Code"), "@Transfer1", "@Transfer2", "@TransferCode"},
    {QT_TRANSLATE_NOOP("Panel", "Graphic"), "@Graphic"},
};
// These rows go under the block with the format, the lists and the picture, which LayOut builds by
// hand.
const std::initializer_list<Row> kRowsBelow = {
    {"@Identified", "@Usable", "|", QT_TRANSLATE_NOOP("Panel", "Show stats as for this Unique Item Code:"),
     "@Desconocido1"},
    {"@ToTheTop", "|", QT_TRANSLATE_NOOP("Panel", "+ Mana"), "@AddToMana", QT_TRANSLATE_NOOP("Panel", "+ HP"),
     "@AddToHP"},
    {QT_TRANSLATE_NOOP("Panel", "Durability"), "@CurrentDurability", QT_TRANSLATE_NOOP("Panel", "of"),
     "@MaxDurability", "@Button2", "|", QT_TRANSLATE_NOOP("Panel", "+Hit%"), "@IncToHit"},
    {QT_TRANSLATE_NOOP("Panel", "Damage"), "@MinDamage", QT_TRANSLATE_NOOP("Panel", "to"), "@MaxDamage", "|",
     QT_TRANSLATE_NOOP("Panel", "+XX %"), "@IncDamage", QT_TRANSLATE_NOOP("Panel", "+Dmg"), "@AddDamage"},
    {QT_TRANSLATE_NOOP("Panel", "Fire Damage"), "@MinFireDamage", QT_TRANSLATE_NOOP("Panel", "to"),
     "@MaxFireDamage", "|", QT_TRANSLATE_NOOP("Panel", "Ligtng"), "@MinLightningDamage",
     QT_TRANSLATE_NOOP("Panel", "to"), "@MaxLightningDamage"},
    {QT_TRANSLATE_NOOP("Panel", "Armor Class"), "@ArmorClass", QT_TRANSLATE_NOOP("Panel", "+xx %"),
     "@IncArmor", "|", QT_TRANSLATE_NOOP("Panel", "\u00b1 to Received Damage"), "@DeflectionAbsorption"},
    {QT_TRANSLATE_NOOP("Panel", "Spell"), "@Spell", "|", QT_TRANSLATE_NOOP("Panel", "Charges"),
     "@CurrentCharges", QT_TRANSLATE_NOOP("Panel", "of"), "@MaxCharges"},
};
// The last block: four rows of three label/control columns.
const std::initializer_list<Row> kStatsGrid = {
    {QT_TRANSLATE_NOOP("Panel", "+ Strength"), "@PlusStrength", QT_TRANSLATE_NOOP("Panel", "Req. Strength"),
     "@ReqStrength", QT_TRANSLATE_NOOP("Panel", "+xx% Fire Resistance"), "@PlusFireResistance"},
    {QT_TRANSLATE_NOOP("Panel", "+ Magic"), "@PlusMagic", QT_TRANSLATE_NOOP("Panel", "Req. Magic"),
     "@ReqMagic", QT_TRANSLATE_NOOP("Panel", "+xx% Lightning Resist."), "@PlusLightningResistance"},
    {QT_TRANSLATE_NOOP("Panel", "+ Dexterity"), "@PlusDexterity",
     QT_TRANSLATE_NOOP("Panel", "Req. Dexterity"), "@ReqDexterity",
     QT_TRANSLATE_NOOP("Panel", "+xx% Magic Resistance"), "@PlusMagicResistance"},
    {QT_TRANSLATE_NOOP("Panel", "+ Vitality"), "@PlusVitality",
     QT_TRANSLATE_NOOP("Panel", "Add to Spell Lvl"), "@AddToSpellLevel",
     QT_TRANSLATE_NOOP("Panel", "+xx% Light Radius"), "@LightRadius"},
};

} // namespace

// Works in two steps: the field's name leads to the control that shows it, and the control's name
// leads to the label found in the layout rows. "MaxDurability" follows "Durability" and "of" in
// its row, so it becomes the maximum of "Durability". Controls that LayOut places outside the
// rows, such as Placement, have no entry here and come back under the field's own name.
Message PanelLabelOfField(std::string_view field) {
    // Each control's label: the last text before it in its row, words that join two controls
    // ("of", "to") aside.
    static const auto labels = [] {
        // The views point into the string literals of the row tables, so they stay valid for the
        // whole run and nothing is copied.
        struct Found {
            std::string_view control, label;
            bool upper; // the second box of "Durability [ ] of [ ]": the label's maximum
        };
        std::vector<Found> found;
        for (const auto* rows : {&kRowsAbove, &kRowsBelow, &kStatsGrid})
            for (const Row& row : *rows) {
                // Starts empty in each row, so a label never carries over from the row above.
                // Controls at the start of a row, such as "@Identified", are stored with an empty
                // label and fall through to the plain field name.
                std::string_view label;
                bool joined = false;
                for (std::string_view entry : row) {
                    if (entry.starts_with('@'))
                        found.push_back({entry.substr(1), label, joined});
                    else if (entry == "of" || entry == "to")
                        joined = true;
                    else if (entry != "|") {
                        // A new label ends the pair before it: in the "Damage" row "+XX %" clears
                        // the flag that "to" had set, so IncDamage is not reported as a maximum.
                        label = entry;
                        joined = false;
                    }
                }
            }
        return found;
    }();
    // The control that shows the field: a bounded box (the first of those that share it) or a
    // control of the field's own name.
    std::string_view control = field;
    // Needed because a box may be named differently from the field it edits. The first box wins
    // here, while ControlOfField settles on the last one.
    for (const BoundedFieldDesc& box : kBoundedFields)
        if (Describe(box.field).name == field) {
            control = box.name;
            break;
        }
    for (const auto& [name, label, upper] : labels)
        if (name == control && !label.empty())
            return upper ? Say(MessageId::LabelMaximum, {Label(std::string(label))})
                         : Label(std::string(label));
    return Value(std::string(field));
}

namespace {

// A list as wide as `chars` characters, estimated from the character count: measuring every
// entry's text would slow the start. The drop-down opens as wide as its longest entry.
class ListBox : public QComboBox {
public:
    ListBox(QWidget* parent, int chars) : QComboBox(parent), chars_(chars) {}

    // Both hints give the same size, so a layout does not squeeze the list below the width asked
    // for.
    QSize sizeHint() const override { return Sized(); }
    QSize minimumSizeHint() const override { return Sized(); }

protected:
    // An invalid size makes the next hint measure again. It is dropped before the base class
    // handles the event, so a size asked for during that handling already uses the new font or
    // style.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) sized_ = QSize();
        QComboBox::changeEvent(event);
    }

private:
    QSize Sized() const {
        // With an "X" 7 pixels wide, a 16 pixel icon and 12 characters, the text area is 12 * 7 +
        // 16 + 4 = 104 wide. A font 13 high gives max(max(13, 14) + 2, 16 + 2) = 18 for the
        // height. The style then adds its frame and arrow.
        if (!sized_.isValid()) {
            const QFontMetrics metrics = fontMetrics();
            QStyleOptionComboBox option;
            initStyleOption(&option);
            // Room for `chars_` characters and an icon, as a list sized by its contents length has.
            const QSize text(
                chars_ * metrics.horizontalAdvance(QLatin1Char('X')) + iconSize().width() + 4,
                std::max(std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2, iconSize().height() + 2)
            );
            sized_ = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
        }
        return sized_;
    }

    int chars_;
    // Mutable because the size hints are const and fill it at their first call.
    mutable QSize sized_;
};

// A list entry: the game's names and codes as they are, the panel's own words in the user's
// language.
QString Shown(std::string_view entry, bool panelWords) {
    return panelWords ? PanelWords(entry) : FromUtf8(entry);
}
// Chosen by overload when the entries are messages. These are worded by Worded in either case, so
// the flag is ignored.
QString Shown(const Message& entry, bool) {
    return Worded(entry);
}

// The order of the entries is part of the contract: ItemToPanel and PanelToItem turn list
// positions into stored values, directly for placement, stats and spell, and shifted by one for
// graphics. Adding, removing or sorting entries therefore changes what is written to a record.
QComboBox*
MakeList(QWidget* parent, const char* name, const auto& entries, int chars, bool panelWords = false) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(std::size(entries)));
    for (const auto& e : entries) texts << Shown(e, panelWords);
    auto* box = new ListBox(parent, chars);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxVisibleItems(20);
    box->addItems(texts);
    return box;
}

// Counts the characters of the longer bound, sign included: -128 to 127 gives max(4, 3) = 4. Equal
// bounds offer no range to measure and get a width of 11.
int DigitsFor(const BoundedFieldDesc& d) {
    if (d.min == d.max) return 11;
    return static_cast<int>(std::max(std::to_string(d.min).size(), std::to_string(d.max).size()));
}

// A stored value outside a list shows no selection.
void SelectIfListed(QComboBox* box, std::int64_t value) {
    // The comparison is made on the 64-bit value before the cast, so a large number cannot wrap
    // into a valid position. With -1 selected, PanelToItem skips the field and the stored value
    // survives.
    box->setCurrentIndex(value >= 0 && value < box->count() ? static_cast<int>(value) : -1);
}

} // namespace

// The controls must exist before LayOut looks them up by name, and the Edited connections come
// last, so filling the lists does not count as an edit. Each control that PanelToItem reads must
// be connected here: RecordOver trusts generation_ and would return an old record after a change
// that did not emit Edited.
ItemPanel::ItemPanel(Prompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("ItemPanel"));
    CreateControls();
    LayOut();
    // First of all that hear of a change, so that they all see the new count.
    connect(this, &ItemPanel::Edited, this, [this] { ++generation_; });
    for (BoundedNumberEdit* edit : bounded_) connect(edit, &QLineEdit::textChanged, this, &ItemPanel::Edited);
    for (QLineEdit* name : {finalName_, originalName_})
        connect(name, &QLineEdit::textChanged, this, &ItemPanel::Edited);
    for (QCheckBox* box : {identified_, usable_}) connect(box, &QCheckBox::toggled, this, &ItemPanel::Edited);
    for (QComboBox* list : {placement_, showStats_, spell_, graphic_, uniqueItem_, transferCode_})
        connect(list, &QComboBox::currentIndexChanged, this, &ItemPanel::Edited);
    // Switching from one radio button to another toggles both, so a single choice emits Edited
    // twice. That only advances the count further.
    connect(format_, &QButtonGroup::idToggled, this, &ItemPanel::Edited);
    connect(abilities_, &QListWidget::itemChanged, this, &ItemPanel::Edited);
}

void ItemPanel::CreateControls() {
    const QFontMetrics metrics(font());
    // Boxes are stored in the order of kBoundedFields, while Bounded uses a PanelBox value as the
    // index. The table's order must therefore match the enumeration, and the table must fit the 44
    // places of bounded_.
    for (std::size_t i = 0; i < kBoundedFields.size(); ++i) {
        const BoundedFieldDesc& d = kBoundedFields[i];
        auto* edit = new BoundedNumberEdit(this);
        edit->setObjectName(FromUtf8(d.name));
        edit->SetBounds(d.min, d.max);
        // For four characters and a digit 7 pixels wide this makes 4 * 7 + 14 = 42 pixels.
        edit->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('0')) * DigitsFor(d) + 14);
        connect(edit, &BoundedNumberEdit::KeyRefused, this, [this] { prompts_.Beep(); });
        bounded_[i] = edit;
    }
    // Connected before the constructor connects Edited, so for a typed change the handler has
    // already matched the lists when the box's own Edited goes out.
    for (PanelBox box :
         {PanelBox::UniqueItemCode1, PanelBox::UniqueItemCode2, PanelBox::UniqueItemCode3,
          PanelBox::UniqueItemCode4, PanelBox::Special1, PanelBox::Special2, PanelBox::Transfer1,
          PanelBox::Transfer2, PanelBox::MagicalItem, PanelBox::Desconocido1})
        connect(Bounded(box), &QLineEdit::textChanged, this, &ItemPanel::UniqueItemCodeChange);

    finalName_ = new QLineEdit(this);
    finalName_->setObjectName(QStringLiteral("FinalItemName"));
    originalName_ = new QLineEdit(this);
    originalName_->setObjectName(QStringLiteral("OriginalItemName"));
    for (QLineEdit* e : {finalName_, originalName_}) e->setMinimumWidth(metrics.averageCharWidth() * 26);

    identified_ = new QCheckBox(tr("Identified"), this);
    identified_->setObjectName(QStringLiteral("Identified"));
    usable_ = new QCheckBox(tr("Usable"), this);
    usable_->setObjectName(QStringLiteral("Usable"));

    auto* formatBox = new QGroupBox(tr("Item Format"), this);
    formatBox->setObjectName(QStringLiteral("Format"));
    auto* formatLayout = new QVBoxLayout(formatBox);
    format_ = new QButtonGroup(formatBox);
    for (std::size_t i = 0; i < kFormatNames.size(); ++i) {
        auto* radio = new QRadioButton(PanelWords(kFormatNames[i]), formatBox);
        formatLayout->addWidget(radio);
        // The id is the position in kFormatNames and is also the value stored in Field::Format.
        // Without an explicit id the group would hand out negative ones, and FormatChoice would
        // turn them all into 0.
        format_->addButton(radio, static_cast<int>(i));
    }
    formatBox_ = formatBox;

    placement_ = MakeList(this, "Placement", kPlacementNames, 12, true);
    showStats_ = MakeList(this, "ShowStats", kShowStatsNames, 18, true);
    spell_ = MakeList(this, "Spell", kSpellNames, 16);
    graphic_ = MakeList(this, "Graphic", GraphicListEntries(), 34);
    uniqueItem_ = MakeList(this, "UniqueItem", UniqueItemListEntries(), 18);
    transferCode_ = MakeList(this, "TransferCode", ClassCodeListEntries(), 22);
    invPosition_ = MakeList(this, "InvPosition", InventoryPositionEntries(), 16);
    // The lists' first entries are the panel's words; the rest are the game's names.
    uniqueItem_->setItemText(0, tr("Custom"));
    transferCode_->setItemText(0, tr("UNKNOWN"));
    graphic_->setItemText(0, tr("UNKNOWN"));
    // The spells are the game's names; "None" and the mark of the spells it never casts are ours.
    spell_->setItemText(0, tr("None"));
    // Only the text before the first space is kept and the translated mark is put after it, so
    // this relies on marked spell names being a single word. Entry 0 was worded above and is left
    // out of the loop.
    for (int i = 1; i < spell_->count(); ++i)
        if (const QString name = spell_->itemText(i); name.endsWith(QStringLiteral("(unusable)")))
            spell_->setItemText(
                i, name.section(QLatin1Char(' '), 0, 0) + QStringLiteral("  ") + tr("(unusable)")
            );
    // Shows a position and is not part of the record. SetReadOnly leaves it out too, so returning
    // to editing does not enable it.
    invPosition_->setEnabled(false);

    // The activated signal comes from a choice by the user and not from setCurrentIndex.
    // UniqueItemCodeChange can therefore move these lists without their handlers writing the code
    // boxes back.
    connect(uniqueItem_, &QComboBox::activated, this, &ItemPanel::UniqueItemChange);
    // Shares the unique item handler for the sake of its RepaintPicture; the codes it writes on
    // the way are those of the entry already selected in uniqueItem_.
    connect(graphic_, &QComboBox::activated, this, &ItemPanel::UniqueItemChange);
    connect(transferCode_, &QComboBox::activated, this, &ItemPanel::TransferCodeChange);
    connect(spell_, &QComboBox::activated, this, &ItemPanel::SpellChange);

    abilities_ = new CheckList(this);
    abilities_->hide(); // the window places it at its right edge
    abilities_->setObjectName(QStringLiteral("ExtraAbilities"));
    abilities_->setUniformItemSizes(true); // one measured row serves all forty
    abilities_->setItemDelegate(new CheckListDelegate(abilities_));
#ifdef Q_OS_WIN
    QFont fixed(QStringLiteral("Lucida Console"));
#else
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
#endif
    fixed.setPointSizeF(font().pointSizeF() * 0.9);
    fixed.setStyleStrategy(font().styleStrategy()); // the window's, for example no shaping
    abilities_->setFont(fixed);
    // The order of the texts fixes the entry numbers: first the bits of ExtraAbilities, then those
    // of ItemUseClass, each from bit 0 upwards. ItemToPanel and PanelToItem count on this.
    for (std::string_view text : kAbilityTexts) {
        // Giving the list as parent both appends the item and hands its ownership to the list.
        auto* item = new QListWidgetItem(PanelWords(text), abilities_);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // An item has no check state until one is set, and a list draws no check box for such an
        // item.
        item->setCheckState(Qt::Unchecked);
    }

    combo_ = new QPushButton(tr("Combo"), this);
    combo_->setObjectName(QStringLiteral("Button1"));
    connect(combo_, &QPushButton::clicked, this, &ItemPanel::PrepareForCombo);
    indestructible_ = new QPushButton(tr("Indestructible"), this);
    indestructible_->setObjectName(QStringLiteral("Button2"));
    connect(indestructible_, &QPushButton::clicked, this, &ItemPanel::MakeIndestructible);
    maximize_ = new QPushButton(tr("Maximize Weapon"), this);
    maximize_->setObjectName(QStringLiteral("ToTheTop"));
    connect(maximize_, &QPushButton::clicked, this, &ItemPanel::MaximizeRequested);

    pictureHost_ = new QWidget(this);
    pictureHost_->setObjectName(QStringLiteral("PictureHost"));
    pictureHost_->setFixedSize(kPictureWidth, kPictureHeight);
    auto* hostLayout = new QVBoxLayout(pictureHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);

    // What the check says about the item, under the picture's row; the window places its
    // findings line here. A row of its own, always there, so that no control moves when findings
    // come and go.
    findingsHost_ = new QWidget(this);
    findingsHost_->setObjectName(QStringLiteral("FindingsHost"));
    // The width hint is ignored, so a long findings line cannot widen the panel; the height
    // follows the content's hint.
    findingsHost_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* findingsLayout = new QVBoxLayout(findingsHost_);
    findingsLayout->setContentsMargins(0, 0, 0, 0);
}

// The control a layout row names.
QWidget* ItemPanel::Control(std::string_view name) const {
    for (const BoundedFieldDesc& d : kBoundedFields)
        if (d.name == name) return Bounded(d.box);
    const QString qname = FromUtf8(name);
    for (QWidget* w : std::initializer_list<QWidget*>{
             finalName_, originalName_, identified_, usable_, formatBox_, placement_, showStats_, spell_,
             graphic_, uniqueItem_, transferCode_, invPosition_, combo_, indestructible_, maximize_})
        if (w->objectName() == qname) return w;
    return nullptr;
}

// Builds the panel from top to bottom and collects the controls on the way, so that the tab order
// follows the order of placement. CreateControls must have run, because only existing controls are
// placed; the labels are made here.
void ItemPanel::LayOut() {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(4);
    QList<QWidget*> tabOrder; // controls as they are placed: row by row, left to right
    const auto addRow = [this, &tabOrder](QBoxLayout* into, const Row& row) {
        auto* line = new QHBoxLayout();
        line->setSpacing(4);
        for (std::string_view token : row) {
            if (token == "|")
                line->addStretch(1);
            else if (token.front() == '@') {
                tabOrder << Control(token.substr(1));
                line->addWidget(tabOrder.back());
            } else
                line->addWidget(new QLabel(PanelWords(token), this));
        }
        // A row without a closing "|" gets a spacer of stretch 0, which gives way to a "|" earlier
        // in the row. The size test comes first, so an empty row never has its last entry read.
        if (row.size() < 3 || row.end()[-1] != "|") line->addStretch(0);
        into->addLayout(line);
    };
    for (const Row& row : kRowsAbove) addRow(column, row);

    // Format, the two lists, the magic codes, and the item picture on the right.
    auto* block = new QHBoxLayout();
    block->addWidget(formatBox_);
    auto* lists = new QGridLayout();
    for (QAbstractButton* radio : format_->buttons()) tabOrder << radio;
    // The two lists and the two magic code boxes are placed by hand below, so they join the tab
    // order by hand as well, after the radio buttons.
    tabOrder << QList<QWidget*>{placement_, showStats_, Bounded(PanelBox::Prefix), Bounded(PanelBox::Sufix)};
    lists->addWidget(new QLabel(tr("Placement"), this), 0, 0);
    lists->addWidget(placement_, 0, 1);
    lists->addWidget(new QLabel(tr("Show Stats"), this), 1, 0);
    lists->addWidget(showStats_, 1, 1);
    lists->addWidget(new QLabel(tr("Prefix Code"), this), 2, 0);
    // The box has a fixed width and would be centred in its wider cell without the alignment.
    lists->addWidget(Bounded(PanelBox::Prefix), 2, 1, Qt::AlignLeft);
    lists->addWidget(new QLabel(tr("Sufix Code"), this), 3, 0);
    lists->addWidget(Bounded(PanelBox::Sufix), 3, 1, Qt::AlignLeft);
    block->addLayout(lists);
    block->addStretch(1);
    block->addWidget(new QLabel(tr("Graphic->"), this), 0, Qt::AlignTop);
    block->addWidget(pictureHost_, 0, Qt::AlignTop);
    column->addLayout(block);
    column->addWidget(findingsHost_);

    for (const Row& row : kRowsBelow) addRow(column, row);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(6);
    int r = 0;
    // Each entry takes the next column: a row of three label and control pairs fills columns 0 to
    // 5, and the empty column 6 takes the spare width. "|" has no meaning in this table and would
    // come out as a label.
    for (const Row& row : kStatsGrid) {
        int c = 0;
        for (std::string_view token : row) {
            if (token.front() == '@') {
                tabOrder << Control(token.substr(1));
                grid->addWidget(tabOrder.back(), r, c++, Qt::AlignLeft);
            } else
                grid->addWidget(new QLabel(PanelWords(token), this), r, c++);
        }
        ++r;
    }
    grid->setColumnStretch(6, 1);
    column->addLayout(grid);
    column->addStretch(1);
    tabOrder << abilities_; // the check list last, wherever the window places it
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The loop runs on after a match, so a field split over several boxes yields its last box.
// ExtraAbilities and ItemUseClass share the one check list. MarkFaults skips the fields that give
// null.
QWidget* ItemPanel::ControlOfField(std::string_view field) const {
    QWidget* found = nullptr;
    for (std::size_t i = 0; i < kBoundedFields.size(); ++i)
        if (Describe(kBoundedFields[i].field).name == field) found = bounded_[i];
    if (found) return found;
    const std::pair<std::string_view, QWidget*> others[] = {
        {"FinalItemName", finalName_},
        {"OriginalItemName", originalName_},
        {"Identified", identified_},
        {"Format", formatBox_},
        {"Placement", placement_},
        {"ShowStats", showStats_},
        {"Spell", spell_},
        {"Graphic", graphic_},
        {"ExtraAbilities", abilities_},
        {"ItemUseClass", abilities_}};
    for (const auto& [name, control] : others)
        if (name == field) return control;
    return nullptr;
}

// Groups the findings by control first, since several fields can lead to the same one: a fault in
// ExtraAbilities and one in ItemUseClass become two lines of one tooltip on the check list. The
// old marks in markedControls_ are then compared with the new ones, so only the differences touch
// the screen.
void ItemPanel::MarkFaults(const std::vector<std::pair<std::string, QString>>& faults) {
    QHash<QWidget*, QStringList> controls;
    for (const auto& [field, why] : faults)
        if (QWidget* control = ControlOfField(field)) controls[control] << why;
    for (QWidget* control : std::as_const(markedControls_))
        if (!controls.contains(control)) {
            // An empty palette drops the control's own colours, and it takes those of its parent
            // and the application again.
            control->setPalette(QPalette());
            control->setToolTip(QString());
        }
    QList<QWidget*> marked;
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        QWidget* control = it.key();
        // Light amber with black text, on every palette; only a control newly marked is drawn again.
        if (!markedControls_.contains(control)) {
            QPalette colours = control->palette();
            colours.setColor(QPalette::Base, QColor(0xff, 0xe0, 0xa0));
            colours.setColor(QPalette::Button, QColor(0xff, 0xe0, 0xa0));
            colours.setColor(QPalette::Text, Qt::black);
            colours.setColor(QPalette::ButtonText, Qt::black);
            control->setPalette(colours);
        }
        const QString tip = it.value().join(QLatin1Char('\n'));
        if (control->toolTip() != tip) control->setToolTip(tip);
        marked << control;
    }
    // Replaced only at the end, because both loops above need the previous marks for their
    // comparison.
    markedControls_ = marked;
}

BoundedNumberEdit* ItemPanel::Bounded(PanelBox box) const {
    return bounded_[static_cast<std::size_t>(box)];
}

// The group reports -1 while no button is checked, which counts as format 0.
int ItemPanel::FormatChoice() const {
    return std::max(0, format_->checkedId());
}
// Values outside the three buttons go to the nearest one: 5 selects 2 and -1 selects 0.
void ItemPanel::SetFormatChoice(int choice) {
    format_->button(std::clamp(choice, 0, 2))->setChecked(true);
}

// Entries count from 1 and list rows from 0. The entry must exist, since the item is used without
// a test for null.
bool ItemPanel::AbilityChecked(int entry) const {
    return abilities_->item(entry - 1)->checkState() == Qt::Checked;
}
void ItemPanel::SetAbilityChecked(int entry, bool checked) {
    abilities_->item(entry - 1)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Loads the controls one after another, and those that change emit Edited as they would for a
// user's edit. Listeners may therefore run while part of the panel still shows the previous item.
void ItemPanel::ItemToPanel(std::span<const std::uint8_t, kItemSize> record, int invPositionEntry) {
    for (std::size_t i = 0; i < kBoundedFields.size(); ++i) {
        const BoundedFieldDesc& d = kBoundedFields[i];
        // ShowStoredValue rather than SetValue, so a stored number outside the box's bounds is
        // shown as it is. StoredBits makes the way back in PanelToItem.
        bounded_[i]->ShowStoredValue(ShownValue(d.conversion, ReadField(record, d.field)));
    }
    identified_->setChecked(ReadField(record, Field::Identified) != 0);
    usable_->setChecked(ReadField(record, Field::Usable) != 0);
    // The limit is applied to the 64-bit value before the cast, so a large number becomes 2 and
    // does not wrap.
    SetFormatChoice(static_cast<int>(std::min<std::int64_t>(ReadField(record, Field::Format), 2)));
    const auto name = [&](Field f) { return PanelNameText(NameBytes(record, f)); };
    for (auto [edit, field] :
         {std::pair{finalName_, Field::FinalItemName}, {originalName_, Field::OriginalItemName}})
        if (const QString text = FromCp1252(name(field)); text != edit->text()) edit->setText(text);
    SelectIfListed(placement_, ReadField(record, Field::Placement));
    SelectIfListed(showStats_, ReadField(record, Field::ShowStats));
    SelectIfListed(spell_, ReadField(record, Field::Spell));
    const std::int64_t graphic = ReadField(record, Field::Graphic);
    // Code 5 selects entry 6, and PanelToItem takes the 1 off again. A code outside the table
    // selects entry 0, which PanelToItem does not write, so the code stays in the record.
    graphic_->setCurrentIndex(graphic >= 0 && graphic < kGraphicCount ? static_cast<int>(graphic) + 1 : 0);
    const std::int64_t abilities = ReadField(record, Field::ExtraAbilities);
    for (int bit = 0; bit < kExtraAbilityBits; ++bit) SetAbilityChecked(bit + 1, (abilities >> bit) & 1);
    const std::int64_t useClass = ReadField(record, Field::ItemUseClass);
    // The use class entries follow those of the abilities, so bit 0 lands on entry
    // kExtraAbilityBits + 1.
    for (int bit = 0; bit < kItemUseClassBits; ++bit)
        SetAbilityChecked(kExtraAbilityBits + bit + 1, (useClass >> bit) & 1);
    invPosition_->setCurrentIndex(invPositionEntry);
    // Called directly because boxes whose text did not change send no signal, and because the
    // lists must be matched once more when all the codes are in place.
    UniqueItemCodeChange();
    emit RepaintPicture();
}

// Text boxes become read-only rather than disabled, so their text can still be selected and
// copied. This stops the user only: ItemToPanel and Apply still set the controls.
void ItemPanel::SetReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    for (BoundedNumberEdit* box : bounded_)
        if (box) box->setReadOnly(readOnly);
    finalName_->setReadOnly(readOnly);
    originalName_->setReadOnly(readOnly);
    for (QWidget* control : std::initializer_list<QWidget*>{
             identified_, usable_, formatBox_, placement_, showStats_, spell_, graphic_, uniqueItem_,
             transferCode_, abilities_, combo_, indestructible_, maximize_})
        if (control) control->setEnabled(!readOnly);
}

ItemBytes ItemPanel::RecordOver(std::span<const std::uint8_t, kItemSize> stored) const {
    // Both parts of the key are needed: the count notices a change in the controls, the comparison
    // a different stored record. recordGeneration_ starts at the highest value while generation_
    // starts at 0, so the first call writes the record even if the stored bytes are all zero like
    // recordBase_.
    if (recordGeneration_ != generation_ || !std::equal(stored.begin(), stored.end(), recordBase_.begin())) {
        std::copy(stored.begin(), stored.end(), recordBase_.begin());
        // Always starts again from the stored bytes, so nothing from an earlier result remains in
        // the bytes that PanelToItem does not write.
        record_ = recordBase_;
        PanelToItem(record_);
        recordGeneration_ = generation_;
    }
    return record_;
}

// Writes in stages: the boxed fields, then the checks, names and lists, then the ability bits, and
// last the adjustments that depend on what was written before. The record must hold the stored
// item on entry, because fields without a valid selection are left as they are. No control
// changes, so the panel may show a different MagicalItem from the one written.
void ItemPanel::PanelToItem(std::span<std::uint8_t, kItemSize> record) const {
    // Fields edited in several boxes are the OR of their parts.
    std::array<std::uint32_t, kFieldCount> bits{};
    // Keeps fields without a box from being overwritten with 0.
    std::array<bool, kFieldCount> touched{};
    for (std::size_t i = 0; i < kBoundedFields.size(); ++i) {
        const BoundedFieldDesc& d = kBoundedFields[i];
        const auto f = static_cast<std::size_t>(d.field);
        // A stored value outside a box's bounds shows as it is, and goes back as it was while
        // nobody brings it within them.
        bits[f] |= StoredBits(d.conversion, bounded_[i]->Value());
        touched[f] = true;
    }
    for (std::size_t f = 0; f < kFieldCount; ++f)
        if (touched[f]) WriteField(record, static_cast<Field>(f), static_cast<std::int32_t>(bits[f]));

    WriteField(record, Field::Identified, identified_->isChecked() ? 1 : 0);
    WriteField(record, Field::Format, FormatChoice());
    ItemView view(record);
    StoreItemName(view.Name(Field::FinalItemName), ToCp1252(finalName_->text()));
    StoreItemName(view.Name(Field::OriginalItemName), ToCp1252(originalName_->text()));
    // An index of -1 means that the stored value was not in the list, so the field keeps it. The
    // same holds for the two lists below.
    if (placement_->currentIndex() >= 0) WriteField(record, Field::Placement, placement_->currentIndex());
    if (showStats_->currentIndex() >= 0) WriteField(record, Field::ShowStats, showStats_->currentIndex());
    if (spell_->currentIndex() >= 0) WriteField(record, Field::Spell, spell_->currentIndex());
    // "UNKNOWN" keeps whatever picture code the record holds.
    if (graphic_->currentIndex() > 0) WriteField(record, Field::Graphic, graphic_->currentIndex() - 1);

    // Built from zero, so an unchecked entry clears its bit: entries 1 and 3 alone give 1 | 4 = 5.
    std::uint32_t abilities = 0;
    for (int bit = 0; bit < kExtraAbilityBits; ++bit)
        if (AbilityChecked(bit + 1)) abilities |= 1u << bit;
    WriteField(record, Field::ExtraAbilities, abilities);
    std::uint32_t useClass = 0;
    for (int bit = 0; bit < kItemUseClassBits; ++bit)
        if (AbilityChecked(kExtraAbilityBits + bit + 1)) useClass |= 1u << bit;
    WriteField(record, Field::ItemUseClass, useClass);

    // Reads the values back from the record and not from the controls, so a placement or spell
    // kept because its list had no selection counts too. It must stay after those writes.
    if (NeedsStaffCode(
            ReadField(record, Field::Placement), ReadField(record, Field::Spell),
            ReadField(record, Field::MagicalItem)
        ))
        WriteField(record, Field::MagicalItem, kStaffMagicalCode);
    // Stored as 1 on each write; the state of usable_ is not read here.
    WriteField(record, Field::Usable, 1);
}

// Moves the two lists to match the code boxes. Codes 0, 0, 0, 5 select unique item entry 6, while
// 0, 0, 1, 5 select entry 0, "Custom". The class code list looks at Transfer2 alone, so 3 there
// selects entry 4.
void ItemPanel::UniqueItemCodeChange() {
    if (!panelEvents_) return;
    const std::int32_t code4 = Bounded(PanelBox::UniqueItemCode4)->Value();
    const bool unique = Bounded(PanelBox::UniqueItemCode1)->Value() == 0 &&
                        Bounded(PanelBox::UniqueItemCode2)->Value() == 0 &&
                        Bounded(PanelBox::UniqueItemCode3)->Value() == 0 && code4 >= 0 &&
                        code4 < kUniqueItemCount;
    uniqueItem_->setCurrentIndex(unique ? code4 + 1 : 0);
    const std::int32_t low = Bounded(PanelBox::Transfer2)->Value();
    transferCode_->setCurrentIndex(low >= 0 && low < kClassCodeCount ? low + 1 : 0);
}

// The opposite direction: entry 6 writes 0, 0, 0, 5 into the code boxes. "Custom" names no item
// and leaves the codes as they are. The picture is redrawn in either case, because the graphic
// list uses this handler too.
void ItemPanel::UniqueItemChange() {
    const int position = uniqueItem_->currentIndex();
    if (position > 0) {
        // Each SetValue can call UniqueItemCodeChange. With old codes 0, 0, 1, 9, clearing the
        // third would briefly select entry 10 before the fourth is written. The flag holds the
        // lists still until all four agree; Edited still goes out for each box that changes.
        panelEvents_ = false;
        Bounded(PanelBox::UniqueItemCode1)->SetValue(0);
        Bounded(PanelBox::UniqueItemCode2)->SetValue(0);
        Bounded(PanelBox::UniqueItemCode3)->SetValue(0);
        Bounded(PanelBox::UniqueItemCode4)->SetValue(position - 1);
        panelEvents_ = true;
    }
    emit RepaintPicture();
}

// Entry 4 writes 0 and 3 into the two transfer boxes. "UNKNOWN" writes nothing, so the codes in
// the boxes stay.
void ItemPanel::TransferCodeChange() {
    const int position = transferCode_->currentIndex();
    if (position <= 0) return;
    panelEvents_ = false;
    Bounded(PanelBox::Transfer1)->SetValue(0);
    Bounded(PanelBox::Transfer2)->SetValue(position - 1);
    panelEvents_ = true;
}

// The lists are tested after Apply, whose writes to the code boxes update them through
// UniqueItemCodeChange. The notices thus speak of the values the recipe leaves, and both can
// appear one after the other.
void ItemPanel::PrepareForCombo() {
    Apply(ComboPreparationRecipe());
    if (uniqueItem_->currentIndex() == 0)
        prompts_.Inform(window(), tr("Unique Item Code UNKNOWN.\rUse at your own risk."));
    if (transferCode_->currentIndex() == 0)
        prompts_.Inform(window(), tr("Transfer Code UNKNOWN.\rUse at your own risk."));
}

void ItemPanel::MakeIndestructible() {
    Apply(IndestructibleRecipe());
    Bounded(PanelBox::MaxDurability)->setFocus(Qt::OtherFocusReason);
}

// Only what the edit carries is touched: an absent optional leaves its control alone, and
// abilities can be cleared here but not set. The values go through the controls, so Edited is
// emitted and the code lists follow. graphicEntry is a position in the list, one above the picture
// code, and selecting it this way does not emit RepaintPicture.
void ItemPanel::Apply(const RecordEdit& edit) {
    for (const auto& [box, value] : edit.values) Bounded(box)->SetValue(value);
    if (edit.originalItemName) originalName_->setText(FromCp1252(*edit.originalItemName));
    if (edit.graphicEntry) graphic_->setCurrentIndex(*edit.graphicEntry);
    if (edit.format) SetFormatChoice(*edit.format);
    if (edit.identified) identified_->setChecked(*edit.identified);
    for (int entry : edit.uncheckedAbilities) SetAbilityChecked(entry, false);
}

// Fills in the code only where the box holds 0, so a code that is already there survives a change
// of spell. PanelToItem makes its own staff test when it writes the record.
void ItemPanel::SpellChange() {
    if (Bounded(PanelBox::MagicalItem)->Value() == 0)
        Bounded(PanelBox::MagicalItem)->SetValue(kStaffMagicalCode);
}

} // namespace qm
