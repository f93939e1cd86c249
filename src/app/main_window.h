// MainWindow: the main window. It shows a character document (the image, its file, its history)
// in the item panel and the view, holds the selection and the item clipboard, and forwards the
// menus' commands: each is a change the core computes, applied to the document as one step.
#pragma once

#include "app/menus.h"
#include "document/character_document.h"
#include "items/item_check.h"
#include "makers/coded_ears.h"
#include "makers/record_edit.h"
#include "model/character_image.h"
#include "model/image_change.h"
#include "platform/file_io.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>

#include <array>
#include <memory>
#include <random>

class QLabel;
class QDockWidget;
class QMenu;
class QMimeData;
class QUrl;
class QScrollArea;

namespace qm {

struct FileMoveOutcome;
class CharacterView;
class DiskWatch;
class ColumnMenu;
class FindingsLine;
class ItemPanel;
class ItemLibraryPanel;
struct DraggedItem;
class PictureBox;
class ItemPictures;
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

    // The primitives every command goes through.
    void SelectItemSlot(std::size_t record, bool reload, SlotKind kind, int count, int number);
    void CommitCurrentItem();
    void ReloadCurrentItem();
    bool LoadCharacterFile(const QString& fileName, bool rebuildMenu);
    // File, Load and Load Item once the name is chosen (by a dialog or a drop).
    bool OpenCharacterFile(const QString& fileName);
    bool LoadItemFileNamed(const QString& fileName);
    bool SaveCharacterFile();
    void ShowFileNameInCaption();
    // Whether the character differs from what was last loaded or saved (the panel's unstored edit
    // included).
    bool IsModified() const;

    // Edit menu: the history. Pending panel edits are stored as their own step first.
    void UndoLastStep();
    void RedoStep();

    // File menu.
    void ChooseAndLoadCharacterFile();
    void SaveAs();
    void SaveAndExit();
    void ExitAskingFirst();
    // Item files, the item clipboard and replication.
    void LoadItemFile();
    void SaveItemFile();
    void CopyItem();
    void PasteItem();
    void ReplicateOnBelt();
    void ReplicateOnInventory();
    void ReplicateIncrementingOnBelt();
    void ReplicateIncrementingOnInventory();
    // Permanents menu.
    void MakeComboItem();
    void MakeEar();
    void MakeGold();
    void MakeItemFromTables();
    void MaximizeItem();          // the menu entry
    void MaximizeFromPanel();     // the panel's "Maximize Weapon" button
    void FillBeltWithChosenRow(); // the eight fillers, told apart by the entry's tag
    // Coded ears: the builder (Edit menu) and the Vorn-Items menu.
    void MakeCodedEarFromPanel();
    void MakeCatalogueItem(); // every entry with fixed codes, found by its object name
    void MakeStandardCodedItem();
    void MakeLevelUpAmulet();
    void MakeSpellBoostAmulet();
    // File menu, beyond the original entries: the backup the first save of a run kept.
    void RestoreBackup();
    // View menu.
    void ShowCharacterView();
    void ToggleCharacterView(); // F2: shows the view, or hides it when it is shown
    void ChooseGameDataFolder();
    // F3: the item library, a dock beside the view; its folder, chosen once, else the character's.
    void ToggleItemLibrary();
    void ChooseLibraryFolder();
    ItemLibraryPanel* LibraryPanel() const { return library_; }
    QDockWidget* ItemLibraryDock() const { return libraryDock_; }
    // An item of the library dropped on a slot of the open character (the view's, or the panel's
    // current slot): copied there as one step. A body or belt slot takes it in place of what it
    // holds, if it can hold such an item; a live inventory record is replaced as Paste Over
    // replaces it; the inventory's free room (no slot) takes it at its first free place.
    void CopyLibraryItemInto(const DraggedItem& item, const std::optional<SlotRef>& slot);
    // A slot of the open character dropped on a character of the library: into its first free
    // inventory place, written under its lock with its backup; the open character's own file
    // takes it as a step instead, never behind the window's back.
    void PutIntoLibraryCharacter(const QString& file, const DraggedItem& item);
    // A move into a file of the library that wrote nothing: why, as a save says it.
    void ReportMoveNotWritten(const FileMoveOutcome& put, const QString& file);
    // An item of the open character put into the game's stash (a copy), as the game puts one.
    void PutIntoLibraryStash(const QString& file, const DraggedItem& item, bool multiplayer);
    // ...or on the library's folder: written there as an item file named after the item.
    void PutIntoLibraryFolder(const DraggedItem& item);
    // Double-click in the library: the character at that slot, asking first about unsaved changes.
    void OpenLibraryItem(const QString& file, int slotKind, int slotNumber);
    void ToggleBackups();          // whether the first save over a file keeps it as NAME.bak
    void ChooseLanguageFromMenu(); // kept in the settings, spoken from the next start

