// The dialog that makes an item from the game's tables.
#include "ui/game_item_dialog.h"
#include "words/message_words.h"

#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "items/seed_check.h"
#include "model/value_tables.h"
#include "ui/picture_source.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace qm {

namespace {

// Turns the choices in a set of lists into an item's bytes, either built from a design with values
// the user sets or generated from a seed, and describes the result as the choices change. Changes
// run downwards: the kind fills the bases, the base fills qualities and spells, those fill affixes
// and uniques and raise the level, then the value boxes are rebuilt and the preview is drawn.
// While lists are refilled, updating_ keeps their signals from starting the same chain again. In
// seed mode the same choices become a wish that a seed is searched for or compared with. Ask runs
// the dialog and checks the result once more before handing it back.
struct KindFilter {
    const char* caption;
    std::vector<ItemKind> kinds; // empty: every kind
};

// Built at the first call and kept. A filter's place here is also its row in the Kind list, which
// FillBases and OpenAt rely on, so both must keep one order.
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
    // An entry's data is the address of its table row, so a choice survives a refill when the same
    // row is offered again. "(none)" has no valid data: kept is then invalid and the list goes
    // back to its first entry, as it does when the row is no longer offered.
    const QVariant kept = box->currentData();
    box->clear();
    if (optional) box->addItem(GameItemDialog::tr("(none)"), QVariant());
    for (const Row* row : rows)
        box->addItem(captionOf(*row), QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(row)));
    const int at = kept.isValid() ? box->findData(kept) : -1;
    box->setCurrentIndex(at >= 0 ? at : 0);
}

// Null stands for "(none)" and for an empty list alike. The cast checks nothing: Row must be the
// type the list was filled with by Refill.
template <typename Row> const Row* Chosen(const QComboBox* box) {
    const QVariant v = box->currentData();
    return v.isValid() ? reinterpret_cast<const Row*>(v.value<quintptr>()) : nullptr;
}

// Where an item comes from, as the seed search asks it, in the list's order.
struct SourceEntry {
    ItemSource source;
    const char* caption;
};
// The source travels as the entry's data and Wish reads it back from there, so the order of this
// list can change without touching the meaning of a choice.
constexpr std::array<SourceEntry, 7> kSourceEntries{{
    {ItemSource::Dungeon, QT_TRANSLATE_NOOP("qm::GameItemDialog", "A monster's drop")},
    {ItemSource::UniqueMonster, QT_TRANSLATE_NOOP("qm::GameItemDialog", "A unique monster's drop")},
    {ItemSource::Griswold, QT_TRANSLATE_NOOP("qm::GameItemDialog", "Griswold")},
    {ItemSource::GriswoldPremium, QT_TRANSLATE_NOOP("qm::GameItemDialog", "Griswold's premium items")},
    {ItemSource::Wirt, QT_TRANSLATE_NOOP("qm::GameItemDialog", "Wirt")},
    {ItemSource::Adria, QT_TRANSLATE_NOOP("qm::GameItemDialog", "Adria")},
    {ItemSource::Pepin, QT_TRANSLATE_NOOP("qm::GameItemDialog", "Pepin")},
}};

// A suffix is shown with "of " in front, a prefix as it is. The three texts go in with a single
// arg call, so a percent sign inside a name or an effect is not taken for a place to fill.
QString AffixCaption(const Affix& a) {
    return GameItemDialog::tr("%1  (%2, level %3)")
        .arg(FromUtf8(a.prefix ? a.name : "of " + a.name), FromUtf8(a.display), QString::number(a.minLevel));
}

} // namespace

