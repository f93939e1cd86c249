// The menu bar as data: one table per top-level menu, entries in display order.
#pragma once

#include <span>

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
};

struct MenuEntry {
    EntryKind kind;
    const char* name = "";     // the entry's object name
    const char* caption = "";  // with its "&" accelerator mark
    const char* shortcut = ""; // portable text, e.g. "Alt+L"
    MenuHandler handler = nullptr;
    int tag = 0;
};

struct TopMenu {
    const char* name;
    const char* caption;
    std::span<const MenuEntry> entries;
};

// Builds the menu bar of the window from the tables; every action carries its object name and tag.
void BuildMenuBar(MainWindow& window, QMenuBar& bar);

} // namespace qm
