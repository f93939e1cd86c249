// The menu bar as data: one table per top-level menu, entries in display order.
#pragma once

#include <span>

class QAction;
class QString;
class QMenu;
class QMenuBar;

namespace qm {

class MainWindow;
using MenuHandler = void (MainWindow::*)();

enum class EntryKind {
    Command,
    Separator,
    HiddenSeparator,
    Submenu,
    EndSubmenu,
    BeltFillers, // one entry per belt filler row, all with the entry's handler, tagged 1..8
    Catalogue,   // the Vorn-Items catalogue with its submenus
    Languages,   // the system's language and each of ours, tagged 0 and 1.. in Languages()' order
};

// The entries the window changes after the menus are built: captions that name a step, checks.
struct MenuHandles {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* pasteItem = nullptr; // enabled once something was copied
    QAction* characterView = nullptr;
    QAction* itemLibrary = nullptr;
    QAction* keepBackups = nullptr;
    QMenu* inventory = nullptr; // filled with the named records as they change
};

struct MenuEntry {
    EntryKind kind;
    const char* name = "";     // the entry's object name
    const char* caption = "";  // in English, with its "&" accelerator mark; shown translated
    const char* shortcut = ""; // portable text, e.g. "Alt+L"
    MenuHandler handler = nullptr;
    int tag = 0;
    QAction* MenuHandles::*handle = nullptr; // where the built entry is handed back, if anywhere
    bool checkable = false;
};

struct TopMenu {
    const char* name;
    const char* caption;
    std::span<const MenuEntry> entries;
    QMenu* MenuHandles::*handle = nullptr;
};

// Builds the menu bar of the window from the tables; every action carries its object name and tag.
MenuHandles BuildMenuBar(MainWindow& window, QMenuBar& bar);

// A caption of the tables in the user's language; as a step's name quotes it, without its "&".
QString MenuCaption(const char* caption);
QString MenuCaptionInText(const char* caption);

} // namespace qm