GameItemDialog::GameItemDialog(QWidget* parent, PictureSource* pictures, const SlotRef& slot)
    : QDialog(parent), pictures_(pictures), slot_(slot) {
    setObjectName(QStringLiteral("GameItemDialog"));
    setWindowTitle(tr("New Item from the Game's Tables"));
    auto* replaces =
        new QLabel(tr("The item made replaces what %1 holds.").arg(Worded(SlotTitle(slot))), this);
    replaces->setObjectName(QStringLiteral("ReplacedSlot"));

    kind_ = NamedCombo(this, "Kind");
    // Filled before its signal is connected: FillBases needs lists that do not exist yet at this
    // point.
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
    // A fixed 64 by 92 pixels, so the form beside it stays put when the base and its picture
    // change.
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
        // A push button in a dialog becomes the default one when it gets the focus; switched off
        // here, so that Return does not redraw the values.
        button->setAutoDefault(false);
        const RollChoice which = choice; // a structured binding is not captured everywhere
        connect(button, &QPushButton::clicked, this, [this, which] { SetRolls(which); });
        rollButtons->addWidget(button);
    }
    rollsLayout->addLayout(rollButtons);

    // From a Seed: where the game makes it, its mode, and the seed, typed or searched for.
    fromSeed_ = new QCheckBox(tr("From &a Seed: the item the game itself makes"), this);
    fromSeed_->setObjectName(QStringLiteral("FromASeed"));
    seedBox_ = new QGroupBox(tr("From a Seed"), this);
    seedBox_->setObjectName(QStringLiteral("SeedBox"));
    source_ = NamedCombo(seedBox_, "SeedSource");
    for (const SourceEntry& e : kSourceEntries) source_->addItem(tr(e.caption), static_cast<int>(e.source));
    multiplayer_ = new QCheckBox(tr("&Multiplayer"), seedBox_);
    multiplayer_->setObjectName(QStringLiteral("Multiplayer"));
    seedEdit_ = new QLineEdit(seedBox_);
    seedEdit_->setObjectName(QStringLiteral("Seed"));
    seedEdit_->setPlaceholderText(tr("0..4294967295"));
    findSeed_ = new QPushButton(tr("Fin&d a Seed"), seedBox_);
    findSeed_->setObjectName(QStringLiteral("FindSeed"));
    findSeed_->setAutoDefault(false);
    stopSearch_ = new QPushButton(tr("S&top"), seedBox_);
    stopSearch_->setObjectName(QStringLiteral("StopSearch"));
    stopSearch_->setAutoDefault(false);
    stopSearch_->setEnabled(false);
    progress_ = new QProgressBar(seedBox_);
    progress_->setObjectName(QStringLiteral("SearchProgress"));
    // Counted in thousandths of all seeds, because a seed count may be larger than the int the bar
    // takes.
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    searchStatus_ = new QLabel(seedBox_);
    searchStatus_->setObjectName(QStringLiteral("SearchStatus"));
    searchStatus_->setWordWrap(true);
    auto* seedForm = new QFormLayout(seedBox_);
    seedForm->addRow(tr("Made b&y:"), source_);
    seedForm->addRow(QString(), multiplayer_);
    auto* seedRow = new QHBoxLayout();
    seedRow->addWidget(seedEdit_, 1);
    seedRow->addWidget(findSeed_);
    seedRow->addWidget(stopSearch_);
    // A row that holds a layout gets no buddy from the form, so the label is made by hand; without
    // the buddy its shortcut key would not lead to the seed field.
    auto* seedLabel = new QLabel(tr("S&eed:"), seedBox_);
    seedLabel->setBuddy(seedEdit_);
    seedForm->addRow(seedLabel, seedRow);
    seedForm->addRow(QString(), progress_);
    seedForm->addRow(QString(), searchStatus_);
    connect(fromSeed_, &QCheckBox::toggled, this, [this] { SeedModeChanged(); });
    connect(source_, &QComboBox::currentIndexChanged, this, [this] { UpdatePreview(); });
    connect(multiplayer_, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    connect(seedEdit_, &QLineEdit::textChanged, this, [this] { UpdatePreview(); });
    connect(findSeed_, &QPushButton::clicked, this, &GameItemDialog::FindASeed);
    // Only raises a flag. The click is delivered while FindASeed lets events through, and the
    // search reads the flag right after that.
    connect(stopSearch_, &QPushButton::clicked, this, [this] { searchCancelled_ = true; });

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("Preview"));
    // Names and descriptions are shown letter for letter; the label would otherwise guess whether
    // a text is markup.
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
    left->addWidget(fromSeed_);
    left->addWidget(seedBox_);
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
    // These five share one handler because each of them can change what the others may offer, the
    // lowest level and the values to draw.
    for (QComboBox* box : {quality_, spell_, prefix_, suffix_, unique_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ChoicesChanged(); });
    // A level typed below what the choices need stays, and the preview says why it will not do.
    connect(level_, &QSpinBox::valueChanged, this, [this] { RebuildRolls(); });
    // Return in a closed list opens it: the item is made by the button, never by a stray key.
    for (QComboBox* box : {kind_, base_, quality_, spell_, prefix_, suffix_, unique_})
        box->installEventFilter(this);
    connect(identified_, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    // The first pass through the whole chain is started by hand, since the Kind list was filled
    // before anything listened to it.
    FillBases();
    // Hides the seed box at the start. The dialog is not visible yet, so the resizing part is left
    // out.
    SeedModeChanged();
}

