// MainWindow: the main window. It shows a character document (the image, its file, its history)
// in the item panel and the view, holds the selection and the item clipboard, and forwards the
// menus' commands: each is a change the core computes, applied to the document as one step.
//
// Where to look: file_commands.cpp (load, save, the disk), item_commands.cpp (item files, the
// clipboard), maker_commands.cpp and coded_item_commands.cpp (the makers), slot_commands.cpp (the
// selection), view_commands.cpp and library_commands.cpp (the docks), menus.cpp (the menu bar).
#pragma once

#include "app/menus.h"
#include "document/character_document.h"
#include "makers/coded_ears.h"
#include "makers/record_edit.h"
#include "model/character_image.h"
#include "model/image_change.h"
#include "model/slot_names.h"
#include "platform/file_io.h"

#include <QMainWindow>
#include <QSet>

#include <array>
#include <memory>
#include <random>

class QLabel;
class QDockWidget;
class QMenu;
class QUrl;
class QScrollArea;

namespace qm {

struct DraggedItem;
struct FileMoveOutcome;
class CharacterView;
class ColumnMenu;
class DiskWatch;
class DockWidthHold;
class FindingsPresenter;
class ItemLibraryPanel;
class ItemPanel;
class ItemPictures;
class PictureBox;
class Prompts;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the program's arguments after its own name; the last one names the character file.
    // prompts: the prompts layer to use, or null for the real message boxes and dialogs.
    // pictureFolders: where to look for the picture library and the game's archive; empty for
    // their usual places. "--game-data DIR" among the arguments looks in DIR first, this time only.
    explicit MainWindow(
        const QStringList& arguments, Prompts* prompts = nullptr, const QStringList& pictureFolders = {}
    );
    ~MainWindow() override;

    // ---- The primitives every command goes through ----
    void SelectItemSlot(std::size_t record, bool reload, SlotKind kind, int count, int number);
    // The one way every command, menu and view selects a slot: the panel is written back first.
    void SelectSlot(SlotKind kind, int number);
    void CommitCurrentItem();
    void ReloadCurrentItem();
    bool LoadCharacterFile(const QString& fileName, bool rebuildMenu);
    bool SaveCharacterFile();
    // The caption names the file (a save of the game shown read-only says so); the panel takes
    // edits only where the document does.
    void ShowFileNameInCaption();
    // Differs from what was last loaded or saved (the panel's unstored edit included).
    bool IsModified() const;
    // The file changed on disk, or was removed: reloads it when nothing is unsaved, else asks.
    // Watched without polling; also run before every save.
    void CheckFileOnDisk();

    // ---- Menu commands, in menu order ----
    // File.
    void ChooseAndLoadCharacterFile();
    bool OpenCharacterFile(const QString& fileName); // once chosen, by a dialog or a drop
    void LoadItemFile();
    bool LoadItemFileNamed(const QString& fileName);
    void SaveItemFile();
    void SaveAs();
    void SaveAndExit();
    void ExitAskingFirst();
    void RestoreBackup(); // the backup the first save of a run kept
    // Edit: the history (pending panel edits are stored as their own step first), the item
    // clipboard, replication, the coded-ear builder.
    void UndoLastStep();
    void RedoStep();
    void CopyItem();
    void PasteItem();
    void ReplicateOnBelt();
    void ReplicateOnInventory();
    void ReplicateIncrementingOnBelt();
    void ReplicateIncrementingOnInventory();
    void MakeCodedEarFromPanel();
    // Items, Belt and Inventory; stepping with Page Up and Page Down.
    void SelectBodySlot(); // the seven body slots, told apart by the entry's tag
    void SelectBeltSlot(); // Belt 1..8, told apart by the entry's tag
    void SelectInventorySlot();
    void StepItemSlot(int delta);
    void RebuildInventoryMenu();
    // Permanents.
    void MakeComboItem();
    void MakeEar();
    void MakeGold();
    void MakeItemFromTables();
    void MaximizeItem();          // the menu entry
    void MaximizeFromPanel();     // the panel's "Maximize Weapon" button
    void FillBeltWithChosenRow(); // the eight fillers, told apart by the entry's tag
    // Vorn-Items.
    void MakeCatalogueItem(); // every entry with fixed codes, found by its object name
    void MakeStandardCodedItem();
    void MakeLevelUpAmulet();
    void MakeSpellBoostAmulet();
    // View.
    void ShowCharacterView();
    void ToggleCharacterView(); // F2: shows the view, or hides it when it is shown
    void ChooseGameDataFolder();
    // F3: the item library, a dock beside the view; its folder, chosen once, else the character's.
    void ToggleItemLibrary();
    void ChooseLibraryFolder();
    void ToggleBackups(); // whether the first save over a file keeps it as NAME.bak
    bool KeepsBackups() const;
    void ChooseLanguageFromMenu(); // kept in the settings, spoken from the next start
    // Help.
    void ShowVornItemsInfo();
    void ShowHelpInfo();
    void ShowHexInfo();
    void ShowAbout();

