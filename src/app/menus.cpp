// The menu bar tables of the main window.
#include "app/menus.h"

#include "app/languages.h"
#include "app/main_window.h"
#include "makers/belt_fillers.h"
#include "makers/catalogue.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <array>
#include <vector>

namespace qm {

namespace {

using K = EntryKind;

// Body slot entries carry their slot as the tag; 0 would mean no slot.
constexpr int BodyTag(BodySlot slot) {
    // A slot of value 0 gets tag 1, so whoever reads the tag must take 1 off to get the slot back.
    return static_cast<int>(slot) + 1;
}

// Columns are positional: kind, object name, caption, shortcut, handler, tag, handle, checkable.
// QT_TRANSLATE_NOOP only marks a caption for the translation tools; the text is translated when
// AddEntries passes it to MenuCaption. The shortcut text is in Qt's portable notation.
const MenuEntry kFile[] = {
    {K::Command, "Cargar", QT_TRANSLATE_NOOP("Menu", "&Load"), "Alt+L",
     &MainWindow::ChooseAndLoadCharacterFile},
    {K::Command, "Guardar", QT_TRANSLATE_NOOP("Menu", "&Save"), "Alt+S", &MainWindow::SaveAs},
    {K::Separator, "N4"},
    {K::Command, "LoadItem1", QT_TRANSLATE_NOOP("Menu", "Load Item"), "", &MainWindow::LoadItemFile},
    {K::Command, "SaveItem1", QT_TRANSLATE_NOOP("Menu", "Save Item"), "", &MainWindow::SaveItemFile},
    {K::Separator, "N2"},
    {K::Command, "SaveandeXit1", QT_TRANSLATE_NOOP("Menu", "Save and e&Xit"), "Alt+X",
     &MainWindow::SaveAndExit},
    {K::Separator, "N1"},
    {K::Command, "Salir", QT_TRANSLATE_NOOP("Menu", "Exit"), "Alt+F4", &MainWindow::ExitAskingFirst},
    // Beyond the original entries.
    {K::Separator, "N14"},
    {K::Command, "RestoreBackup", QT_TRANSLATE_NOOP("Menu", "Restore &Backup..."), "",
     &MainWindow::RestoreBackup},
};

// Entries between Submenu and EndSubmenu land in the submenu, so the Replicate entries sit under
// Special and Make Quillmarrow Item is back in Edit itself. Entries that name a handle must spell
// out the tag 0 before it, because the columns are positional. Redo has two shortcuts, separated
// by a semicolon and a space.
const MenuEntry kEdit[] = {
    {K::Command, "CopyItem", QT_TRANSLATE_NOOP("Menu", "&Copy This Item"), "Ctrl+C", &MainWindow::CopyItem},
    {K::Command, "PasteItem", QT_TRANSLATE_NOOP("Menu", "&Paste Over This Item"), "Ctrl+V",
     &MainWindow::PasteItem, 0, &MenuHandles::pasteItem},
    {K::Separator, "N6"},
    {K::Submenu, "Special3", QT_TRANSLATE_NOOP("Menu", "&Special")},
    {K::Command, "ReplicateBelt1", QT_TRANSLATE_NOOP("Menu", "Replicate This Item On Belt"), "",
     &MainWindow::ReplicateOnBelt},
    {K::Command, "ReplicateInventory1", QT_TRANSLATE_NOOP("Menu", "Replicate This Item On Inventory"), "",
     &MainWindow::ReplicateOnInventory},
    {K::HiddenSeparator, "N3"},
    {K::Command, "ReplicateIncOnBelt",
     QT_TRANSLATE_NOOP("Menu", "Replicate+Inc This Item On Belt (Only for me :-)"), "",
     &MainWindow::ReplicateIncrementingOnBelt},
    {K::Command, "ReplicateIncOnInventory",
     QT_TRANSLATE_NOOP("Menu", "Replicate+Inc This Item On Inventory (only for me :-)"), "",
     &MainWindow::ReplicateIncrementingOnInventory},
    {K::EndSubmenu},
    {K::Command, "MakeQuillmarrowItem1", QT_TRANSLATE_NOOP("Menu", "&Make Quillmarrow Item"), "",
     &MainWindow::MakeCodedEarFromPanel},
    // Beyond the original entries: the history.
    {K::Separator, "N13"},
    {K::Command, "Undo", QT_TRANSLATE_NOOP("Menu", "&Undo"), "Ctrl+Z", &MainWindow::UndoLastStep, 0,
     &MenuHandles::undo},
    {K::Command, "Redo", QT_TRANSLATE_NOOP("Menu", "&Redo"), "Ctrl+Shift+Z; Ctrl+Y", &MainWindow::RedoStep, 0,
     &MenuHandles::redo},
};

// The BeltFillers row makes no entry of its own. AddEntries replaces it with one entry for each
// row of kBeltFillers, each using the handler given here; they fall inside the submenu because the
// row stands before EndSubmenu.
const MenuEntry kPermanents[] = {
    {K::Command, "MakeComboItem", QT_TRANSLATE_NOOP("Menu", "Make &Combo Item"), "",
     &MainWindow::MakeComboItem},
    {K::Command, "MakeEar", QT_TRANSLATE_NOOP("Menu", "Make &Ear"), "Ctrl+E", &MainWindow::MakeEar},
    {K::Command, "MakeGold", QT_TRANSLATE_NOOP("Menu", "Make &Gold"), "", &MainWindow::MakeGold},
    {K::Separator, "N9"},
    {K::Command, "MaximizeItem1", QT_TRANSLATE_NOOP("Menu", "&Maximize Item"), "Ctrl+X",
     &MainWindow::MaximizeItem},
    {K::Separator, "N5"},
    {K::Submenu, "FillBeltwith1", QT_TRANSLATE_NOOP("Menu", "&Fill Belt With...")},
    {K::BeltFillers, "", "", "", &MainWindow::FillBeltWithChosenRow},
    {K::EndSubmenu},
    // Beyond the original entries: items made from the game's own tables.
    {K::Separator, "N15"},
    {K::Command, "NewItemFromTables", QT_TRANSLATE_NOOP("Menu", "&New Item from the Game's Tables..."), "",
     &MainWindow::MakeItemFromTables},
};

// This row needs no handler, since CatalogueHandler picks one for each catalogue entry.
const MenuEntry kVornItems[] = {
    {K::Catalogue},
};

// Commands beyond the eight menus of the original editor.
const MenuEntry kView[] = {
    {K::Command, "CharacterView", QT_TRANSLATE_NOOP("Menu", "&Character View"), "F2",
     &MainWindow::ToggleCharacterView, 0, &MenuHandles::characterView, true},
    {K::Command, "ItemLibrary", QT_TRANSLATE_NOOP("Menu", "Item &Library"), "F3",
     &MainWindow::ToggleItemLibrary, 0, &MenuHandles::itemLibrary, true},
    {K::Command, "GameDataFolder", QT_TRANSLATE_NOOP("Menu", "&Game Data Folder..."), "",
     &MainWindow::ChooseGameDataFolder},
    {K::Command, "KeepBackups", QT_TRANSLATE_NOOP("Menu", "Keep &Backups"), "", &MainWindow::ToggleBackups, 0,
     &MenuHandles::keepBackups, true},
    {K::Separator, "N16"},
    {K::Submenu, "Language", QT_TRANSLATE_NOOP("Menu", "La&nguage (from the next start)")},
    {K::Languages, "", "", "", &MainWindow::ChooseLanguageFromMenu},
    {K::EndSubmenu},
};

const MenuEntry kHelp[] = {
    {K::Command, "VornItemsinfo1", QT_TRANSLATE_NOOP("Menu", "Vorn-Items info"), "",
     &MainWindow::ShowVornItemsInfo},
    {K::Separator, "N12"},
    {K::Command, "Helpinfo1", QT_TRANSLATE_NOOP("Menu", "&Help info"), "", &MainWindow::ShowHelpInfo},
    {K::Separator, "N8"},
    {K::Command, "heXinfo1", QT_TRANSLATE_NOOP("Menu", "Hex &Info"), "", &MainWindow::ShowHexInfo},
    {K::Separator, "N7"},
    {K::Command, "WhoIAm1", QT_TRANSLATE_NOOP("Menu", "&About me :-)"), "", &MainWindow::ShowAbout},
};

// One handler serves all these entries, so a wrong tag would select the wrong slot. Ctrl+S selects
// the shield here, while Save in kFile has Alt+S. A new shortcut must not repeat one in another
// table: Qt treats a shared shortcut as ambiguous and triggers neither action.
const MenuEntry kItems[] = {
    {K::Command, "Espada", QT_TRANSLATE_NOOP("Menu", "&Weapon"), "Ctrl+W", &MainWindow::SelectBodySlot,
     BodyTag(BodySlot::Weapon)},
    {K::Command, "Escudo", QT_TRANSLATE_NOOP("Menu", "&Shield"), "Ctrl+S", &MainWindow::SelectBodySlot,
     BodyTag(BodySlot::Shield)},
    {K::Command, "Casco", QT_TRANSLATE_NOOP("Menu", "&Helm"), "Ctrl+H", &MainWindow::SelectBodySlot,
     BodyTag(BodySlot::Helm)},
    {K::Command, "Armadura", QT_TRANSLATE_NOOP("Menu", "ar&Mor"), "Ctrl+M", &MainWindow::SelectBodySlot,
     BodyTag(BodySlot::Armor)},
    {K::Command, "Amuleto", QT_TRANSLATE_NOOP("Menu", "&Amulet"), "Ctrl+A", &MainWindow::SelectBodySlot,
     BodyTag(BodySlot::Amulet)},
    {K::Command, "AnilloIzquierdo", QT_TRANSLATE_NOOP("Menu", "&Left Ring"), "Ctrl+L",
     &MainWindow::SelectBodySlot, BodyTag(BodySlot::LeftRing)},
    {K::Command, "AnilloDerecho", QT_TRANSLATE_NOOP("Menu", "&Right Ring"), "Ctrl+R",
     &MainWindow::SelectBodySlot, BodyTag(BodySlot::RightRing)},
};

// Here the tag is the belt number itself, 1 to 8, with nothing to take off as there is for body
// slots.
const MenuEntry kBelt[] = {
    {K::Command, "Cinturon1", QT_TRANSLATE_NOOP("Menu", "Belt &1"), "Ctrl+B", &MainWindow::SelectBeltSlot, 1},
    {K::Command, "Cinturon2", QT_TRANSLATE_NOOP("Menu", "Belt &2"), "", &MainWindow::SelectBeltSlot, 2},
    {K::Command, "Cinturon3", QT_TRANSLATE_NOOP("Menu", "Belt &3"), "", &MainWindow::SelectBeltSlot, 3},
    {K::Command, "Cinturon4", QT_TRANSLATE_NOOP("Menu", "Belt &4"), "", &MainWindow::SelectBeltSlot, 4},
    {K::Command, "Cinturon5", QT_TRANSLATE_NOOP("Menu", "Belt &5"), "", &MainWindow::SelectBeltSlot, 5},
    {K::Command, "Cinturon6", QT_TRANSLATE_NOOP("Menu", "Belt &6"), "", &MainWindow::SelectBeltSlot, 6},
    {K::Command, "Cinturon7", QT_TRANSLATE_NOOP("Menu", "Belt &7"), "", &MainWindow::SelectBeltSlot, 7},
    {K::Command, "Cinturon8", QT_TRANSLATE_NOOP("Menu", "Belt &8"), "", &MainWindow::SelectBeltSlot, 8},
};

// The order here is the order on the bar, whatever the order of the tables above. Inventory starts
// with no entries and is handed out through its handle, to be filled by the window. The
// untranslated mnemonics F, E, I, N, B, P, V and H all differ, and none is L, S or X, which kFile
// already uses with Alt.
const std::array kMenuBar = {
    TopMenu{"Archivo", QT_TRANSLATE_NOOP("Menu", "&File"), kFile},
    TopMenu{"Edit1", QT_TRANSLATE_NOOP("Menu", "&Edit"), kEdit},
    TopMenu{"Cuerpo", QT_TRANSLATE_NOOP("Menu", "&Items"), kItems},
    TopMenu{"Inventory", QT_TRANSLATE_NOOP("Menu", "I&nventory"), {}, &MenuHandles::inventory},
    TopMenu{"Cinturon", QT_TRANSLATE_NOOP("Menu", "&Belt"), kBelt},
    TopMenu{"Permanents1", QT_TRANSLATE_NOOP("Menu", "&Permanents"), kPermanents},
    TopMenu{"PseudoItems1", QT_TRANSLATE_NOOP("Menu", "Vorn-Items"), kVornItems},
    TopMenu{"View", QT_TRANSLATE_NOOP("Menu", "&View"), kView},
    TopMenu{"About1", QT_TRANSLATE_NOOP("Menu", "&Help"), kHelp},
};

// The default also catches separators and submenu marks. The handler they get is harmless, because
// AddEntries connects handlers for Command entries only.
MenuHandler CatalogueHandler(CatalogueKind kind) {
    switch (kind) {
    case CatalogueKind::StandardDialog:
        return &MainWindow::MakeStandardCodedItem;
    case CatalogueKind::LevelUpDialog:
        return &MainWindow::MakeLevelUpAmulet;
    case CatalogueKind::SpellBoostDialog:
        return &MainWindow::MakeSpellBoostAmulet;
    default:
        return &MainWindow::MakeCatalogueItem;
    }
}

// The catalogue's rows as the same entries the tables hold.
std::vector<MenuEntry> CatalogueEntries() {
    std::vector<MenuEntry> out;
    for (const CatalogueEntry& c : VornItemsCatalogue()) {
        // Only bare pointers are kept, so the catalogue's text must be null-terminated and must
        // live until the menu is built. Each row starts as a command, and the three lines below
        // change the kind of the structural ones. Row order is kept, so the catalogue must balance
        // its Submenu and EndSubmenu rows.
        MenuEntry e{K::Command, c.name.data(), c.caption.data(), "", CatalogueHandler(c.kind), c.tag};
        if (c.kind == CatalogueKind::Separator) e.kind = K::Separator;
        if (c.kind == CatalogueKind::Submenu) e.kind = K::Submenu;
        if (c.kind == CatalogueKind::EndSubmenu) e.kind = K::EndSubmenu;
        out.push_back(e);
    }
    return out;
}

std::vector<MenuEntry> BeltFillerEntries(MenuHandler handler) {
    std::vector<MenuEntry> out;
    // The tag is the row's index plus 1, which FillBeltWithChosenRow undoes: the third filler has
    // index 2 and tag 3. Reordering kBeltFillers therefore changes menu and handler together.
    for (std::size_t i = 0; i < kBeltFillers.size(); ++i)
        out.push_back(
            {K::Command, kBeltFillers[i].menuName.data(), kBeltFillers[i].caption.data(), "", handler,
             static_cast<int>(i + 1)}
        );
    return out;
}

// The system's language, then each language in its own name; the settings' choice is checked.
void AddLanguageEntries(MainWindow& window, QMenu& menu, MenuHandler handler) {
    // An action group is exclusive by default, so checking one language unchecks the one before
    // it. The menu owns the group.
    auto* group = new QActionGroup(&menu);
    const QString chosen = ChosenLanguage();
    const auto add = [&](const QString& caption, const QString& code, int tag) {
        QAction* action = menu.addAction(caption);
        action->setObjectName(
            QStringLiteral("Language_") + (code.isEmpty() ? QStringLiteral("system") : code)
        );
        action->setData(tag);
        action->setCheckable(true);
        // If the chosen code matches no entry, none is checked. Checking from code emits toggled
        // but not triggered, so building the menu never runs the handler.
        action->setChecked(code == chosen);
        action->setMenuRole(QAction::NoRole);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &window, handler);
    };
    add(MenuCaption(QT_TRANSLATE_NOOP("Menu", "&System Language")), QString(), 0);
    menu.addSeparator();
    // Tag 1 is the first of Languages(), so a language's index is its tag less 1. Tag 0 is a real
    // choice here, the system's language, and must not be refused as it is for the belt fillers.
    int tag = 1;
    for (const Language& language : Languages())
        add(QString::fromUtf8(language.name), QString::fromLatin1(language.code), tag++);
}

// Walks the entries in order and adds each to the innermost open menu, the back of the stack. The
// placeholder kinds for fillers and catalogue call this function again with the same stack, so
// their entries continue in the menu where the placeholder stood. Shortcuts and handles are
// collected into the caller's objects along the way. The caller must pass a stack that already
// holds the top menu.
void AddEntries(
    MainWindow& window, std::vector<QMenu*>& open, std::span<const MenuEntry> entries,
    QSet<QKeyCombination>& shortcuts, MenuHandles& handles
) {
    for (const MenuEntry& e : entries) {
        // Looked up anew for each entry, because a Submenu or EndSubmenu before it changes which
        // menu is innermost.
        QMenu* into = open.back();
        switch (e.kind) {
        case EntryKind::Separator:
        case EntryKind::HiddenSeparator: {
            QAction* separator = into->addSeparator();
            separator->setObjectName(QString::fromLatin1(e.name));
            // A hidden separator is still created and named, so it can be found by its object name
            // and shown later.
            separator->setVisible(e.kind == EntryKind::Separator);
            break;
        }
        case EntryKind::Submenu: {
            QMenu* sub = into->addMenu(MenuCaption(e.caption));
            sub->setObjectName(QString::fromLatin1(e.name));
            open.push_back(sub);
            break;
        }
        case EntryKind::EndSubmenu:
            // Each pop must match an earlier Submenu. One too many would remove the top menu, and
            // back() on an empty stack is undefined.
            open.pop_back();
            break;
        case EntryKind::BeltFillers:
            // The temporary vector lives until this call returns, so the span over it stays valid
            // throughout the recursion.
            AddEntries(window, open, BeltFillerEntries(e.handler), shortcuts, handles);
            break;
        case EntryKind::Catalogue:
            AddEntries(window, open, CatalogueEntries(), shortcuts, handles);
            break;
        case EntryKind::Languages:
            AddLanguageEntries(window, *into, e.handler);
            break;
        case EntryKind::Command: {
            QAction* action = into->addAction(MenuCaption(e.caption));
            action->setObjectName(QString::fromLatin1(e.name));
            // The handlers take no arguments, so the tag travels in the action's data; this is how
            // entries sharing one handler are told apart.
            action->setData(e.tag);
            // Every entry stays where the menus put it: on macOS, Qt would otherwise move Exit and
            // the About entry into the application menu by their captions.
            action->setMenuRole(QAction::NoRole);
            action->setCheckable(e.checkable);
            // The handle is a pointer to a member of MenuHandles: for Undo this sets handles.undo.
            // Entries without one are reachable only by object name.
            if (e.handle) handles.*e.handle = action;
            // Tests the first character, so a command without a shortcut must give an empty
            // string, not a null pointer.
            if (*e.shortcut) {
                QString text = QString::fromLatin1(e.shortcut);
#ifdef Q_OS_MACOS
                // The physical Control key, as on the other systems: Qt's Ctrl is Command there, and
                // Command+H and Command+M hide and minimise every program.
                text.replace(QStringLiteral("Ctrl+"), QStringLiteral("Meta+"));
#endif
                // Portable text is read the same in every locale. The list is split at a semicolon
                // and a space, so Redo's text gives two sequences, Ctrl+Shift+Z and Ctrl+Y, and
                // both trigger the action.
                const QList<QKeySequence> keys =
                    QKeySequence::listFromString(text, QKeySequence::PortableText);
                action->setShortcuts(keys);
                // Only the first key combination of a sequence is recorded, which is enough while
                // each sequence in the tables has just one. It is taken after the macOS
                // replacement, so the set holds the keys really in use there.
                for (const QKeySequence& k : keys) shortcuts.insert(k[0]);
            }
            QObject::connect(action, &QAction::triggered, &window, e.handler);
            break;
        }
        }
    }
}

} // namespace

