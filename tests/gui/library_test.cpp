// The item library in the window: the dock on F3, the list and its filter, an item dragged from
// it onto a slot (one step, undone by Ctrl+Z), a slot dropped onto a character of the library,
// opening an item's character, and two items compared.
#include "gui_fixture.h"

#include "app/languages.h"
#include "exchange/item_files.h"
#include "items/game_items.h"
#include "saves/game_save.h"
#include "saves/save_cipher.h"
#include "model/slot_names.h"
#include "support/made_items.h"
#include "ui/character_view.h"
#include "ui/item_compare_dialog.h"
#include "ui/item_drag.h"
#include "ui/item_library_panel.h"
#include "ui/picture_source.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeView>

using namespace qm;
using namespace qm::test;

namespace {

// A folder as a player keeps one: the hero (open in the window), a mule in a subfolder with the
// odd items, the hero's sword as an item file.
struct LibrarySession : Session {
    QString hero, mule;
    ItemLibraryPanel* library = nullptr;

    MainWindow& OpenLibrary() {
        hero = WriteCharacter(QStringLiteral("hero.CHA"), Example("hero.CHA"));
        QDir(dir.path()).mkdir(QStringLiteral("mules"));
        mule = WriteCharacter(QStringLiteral("mules/odd.CHA"), Example("odd.CHA"));
        const ItemBytes sword = RecordOf(Example("hero.CHA"), "weapon");
        [&] { QVERIFY(!WriteItemFile(ToPathOf(Path(QStringLiteral("sword.ITM"))), "sword.ITM", sword)); }();
        Open({hero});
        window->show();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        QTest::keyClick(window->Panel().FinalItemName(), Qt::Key_F3);
        library = window->LibraryPanel();
        [&] {
            QVERIFY(library);
            QTRY_VERIFY(library->Library() && !library->Reading());
        }();
        return *window;
    }
    static std::filesystem::path ToPathOf(const QString& name) {
        return std::filesystem::path(name.toStdString());
    }
    int Rows() const { return library->List()->model()->rowCount(); }
    QModelIndex Row(const char* file, const char* slot) const {
        return library->IndexOf(QString::fromLatin1(file), slot ? std::optional(Slot(slot)) : std::nullopt);
    }
    // A drop as the system delivers one: entered, moved over, dropped, at a point of a widget.
    static bool Drop(QWidget* target, QPoint at, QMimeData* data) {
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        if (!move.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QTest::qWait(0); // the window acts once the drop is over
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
};

class LibraryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(EditorSettings()).clear(); }

    void listsEveryItemAndFiltersAsTheUserTypes() {
        LibrarySession s;
        MainWindow& w = s.OpenLibrary();
        QVERIFY(w.ItemLibraryDock()->isVisible());
        QVERIFY(FindAction(w, "ItemLibrary")->isChecked());
        // The hero's 27 items, the mule's 3 and the item file.
        QCOMPARE(s.Rows(), 31);
        QCOMPARE(s.library->Status()->text(), QStringLiteral("Items: 31, files: 3"));
        // Sorted by a click on a column's title, and the other way by a second click.
        QHeaderView* header = s.library->List()->header();
        const auto sortBy = [&](int section) {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(
                    header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2
                )
            );
        };
        const auto first = [&](int column) {
            return s.library->List()->model()->index(0, column).data().toString();
        };
        sortBy(0);
        QCOMPARE(first(0), QStringLiteral("Amulet of the moon"));
        sortBy(0);
        QCOMPARE(first(0), QStringLiteral("Strong Buckler"));
        sortBy(1);
        sortBy(1);
        QCOMPARE(first(0), QStringLiteral("Stormshield")); // level 30, the highest
        sortBy(2);
        QCOMPARE(first(2), QStringLiteral("clean"));
        sortBy(2);
        QCOMPARE(first(2), QStringLiteral("error"));
        QCOMPARE(first(4), QStringLiteral("mules/odd.CHA"));