    // ---- State, for the commands of other units and for tests ----
    const CharacterDocument& Document() const { return document_; }
    const CharacterImage& Image() const { return document_.Image(); }
    QString CharacterFileName() const;
    const std::optional<ItemBytes>& Clipboard() const { return clipboard_; }
    std::size_t CurrentItem() const { return currentItem_; }
    int SlotNumber() const { return slotNumber_; }
    ItemPanel& Panel() { return *panel_; }
    PictureBox& Picture() { return *pictureBox_; }
    ItemPictures& PictureSources() { return *pictures_; }
    Prompts& Ask() { return *prompts_; }
    QMenu* InventoryMenu() const { return menus_.inventory; }
    // The Inventory menu's entries, in menu order, whether they sit in one column or two.
    const QList<QAction*>& InventoryEntries() const;
    CharacterView* CharacterViewWindow() const { return characterView_; }
    QDockWidget* CharacterViewDock() const { return viewDock_; }
    ItemLibraryPanel* LibraryPanel() const { return library_; }
    QDockWidget* ItemLibraryDock() const { return libraryDock_; }
    // Draws from the window's generator, which is seeded from the clock at start.
    RandomDraw Draw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // ---- Building the window ----
    void CreateContents();
    void CreateCharacterView();
    void CreateItemLibrary();
    void OpenStartingFile(QStringList arguments);
    int AbilitiesHeight() const;
    void SaveWindowState();
    void CloseWindow();

    // ---- Changes: each a value the core computed, applied to the document ----
    // One step of the history; the panel shows the current record anew.
    void ApplyStep(const QString& name, ImageChange change);
    // A maker's edit of the current record, named by stepName with the slot's title for its %1
    // ("Make Gold on %1"): a step at once (after the user's own edits as theirs), or in the panel
    // until its next store (the upgrade).
    void ApplyMaker(
        const QString& stepName, const RecordEdit& edit, RecordMake::When when = RecordMake::When::Now
    );
    // A record a maker made whole, as a step at once.
    void ApplyMaker(const QString& stepName, const ItemBytes& made);
    void MaximizeAs(const QString& stepName);
    // Makes the current item a coded ear, with its inputs when asked; refuses, changing nothing,
    // when the inputs have no code letters. In the panel only, or as a step of its own at once.
    void BuildCodedEar(
        const CodedEarInputs& inputs, bool setInputs, const QString& stepName, bool panelOnly = false
    );
    void ReplicateCurrentItem(std::size_t firstDestination, int count, int increment);
    // After undo or redo: shows the slot the change touched, as a selection would, without
    // storing the panel (it was stored before the history moved).
    void ShowChangedSlot(const ImageChange& change);
    // The current record as the panel would store it now (over the stored one).
    ItemBytes PanelRecord() const;
    // "Helm", "Inventory 7", "Belt 3": a record's slot as the history names it.
    QString SlotTitle(std::size_t record) const;
    // The tag of the menu entry whose click is being handled, or 0.
    int SenderTag() const;

    // ---- Files ----
    bool SaveThroughDialog();
    bool AskToDiscard(); // the Exit question; true for Yes
    // Before the character is replaced by another file: asks to save unsaved changes first.
    // True when the replacing may go on (saved, discarded, or nothing to lose).
    bool SaveOrDiscardChanges();
    void SetUnmodified();
    // "File Changed on Disk": whether the caller may go on writing its own version.
    enum class DiskAnswer { Reloaded, Overwrite, Cancel };
    DiskAnswer AskAboutChangedFile();
    void ReloadFromDisk();
    // Says a save's outcome, true when it saved: the caption and mark, or why nothing was written.
    bool ShowSaveOutcome(const SaveOutcome& outcome, const std::filesystem::path& file);
    void ShowSaveProblem(const SaveOutcome& outcome, const std::filesystem::path& file);
    void ShowIoError(const IoError& error);
    // A drop of outside files: one .CHA loads as a character file, any other file as an item file.
    void OpenDroppedFiles(const QList<QUrl>& urls);
    static QString CharacterFilter(); // the file dialogs' filter for character files
    bool IsOpenCharacter(const QString& file) const;