    bool KeepsBackups() const;
    // The character file changed on disk, or was removed: reloads it when nothing is unsaved,
    // else asks. Watched without polling; also run before every save.
    void CheckFileOnDisk();
    // The one way every command, menu and view selects a slot: the panel is written back first.
    void SelectSlot(SlotKind kind, int number);
    CharacterView* CharacterViewWindow() const { return characterView_; }
    QDockWidget* CharacterViewDock() const { return viewDock_; }
    // Help menu.
    void ShowVornItemsInfo();
    void ShowHelpInfo();
    void ShowHexInfo();
    void ShowAbout();
    // Items, Belt and Inventory menus; stepping.
    void SelectBodySlot(); // the seven body slots, told apart by the entry's tag
    void SelectBeltSlot(); // Belt 1..8, told apart by the entry's tag
    void SelectInventorySlot();
    void StepItemSlot(int delta);
    void RebuildInventoryMenu();

    // State, for the commands of other units and for tests.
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
    // Draws from the window's generator, which is seeded from the clock at start.
    RandomDraw Draw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OpenStartingFile(QStringList arguments);
    void CreateContents();
    void ShowIoError(const IoError& error);
    // The tag of the menu entry whose click is being handled, or 0.
    int SenderTag() const;
    bool SaveThroughDialog();
    bool AskToDiscard(); // the Exit question; true for Yes
    // Before the character is replaced by another file: asks to save unsaved changes first.
    // True when the replacing may go on (saved, discarded, or nothing to lose).
    bool SaveOrDiscardChanges();
    // One step of the history: a change a command computed, applied to the document; the panel
    // shows the current record anew.
    void ApplyStep(const QString& name, ImageChange change);
    // After undo or redo: shows the slot the change touched, as a selection would, without
    // storing the panel (it was stored before the history moved).
    void ShowChangedSlot(const ImageChange& change);
    // A maker's edit of the current record, named by stepName with the slot's title for its %1
    // ("Make Gold on %1"): a step at once (after the user's own edits as theirs), or in the panel
    // until its next store (the upgrade).
    void ApplyMaker(
        const QString& stepName, const RecordEdit& edit, RecordMake::When when = RecordMake::When::Now
    );
    // A record a maker made whole, as a step at once.
    void ApplyMaker(const QString& stepName, const ItemBytes& made);
    void MaximizeAs(const QString& stepName);
    // "Helm", "Inventory 7", "Belt 3": a record's slot as the history names it.
    QString SlotTitle(std::size_t record) const;
    void SetUnmodified();
    // "File Changed on Disk": true when the caller may go on writing its own version.
    enum class DiskAnswer { Reloaded, Overwrite, Cancel };
    DiskAnswer AskAboutChangedFile();
    void ReloadFromDisk();
    // Says a save's outcome, true when it saved: the caption and mark, or why nothing was written.
    bool ShowSaveOutcome(const SaveOutcome& outcome, const std::filesystem::path& file);
    void ShowSaveProblem(const SaveOutcome& outcome, const std::filesystem::path& file);
    // The caption's modified mark, once the controls settle.
    void ScheduleModifiedMark();
    void ShowModifiedMark();
    // The Undo and Redo entries name the steps they take back and do again, the panel's unstored
    // edit included.
    void ShowHistoryEntries();
    // The current record as the panel would store it now (over the stored one).
    ItemBytes PanelRecord() const;
    ItemBytes PanelRecord(std::span<const std::uint8_t, kItemSize> stored) const;
    mutable ItemBytes panelRecordBase_{}; // the stored record PanelRecord last started from
    mutable ItemBytes panelRecord_{};
    mutable std::uint64_t panelRecordGeneration_ = ~std::uint64_t{0};
    void ReplicateCurrentItem(std::size_t firstDestination, int count, int increment);
    // Makes the current item a coded ear, with its inputs when asked; refuses, changing nothing,
    // when the inputs have no code letters. In the panel only, or as a step of its own at once.
    void BuildCodedEar(
        const CodedEarInputs& inputs, bool setInputs, const QString& stepName, bool panelOnly = false
    );
    void CloseWindow();
    // The one way the view learns of a change: the image, the current record as the panel holds
    // it, the picture source.
    void RefreshCharacterView();
    void RefreshCheckFindings();
    // Focuses the panel control of the finding the findings line lists at index.
    void GoToFinding(int index);
    void CreateCharacterView();
    // The status bar's word on pictures: where to get them while there are none.
    void ShowPicturesNotice();
    // The picture source changed (a folder chosen, the archive read): everything that draws
    // pictures or tells of their absence draws again.
    void PicturesChanged();
    int AbilitiesHeight() const;
    // The first time the view is shown: beside the panel, the window grown to show all of it where
    // the screen has room; floating at the screen's free side where it has not.
    void PlaceViewFirstTime(const QRect& room);
    // A layout remembered from another screen, brought inside this one's free area.
    void KeepViewInside(const QRect& room);
    // Shrinks (down to its least size) and moves a top-level window, frame included, inside room.
    static void KeepInside(QWidget& window, const QRect& room);
    static QString CharacterFilter(); // the file dialogs' filter for character files