        s.library->FilterLine()->setFocus();
        QTest::keyClicks(s.library->FilterLine(), QStringLiteral("\"of haste\""));
        QCOMPARE(s.Rows(), 2); // the hero's sword and its item file
        QCOMPARE(s.library->Status()->text(), QStringLiteral("Items shown: 2 of 31, files: 3"));
        s.library->FilterLine()->clear();
        QTest::keyClicks(s.library->FilterLine(), QStringLiteral("error"));
        QCOMPARE(s.Rows(), 1);
        const QModelIndex helm = s.library->List()->model()->index(0, 0);
        QCOMPARE(s.library->ItemAt(helm).file->shown, std::string("mules/odd.CHA"));
        // Grouped: one row for the file, its item below it.
        s.library->GroupByFile()->click();
        QCOMPARE(s.Rows(), 1);
        QCOMPARE(s.library->List()->model()->rowCount(s.library->List()->model()->index(0, 0)), 1);
        // F3 again hides it.
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_F3);
        QVERIFY(!w.ItemLibraryDock()->isVisible());
    }

    // A file that could not be read has its row in the flat list too, and the filter finds it by
    // its name; grouped, its one row says why.
    void aFileThatWasNotReadIsListedAndFoundByItsName() {
        LibrarySession s;
        [&] {
            QFile broken(s.Path(QStringLiteral("broken.CHA")));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            QVERIFY(broken.write(QByteArray(100, 'x')) == 100);
        }();
        s.OpenLibrary();
        QAbstractItemModel* model = s.library->List()->model();
        QCOMPARE(s.Rows(), 32); // the 31 items and the file
        QCOMPARE(s.library->Status()->text(), QStringLiteral("Items: 31, files: 3, not read: 1"));
        QTest::keyClicks(s.library->FilterLine(), QStringLiteral("broken"));
        QCOMPARE(s.Rows(), 1);
        QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("broken.CHA"));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("error"));
        QVERIFY(!model->index(0, 0).data().toString().isEmpty()); // why it was not read
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled));
        QVERIFY(s.library->ItemAt(model->index(0, 0)).entry == nullptr);
        s.library->FilterLine()->clear();
        QTest::keyClicks(s.library->FilterLine(), QStringLiteral("helm"));
        for (int r = 0; r < s.Rows(); ++r) QVERIFY(model->index(r, 4).data().toString() != QStringLiteral("broken.CHA"));
        s.library->FilterLine()->clear();
        QTest::keyClicks(s.library->FilterLine(), QStringLiteral("broken"));
        s.library->GroupByFile()->click();
        QCOMPARE(s.Rows(), 1);
        QVERIFY(model->index(0, 0).data().toString().startsWith(QStringLiteral("broken.CHA: ")));
        QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(), model->index(0, 0).data().toString());
    }

    // Files sort as the user's locale sorts names: "alpha.CHA" before "Ünïcode folder/x.CHA",
    // whatever the bytes of their letters.
    void filesSortAsTheLocaleSortsNames() {
        LibrarySession s;
        QDir(s.dir.path()).mkdir(QStringLiteral("Ünïcode folder"));
        s.WriteCharacter(QStringLiteral("Ünïcode folder/x.CHA"), Example("odd.CHA"));
        s.WriteCharacter(QStringLiteral("alpha.CHA"), Example("odd.CHA"));
        s.OpenLibrary();
        QHeaderView* header = s.library->List()->header();
        const auto sortByFile = [&] {
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(4) + header->sectionSize(4) / 2, header->height() / 2)
            );
        };
        QAbstractItemModel* model = s.library->List()->model();
        // The list starts in file order: the first click turns it round, the second back.
        sortByFile();
        QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("Ünïcode folder/x.CHA"));
        QCOMPARE(model->index(model->rowCount() - 1, 4).data().toString(), QStringLiteral("alpha.CHA"));
        sortByFile();
        QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("alpha.CHA"));
        QCOMPARE(model->index(model->rowCount() - 1, 4).data().toString(), QStringLiteral("Ünïcode folder/x.CHA"));
    }

    // In another language the filter takes the words the window shows: a severity, a slot, the
    // inventory, as well as the English ones.
    void theFilterTakesTheWordsOfTheUsersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows");
        QTest::newRow("de error") << "de"
                                  << "Fehler" << 1;
        QTest::newRow("de weapon") << "de"
                                   << "waffe" << 2; // the hero's sword, the mule's helm
        QTest::newRow("de inventory") << "de"
                                      << "Inventar" << 13; // the hero's 12, the mule's sword
        QTest::newRow("de one record") << "de"
                                       << "\"Inventar 11\"" << 1;
        QTest::newRow("de in English") << "de"
                                       << "error" << 1;
        QTest::newRow("ru error") << "ru"
                                  << "ошибка" << 1;
        QTest::newRow("ru weapon") << "ru"
                                   << "Оружие" << 2;
        QTest::newRow("ru inventory") << "ru"
                                      << "инвентарь" << 13;
        // One word of the old ghosts' mark, "(alter Geist)", "(старый призрак)": the hero's two.
        QTest::newRow("de ghost") << "de"
                                  << "Geist" << 2;
        QTest::newRow("ru ghost") << "ru"
                                  << "призрак" << 2;
        // A finding's field by the panel's label: the odd helm's durability above its maximum.
        QTest::newRow("de durability") << "de"
                                       << "Haltbarkeit" << 1;
        QTest::newRow("ru durability") << "ru"
                                       << "прочность" << 1;
    }
    void theFilterTakesTheWordsOfTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(int, rows);
        QVERIFY(SpeakLanguage(*QCoreApplication::instance(), language));
        LibrarySession s;
        s.OpenLibrary();
        SpeakLanguage(*QCoreApplication::instance(), QStringLiteral("en"));
        s.library->FilterLine()->setFocus();
        // Key by key, as a keyboard of the language types them (keyClicks knows Latin-1 only).
        for (const QChar c : typed) {
            QTest::sendKeyEvent(QTest::Press, s.library->FilterLine(), Qt::Key_unknown, QString(c), {});
            QTest::sendKeyEvent(QTest::Release, s.library->FilterLine(), Qt::Key_unknown, QString(c), {});
        }
        QCOMPARE(s.library->FilterLine()->text(), typed);
        QCOMPARE(s.Rows(), rows);
    }

    void aFileThatAppearsIsListedWithoutAsking() {

        LibrarySession s;
        s.OpenLibrary();
        QFile::copy(s.mule, s.Path(QStringLiteral("mules/twin.CHA")));
        QTRY_COMPARE_WITH_TIMEOUT(s.Rows(), 34, 10000);
    }

    void anItemDraggedOntoASlotIsOneStepThatCtrlZTakesBack() {
        LibrarySession s;
        MainWindow& w = s.OpenLibrary();
        Trigger(w, "CharacterView");
        CharacterView& view = *w.CharacterViewWindow();
        const QByteArray before = ImageBytes(w.Image());
        // The mule's odd helm (durability 61 of 60) onto the hero's helm, in the view.
        const QModelIndex odd = s.Row("mules/odd.CHA", "helm");
        QVERIFY(odd.isValid());
        std::unique_ptr<QMimeData> data(s.library->List()->model()->mimeData({odd}));
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        // Let go where no slot is, outside the panel: the view's dock, the window itself (where a
        // drop the view did not take arrives). It goes nowhere, whichever slot is selected.
        for (const int body : {0, 3, 4}) {
            w.SelectSlot(SlotKind::Body, body + 1);
            for (QWidget* outside : {static_cast<QWidget*>(w.CharacterViewDock()), static_cast<QWidget*>(&w)}) {
                QDropEvent drop(QPoint(2, 2), Qt::CopyAction, data.get(), Qt::LeftButton, {});
                QApplication::sendEvent(outside, &drop);
                QTest::qWait(0);
                QCoreApplication::processEvents();
                QVERIFY(!drop.isAccepted());
                QCOMPARE(ImageBytes(w.Image()), before);
            }
        }
        w.SelectSlot(SlotKind::Body, 1);
        const QPoint helm = canvas->mapFrom(&view, view.SlotRect(Slot("helm")).center());
        QVERIFY(LibrarySession::Drop(canvas, helm, data.get()));
        const ItemBytes oddHelm = RecordOf(Example("odd.CHA"), "helm");
        QCOMPARE(RecordOf(w.Image(), "helm"), oddHelm);
        QCOMPARE(w.CurrentItem(), Slot("helm").offset);
        QVERIFY(w.IsModified());
        QCOMPARE(FindAction(w, "Undo")->text(), QStringLiteral("&Undo Copy Into Helm"));
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ImageBytes(w.Image()), before);
        QVERIFY(!w.IsModified());

        // A potion of the belt onto the inventory's free cells (the top row's first four): its
        // first free place, the count one more.
        std::unique_ptr<QMimeData> potion(s.library->List()->model()->mimeData({s.Row("hero.CHA", "belt5")}));
        const QRect bow = view.SlotRect(Slot("inv1")); // the short bow, below the free cells
        const QPoint free =
            canvas->mapFrom(&view, QPoint(bow.left() + view.CellSize() / 2, bow.top() - view.CellSize() / 2));
        QVERIFY(LibrarySession::Drop(canvas, free, potion.get()));
        QCOMPARE(w.Image().InventoryCount(), 11);
        QCOMPARE(RecordOf(w.Image(), "inv11"), RecordOf(Example("hero.CHA"), "belt5"));
        // A slot that cannot hold it refuses, and nothing changes.
        const QByteArray withPotion = ImageBytes(w.Image());
        const QPoint amulet = canvas->mapFrom(&view, view.SlotRect(Slot("amulet")).center());
        QVERIFY(LibrarySession::Drop(canvas, amulet, potion.get()));
        QCOMPARE(ImageBytes(w.Image()), withPotion);
        QCOMPARE(s.prompts.messages.back().kind, QStringLiteral("error"));
        QVERIFY2(
            s.prompts.messages.back().text.contains(QStringLiteral("Amulet")),
            qPrintable(s.prompts.messages.back().text)
        );

        // From the keyboard: Ctrl+C on the library's current row, Ctrl+V on a slot.
        w.SelectSlot(SlotKind::Body, static_cast<int>(BodySlot::RightRing) + 1);
        QTreeView* list = s.library->List();
        // As a click into the list does: its window active (on a small screen the library is a tab,
        // or a window of its own, and the view may float), the list in focus.
        w.ItemLibraryDock()->raise();
        QApplication::setActiveWindow(w.ItemLibraryDock()->window());
        list->setFocus();
        QVERIFY(list->hasFocus());
        list->setCurrentIndex(s.Row("hero.CHA", "left-ring"));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QApplication::setActiveWindow(&w); // a click into the panel
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(RecordOf(w.Image(), "right-ring"), RecordOf(Example("hero.CHA"), "left-ring"));
        // Pasted where the game never puts it, as a drag there: refused, naming where it goes.
        const QByteArray withRing = ImageBytes(w.Image());
        const std::size_t errors = s.prompts.messages.size();
        w.SelectSlot(SlotKind::Body, static_cast<int>(BodySlot::Helm) + 1);
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ImageBytes(w.Image()), withRing);
        QCOMPARE(s.prompts.messages.size(), errors + 1);
        QCOMPARE(s.prompts.messages.back().kind, QStringLiteral("error"));
        QVERIFY2(
            s.prompts.messages.back().text.contains(QStringLiteral("Helm")) &&
                s.prompts.messages.back().text.contains(QStringLiteral("Ring")),
            qPrintable(s.prompts.messages.back().text)
        );

        // Dropped on the panel, it goes to the slot the panel shows.
        w.SelectSlot(SlotKind::Belt, 2);
        QVERIFY(LibrarySession::Drop(&w.Panel(), QPoint(10, 10), potion.get()));
        QCOMPARE(RecordOf(w.Image(), "belt2"), RecordOf(Example("hero.CHA"), "belt5"));
    }

    // In the library's filter the usual editing keys edit its text; the window's shortcuts act
    // elsewhere (Ctrl+A is the amulet over the panel).
    void theFiltersEditingKeysEditItsText() {
        LibrarySession s;
        MainWindow& w = s.OpenLibrary();
        w.SelectSlot(SlotKind::Body, static_cast<int>(BodySlot::Weapon) + 1);
        const auto current = w.CurrentItem();
        QLineEdit* filter = s.library->FilterLine();
        w.ItemLibraryDock()->raise();
        QApplication::setActiveWindow(w.ItemLibraryDock()->window());
        filter->setFocus();
        QTest::keyClicks(filter, QStringLiteral("ring"));
        QTest::keyClick(filter, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(filter->selectedText(), QStringLiteral("ring"));
        QCOMPARE(w.CurrentItem(), current);
        QTest::keyClick(filter, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(filter->text(), QString());
        QTest::keyClick(filter, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(filter->text(), QStringLiteral("ring"));
        QTest::keyClick(filter, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(filter->text(), QString());
        QCOMPARE(w.CurrentItem(), current);
        QCOMPARE(w.Document().StepCount(), std::size_t{0});
        // Page Down moves in the list, not through the character's slots.
        QTreeView* list = s.library->List();
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_PageDown);
        QVERIFY(list->currentIndex().row() > 0 || list->currentIndex().parent().isValid());
        QCOMPARE(w.CurrentItem(), current);
        // Over the panel, Ctrl+A is the amulet's shortcut still.
        QApplication::setActiveWindow(&w);
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w.CurrentItem(), BodySlotOffset(BodySlot::Amulet));
    }

    void aSlotDroppedOnACharacterOfTheLibraryGoesIntoItsFile() {
        LibrarySession s;
        MainWindow& w = s.OpenLibrary();
        const QByteArray heroFile = ReadAll(s.hero);
        const ItemBytes ring = RecordOf(w.Image(), "left-ring"); // one cell: the hero has room for it
        QTreeView* list = s.library->List();
        const auto dropOn = [&](const QModelIndex& row) {
            std::unique_ptr<QMimeData> data(
                ItemMimeData({DraggedItem::From::Character, ring, s.hero, Slot("left-ring")})
            );
            list->scrollTo(row);
            return LibrarySession::Drop(list->viewport(), list->visualRect(row).center(), data.get());
        };
        // Onto the mule: its second inventory place, the file written with its backup.
        QVERIFY(dropOn(s.Row("mules/odd.CHA", "inv1")));
        const CharacterImage mule = [&] {
            CharacterImage image;
            const QByteArray bytes = ReadAll(s.mule);
            std::copy(bytes.begin(), bytes.end(), image.AllBytes().begin());
            return image;
        }();
        QCOMPARE(mule.InventoryCount(), 2);
        QCOMPARE(RecordOf(mule, "inv2"), ring);
        QCOMPARE(
            ReadAll(s.mule + QStringLiteral(".bak")), ReadAll(QStringLiteral(QUILLMARROW_EXAMPLES "/odd.CHA"))
        );
        QVERIFY(!w.IsModified());
        QTRY_COMPARE_WITH_TIMEOUT(s.Rows(), 32, 10000);
        // Onto the open character's own row: a step in the window; its file stays as it is.
        QVERIFY(dropOn(s.Row("hero.CHA", "armor")));
        QCOMPARE(w.Image().InventoryCount(), 11);
        QCOMPARE(RecordOf(w.Image(), "inv11"), ring);
        QVERIFY(w.IsModified());
        QCOMPARE(ReadAll(s.hero), heroFile);
        // Onto the item file's row: an item file named after the item, in the folder.
        QVERIFY(dropOn(s.Row("sword.ITM", nullptr)));
        ItemBytes saved{};
        QVERIFY(!ReadItemFile(
            LibrarySession::ToPathOf(s.Path(QStringLiteral("Ring of the mind.ITM"))), "x.ITM", saved
        ));
        QCOMPARE(saved, ring);
#ifndef Q_OS_WIN
        // A mule that cannot be written is said to be so, and stays as it was.
        const QByteArray muleNow = ReadAll(s.mule);
        QFile::setPermissions(s.mule, QFile::ReadOwner);
        QVERIFY(dropOn(s.Row("mules/odd.CHA", "helm")));
        QFile::setPermissions(s.mule, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ReadAll(s.mule), muleNow);
        QCOMPARE(s.prompts.messages.back().kind, QStringLiteral("error"));
        QVERIFY2(
            s.prompts.messages.back().text.startsWith(s.mule), qPrintable(s.prompts.messages.back().text)
        );
#endif
        // An item of the library dropped on the library is no copy of anything.
        std::unique_ptr<QMimeData> own(list->model()->mimeData({s.Row("sword.ITM", nullptr)}));
        QVERIFY(!LibrarySession::Drop(
            list->viewport(), list->visualRect(s.Row("mules/odd.CHA", "helm")).center(), own.get()
        ));
    }

    // The game's stash.sv in the folder: its items listed with their stash and page; an item of the
    // open character dropped onto its row goes into that stash as the game puts it, with a backup;
    // into the multiplayer stash, an item the check faults only when the user says so.
    void anItemDroppedOnTheStashGoesIntoIt() {
        LibrarySession s;
        const auto made = [](int classCode) { return MadeBase(classCode, 30); };
        Stash sp, mp;
        QVERIFY(PutIntoStash(sp, made(151)).put);
        QVERIFY(PutIntoStash(mp, made(53)).put);
        SaveArchive archive;
        QVERIFY(PutSaveFile(archive, "spstashitems", EncipherSaveFile(SerializeStash(sp), kSinglePlayerPassword)));
        QVERIFY(PutSaveFile(archive, "mpstashitems", EncipherSaveFile(SerializeStash(mp), kMultiplayerPassword)));
        const std::vector<std::uint8_t> bytes = WriteSaveArchive(archive);
        {
            QFile file(s.Path(QStringLiteral("stash.sv")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        }
        MainWindow& w = s.OpenLibrary();
        QAbstractItemModel* model = s.library->List()->model();
        QStringList where;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 4).data().toString() == QStringLiteral("stash.sv")) where << model->index(r, 3).data().toString();
        where.sort();
        QCOMPARE(where, (QStringList{QStringLiteral("multiplayer, page 1"), QStringLiteral("single player, page 1")}));
        const auto stashNow = [&] {
            const QByteArray now = ReadAll(s.Path(QStringLiteral("stash.sv")));
            GameSaveRead read = ReadGameSave(
                std::vector<std::uint8_t>(now.begin(), now.end()), "stash.sv"
            );
            return std::move(*read.save->stash);
        };
        const auto dropOn = [&](const QModelIndex& row, const ItemBytes& record) {
            std::unique_ptr<QMimeData> data(ItemMimeData({DraggedItem::From::Character, record, s.hero, Slot("left-ring")}));
            s.library->List()->scrollTo(row);
            return LibrarySession::Drop(
                s.library->List()->viewport(), s.library->List()->visualRect(row).center(), data.get()
            );
        };
        const ItemBytes ring = RecordOf(w.Image(), "left-ring");
        QVERIFY(dropOn(s.Row("stash.sv", nullptr), ring)); // the single-player stash's row
        StashSave after = stashNow();
        QCOMPARE(after.singlePlayer->items.size(), std::size_t{2});
        QCOMPARE(ReadField(after.singlePlayer->items[1], Field::ClassCode), ReadField(ring, Field::ClassCode));
        QCOMPARE(after.multiplayer->items.size(), std::size_t{1});
        QCOMPARE(ReadAll(s.Path(QStringLiteral("stash.sv.bak"))).size(), qsizetype(bytes.size()));
        QVERIFY(w.statusBar()->currentMessage().contains(QStringLiteral("page 1")));
        QVERIFY(!w.IsModified()); // a copy: the character keeps its ring

        // The multiplayer stash's row: a ring with a value the game never gives asks first.
        QTRY_COMPARE_WITH_TIMEOUT(s.Rows(), 34, 10000);
        QModelIndex mpRow;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 3).data().toString().startsWith(QStringLiteral("multiplayer"))) mpRow = model->index(r, 0);
        QVERIFY(mpRow.isValid());
        ItemBytes odd = ring;
        WriteField(odd, Field::ArmorClass, 200);
        s.prompts.confirmAnswers = {false};
        QVERIFY(dropOn(mpRow, odd));
        QCOMPARE(s.prompts.messages.back().kind, QStringLiteral("confirm"));
        QVERIFY(s.prompts.messages.back().text.contains(QStringLiteral("unusable in multiplayer")));
        QCOMPARE(stashNow().multiplayer->items.size(), std::size_t{1});
        s.prompts.confirmAnswers = {true};
        QVERIFY(dropOn(mpRow, odd));
        QCOMPARE(stashNow().multiplayer->items.size(), std::size_t{2});
    }

    // An item of the stash opens read-only, alone in an empty character; dragged onto the open
    // character it leaves the stash as the game takes one out (a step here, the stash written with
    // its backup); dropped on a character of the library it moves into that file.
    void anItemOfTheStashOpensReadOnlyAndLeavesTheStashWhereItLands() {
        LibrarySession s;
        Stash sp;
        const ItemBytes ring = MadeBase(151, 30), helm = MadeBase(53, 30);
        QVERIFY(PutIntoStash(sp, ring).put);
        QVERIFY(PutIntoStash(sp, helm).put);
        SaveArchive archive;
        QVERIFY(PutSaveFile(archive, "spstashitems", EncipherSaveFile(SerializeStash(sp), kSinglePlayerPassword)));
        const std::vector<std::uint8_t> bytes = WriteSaveArchive(archive);
        {
            QFile file(s.Path(QStringLiteral("stash.sv")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        }
        const auto stashNow = [&] {
            const QByteArray now = ReadAll(s.Path(QStringLiteral("stash.sv")));
            GameSaveRead read = ReadGameSave(std::vector<std::uint8_t>(now.begin(), now.end()), "stash.sv");
            return std::move(*read.save->stash->singlePlayer);
        };
        MainWindow& w = s.OpenLibrary();
        QTreeView* list = s.library->List();
        const auto stashRow = [&](int classCode) {
            QAbstractItemModel* model = list->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                const QModelIndex row = model->index(r, 0);
                std::unique_ptr<QMimeData> data(model->mimeData({row}));
                const auto item = DraggedItemOf(data.get());
                if (item && item->stash && ReadField(item->record, Field::ClassCode) == classCode) return row;
            }
            return QModelIndex();
        };

        // Return on the ring's row: shown read-only, the caption says so, and nothing changes it.
        list->setFocus();
        list->setCurrentIndex(stashRow(151));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY2(w.windowTitle().contains(QStringLiteral("stash.sv (read-only)")), qPrintable(w.windowTitle()));
        QCOMPARE(w.CurrentItem(), Slot("inv1").offset);
        QCOMPARE(ReadField(w.Image().Record(Slot("inv1").offset), Field::ClassCode), 151);
        QVERIFY(w.Panel().FinalItemName()->isReadOnly());
        QVERIFY(!w.Panel().Graphic()->isEnabled());
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(
            s.prompts.messages.back().text.contains(QStringLiteral("read-only")),
            qPrintable(s.prompts.messages.back().text)
        );
        QVERIFY(!w.IsModified());
        // Saved, it may only become a character file, never the save itself.
        s.prompts.fileAnswers = {s.Path(QStringLiteral("stash.sv"))};
        Trigger(w, "Guardar");
        QVERIFY(s.prompts.messages.back().text.contains(QStringLiteral("never over a save")));
        QCOMPARE(stashNow().items.size(), std::size_t{2});

        // The hero again, and the stash's ring onto its inventory's free cells.
        QVERIFY(w.OpenCharacterFile(s.hero));
        QVERIFY(!w.Panel().FinalItemName()->isReadOnly());
        Trigger(w, "CharacterView");
        CharacterView& view = *w.CharacterViewWindow();
        QWidget* canvas = view.findChild<QWidget*>(QStringLiteral("CharacterCanvas"));
        std::unique_ptr<QMimeData> data(list->model()->mimeData({stashRow(151)}));
        const QRect bow = view.SlotRect(Slot("inv1"));
        const QPoint free =
            canvas->mapFrom(&view, QPoint(bow.left() + view.CellSize() / 2, bow.top() - view.CellSize() / 2));
        QVERIFY(LibrarySession::Drop(canvas, free, data.get()));
        QCOMPARE(w.Image().InventoryCount(), 11);
        QCOMPARE(ReadField(w.Image().Record(Slot("inv11").offset), Field::ClassCode), 151);
        QCOMPARE(FindAction(w, "Undo")->text(), QStringLiteral("&Undo Take Out of the Stash Into Inventory 11"));
        Stash left = stashNow();
        QCOMPARE(left.items.size(), std::size_t{1});
        QCOMPARE(ReadField(left.items[0], Field::ClassCode), 53); // the helm took its place
        QCOMPARE(ReadAll(s.Path(QStringLiteral("stash.sv.bak"))).size(), qsizetype(bytes.size()));

        // The helm onto the mule's row: into the mule's file, out of the stash.
        QTRY_VERIFY(stashRow(151) == QModelIndex() && stashRow(53).isValid());
        std::unique_ptr<QMimeData> helmData(list->model()->mimeData({stashRow(53)}));
        const QModelIndex mule = s.Row("mules/odd.CHA", "inv1");
        list->scrollTo(mule);
        QVERIFY(LibrarySession::Drop(list->viewport(), list->visualRect(mule).center(), helmData.get()));
        QVERIFY2(stashNow().items.empty(), qPrintable(s.prompts.messages.empty() ? QString() : s.prompts.messages.back().text));
        const QByteArray muleNow = ReadAll(s.mule);
        CharacterImage muleImage;
        std::copy(muleNow.begin(), muleNow.end(), muleImage.AllBytes().begin());
        QCOMPARE(ReadField(muleImage.Record(InventoryOffset(muleImage.InventoryCount())), Field::ClassCode), 53);
        // The stash was backed up once, by its first write: the backup is the stash as it was.
        const QByteArray backup = ReadAll(s.Path(QStringLiteral("stash.sv.bak")));
        QCOMPARE(backup, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    }

    // Where the game keeps its saves, the Folder button's menu offers that folder.
    void theGamesSaveFolderIsOffered() {
        LibrarySession s;
        const QString data = s.Path(QStringLiteral("data")), appData = s.Path(QStringLiteral("roaming"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/diasurgical/devilution")));
        QVERIFY(QDir().mkpath(appData + QStringLiteral("/diasurgical/devilution")));
        const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldAppData = qgetenv("APPDATA");
        qputenv("XDG_DATA_HOME", data.toLocal8Bit());
        qputenv("APPDATA", appData.toLocal8Bit());
        s.OpenLibrary();
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("APPDATA", oldAppData);
        auto* offered = s.library->findChild<QAction*>(QStringLiteral("LibraryGameSaves"));
        QVERIFY(offered);
        offered->trigger();
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(s.library->Folder()));
        QVERIFY2(folder.endsWith(QStringLiteral("/diasurgical/devilution")), qPrintable(folder));
        QTRY_VERIFY(s.library->Library() && !s.library->Reading());
        QCOMPARE(s.Rows(), 0); // nothing there yet
    }

    void anItemActivatedOpensItsCharacterAtTheSlotAskingAboutChangesFirst() {
        LibrarySession s;
        MainWindow& w = s.OpenLibrary();
        w.SelectSlot(SlotKind::Body, static_cast<int>(BodySlot::Armor) + 1);
        QTest::keyClicks(w.Panel().FinalItemName(), QStringLiteral("!")); // an unsaved change
        QVERIFY(w.IsModified());
        QTreeView* list = s.library->List();
        const QModelIndex row = s.Row("mules/odd.CHA", "inv1");
        list->scrollTo(row);
        s.prompts.questionAnswers.push_back(QMessageBox::Discard);
        // Return on the row, as a double-click: both activate it.
        list->setFocus();
        list->setCurrentIndex(row);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(s.prompts.messages.back().caption, QStringLiteral("Unsaved Changes"));
        QCOMPARE(w.CharacterFileName(), s.mule);
        QCOMPARE(w.CurrentItem(), Slot("inv1").offset);
        QVERIFY(!w.IsModified());
        // An item file has no character to open: the status line says how it reaches a slot.
        list->setCurrentIndex(s.Row("sword.ITM", nullptr));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(w.CharacterFileName(), s.mule);
        QVERIFY(s.library->Status()->text().startsWith(QStringLiteral("An item file: drag it onto a slot")));
    }

    void twoItemsSideBySideWithTheirDifferencesMarked() {
        LibrarySession s;
        s.OpenLibrary();
        QTreeView* list = s.library->List();
        const auto select = [&](const QModelIndex& a, const QModelIndex& b) {
            list->clearSelection();
            list->selectionModel()->select(a, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            list->selectionModel()->select(b, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        QVERIFY(!s.library->CompareButton()->isEnabled());
        // Two Great Helms: the lion's (magic) and the odd one (normal, durability 61).
        select(s.Row("hero.CHA", "helm"), s.Row("mules/odd.CHA", "helm"));
        QVERIFY(s.library->CompareButton()->isEnabled());
        QTest::mouseClick(s.library->CompareButton(), Qt::LeftButton);
        auto* dialog = s.library->findChild<ItemCompareDialog*>();
        QVERIFY(dialog);
        const QStringList differing = dialog->Differing();
        QVERIFY(differing.contains(QStringLiteral("Format")));
        QVERIFY(differing.contains(QStringLiteral("FinalItemName")));
        QVERIFY(differing.contains(QStringLiteral("CurrentDurability")));
        QVERIFY(!differing.contains(QStringLiteral("ClassCode")));
        dialog->OnlyDifferences()->click();
        int shown = 0;
        for (int row = 0; row < dialog->Fields()->rowCount(); ++row)
            shown += !dialog->Fields()->isRowHidden(row);
        QCOMPARE(shown, differing.size());
        dialog->close();
        // The sword and its item file are the same item.
        select(s.Row("hero.CHA", "weapon"), s.Row("sword.ITM", nullptr));
        QTest::mouseClick(s.library->CompareButton(), Qt::LeftButton);
        QTRY_VERIFY(s.library->findChildren<ItemCompareDialog*>().size() == 1);
        QVERIFY(s.library->findChildren<ItemCompareDialog*>().front()->Differing().isEmpty());
    }

    // Each row shows the item's picture while there is a picture source, and none once it is gone.
    void rowsShowPicturesWhenThereAreAny() {
        struct Pictures : PictureSource {
            bool available = true;
            std::vector<int> asked;
            bool Available() override { return available; }
            std::optional<ItemImage> Picture(int code) override {
                asked.push_back(code);
                QImage image(56, 84, QImage::Format_ARGB32); // two cells by three, doubled
                image.fill(Qt::red);
                return ItemImage{image, true};
            }
        } pictures;
        QTemporaryDir dir;
        QFile::copy(QStringLiteral(QUILLMARROW_EXAMPLES "/odd.CHA"), dir.filePath(QStringLiteral("odd.CHA")));
        ItemLibraryPanel panel(pictures);
        panel.SetFolder(dir.path());
        QTRY_VERIFY(panel.Library() && !panel.Reading());
        const QModelIndex helm = panel.IndexOf(QStringLiteral("odd.CHA"), Slot("helm"));
        const QPixmap shown = helm.data(Qt::DecorationRole).value<QPixmap>();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(), QSize(18, 28)); // 56 by 84 fitted into 28 by 28, its shape kept
        QCOMPARE(pictures.asked.front(), 98);  // the Great Helm's picture code
        pictures.available = false;
        panel.PicturesChanged();
        QVERIFY(helm.data(Qt::DecorationRole).isNull());
    }

    // The library's list, the view and the picture box draw from the window's picture sources: on
    // close they go while the window and its sources still stand (the sanitizers' build would catch
    // a touch of sources already freed).
    void closingWithTheLibraryAndTheViewOpenFreesTheirPartsFirst() {
        LibrarySession s;
        MainWindow& w = s.OpenLibrary();
        QTest::keyClick(w.Panel().FinalItemName(), Qt::Key_F2);
        QTRY_VERIFY(w.CharacterViewWindow() && w.CharacterViewWindow()->isVisible());
        QWidget* window = &w;
        int goneWhileWindowStood = 0;
        const auto gone = [&] {
            // Still the main window (its members alive) only while its own destructor runs.
            if (auto* main = qobject_cast<MainWindow*>(window)) {
                main->PictureSources().Available();
                ++goneWhileWindowStood;
            }
        };
        QObject::connect(s.library, &QObject::destroyed, gone);
        QObject::connect(w.CharacterViewWindow(), &QObject::destroyed, gone);
        QObject::connect(&w.Picture(), &QObject::destroyed, gone);
        s.window.reset();
        QCOMPARE(goneWhileWindowStood, 3);
    }

    void theDockStaysOnTheScreenBesideTheView() {
        LibrarySession s;
        MainWindow& w = s.OpenLibrary();
        Trigger(w, "CharacterView");
        const QRect room = w.screen()->availableGeometry();
        QTRY_VERIFY(room.contains(w.frameGeometry()));
        QVERIFY(w.ItemLibraryDock()->isVisible());
        // Where the screen has no room beside the view, the library is a tab of its place, in
        // reach through its tab.
        if (w.tabifiedDockWidgets(w.ItemLibraryDock()).contains(w.CharacterViewDock())) return;
        QVERIFY(w.ItemLibraryDock()->width() > 200);
        const QRect library(w.ItemLibraryDock()->mapToGlobal(QPoint(0, 0)), w.ItemLibraryDock()->size());
        QVERIFY(room.contains(library));
    }
};

} // namespace

QTEST_MAIN(LibraryTest)
#include "library_test.moc"
