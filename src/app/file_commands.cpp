// The main window's file commands: load, save, backups, the file changed on disk, drops, exit.
// The document does the work; the window asks and tells.
#include "app/disk_watch.h"
#include "app/languages.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "editor/file_names.h"
#include "editor/item_panel.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "model/app_identity.h"
#include "saves/game_save.h"
#include "words/message_words.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <filesystem>

namespace qm {

QString MainWindow::CharacterFilter() {
    return tr("Character Files (*.CHA)");
}

QString AboutFile(const QString& file, const QString& text) {
    return file + QStringLiteral(":\r") + text;
}

void MainWindow::ShowIoError(const IoError& error) {
    QString text = Worded(IoErrorMessage(error));
    if (!droppedFileName_.isEmpty()) text = AboutFile(droppedFileName_, text);
    prompts_->Error(this, text);
}

bool MainWindow::LoadCharacterFile(const QString& fileName, bool rebuildMenu) {
    if (const IoError error = document_.Load(ToPath(fileName))) {
        ShowIoError(error);
        return false;
    }
    ShowFileNameInCaption();
    // The panel still shows the old file's item until the caller shows the new one: the new image
    // is the unmodified state whatever the panel holds.
    ShowModifiedMark();
    inventoryMenuStale_ = true;
    if (rebuildMenu) RebuildInventoryMenu();
    RefreshCharacterView();
    return true;
}

void MainWindow::ShowFileNameInCaption() {
    // A save of the game is shown read-only, and the panel takes no edits then.
    panel_->SetReadOnly(document_.ReadOnly());
    // "[*]" in a title is Qt's place for the modified mark; a doubled one shows as itself.
    QString shown = document_.ReadOnly() ? tr("%1 (read-only)").arg(PathText(document_.ReadOnlySource()))
                                         : CharacterFileName();
    shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    // The last "[*]" is where the platform shows that the character has unsaved changes.
    setWindowTitle(FromUtf8(kLoadedCaptionPrefix) + shown + QStringLiteral("[*]"));
}

bool MainWindow::SaveCharacterFile() {
    CommitCurrentItem();
    // A save never overwrites a version another program wrote without asking (asked before the
    // lock is taken: other writers need not wait for the user's answer).
    if (document_.ChangedOnDisk() && AskAboutChangedFile() != DiskAnswer::Overwrite) return false;
    return ShowSaveOutcome(document_.Save(KeepsBackups()), document_.FileName());
}

bool MainWindow::ShowSaveOutcome(const SaveOutcome& outcome, const std::filesystem::path& file) {
    switch (outcome.result) {
    case SaveOutcome::Result::Saved:
        // A name cut short to fit is said, for the user to find it.
        if (outcome.backupNameShortened)
            statusBar()->showMessage(tr("The backup is kept as %1").arg(PathText(outcome.backup)));
        ShowFileNameInCaption(); // a save under another name makes it the character's
        ShowModifiedMark();
        return true;
    case SaveOutcome::Result::Locked:
    case SaveOutcome::Result::BackupFailed:
        ShowSaveProblem(outcome, file);
        return false;
    case SaveOutcome::Result::WriteFailed:
        // The runtime's own words for a failed write, as every other file error of the window.
        ShowIoError(outcome.error);
        return false;
    }
    return false;
}

void MainWindow::ShowSaveProblem(const SaveOutcome& outcome, const std::filesystem::path& file) {
    if (const auto problem = SaveProblemOf(outcome, file))
        prompts_->Error(this, AboutFile(PathText(problem->about), Worded(problem->message)));
}

bool MainWindow::KeepsBackups() const {
    return EditorSettings().value(kBackupsKey, true).toBool();
}

void MainWindow::ToggleBackups() {
    EditorSettings().setValue(kBackupsKey, menus_.keepBackups->isChecked());
}

void MainWindow::ChooseLanguageFromMenu() {
    const int tag = SenderTag();
    const std::span<const Language> languages = Languages();
    if (tag < 0 || tag > static_cast<int>(languages.size())) return;
    if (tag == 0) {
        ChooseLanguage(QString());
        statusBar()->showMessage(tr("From its next start the editor speaks the system's language."), 8000);
        return;
    }
    const Language& chosen = languages[static_cast<std::size_t>(tag - 1)];
    ChooseLanguage(QString::fromLatin1(chosen.code));
    statusBar()->showMessage(
        tr("From its next start the editor speaks %1.").arg(QString::fromUtf8(chosen.name)), 8000
    );
}

void MainWindow::RestoreBackup() {
    const QString backup = PathText(BackupPathFor(document_.FileName()));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ToPath(backup), ec)) {
        prompts_->Inform(this, tr("There is no backup of this file:\r%1").arg(backup));
        return;
    }
    if (!SaveOrDiscardChanges()) return;
    CharacterImage::Bytes buffer{};
    if (const IoError error = ReadFileAt(ToPath(backup), 0, buffer)) {
        droppedFileName_ = backup;
        ShowIoError(error);
        droppedFileName_.clear();
        return;
    }
    // Into the editor as one step: the file itself changes only when the user saves.
    ApplyStep(tr("Restore Backup"), DiffImages(Image().AllBytes(), buffer));
    statusBar()->showMessage(tr("Restored from %1: save to keep it.").arg(backup));
}

