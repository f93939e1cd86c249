// The item library in the window: every item of the character and item files in one folder and its
// subfolders, listed with its picture, name in its quality's colour, level, the check's state and
// where it is; sorted by any column, filtered as the user types, flat or grouped by file. The
// folder is read in the background and read again when its files change. Items are dragged out
// of it onto the open character, and items of the open character dropped onto its characters or
// its folder; what a drop does is the main window's to do.
#pragma once

#include "library/item_library.h"
#include "ui/item_drag.h"

#include <QHash>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class QCheckBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class QToolButton;
class QTreeView;

namespace qm {

class LibraryModel;
class PictureSource;

class ItemLibraryPanel : public QWidget {
    Q_OBJECT
public:
    explicit ItemLibraryPanel(PictureSource& pictures, QWidget* parent = nullptr);
    ~ItemLibraryPanel() override;

    // Reads the folder (again, from the start, when it is another).
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // Reads again what changed since the last reading.
    void Refresh();
    bool Reading() const { return reader_ != nullptr; }
    // The library as last read; null before the first reading ended.
    const ItemLibrary* Library() const { return library_.get(); }
    void PicturesChanged();
    // Room for a name, its level, state, slot and file side by side; the least keeps the name.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The list's row of an item: its file as the list names it, and its slot in a character.
    QModelIndex IndexOf(const QString& shownFile, const std::optional<SlotRef>& slot) const;
    // The item a row shows, and its file; nothing for a file's row.
    struct Shown {
        const LibraryFile* file = nullptr;
        const LibraryEntry* entry = nullptr;
    };
    Shown ItemAt(const QModelIndex& index) const;
    // The item of the list's current row, as a drag of it would carry it; nothing on a file's row.
    std::optional<DraggedItem> CurrentItem() const;
    // Opens the comparison of the two selected items.
    void CompareSelected();

    QTreeView* List() const { return list_; }
    QLineEdit* FilterLine() const { return filter_; }
    QCheckBox* GroupByFile() const { return grouped_; }
    QPushButton* CompareButton() const { return compare_; }
    QLabel* Status() const { return status_; }

signals:
    void ChooseFolderAsked();
    // The game's own save folder, offered beside Folder... where it exists.
    void FolderAsked(const QString& folder);
    void OpenAsked(const QString& file, int slotKind, int slotNumber);
    // An item of a save of the game activated: to be shown read-only.
    void OpenSaveAsked(const qm::DraggedItem& item);
    // An item of the open character dropped onto a character file of the library, or elsewhere
    // (the folder, an item file's row).
    void DroppedOnCharacter(const QString& file, const qm::DraggedItem& item);
    void DroppedOnFolder(const qm::DraggedItem& item);
    // Onto a row of the game's stash.sv: into the stash of that row (single player where the row
    // is the file's own).
    void DroppedOnStash(const QString& file, const qm::DraggedItem& item, bool multiplayer);
    void Listed();

private:
    // The filter's words in the user's language for the English ones the items are found by.
    static QMultiHash<QString, QString> TranslatedFilterWords();
    void StartReading();

    void Read(std::shared_ptr<const ItemLibrary> library);
    void ShowProgress(std::size_t done, std::size_t total);
    void ShowStatus();
    void Watch();
    void SelectionChanged();
    void Activated(const QModelIndex& index);

    PictureSource& pictures_;
    QString folder_;
    std::shared_ptr<const ItemLibrary> library_;
    LibraryModel* model_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QToolButton* chooseFolder_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QMultiHash<QString, QString> translatedWords_; // in the language the panel was made in

    QCheckBox* grouped_ = nullptr;
    QPushButton* compare_ = nullptr;
    QTreeView* list_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QThread* reader_ = nullptr;
    bool readAgain_ = false;
    std::atomic<int> generation_{0}; // a reading of an older generation stops
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* changed_ = nullptr; // one reading for a burst of changes
};

} // namespace qm