bool GameItemDialog::FromSeed() const {
    return fromSeed_->isChecked();
}

void GameItemDialog::SeedModeChanged() {
    // A seed draws every value itself: the values to set give way to where it comes from.
    seedBox_->setVisible(FromSeed());
    // The box also stays hidden for a design without values to draw; RebuildRolls applies the same
    // condition, and the two must agree.
    rollsBox_->setVisible(!FromSeed() && !rolls_.empty());
    // The wish does not carry this choice, so it has no effect on an item made from a seed.
    identified_->setEnabled(!FromSeed());
    UpdatePreview();
    if (!isVisible()) return;
    // The dialog takes the height its parts now need, and stays inside the screen's free area.
    adjustSize();
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        const QRect frame = frameGeometry();
        // With the frame's bottom at 1100 and the free area ending at 1040, up is 60 and a dialog
        // at y 100 moves to 40. The next line stops at the area's top, so the title bar stays
        // within reach even when the dialog is taller than the screen.
        const int up = std::max(0, frame.bottom() - room.bottom());
        if (up > 0) move(x(), std::max(room.top(), y() - up));
    }
}

// Goes through Design, so the same rules decide which lists count: a spell in a disabled list or
// an affix on an item that is not magic does not enter the wish. The base is null when the
// design's class code is not found, which SeedItem tests for.
SeedWish GameItemDialog::Wish() const {
    const ItemDesign d = Design();
    SeedWish wish;
    wish.source = static_cast<ItemSource>(source_->currentData().toInt());
    wish.level = d.level;
    wish.mode = multiplayer_->isChecked() ? GameMode::Multiplayer : GameMode::SinglePlayer;
    wish.base = FindBase(d.classCode);
    wish.quality = d.quality;
    wish.prefix = d.prefix;
    wish.suffix = d.suffix;
    wish.unique = d.unique;
    wish.spell = d.spell;
    return wish;
}

std::optional<GeneratedItem> GameItemDialog::SeedItem() const {
    bool number = false;
    // Base 0 lets the text's own prefix choose the number base: 0x10 reads as 16. An empty or
    // unreadable text leaves number false.
    const qulonglong seed = seedEdit_->text().trimmed().toULongLong(&number, 0);
    // Tested before the cast to 32 bits: 4294967295 passes, while 4294967296 would otherwise wrap
    // round to seed 0.
    if (!number || seed > 0xFFFFFFFFull) return std::nullopt;
    const SeedWish wish = Wish();
    if (!wish.base) return std::nullopt;
    return GenerateWithDesign(
        {static_cast<std::uint32_t>(seed), CreateInfoFor(wish), wish.base->classCode}, wish.mode
    );
}