// The context must stay the same as in the QT_TRANSLATE_NOOP marks, or no translation is found and
// the caption comes back as written. Actions keep the text they were built with, so translators
// must be installed before the menu bar is built.
QString MenuCaption(const char* caption) {
    return QCoreApplication::translate("Menu", caption);
}

// Drops the mnemonic marks for use in running text, as in the history's step names: "&Fill Belt
// With..." becomes "Fill Belt With...". Every ampersand goes, so a doubled one meant to be shown
// would vanish too.
QString MenuCaptionInText(const char* caption) {
    return MenuCaption(caption).remove(QLatin1Char('&'));
}

// Builds the whole bar from kMenuBar and returns the menus and actions the window needs later. It
// also adds the shortcuts to the window's private menuShortcuts_, which is why it is a friend of
// MainWindow; the set is not cleared first.
MenuHandles BuildMenuBar(MainWindow& window, QMenuBar& bar) {
    MenuHandles handles;
    for (const TopMenu& top : kMenuBar) {
        QMenu* menu = bar.addMenu(MenuCaption(top.caption));
        menu->setObjectName(QString::fromLatin1(top.name));
        if (top.handle) handles.*top.handle = menu;
        // Each top menu starts a fresh stack, so a submenu left open in one table cannot take in
        // the next table's entries.
        std::vector<QMenu*> open{menu};
        AddEntries(window, open, top.entries, window.menuShortcuts_, handles);
    }
    return handles;
}

} // namespace qm
