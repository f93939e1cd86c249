// The dialog that makes an item from the game's tables.
#include "ui/game_item_dialog.h"
#include "words/message_words.h"

#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "model/value_tables.h"
#include "ui/picture_source.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace qm {

namespace {

// The caption is held as untranslated source text, because the table is built once; the
// constructor passes it through tr() when it fills the list.
struct KindFilter {
    const char* caption;
    std::vector<ItemKind> kinds; // empty: every kind
};

// A row's position here is also its index in kind_: FillBases goes from index to row and OpenAt
// from row to index, so the list must be filled in exactly this order. "All items" has no kinds of
// its own, so OpenAt's search passes over it.
const std::vector<KindFilter>& KindFilters() {
    static const std::vector<KindFilter> filters = {
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "All items"), {}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Swords"), {ItemKind::Sword}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Axes"), {ItemKind::Axe}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Maces and clubs"), {ItemKind::Mace}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Bows"), {ItemKind::Bow}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Staves"), {ItemKind::Staff}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Shields"), {ItemKind::Shield}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Helms"), {ItemKind::Helm}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Body armour"),
         {ItemKind::LightArmor, ItemKind::MediumArmor, ItemKind::HeavyArmor}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Rings and amulets"), {ItemKind::Ring, ItemKind::Amulet}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Potions and elixirs"),
         {ItemKind::Potion, ItemKind::Elixir}},
        {QT_TRANSLATE_NOOP("qm::GameItemDialog", "Scrolls and books"), {ItemKind::Scroll, ItemKind::Book}},
    };
    return filters;
}

QComboBox* NamedCombo(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// Fills a list with "(none)" first when optional, keeping the current entry where it is still offered.
template <typename Row>
void Refill(QComboBox* box, const std::vector<const Row*>& rows, auto captionOf, bool optional) {
    // What is kept is the row's address, so an entry is found again only if the new rows point
    // into the same table. Clearing and filling change the current index and send signals, so
    // callers set updating_ first.
    const QVariant kept = box->currentData();
    box->clear();
    if (optional) box->addItem(GameItemDialog::tr("(none)"), QVariant());
    for (const Row* row : rows)
        box->addItem(captionOf(*row), QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(row)));
    // With nothing kept, or the kept row gone, the first entry is taken: "(none)" in an optional
    // list, the first row otherwise. A list left empty has no current entry, and Chosen then gives
    // null.
    const int at = kept.isValid() ? box->findData(kept) : -1;
    box->setCurrentIndex(at >= 0 ? at : 0);
}

// Null stands for both "(none)" and an empty list. The cast is unchecked, so Row must be the type
// the list was filled with.
template <typename Row> const Row* Chosen(const QComboBox* box) {
    const QVariant v = box->currentData();
    return v.isValid() ? reinterpret_cast<const Row*>(v.value<quintptr>()) : nullptr;
}

// A suffix gets "of " before its name, a prefix does not. All three texts go into one arg() call,
// which fills the places in a single pass, so a percent sign in the affix's own text is not taken
// for a place marker.
QString AffixCaption(const Affix& a) {
    return GameItemDialog::tr("%1  (%2, level %3)")
        .arg(FromUtf8(a.prefix ? a.name : "of " + a.name), FromUtf8(a.display), QString::number(a.minLevel));
}

} // namespace