void GameItemDialog::FindASeed() {
    // The search runs inside this handler and lets events through, so the handler can be entered
    // again before it has ended.
    if (searching_) return;
    // Taken once: choices changed while the search runs do not alter what it looks for, though the
    // preview afterwards compares with the choices as they then stand.
    const SeedWish wish = Wish();
    if (const auto problem = SeedWishProblem(wish)) {
        searchStatus_->setText(Worded(*problem));
        return;
    }
    // Through the seeds from a random one on, the window kept alive between steps; Stop, Cancel
    // and closing end it.
    searching_ = true;
    searchCancelled_ = false;
    findSeed_->setEnabled(false);
    stopSearch_->setEnabled(true);
    makeIt_->setEnabled(false);
    progress_->setValue(0);
    searchStatus_->setText(tr("Searching the seeds..."));
    const SeedSearchResult found =
        FindSeed(wish, QRandomGenerator::global()->generate(), kEverySeed, [this](std::uint64_t tried) {
            // Half of the seeds tried gives 500. The product is taken before the division, as the
            // other order would round to 0 until the very end.
            progress_->setValue(static_cast<int>(tried * 1000 / kEverySeed));
            searchStatus_->setText(tr("Searching the seeds; tried: %1...").arg(tried));
            // The window's clicks and keys are handled here during a search. Stop or closing sets
            // the flag inside this call, so the next line already sees it and ends the search.
            QApplication::processEvents();
            return !searchCancelled_;
        });
    // Cleared before the preview is drawn again, because UpdateSeedPreview keeps Make It disabled
    // as long as a search is marked as running.
    searching_ = false;
    findSeed_->setEnabled(true);
    stopSearch_->setEnabled(false);
    if (found.seed) {
        progress_->setValue(1000);
        searchStatus_->setText(tr("Seed %1 found; seeds tried: %2.").arg(*found.seed).arg(found.tried));
        // A changed text draws the preview through the field's own signal.
        seedEdit_->setText(QString::number(*found.seed));
    } else {
        searchStatus_->setText(Worded(
            Say(found.stopped ? MessageId::SeedSearchStopped : MessageId::SeedNotFound,
                {Value(std::to_string(found.tried))})
        ));
    }
    // Needed when no seed was found, or when the one found was already in the field: the text then
    // sends no signal, and Make It would stay disabled from the search.
    UpdatePreview();
}

// Cancel and Escape come through here, and so does closing the window. The flag goes up first, so
// a search still under way ends at its current step instead of running on behind a closed dialog.
void GameItemDialog::reject() {
    searchCancelled_ = true;
    QDialog::reject();
}

void GameItemDialog::UpdateSeedPreview() {
    const SeedWish wish = Wish();
    const std::optional<GeneratedItem> made = SeedItem();
    QStringList lines;
    if (!made) {
        lines
            << (seedEdit_->text().trimmed().isEmpty()
                    ? tr("Type a seed, or let Find a Seed search for one that makes these choices.")
                    : tr("The game makes no item of this seed here."));
        // The reason a wish cannot be met is given only when there is no item; once a seed makes
        // one, the item itself is described.
        if (const auto problem = SeedWishProblem(wish)) lines << QString() << Worded(*problem);
        preview_->setText(lines.join(QLatin1Char('\n')));
        makeIt_->setEnabled(false);
        return;
    }
    // The base is read from the item made, not from the Base list: a typed seed may give another
    // base than the chosen one, and it is that one which has to fit the slot.
    const BaseItem* base = FindBase(ReadField(made->record, Field::ClassCode));
    const auto misplaced = base ? SlotProblem(slot_, *base) : std::nullopt;
    for (const Message& line : DescribeItem(made->record)) lines << Worded(line);
    lines << QString();
    // A seed that misses the choices is only reported. The item can still be made; a wrong slot or
    // a running search is what disables the button.
    lines
        << (Fulfils(*made, wish) ? tr("Made by the game from its seed, with the choices above.")
                                 : tr("Made by the game from its seed, but not with the choices above."));
    if (misplaced) lines << Worded(*misplaced);
    preview_->setText(lines.join(QLatin1Char('\n')));
    makeIt_->setEnabled(!misplaced && !searching_);
}