    void SaveWindowState();
    // A drop of outside files: one .CHA loads as a character file, any other file as an item file.
    void OpenDroppedFiles(const QList<QUrl>& urls);

    std::unique_ptr<Prompts> ownedPrompts_;
    Prompts* prompts_ = nullptr;
    // Until a load succeeded or the user chose a file in the Save dialog, no command may write the
    // blank image over the file that failed to load at start-up (SaveTargetChosen).
    CharacterDocument document_;
    std::size_t currentItem_ = BodySlotOffset(BodySlot::Helm);
    SlotKind slotKind_ = SlotKind::Body;
    int slotNumber_ = 1;
    int slotCount_ = 1;
    bool inventoryMenuStale_ = true;
    bool closeAllowed_ = false;
    QString droppedFileName_;    // the dropped file being opened, named in its errors
    QString lastItemFileName_;   // where Load Item starts
    QString saveItemDialogName_; // what Save Item offers when the item has no name
    // The editor's own item clipboard, never the system's: empty until something is copied. An
    // item copied from the library is pasted as it is dropped, into a slot that holds such items.
    std::optional<ItemBytes> clipboard_;
    bool clipboardFromLibrary_ = false;
    std::mt19937 random_;
    std::unique_ptr<ItemPictures> pictures_;
    ItemPanel* panel_ = nullptr;
    PictureBox* pictureBox_ = nullptr;
    FindingsLine* checkFindings_ = nullptr; // the check's findings under the picture
    std::vector<Finding> findingsListed_;   // as the findings line lists them
    CheckMemo checkMemo_;
    // What the findings line shows: the record, where it stands, and what its place says.
    struct CheckedPlace {
        ItemBytes record;
        std::size_t offset;
        std::vector<Finding> placement;
        friend bool operator==(const CheckedPlace&, const CheckedPlace&) = default;
    };
    std::optional<CheckedPlace> findingsShownFor_;
    bool findingsRefreshPending_ = false;
    QScrollArea* scrollBox_ = nullptr;
    CharacterView* characterView_ = nullptr;
    QDockWidget* viewDock_ = nullptr;
    ItemLibraryPanel* library_ = nullptr;
    QDockWidget* libraryDock_ = nullptr;
    QSet<QString> libraryBackups_; // library files this run wrote into, each backed up once
    void CreateItemLibrary();
    // The widths the docks keep until the window has grown to grownWidth_.
    std::vector<std::pair<QDockWidget*, int>> dockWidths_;
    int grownWidth_ = 0;
    void HoldDockWidths();
    void ReleaseDockWidths();
    // Whether a file is the one the window holds.
    bool IsOpenCharacter(const QString& file) const;
    bool viewRefreshPending_ = false;
    DiskWatch* diskWatch_ = nullptr;
    bool checkingDisk_ = false;
    bool modifiedMarkPending_ = false;
    MenuHandles menus_;
    bool placedOnScreen_ = false; // brought inside the screen with its frame, at its first show
    QLabel* picturesNotice_ = nullptr;
    std::unique_ptr<ColumnMenu> inventoryColumns_;
    // One entry per inventory record, made once; the menu shows those of the named records.
    std::array<QAction*, kInventorySlots> inventoryActions_{};
    QSet<QKeyCombination> menuShortcuts_;

    friend MenuHandles BuildMenuBar(MainWindow& window, QMenuBar& bar);
};

// A message about a file: its name, then on the next line what is to be said of it.
QString AboutFile(const QString& file, const QString& text);

// "c:\Temp_DAD.cha", or on systems without drive letters the same file in the Wine prefix.
QString DefaultCharacterFileName();

} // namespace qm