// Builds and connects all the widgets before the first fill, since that fill runs through every
// list, the rolls and the preview. The seed is not known yet: Ask sets it afterwards.
GameItemDialog::GameItemDialog(QWidget* parent, PictureSource* pictures, const SlotRef& slot)
    : QDialog(parent), pictures_(pictures), slot_(slot) {
    setObjectName(QStringLiteral("GameItemDialog"));
    setWindowTitle(tr("New Item from the Game's Tables"));
    auto* replaces =
        new QLabel(tr("The item made replaces what %1 holds.").arg(Worded(SlotTitle(slot))), this);
    replaces->setObjectName(QStringLiteral("ReplacedSlot"));

    kind_ = NamedCombo(this, "Kind");
    for (const KindFilter& f : KindFilters()) kind_->addItem(tr(f.caption));
    base_ = NamedCombo(this, "BaseItem");
    quality_ = NamedCombo(this, "Quality");
    spell_ = NamedCombo(this, "Spell");
    prefix_ = NamedCombo(this, "Prefix");
    suffix_ = NamedCombo(this, "Suffix");
    unique_ = NamedCombo(this, "UniqueItem");
    level_ = new QSpinBox(this);
    level_->setObjectName(QStringLiteral("ItemLevel"));
    level_->setRange(1, kHighestItemLevel);
    identified_ = new QCheckBox(tr("&Identified"), this);
    identified_->setObjectName(QStringLiteral("Identified"));
    identified_->setChecked(true);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("BasePicture"));
    // 64 by 92 pixels, fixed so that the form does not shift when the base and its picture change.
    picture_->setFixedSize(2 * 28 + 8, 3 * 28 + 8);
    picture_->setAlignment(Qt::AlignCenter);

    auto* choices = new QFormLayout();
    choices->addRow(tr("&Kind:"), kind_);
    choices->addRow(tr("&Base item:"), base_);
    choices->addRow(tr("&Quality:"), quality_);
    choices->addRow(tr("&Spell:"), spell_);
    choices->addRow(tr("&Prefix:"), prefix_);
    choices->addRow(tr("Su&ffix:"), suffix_);
    choices->addRow(tr("&Unique item:"), unique_);
    choices->addRow(tr("Item &level:"), level_);
    choices->addRow(QString(), identified_);

    rollsBox_ = new QGroupBox(tr("Values the game draws"), this);
    rollsBox_->setObjectName(QStringLiteral("Rolls"));
    auto* rollsLayout = new QVBoxLayout(rollsBox_);
    rollsForm_ = new QFormLayout();
    rollsLayout->addLayout(rollsForm_);
    auto* rollButtons = new QHBoxLayout();
    for (auto [name, caption, choice] :
         {std::tuple{"AllMinimum", QT_TR_NOOP("Mi&nimum"), RollChoice::Min},
          std::tuple{"AllMaximum", QT_TR_NOOP("Ma&ximum"), RollChoice::Max},
          std::tuple{"AllRandom", QT_TR_NOOP("&Random"), RollChoice::Random}}) {
        auto* button = new QPushButton(tr(caption), rollsBox_);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a dialog are auto-default, so a focused one would take Return; these
        // leave it to the default button.
        button->setAutoDefault(false);
        const RollChoice which = choice; // a structured binding is not captured everywhere
        connect(button, &QPushButton::clicked, this, [this, which] { SetRolls(which); });
        rollButtons->addWidget(button);
    }
    rollsLayout->addLayout(rollButtons);

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setTextFormat(Qt::PlainText);
    preview_->setWordWrap(true);
    preview_->setMinimumWidth(320);
    preview_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->setMargin(6);

    makeIt_ = new QPushButton(tr("Make It !"), this);
    makeIt_->setObjectName(QStringLiteral("MakeIt"));
    makeIt_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(makeIt_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout();
    left->addWidget(replaces);
    auto* top = new QHBoxLayout();
    top->addLayout(choices);
    top->addWidget(picture_, 0, Qt::AlignTop);
    left->addLayout(top);
    left->addWidget(rollsBox_);
    left->addStretch();
    auto* right = new QVBoxLayout();
    right->addWidget(new QLabel(tr("The item:"), this));
    right->addWidget(preview_, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(makeIt_);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { FillBases(); });
    connect(base_, &QComboBox::currentIndexChanged, this, [this] { BaseChanged(); });
    // These five share one handler because a choice in one can change what the others offer or
    // whether they are enabled.
    for (QComboBox* box : {quality_, spell_, prefix_, suffix_, unique_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ChoicesChanged(); });
    // A level typed below what the choices need stays, and the preview says why it will not do.
    connect(level_, &QSpinBox::valueChanged, this, [this] { RebuildRolls(); });
    // Return in a closed list opens it: the item is made by the button, never by a stray key.
    for (QComboBox* box : {kind_, base_, quality_, spell_, prefix_, suffix_, unique_})
        box->installEventFilter(this);
    // Goes straight to the preview: RebuildRolls would put the values already entered back to
    // their maximum.
    connect(identified_, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    // The first fill: it runs on through BaseChanged, ChoicesChanged and RebuildRolls to
    // UpdatePreview.
    FillBases();
}

void GameItemDialog::FillBases() {
    // A list without a current entry has index -1, which would become a huge position when cast;
    // it counts as the first filter instead.
    const KindFilter& filter = KindFilters()[static_cast<std::size_t>(std::max(0, kind_->currentIndex()))];
    std::vector<const BaseItem*> shown;
    for (const BaseItem* b : MakeableBases())
        if (filter.kinds.empty() ||
            std::find(filter.kinds.begin(), filter.kinds.end(), b->kind) != filter.kinds.end())
            shown.push_back(b);
    // Signals arrive while the list is still being filled, and BaseChanged returns at once as long
    // as this is set. The one real call follows below, and is made even if the same base is kept.
    updating_ = true;
    Refill(
        base_, shown,
        [](const BaseItem& b) {
            return GameItemDialog::tr("%1  (class %2, level %3)")
                .arg(FromUtf8(b.gameName), QString::number(b.classCode), QString::number(b.qualityLevel));
        },
        false
    );
    updating_ = false;
    BaseChanged();
}

// Offers the qualities and spells of the new base, then hands on to ChoicesChanged for all that
// depends on them.
void GameItemDialog::BaseChanged() {
    if (updating_) return;
    const BaseItem* base = Chosen<BaseItem>(base_);
    if (!base) return;
    updating_ = true;
    // Qualities the base may have: rings and amulets always carry powers, books never do.
    const QString kept = quality_->currentText();
    // The earlier quality is found again by its text, because positions differ between bases: the
    // entry with value 1 stands first for a ring but second for a base that also has value 0. The
    // value stored with each entry is what Design casts to ItemQuality.
    quality_->clear();
    const bool jewelry = base->kind == ItemKind::Ring || base->kind == ItemKind::Amulet;
    if (!jewelry) quality_->addItem(PanelWords(kFormatNames[0]), 0);
    if (base->AffixClassBit() != 0) quality_->addItem(PanelWords(kFormatNames[1]), 1);
    if (!AllowedUniques(*base, kHighestItemLevel).empty()) quality_->addItem(PanelWords(kFormatNames[2]), 2);
    const int at = quality_->findText(kept);
    quality_->setCurrentIndex(at >= 0 ? at : 0);
    // A book gets no "(none)" entry, so its first spell is chosen when the earlier one is not
    // offered.
    Refill(
        spell_, AllowedSpells(*base, kHighestItemLevel), [](const Spell& s) { return FromUtf8(s.name); },
        base->kind != ItemKind::Book
    );
    updating_ = false;
    // The dialog works without pictures: the source may be null, or not available yet, as while
    // GameDataPictures is still reading its archive.
    if (pictures_ && pictures_->Available())
        if (const auto image = pictures_->Picture(base->picture))
            picture_->setPixmap(QPixmap::fromImage(image->image));
    ChoicesChanged();
}

// Brings the dependent lists into line with the base, quality and spell. The order counts: the
// spell decides the affixes, the prefix decides the suffixes, and the level and the rolls are
// worked out from the finished choices.
void GameItemDialog::ChoicesChanged() {
    if (updating_) return;
    const BaseItem* base = Chosen<BaseItem>(base_);
    if (!base) return;
    updating_ = true;
    const int quality = quality_->currentData().toInt();
    const Spell* spell = Chosen<Spell>(spell_);
    const bool staffSpell = IsChargedStaff(*base, spell ? spell->number : 0);
    // Lists offer what any level allows; the level follows the choices upwards.
    Refill(prefix_, AllowedPrefixes(*base, kHighestItemLevel, staffSpell), AffixCaption, true);
    // The allowed suffixes depend on the prefix, so this reads the prefix list only after it has
    // been refilled.
    Refill(
        suffix_, AllowedSuffixes(*base, kHighestItemLevel, staffSpell, Chosen<Affix>(prefix_)), AffixCaption,
        true
    );
    Refill(
        unique_, AllowedUniques(*base, kHighestItemLevel),
        [](const UniqueItem& u) {
            return GameItemDialog::tr("%1  (level %2)")
                .arg(FromUtf8(u.gameName), QString::number(u.minLevel));
        },
        false
    );
    // "(none)" always takes one entry, so a count of 1 means there is nothing to choose.
    prefix_->setEnabled(quality == 1 && prefix_->count() > 1);
    suffix_->setEnabled(quality == 1 && suffix_->count() > 1);
    unique_->setEnabled(quality == 2);
    // A book's list has no "(none)", so one spell is enough for it; for other bases a single entry
    // is just "(none)".
    const bool spellChoice = base->kind == ItemKind::Book ? spell_->count() > 0 : spell_->count() > 1;
    // More than appearance: Design leaves the spell out when this list is disabled. A base other
    // than a book can have a spell only at quality 1.
    spell_->setEnabled(spellChoice && quality != 2 && (base->kind == ItemKind::Book || quality == 1));
    // A magic item needs some power. With neither affix nor staff spell, the first suffix after
    // "(none)" is chosen, so "(none)" cannot stay in both lists while the base has a suffix to
    // offer.
    if (quality == 1 && !staffSpell && !Chosen<Affix>(prefix_) && !Chosen<Affix>(suffix_) &&
        suffix_->count() > 1)
        suffix_->setCurrentIndex(1);
    // The level follows the choices upwards.
    if (const int lowest = LowestLevelFor(Design()); level_->value() < lowest) {
        // The level is only ever raised: with a lowest level of 12, 5 becomes 12 and 20 stays. Its
        // signal is held back because RebuildRolls does not look at updating_ and would run here
        // as well as below.
        const QSignalBlocker quiet(level_);
        level_->setValue(lowest);
    }
    updating_ = false;
    RebuildRolls();
}

// Reads the whole design from the widgets at each call, so it is only as consistent as they are;
// ChoicesChanged calls it after setting the lists and their enabled states. Without a base the
// design keeps its defaults.
ItemDesign GameItemDialog::Design() const {
    ItemDesign d;
    const BaseItem* base = Chosen<BaseItem>(base_);
    if (!base) return d;
    d.classCode = base->classCode;
    d.quality = static_cast<ItemQuality>(quality_->currentData().toInt());
    if (spell_->isEnabled())
        if (const Spell* s = Chosen<Spell>(spell_)) d.spell = s->number;
    // Disabled lists keep their current entry, so the quality decides which of them count. A
    // unique item's design thus carries no affix, even if one is still selected.
    if (d.quality == ItemQuality::Magic) {
        d.prefix = Chosen<Affix>(prefix_);
        d.suffix = Chosen<Affix>(suffix_);
    }
    if (d.quality == ItemQuality::Unique) d.unique = Chosen<UniqueItem>(unique_);
    d.level = level_->value();
    d.identified = identified_->isChecked();
    d.seed = seed_;
    return d;
}

// Replaces all the value boxes with those of the current design, each starting at its maximum.
// Their order is that of RollsOf, and Made and SetRolls match values to boxes by position alone.
void GameItemDialog::RebuildRolls() {
    for (QSpinBox* box : rolls_) {
        // removeRow deletes the box and its label, so the pointers in rolls_ are dead until the
        // list is cleared just below.
        rollsForm_->removeRow(box);
    }
    rolls_.clear();
    int row = 0;
    for (const Roll& r : RollsOf(Design())) {
        auto* box = new QSpinBox(rollsBox_);
        box->setObjectName(QStringLiteral("Roll%1").arg(++row));
        box->setRange(r.min, r.max);
        // Set before the signal is connected, so that no preview is made while only some of the
        // boxes exist.
        box->setValue(r.max);
        box->setSuffix(QStringLiteral("   (%1..%2)").arg(r.min).arg(r.max)); // numbers only
        connect(box, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
        rollsForm_->addRow(tr("%1:").arg(Worded(r.label)), box);
        rolls_.push_back(box);
    }
    rollsBox_->setVisible(!rolls_.empty());
    UpdatePreview();
}

// Draws values for the same rolls the boxes were built from. The random source gives 0 up to, but
// not including, the bound: a bound of 6 gives 0 to 5.
void GameItemDialog::SetRolls(RollChoice choice) {
    const std::vector<int> values = ChosenRolls(RollsOf(Design()), choice, [](std::uint32_t bound) {
        return QRandomGenerator::global()->bounded(bound);
    });
    for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(rolls_.size()); ++i) {
        QSpinBox* box = rolls_[static_cast<qsizetype>(i)];
        // Without this each box would redo the preview, with some values new and others old; it is
        // done once after the loop.
        const QSignalBlocker quiet(box);
        box->setValue(values[i]);
    }
    UpdatePreview();
}

// Takes the values in box order, which is the order of the design's rolls. UpdatePreview and Ask
// call it only after the design has passed their checks.
ItemBytes GameItemDialog::Made() const {
    std::vector<int> values;
    for (const QSpinBox* box : rolls_) values.push_back(box->value());
    return MakeGameItem(Design(), values);
}

bool GameItemDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (auto* box = qobject_cast<QComboBox*>(watched);
            box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            box->showPopup();
            // The key stops here; passed on, it could reach the dialog and press the default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Opens at the kind and base of what the slot holds; an empty slot at the kind it takes.
void GameItemDialog::OpenAt(std::span<const std::uint8_t, kItemSize> holding) {
    const BaseItem* held = IsEmptyItem(holding) ? nullptr : FindBase(ReadField(holding, Field::ClassCode));
    std::optional<ItemKind> kind = held ? std::optional(held->kind) : std::nullopt;
    if (!kind && slot_.kind == SlotKind::Belt) kind = ItemKind::Potion;
    // The kind an empty body slot opens at, in the body slots' order.
    constexpr std::array<ItemKind, kBodySlots> kBodySlotKinds = {
        ItemKind::Helm,  ItemKind::Ring,   ItemKind::Ring,      ItemKind::Ring,
        ItemKind::Sword, ItemKind::Shield, ItemKind::HeavyArmor};
    if (!kind && slot_.kind == SlotKind::Body)
        kind = kBodySlotKinds[static_cast<std::size_t>(slot_.number - 1)];
    // An empty slot of another sort stays at "All items".
    if (!kind) return;
    const auto& filters = KindFilters();
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (std::find(filters[i].kinds.begin(), filters[i].kinds.end(), *kind) != filters[i].kinds.end()) {
            // FillBases runs within this call, so the base list already holds this kind when it is
            // searched below. A medium armour, for example, selects "Body armour", at index 8.
            kind_->setCurrentIndex(static_cast<int>(i));
            break;
        }
    if (!held) return;
    // Bases are compared by address. One that MakeableBases leaves out is not found, and the first
    // base of the kind stays selected.
    for (int i = 0; i < base_->count(); ++i)
        if (reinterpret_cast<const BaseItem*>(base_->itemData(i).value<quintptr>()) == held) {
            base_->setCurrentIndex(i);
            break;
        }
}

// Shows either the one problem that prevents the item, with the button disabled, or the item and
// its check. A slot problem is shown before a design problem; findings of the check are only
// listed and do not disable the button.
void GameItemDialog::UpdatePreview() {
    const ItemDesign d = Design();
    const BaseItem* base = FindBase(d.classCode);
    const auto misplaced = base ? SlotProblem(slot_, *base) : std::nullopt;
    if (const auto problem = misplaced ? misplaced : DesignProblem(d)) {
        preview_->setText(Worded(*problem));
        makeIt_->setEnabled(false);
        return;
    }
    makeIt_->setEnabled(true);
    const ItemBytes item = Made();
    QStringList lines;
    for (const Message& line : DescribeItem(item)) lines << Worded(line);
    const auto findings = CheckItem(item);
    lines << QString();
    if (findings.empty()) lines << tr("The check finds nothing: the game could make this item.");
    for (const Finding& f : findings)
        lines << Worded(Say(
            MessageId::WithSeverity, {SeverityWord(f.severity), FindingMessage(f, PanelLabelOfField(f.field))}
        ));
    preview_->setText(lines.join(QLatin1Char('\n')));
}

std::optional<ItemBytes> GameItemDialog::Ask(
    Prompts& prompts, QWidget* parent, PictureSource* pictures, std::uint32_t seed, const SlotRef& slot,
    std::span<const std::uint8_t, kItemSize> holding
) {
    GameItemDialog dialog(parent, pictures, slot);
    // The constructor's preview was made with seed 0. OpenAt may change no selection and so send
    // no signal, which is why the preview is then updated explicitly.
    dialog.seed_ = seed;
    dialog.OpenAt(holding);
    dialog.UpdatePreview();
    if (prompts.Exec(dialog) != QDialog::Accepted) return std::nullopt;
    const ItemDesign d = dialog.Design();
    // Both checks are repeated on the final design before a record is returned. Their order
    // matters: DesignProblem has to reject a class code without a base before FindBase's answer is
    // dereferenced.
    if (DesignProblem(d) || SlotProblem(slot, *FindBase(d.classCode))) return std::nullopt;
    return dialog.Made();
}

} // namespace qm
