// The menu bar tables of the main window.
#include "app/menus.h"

#include "app/main_window.h"
#include "makers/belt_fillers.h"
#include "makers/catalogue.h"

#include <QMenu>
#include <QMenuBar>

#include <array>
#include <vector>

namespace qm {

namespace {

using K = EntryKind;

// Body slot entries carry their slot as the tag; 0 would mean no slot.
constexpr int BodyTag(BodySlot slot) {
    return static_cast<int>(slot) + 1;
}

const MenuEntry kFile[] = {
    {K::Command, "Cargar", "&Load", "Alt+L", &TForm1::CargarClick},
    {K::Command, "Guardar", "&Save", "Alt+S", &TForm1::GuardarClick},
    {K::Separator, "N4"},
    {K::Command, "LoadItem1", "Load Item", "", &TForm1::LoadItem1Click},
    {K::Command, "SaveItem1", "Save Item", "", &TForm1::SaveItem1Click},
    {K::Separator, "N2"},
    {K::Command, "SaveandeXit1", "Save and e&Xit", "Alt+X", &TForm1::SaveandeXit1Click},
    {K::Separator, "N1"},
    {K::Command, "Salir", "Exit", "Alt+F4", &TForm1::SalirClick},
};

const MenuEntry kEdit[] = {
    {K::Command, "CopyItem", "&Copy This Item", "Ctrl+C", &TForm1::CopyItemClick},
    {K::Command, "PasteItem", "&Paste Over This Item", "Ctrl+V", &TForm1::PasteItemClick},
    {K::Separator, "N6"},
    {K::Submenu, "Special3", "&Special"},
    {K::Command, "ReplicateBelt1", "Replicate This Item On Belt", "", &TForm1::ReplicateBelt1Click},
    {K::Command, "ReplicateInventory1", "Replicate This Item On Inventory", "",
     &TForm1::ReplicateInventory1Click},
    {K::HiddenSeparator, "N3"},
    {K::Command, "ReplicateIncOnBelt", "Replicate+Inc This Item On Belt (Only for me :-)", "",
     &TForm1::ReplicateIncOnBeltClick},
    {K::Command, "ReplicateIncOnInventory", "Replicate+Inc This Item On Inventory (only for me :-)", "",
     &TForm1::ReplicateIncOnInventoryClick},
    {K::EndSubmenu},
    {K::Command, "MakeQuillmarrowItem1", "&Make Quillmarrow Item", "", &TForm1::MakeQuillmarrowItem1Click},
};

const MenuEntry kPermanents[] = {
    {K::Command, "MakeComboItem", "Make &Combo Item", "", &TForm1::MakeComboItemClick},
    {K::Command, "MakeEar", "Make &Ear", "Ctrl+E", &TForm1::MakeEarClick},
    {K::Command, "MakeGold", "Make &Gold", "", &TForm1::MakeGoldClick},
    {K::Separator, "N9"},
    {K::Command, "MaximizeItem1", "&Maximize Item", "Ctrl+X", &TForm1::MaximizeItem1Click},
    {K::Separator, "N5"},
    {K::Submenu, "FillBeltwith1", "&Fill Belt With..."},
    {K::BeltFillers, "", "", "", &TForm1::BeltFillerClick},
    {K::EndSubmenu},
};

const MenuEntry kVornItems[] = {
    {K::Catalogue},
};

const MenuEntry kHelp[] = {
    {K::Command, "VornItemsinfo1", "Vorn-Items info", "", &TForm1::VornItemsinfo1Click},
    {K::Separator, "N12"},
    {K::Command, "Helpinfo1", "&Help info", "", &TForm1::Helpinfo1Click},
    {K::Separator, "N8"},
    {K::Command, "heXinfo1", "Hex &Info", "", &TForm1::heXinfo1Click},
    {K::Separator, "N7"},
    {K::Command, "WhoIAm1", "&About me :-)", "", &TForm1::About1Click},
};

const MenuEntry kItems[] = {
    {K::Command, "Espada", "&Weapon", "Ctrl+W", &TForm1::BodySlotClick, BodyTag(BodySlot::Weapon)},
    {K::Command, "Escudo", "&Shield", "Ctrl+S", &TForm1::BodySlotClick, BodyTag(BodySlot::Shield)},
    {K::Command, "Casco", "&Helm", "Ctrl+H", &TForm1::BodySlotClick, BodyTag(BodySlot::Helm)},
    {K::Command, "Armadura", "ar&Mor", "Ctrl+M", &TForm1::BodySlotClick, BodyTag(BodySlot::Armor)},
    {K::Command, "Amuleto", "&Amulet", "Ctrl+A", &TForm1::BodySlotClick, BodyTag(BodySlot::Amulet)},
    {K::Command, "AnilloIzquierdo", "&Left Ring", "Ctrl+L", &TForm1::BodySlotClick,
     BodyTag(BodySlot::LeftRing)},
    {K::Command, "AnilloDerecho", "&Right Ring", "Ctrl+R", &TForm1::BodySlotClick,
     BodyTag(BodySlot::RightRing)},
};

const MenuEntry kBelt[] = {
    {K::Command, "Cinturon1", "Belt &1", "Ctrl+B", &TForm1::CinturonClick, 1},
    {K::Command, "Cinturon2", "Belt &2", "", &TForm1::CinturonClick, 2},
    {K::Command, "Cinturon3", "Belt &3", "", &TForm1::CinturonClick, 3},
    {K::Command, "Cinturon4", "Belt &4", "", &TForm1::CinturonClick, 4},
    {K::Command, "Cinturon5", "Belt &5", "", &TForm1::CinturonClick, 5},
    {K::Command, "Cinturon6", "Belt &6", "", &TForm1::CinturonClick, 6},
    {K::Command, "Cinturon7", "Belt &7", "", &TForm1::CinturonClick, 7},
    {K::Command, "Cinturon8", "Belt &8", "", &TForm1::CinturonClick, 8},
};

const std::array kMenuBar = {
    TopMenu{"Archivo", "&File", kFile},
    TopMenu{"Edit1", "&Edit", kEdit},
    TopMenu{"Cuerpo", "&Items", kItems},
    TopMenu{"Inventory", "I&nventory", {}},
    TopMenu{"Cinturon", "&Belt", kBelt},
    TopMenu{"Permanents1", "&Permanents", kPermanents},
    TopMenu{"PseudoItems1", "Vorn-Items", kVornItems},
    TopMenu{"About1", "&Help", kHelp},
};

MenuHandler CatalogueHandler(CatalogueKind kind) {
    switch (kind) {
    case CatalogueKind::StandardDialog:
        return &TForm1::StandardRingorAmulet1Click;
    case CatalogueKind::LevelUpDialog:
        return &TForm1::AmuletofLevelUp1Click;
    case CatalogueKind::SpellBoostDialog:
        return &TForm1::AdriasAmuletofLearningSpells1Click;
    default:
        return &TForm1::CatalogueEntryClick;
    }
}

// The catalogue's rows as the same entries the tables hold.
std::vector<MenuEntry> CatalogueEntries() {
    std::vector<MenuEntry> out;
    for (const CatalogueEntry& c : VornItemsCatalogue()) {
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
    for (std::size_t i = 0; i < kBeltFillers.size(); ++i)
        out.push_back(
            {K::Command, kBeltFillers[i].menuName.data(), kBeltFillers[i].caption.data(), "", handler,
             static_cast<int>(i + 1)}
        );
    return out;
}

void AddEntries(
    TForm1& window, std::vector<QMenu*>& open, std::span<const MenuEntry> entries,
    QSet<QKeyCombination>& shortcuts
) {
    for (const MenuEntry& e : entries) {
        QMenu* into = open.back();
        switch (e.kind) {
        case EntryKind::Separator:
        case EntryKind::HiddenSeparator: {
            QAction* separator = into->addSeparator();
            separator->setObjectName(QString::fromLatin1(e.name));
            separator->setVisible(e.kind == EntryKind::Separator);
            break;
        }
        case EntryKind::Submenu: {
            QMenu* sub = into->addMenu(QString::fromUtf8(e.caption));
            sub->setObjectName(QString::fromLatin1(e.name));
            open.push_back(sub);
            break;
        }
        case EntryKind::EndSubmenu:
            open.pop_back();
            break;
        case EntryKind::BeltFillers:
            AddEntries(window, open, BeltFillerEntries(e.handler), shortcuts);
            break;
        case EntryKind::Catalogue:
            AddEntries(window, open, CatalogueEntries(), shortcuts);
            break;
        case EntryKind::Command: {
            QAction* action = into->addAction(QString::fromUtf8(e.caption));
            action->setObjectName(QString::fromLatin1(e.name));
            action->setData(e.tag);
            if (*e.shortcut) {
                const QKeySequence keys(QString::fromLatin1(e.shortcut), QKeySequence::PortableText);
                action->setShortcut(keys);
                shortcuts.insert(keys[0]);
            }
            QObject::connect(action, &QAction::triggered, &window, e.handler);
            break;
        }
        }
    }
}

} // namespace

void BuildMenuBar(TForm1& window, QMenuBar& bar) {
    for (const TopMenu& top : kMenuBar) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(top.caption));
        menu->setObjectName(QString::fromLatin1(top.name));
        if (QString::fromLatin1(top.name) == QLatin1String("Inventory")) window.inventoryMenu_ = menu;
        std::vector<QMenu*> open{menu};
        AddEntries(window, open, top.entries, window.menuShortcuts_);
    }
}

} // namespace qm