    // ---- The library's drops and opening ----
    // An item of the library dropped on a slot of the open character (the view's, or the panel's
    // current slot): copied there as one step. A body or belt slot takes it in place of what it
    // holds, if it can hold such an item; a live inventory record is replaced as Paste Over
    // replaces it; the inventory's free room (no slot) takes it at its first free place.
    void CopyLibraryItemInto(const DraggedItem& item, const std::optional<SlotRef>& slot);
    // A slot of the open character dropped on a character of the library: into its first free
    // inventory place, written under its lock with its backup; the open character's own file
    // takes it as a step instead, never behind the window's back.
    void PutIntoLibraryCharacter(const QString& file, const DraggedItem& item);
    // An item of the open character put into the game's stash (a copy), as the game puts one.
    void PutIntoLibraryStash(const QString& file, const DraggedItem& item, bool multiplayer);
    // ...or on the library's folder: written there as an item file named after the item.
    void PutIntoLibraryFolder(const DraggedItem& item);
    // Whether this write of a library file keeps its backup (the first of the run), and that it did.
    bool BackupDue(const QString& file) const;
    void NoteBackup(const QString& file);
    // A move into a file of the library that wrote nothing: why, as a save says it.
    void ReportMoveNotWritten(const FileMoveOutcome& put, const QString& file);
    // Double-click in the library: the character at that slot, asking first about unsaved changes.
    void OpenLibraryItem(const QString& file, int slotKind, int slotNumber);
    // Double-click on an item of a save of the game: the save shown read-only (a hero as its
    // character, a stash's item alone in an empty one), asking first about unsaved changes.
    void OpenSaveItem(const DraggedItem& item);
    // An item of the library's stash taken out of its file, as the game takes one out (the stash
    // written with its backup); what went wrong is said here.
    FileMoveOutcome TakeOutOfStash(const DraggedItem& item);
    // A save of the game shown read-only takes no change: says so, true then.
    bool RefusedWhileReadOnly();

    // ---- What the window shows ----
    // The caption's modified mark, once the controls settle.
    void ScheduleModifiedMark();
    void ShowModifiedMark();
    // The Undo and Redo entries name the steps they take back and do again, the panel's unstored
    // edit included.
    void ShowHistoryEntries();
    // The one way the view learns of a change: the image, the current record as the panel holds
    // it, the picture source.
    void RefreshCharacterView();
    // The status bar's word on pictures: where to get them while there are none.
    void ShowPicturesNotice();
    // The picture source changed (a folder chosen, the archive read): everything that draws
    // pictures or tells of their absence draws again.
    void PicturesChanged();
    // On a screen too narrow for the whole panel and the dock's least width side by side, the
    // panel gives up the difference and scrolls, rather than the dock floating over it.
    void YieldPanelRoomTo(const QDockWidget& dock);

    // The document and what the window holds beside it.
    std::unique_ptr<Prompts> ownedPrompts_;
    Prompts* prompts_ = nullptr;
    // Until a load succeeded or the user chose a file in the Save dialog, no command may write the
    // blank image over the file that failed to load at start-up (SaveTargetChosen).
    CharacterDocument document_;
    std::size_t currentItem_ = BodySlotOffset(BodySlot::Helm);
    SlotKind slotKind_ = SlotKind::Body;
    int slotNumber_ = 1;
    int slotCount_ = 1;
    // The editor's own item clipboard, never the system's: empty until something is copied. An
    // item copied from the library is pasted as it is dropped, into a slot that holds such items.
    std::optional<ItemBytes> clipboard_;
    bool clipboardFromLibrary_ = false;
    std::mt19937 random_;
    QString droppedFileName_;      // the dropped file being opened, named in its errors
    QString lastItemFileName_;     // where Load Item starts
    QString saveItemDialogName_;   // what Save Item offers when the item has no name
    QSet<QString> libraryBackups_; // library files this run wrote into, each backed up once
    bool closeAllowed_ = false;
    bool checkingDisk_ = false;

    // The window's parts. The picture sources outlive every part that draws from them.
    std::unique_ptr<ItemPictures> pictures_;
    ItemPanel* panel_ = nullptr;
    QScrollArea* scrollBox_ = nullptr;
    PictureBox* pictureBox_ = nullptr;
    FindingsPresenter* findings_ = nullptr; // the check's findings under the picture
    CharacterView* characterView_ = nullptr;
    QDockWidget* viewDock_ = nullptr;
    ItemLibraryPanel* library_ = nullptr;
    QDockWidget* libraryDock_ = nullptr;
    DockWidthHold* dockWidths_ = nullptr; // while the window grows for the library
    DiskWatch* diskWatch_ = nullptr;
    QLabel* picturesNotice_ = nullptr;
    MenuHandles menus_;
    std::unique_ptr<ColumnMenu> inventoryColumns_;
    // One entry per inventory record, made once; the menu shows those of the named records.
    std::array<QAction*, kInventorySlots> inventoryActions_{};
    QSet<QKeyCombination> menuShortcuts_;
    bool inventoryMenuStale_ = true;
    bool viewRefreshPending_ = false;
    bool modifiedMarkPending_ = false;
    bool placedOnScreen_ = false; // brought inside the screen with its frame, at its first show

    friend MenuHandles BuildMenuBar(MainWindow& window, QMenuBar& bar);
};

// A message about a file: its name, then on the next line what is to be said of it.
QString AboutFile(const QString& file, const QString& text);

// "c:\Temp_DAD.cha", or on systems without drive letters the same file in the Wine prefix.
QString DefaultCharacterFileName();

} // namespace qm