void GameItemDialog::FillBases() {
    // A list without a current row reports -1, which is taken as row 0, the filter without kinds
    // that lets every base through.
    const KindFilter& filter = KindFilters()[static_cast<std::size_t>(std::max(0, kind_->currentIndex()))];
    std::vector<const BaseItem*> shown;
    for (const BaseItem* b : MakeableBases())
        if (filter.kinds.empty() ||
            std::find(filter.kinds.begin(), filter.kinds.end(), b->kind) != filter.kinds.end())
            shown.push_back(b);
    // Clearing and filling the list sends several changes of row. They are held back, and
    // BaseChanged is called once afterwards, also when the row number ends up the same.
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

void GameItemDialog::BaseChanged() {
    if (updating_) return;
    const BaseItem* base = Chosen<BaseItem>(base_);
    if (!base) return;
    updating_ = true;
    // Qualities the base may have: rings and amulets always carry powers, books never do.
    const QString kept = quality_->currentText();
    quality_->clear();
    const bool jewelry = base->kind == ItemKind::Ring || base->kind == ItemKind::Amulet;
    // The number stored with each entry is the quality Design casts back, and it is not the row: a
    // ring has no plain entry, so its row 0 may carry 1. Read the current data, never the index.
    if (!jewelry) quality_->addItem(PanelWords(kFormatNames[0]), 0);
    if (base->AffixClassBit() != 0) quality_->addItem(PanelWords(kFormatNames[1]), 1);
    // Asked at the highest level, so a unique is offered whatever the level box says;
    // ChoicesChanged raises the level when one is taken.
    if (!AllowedUniques(*base, kHighestItemLevel).empty()) quality_->addItem(PanelWords(kFormatNames[2]), 2);
    const int at = quality_->findText(kept);
    quality_->setCurrentIndex(at >= 0 ? at : 0);
    // Only a book gets no "(none)": it has to hold a spell, while for other bases a spell is an
    // extra.
    Refill(
        spell_, AllowedSpells(*base, kHighestItemLevel), [](const Spell& s) { return FromUtf8(s.name); },
        base->kind != ItemKind::Book
    );
    updating_ = false;
    if (pictures_ && pictures_->Available())
        if (const auto image = pictures_->Picture(base->picture))
            picture_->setPixmap(QPixmap::fromImage(image->image));
    // The quality and spell lists were changed with their signals held back, so the next stage is
    // called directly.
    ChoicesChanged();
}

void GameItemDialog::ChoicesChanged() {
    if (updating_) return;
    const BaseItem* base = Chosen<BaseItem>(base_);
    if (!base) return;
    updating_ = true;
    const int quality = quality_->currentData().toInt();
    const Spell* spell = Chosen<Spell>(spell_);
    // A staff with a spell is asked about first, since the answer narrows both affix lists below.
    const bool staffSpell = IsChargedStaff(*base, spell ? spell->number : 0);
    // Lists offer what any level allows; the level follows the choices upwards.
    Refill(prefix_, AllowedPrefixes(*base, kHighestItemLevel, staffSpell), AffixCaption, true);
    // Must follow the prefix list: which suffixes are allowed depends on the prefix that is still
    // chosen after its refill.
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
    // Row 0 is "(none)", so a count of 1 means there is nothing to choose.
    prefix_->setEnabled(quality == 1 && prefix_->count() > 1);
    suffix_->setEnabled(quality == 1 && suffix_->count() > 1);
    unique_->setEnabled(quality == 2);
    // A book's list has no "(none)", so a single entry is already a choice there; other bases need
    // two.
    const bool spellChoice = base->kind == ItemKind::Book ? spell_->count() > 0 : spell_->count() > 1;
    // Outside books a spell goes with magic quality only. A plain staff gets a disabled list, and
    // Design then leaves the spell out even though the list still shows one.
    spell_->setEnabled(spellChoice && quality != 2 && (base->kind == ItemKind::Book || quality == 1));
    // A magic item has to carry something. With no prefix, no suffix and no staff spell, the first
    // real suffix is taken, at row 1 after "(none)"; setting both lists to "(none)" therefore
    // brings a suffix back.
    if (quality == 1 && !staffSpell && !Chosen<Affix>(prefix_) && !Chosen<Affix>(suffix_) &&
        suffix_->count() > 1)
        suffix_->setCurrentIndex(1);
    // The level follows the choices upwards.
    if (const int lowest = LowestLevelFor(Design()); level_->value() < lowest) {
        // The level's signal leads to RebuildRolls without looking at updating_; unblocked, the
        // values would be rebuilt twice.
        const QSignalBlocker quiet(level_);
        level_->setValue(lowest);
    }
    updating_ = false;
    RebuildRolls();
}

// Reads the lists as they stand and changes nothing. Without a base it returns an empty design,
// and the level is passed on as typed, even when it is too low for the choices.
ItemDesign GameItemDialog::Design() const {
    ItemDesign d;
    const BaseItem* base = Chosen<BaseItem>(base_);
    if (!base) return d;
    d.classCode = base->classCode;
    d.quality = static_cast<ItemQuality>(quality_->currentData().toInt());
    // A disabled list keeps its entry, so being enabled is what makes a spell count.
    if (spell_->isEnabled())
        if (const Spell* s = Chosen<Spell>(spell_)) d.spell = s->number;
    // The affix lists stay filled for other qualities too; they are read only for a magic item, or
    // a leftover choice would slip into a plain or unique one.
    if (d.quality == ItemQuality::Magic) {
        d.prefix = Chosen<Affix>(prefix_);
        d.suffix = Chosen<Affix>(suffix_);
    }
    if (d.quality == ItemQuality::Unique) d.unique = Chosen<UniqueItem>(unique_);
    d.level = level_->value();
    d.identified = identified_->isChecked();
    // Ask sets this after construction, so previews drawn by the constructor do not have the
    // caller's seed yet.
    d.seed = seed_;
    return d;
}

// Replaces all value boxes, so values set by hand are lost when a choice or the level changes. It
// must not be called from a value box's own signal, because it deletes the sender.
void GameItemDialog::RebuildRolls() {
    for (QSpinBox* box : rolls_) {
        // Removing the row also deletes the box and its label; the pointers in rolls_ are dead
        // from here until the list is cleared.
        rollsForm_->removeRow(box);
    }
    rolls_.clear();
    int row = 0;
    // Boxes are made in the order RollsOf gives. Made and SetRolls match values to boxes by
    // position alone, so this order must be kept.
    for (const Roll& r : RollsOf(Design())) {
        auto* box = new QSpinBox(rollsBox_);
        box->setObjectName(QStringLiteral("Roll%1").arg(++row));
        box->setRange(r.min, r.max);
        // Range and value are set before the signal is connected, so filling the boxes does not
        // draw a preview for each of them.
        box->setValue(r.max);
        box->setSuffix(QStringLiteral("   (%1..%2)").arg(r.min).arg(r.max)); // numbers only
        connect(box, &QSpinBox::valueChanged, this, [this] { UpdatePreview(); });
        rollsForm_->addRow(tr("%1:").arg(Worded(r.label)), box);
        rolls_.push_back(box);
    }
    rollsBox_->setVisible(!FromSeed() && !rolls_.empty());
    UpdatePreview();
}

void GameItemDialog::SetRolls(RollChoice choice) {
    // The generator returns a number from 0 up to but not including bound, so a bound of 6 gives 0
    // to 5.
    const std::vector<int> values = ChosenRolls(RollsOf(Design()), choice, [](std::uint32_t bound) {
        return QRandomGenerator::global()->bounded(bound);
    });
    for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(rolls_.size()); ++i) {
        QSpinBox* box = rolls_[static_cast<qsizetype>(i)];
        // Held back so that the preview is drawn once at the end, not with half of the values
        // still old.
        const QSignalBlocker quiet(box);
        box->setValue(values[i]);
    }
    UpdatePreview();
}