MainWindow::DiskAnswer MainWindow::AskAboutChangedFile() {
    const auto answer = prompts_->Ask(
        this, tr("File Changed on Disk"),
        AboutFile(
            CharacterFileName(), tr("Another program changed this file after it was loaded.\r"
                                    "Reload it (your changes are lost), or overwrite it with your version?")
        ),
        QMessageBox::Reset | QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel,
        QMessageBox::Cancel, {{QMessageBox::Reset, tr("Reload")}, {QMessageBox::Save, tr("Overwrite")}}
    );
    if (answer == QMessageBox::Reset) {
        ReloadFromDisk();
        return DiskAnswer::Reloaded;
    }
    if (answer == QMessageBox::Save) {
        document_.AcceptDiskVersion(); // the user knows; the next save overwrites it
        return DiskAnswer::Overwrite;
    }
    return DiskAnswer::Cancel;
}

void MainWindow::ReloadFromDisk() {
    const std::size_t shown = currentItem_;
    if (!LoadCharacterFile(CharacterFileName(), true)) return;
    currentItem_ = shown;
    ReloadCurrentItem();
}

void MainWindow::CheckFileOnDisk() {
    // Only a file that was loaded or saved is watched: not the name a failed start-up load left.
    if (checkingDisk_ || !document_.SaveTargetChosen()) return;
    checkingDisk_ = true;
    const auto news = document_.LookAtDisk();
    switch (news) {
    case CharacterDocument::DiskNews::Same:
        break;
    case CharacterDocument::DiskNews::Removed:
        statusBar()->showMessage(tr("%1 was removed or renamed by another program; saving creates it again.")
                                     .arg(CharacterFileName()));
        break;
    case CharacterDocument::DiskNews::Changed:
    case CharacterDocument::DiskNews::ChangedSeen:
        if (!IsModified()) {
            ReloadFromDisk();
            statusBar()->showMessage(
                tr("%1 was changed by another program and is loaded again.").arg(CharacterFileName())
            );
        } else if (news == CharacterDocument::DiskNews::Changed) {
            AskAboutChangedFile(); // once for each version on disk; a save asks again
        }
        break;
    }
    // Watch the name again: a program that replaced the file gave it a new one.
    diskWatch_->WatchAgain();
    checkingDisk_ = false;
}

