// The real prompts: Qt's message boxes and file dialogs.
#include "editor/prompts.h"

#include "model/app_identity.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace qm {

// Puts the editor's questions to the user through Qt widgets, mostly in modal loops that hold the
// caller until the user answers. Message texts pass through ForDisplay before they reach a
// QMessageBox, and the boxes are locals that vanish with the call. ChooseFile builds a
// SaveFileDialog for saving, whose accept can turn a name down and keep the dialog open, and a
// plain QFileDialog for opening. Chosen paths go back with the platform's separators, and an empty
// string stands for a cancelled choice.
QString ApplicationTitle() {
    return QString::fromUtf8(kApplicationTitle.data(), static_cast<qsizetype>(kApplicationTitle.size()));
}

namespace {
// QMessageBox breaks lines at "\n"; the texts carry a lone "\r".
QString ForDisplay(QString text) {
    // Each "\r" becomes a line break of its own, so a "\r\n" pair would show as two.
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

void QtPrompts::Inform(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), ForDisplay(text), QMessageBox::Ok, parent);
    box.exec();
}

void QtPrompts::Error(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ForDisplay(text), QMessageBox::Ok, parent);
    box.exec();
}

bool QtPrompts::Confirm(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(
        QMessageBox::Question, caption, ForDisplay(text), QMessageBox::Yes | QMessageBox::No, parent
    );
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QMessageBox::StandardButton QtPrompts::Ask(
    QWidget* parent, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton,
    const QMap<QMessageBox::StandardButton, QString>& labels
) {
    QMessageBox box(QMessageBox::Warning, caption, ForDisplay(text), buttons, parent);
    // A label for a button that is not among buttons finds a null pointer here and is skipped.
    for (auto label = labels.begin(); label != labels.end(); ++label)
        if (QAbstractButton* button = box.button(label.key())) button->setText(label.value());
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    const int answer = box.exec();
    // exec returns a plain int. A value that is not one of the offered buttons is answered as
    // escapeButton, so callers need to handle only the buttons they passed and that one.
    return buttons.testFlag(static_cast<QMessageBox::StandardButton>(answer))
               ? static_cast<QMessageBox::StandardButton>(answer)
               : escapeButton;
}

SaveFileDialog::SaveFileDialog(QWidget* parent) : QFileDialog(parent) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Set here so that the dialog works as built, and public so that a caller can replace it
    // before running the dialog. The title is read when the message is shown, so a later
    // setWindowTitle still counts.
    refused = [this](const QString& path) {
        QMessageBox::warning(
            this, windowTitle(),
            tr("%1\nPath does not exist.\nCheck the path and try again.")

                .arg(QDir::toNativeSeparators(path))
        );
    };
}

void SaveFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    // Only the folder is tested, since a new file need not exist yet: "missing/a.itm" is refused
    // when "missing" is absent, while a new name in an existing folder goes on to Qt's own checks.
    if (!chosen.isEmpty() && !QFileInfo(chosen.constFirst()).absoluteDir().exists()) {
        refused(chosen.constFirst());
        // Leaving without the base accept keeps exec running, so the user can correct the name.
        return;
    }
    QFileDialog::accept();
}

QString QtPrompts::ChooseFile(QWidget* parent, const FileDialogSpec& spec) {
    // The unique_ptr deletes the dialog on return; without it the dialog would live on as a child
    // of parent until parent is destroyed.
    std::unique_ptr<QFileDialog> owned =
        spec.forSave ? std::make_unique<SaveFileDialog>(parent) : std::make_unique<QFileDialog>(parent);
    QFileDialog& dialog = *owned;
    dialog.setNameFilter(spec.filter);
    dialog.setDefaultSuffix(spec.defaultSuffix);
    dialog.setAcceptMode(spec.forSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(spec.forSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!spec.initialName.isEmpty()) dialog.selectFile(spec.initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

QString QtPrompts::ChooseFolder(QWidget* parent, const QString& caption, const QString& start) {
    return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(parent, caption, start));
}

int QtPrompts::Exec(QDialog& dialog) {
    return dialog.exec();
}

void QtPrompts::Beep() {
    QApplication::beep();
}

} // namespace qm
