// A prompts layer for tests: records every message and answers from a script, so no modal loop waits.
#pragma once

#include "editor/prompts.h"

#include <QDialog>
#include <QStringList>

#include <deque>
#include <functional>

namespace qm::test {

// Answers prompts at once instead of showing them: a call is logged, then the front of the
// matching queue is popped and returned. A test fills the queues before it triggers the code and
// reads the logs afterwards. An empty queue stands for a user who declines: false, the escape
// button, an empty path or QDialog::Rejected. Exec and Beep keep no log; Beep only counts.
class ScriptedPrompts final : public Prompts {
public:
    struct Message {
        QString kind; // "inform", "error", "confirm", "question"
        QString caption;
        QString text;
    };

    std::vector<Message> messages;
    std::vector<FileDialogSpec> fileDialogs;
    // Filled by Ask alone, in step with questionLabels but not with messages: after one Inform,
    // the first question is messages[1] and questionButtons[0].
    std::vector<QMessageBox::StandardButtons> questionButtons;
    std::vector<QMap<QMessageBox::StandardButton, QString>> questionLabels;
    // An empty string is needed only to cancel before a later answer: "", "a.cha" cancels once,
    // then chooses.
    std::deque<QString> fileAnswers;                         // empty string: the user cancels
    std::deque<bool> confirmAnswers;                         // Yes or No, in order
    std::deque<QMessageBox::StandardButton> questionAnswers; // none left: the escape button
    std::vector<QString> folderDialogs;
    std::deque<QString> folderAnswers; // empty string: the user cancels
    std::deque<std::function<int(QDialog&)>> dialogScripts;
    int beeps = 0;

    void Inform(QWidget*, const QString& text) override {
        messages.push_back({"inform", ApplicationTitle(), text});
    }
    void Error(QWidget*, const QString& text) override {
        messages.push_back({"error", ApplicationTitle(), text});
    }
    bool Confirm(QWidget*, const QString& caption, const QString& text) override {
        messages.push_back({"confirm", caption, text});
        if (confirmAnswers.empty()) return false;
        const bool answer = confirmAnswers.front();
        // The answer is copied first, because pop_front destroys the element front() refers to.
        confirmAnswers.pop_front();
        return answer;
    }
    QMessageBox::StandardButton
    Ask(QWidget*, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton, QMessageBox::StandardButton escapeButton,
        const QMap<QMessageBox::StandardButton, QString>& labels = {}) override {
        messages.push_back({"question", caption, text});
        questionButtons.push_back(buttons);
        questionLabels.push_back(labels);
        // The button returned, here or from the script, is not compared with the buttons offered.
        if (questionAnswers.empty()) return escapeButton;
        const auto answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }
    QString ChooseFile(QWidget*, const FileDialogSpec& spec) override {
        fileDialogs.push_back(spec);
        if (fileAnswers.empty()) return {};
        QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    QString ChooseFolder(QWidget*, const QString& caption, const QString&) override {
        folderDialogs.push_back(caption);
        if (folderAnswers.empty()) return {};
        QString answer = folderAnswers.front();
        folderAnswers.pop_front();
        return answer;
    }
    int Exec(QDialog& dialog) override {
        if (dialogScripts.empty()) return QDialog::Rejected;
        // The script leaves the queue before it runs, so a script that opens another dialog gets
        // the next one.
        auto script = std::move(dialogScripts.front());
        dialogScripts.pop_front();
        return script(dialog);
    }
    void Beep() override { ++beeps; }

    QString LastText() const { return messages.empty() ? QString() : messages.back().text; }
};

} // namespace qm::test