// Both the preview and Ask build a designed item here, so what was shown is what is returned. In
// seed mode a seed that makes nothing gives zeroed bytes; Ask tests for that case itself.
ItemBytes GameItemDialog::Made() const {
    if (FromSeed()) {
        const std::optional<GeneratedItem> made = SeedItem();
        return made ? made->record : ItemBytes{};
    }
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
            // The key ends here. Passed on, it would reach the dialog and press its default
            // button, Make It.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Opens at the kind and base of what the slot holds; an empty slot at the kind it takes.
void GameItemDialog::OpenAt(std::span<const std::uint8_t, kItemSize> holding) {
    // A class code that is not in the tables gives null, and the slot is then treated like an
    // empty one.
    const BaseItem* held = IsEmptyItem(holding) ? nullptr : FindBase(ReadField(holding, Field::ClassCode));
    std::optional<ItemKind> kind = held ? std::optional(held->kind) : std::nullopt;
    if (!kind && slot_.kind == SlotKind::Belt) kind = ItemKind::Potion;
    // The kind an empty body slot opens at, in the body slots' order.
    constexpr std::array<ItemKind, kBodySlots> kBodySlotKinds = {
        ItemKind::Helm,  ItemKind::Ring,   ItemKind::Ring,      ItemKind::Ring,
        ItemKind::Sword, ItemKind::Shield, ItemKind::HeavyArmor};
    // Body slots count from 1: slot 1 takes entry 0, a helm, and slot 7 takes entry 6, heavy
    // armour.
    if (!kind && slot_.kind == SlotKind::Body)
        kind = kBodySlotKinds[static_cast<std::size_t>(slot_.number - 1)];
    if (!kind) return;
    const auto& filters = KindFilters();
    // The first filter lists no kinds and so never matches; the search lands on the narrower one,
    // such as "Body armour" for medium armour. A kind in no filter leaves the list where it was.
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (std::find(filters[i].kinds.begin(), filters[i].kinds.end(), *kind) != filters[i].kinds.end()) {
            // A change of row refills the base list at once through its signal, so the loop below
            // already goes through the bases of this kind.
            kind_->setCurrentIndex(static_cast<int>(i));
            break;
        }
    if (!held) return;
    // Compares addresses of table rows, not names. If the held base is not among those offered,
    // the first one stays chosen.
    for (int i = 0; i < base_->count(); ++i)
        if (reinterpret_cast<const BaseItem*>(base_->itemData(i).value<quintptr>()) == held) {
            base_->setCurrentIndex(i);
            break;
        }
}

void GameItemDialog::UpdatePreview() {
    if (FromSeed()) {
        UpdateSeedPreview();
        return;
    }
    const ItemDesign d = Design();
    const BaseItem* base = FindBase(d.classCode);
    const auto misplaced = base ? SlotProblem(slot_, *base) : std::nullopt;
    // The slot is judged first: a base that does not fit is reported before any fault in the
    // design. With a problem no item is built, and the preview shows the reason instead.
    if (const auto problem = misplaced ? misplaced : DesignProblem(d)) {
        preview_->setText(Worded(*problem));
        makeIt_->setEnabled(false);
        return;
    }
    makeIt_->setEnabled(true);
    const ItemBytes item = Made();
    QStringList lines;
    for (const Message& line : DescribeItem(item)) lines << Worded(line);
    // Findings are only listed; unlike a problem above, they leave Make It enabled.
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
    dialog.seed_ = seed;
    dialog.OpenAt(holding);
    // OpenAt may return without changing a list, and then nothing would have drawn the preview
    // with the seed just set.
    dialog.UpdatePreview();
    if (prompts.Exec(dialog) != QDialog::Accepted) return std::nullopt;
    // The item is generated and checked again from the fields as they stood on closing, so the
    // outcome does not rest on the button having been enabled. An item that fails counts as a
    // cancelled dialog.
    if (dialog.FromSeed()) {
        const std::optional<GeneratedItem> made = dialog.SeedItem();
        if (!made || SlotProblem(slot, *FindBase(ReadField(made->record, Field::ClassCode))))
            return std::nullopt;
        return made->record;
    }
    const ItemDesign d = dialog.Design();
    // The same second check for a designed item: the design first, then whether its base fits the
    // slot.
    if (DesignProblem(d) || SlotProblem(slot, *FindBase(d.classCode))) return std::nullopt;
    return dialog.Made();
}

} // namespace qm