bool MainWindow::SaveOrDiscardChanges() {
    if (!IsModified()) return true;
    const auto answer = prompts_->Ask(
        this, tr("Unsaved Changes"),
        tr("The character has changes that are not saved.\r"
           "Do you want to save them first?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, QMessageBox::Cancel
    );
    if (answer == QMessageBox::Discard) return true;
    // Save asks where, as File, Save does; a save that is cancelled or fails stops the load.
    return answer == QMessageBox::Save && SaveThroughDialog();
}

void MainWindow::ChooseAndLoadCharacterFile() {
    if (!SaveOrDiscardChanges()) return;
    const QString chosen =
        prompts_->ChooseFile(this, {CharacterFilter(), QStringLiteral("CHA"), CharacterFileName(), false});
    if (chosen.isEmpty()) return;
    OpenCharacterFile(chosen);
}

bool MainWindow::OpenCharacterFile(const QString& fileName) {
    if (!LoadCharacterFile(fileName, true)) return false;
    ReloadCurrentItem();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    // The drop is finished first: a question or an error box inside the handler would hold the
    // file manager's drag until it is closed.
    const QList<QUrl> urls = event->mimeData()->urls();
    QTimer::singleShot(0, this, [this, urls] { OpenDroppedFiles(urls); });
}

void MainWindow::OpenDroppedFiles(const QList<QUrl>& urls) {
    if (urls.size() != 1 || !urls[0].isLocalFile()) {
        prompts_->Error(this, tr("Drop one file at a time: a character file (.CHA) or an item file."));
        return;
    }
    const QString path = QDir::toNativeSeparators(urls[0].toLocalFile());
    if (QFileInfo(path).isDir()) {
        prompts_->Error(this, tr("A folder cannot be opened: drop a character file (.CHA) or an item file."));
        return;
    }
    // Chosen by the extension alone, as the dialogs' filters choose. A failure names the file:
    // nothing else says which one was dropped.
    droppedFileName_ = path;
    if (path.endsWith(QLatin1String(".CHA"), Qt::CaseInsensitive)) {
        if (SaveOrDiscardChanges()) OpenCharacterFile(path);
    } else if (LoadItemFileNamed(path)) {
        lastItemFileName_ = path;
    }
    droppedFileName_.clear();
}

bool MainWindow::SaveThroughDialog() {
    const QString chosen =
        prompts_->ChooseFile(this, {CharacterFilter(), QStringLiteral("CHA"), CharacterFileName(), true});
    if (chosen.isEmpty()) return false; // nothing is stored when the dialog is cancelled
    // A character is never written over a save of the game.
    if (SaveNameOf(ToPath(chosen).filename().string())) {
        prompts_->Error(this, AboutFile(chosen, Worded(Say(MessageId::SaveIsNoCharacterFile))));
        return false;
    }
    // The loaded file itself is saved as Save saves it, asking first when another program wrote it.
    if (document_.SaveTargetChosen() && AbsoluteFileName(chosen) == CharacterFileName())
        return SaveCharacterFile();
    CommitCurrentItem();
    // The chosen name becomes the save target only once a save to it succeeded: a name that
    // cannot be written must not make every later Save and eXit fail the same way.
    return ShowSaveOutcome(document_.SaveAs(ToPath(chosen), KeepsBackups()), ToPath(chosen));
}

void MainWindow::SaveAs() {
    SaveThroughDialog();
}

void MainWindow::SaveAndExit() {
    if (document_.FileName().empty()) return;
    // After a failed start-up load the name is only where the Load dialog starts: ask where to save.
    // SaveCharacterFile stores the panel first.
    const bool saved = document_.SaveTargetChosen() ? SaveCharacterFile() : SaveThroughDialog();
    if (saved) CloseWindow();
}

bool MainWindow::AskToDiscard() {
    return prompts_->Confirm(
        this, tr("Confirm"),
        tr("¿ Do you want to CANCEL all the changes made?\r"
           "(Remember: ALT-X exits saving the changes)")

    );
}

void MainWindow::ExitAskingFirst() {
    if (AskToDiscard()) CloseWindow();
}

void MainWindow::CloseWindow() {
    closeAllowed_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close request from the window system asks the same question as File, Exit.
    if (closeAllowed_ || AskToDiscard()) {
        closeAllowed_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace qm
