// Every message box, question, file dialog, modal dialog and beep goes through this interface.
// The window owns one; tests install a scripted one so no modal loop ever waits for a person.
#pragma once

#include <QFileDialog>
#include <QMap>
#include <QMessageBox>

#include <functional>

#include <QString>

class QDialog;
class QWidget;

namespace qm {

struct FileDialogSpec {
    QString filter;        // Qt form: "Item Files (*.ITM);;Dump Item Files (*.DIE)"
    QString defaultSuffix; // appended to a name typed without one
    QString initialName;
    bool forSave = false; // a save dialog asks before overwriting; an open dialog wants an existing file
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // A plain message with an OK button, captioned with the application title.
    virtual void Inform(QWidget* parent, const QString& text) = 0;
    // An error box, captioned with the application title.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // A Yes/No question, Yes the default and Escape answering No. True for Yes.
    virtual bool Confirm(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question answered by one of buttons (standard buttons, shown as the platform labels them
    // unless labels names another text for one); Escape, or closing the box, answers escapeButton.
    virtual QMessageBox::StandardButton
    Ask(QWidget* parent, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton,
        const QMap<QMessageBox::StandardButton, QString>& labels = {}) = 0;
    // The chosen file name, or an empty string when the user cancelled.
    virtual QString ChooseFile(QWidget* parent, const FileDialogSpec& spec) = 0;
    // A folder, starting at start; an empty text when the user cancels.
    virtual QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start) = 0;
    // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected).
    virtual int Exec(QDialog& dialog) = 0;
    virtual void Beep() = 0;
};

// The real thing: QMessageBox, QFileDialog, QDialog::exec and the platform beep.
class QtPrompts final : public Prompts {
public:
    void Inform(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& caption, const QString& text) override;
    QMessageBox::StandardButton
    Ask(QWidget* parent, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton,
        const QMap<QMessageBox::StandardButton, QString>& labels = {}) override;
    QString ChooseFile(QWidget* parent, const FileDialogSpec& spec) override;
    QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start) override;
    int Exec(QDialog& dialog) override;
    void Beep() override;
};

// The file dialog used to choose where to save: it refuses a name whose folder does not exist,
// telling the user through `refused` (a message box unless replaced), and stays open.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit SaveFileDialog(QWidget* parent = nullptr);
    std::function<void(const QString& path)> refused;

    void accept() override;
};

// The application title as a QString, for captions.
QString ApplicationTitle();

} // namespace qm
