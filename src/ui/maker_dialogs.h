// The dialogs of the gold, ear and combo makers. Each has one entry point that takes what the
// dialog opens on and returns what the user chose, or nothing when the dialog was cancelled.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace qm {

class Prompts;

// "Make Combo Item": a unique item and the kind of base item that carries its powers.
class ComboItemDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        int unique; // unique item code 0..89
        int result; // index into the result kinds
    };
    static std::optional<Choice> Ask(Prompts& prompts, QWidget* parent, int initialUnique, int initialResult);

private:
    ComboItemDialog(Prompts& prompts, QWidget* parent);
    void AcceptChoice();

    Prompts& prompts_;
    QListWidget* list_ = nullptr;
    QButtonGroup* results_ = nullptr;
};

// "Make Ear": the owner's name, the ear's picture and its level.
class EarDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        std::string name; // Windows-1252 bytes, at most 16
        int graphic;      // 0..3
        int level;        // 0..63
    };
    static std::optional<Choice>
    Ask(Prompts& prompts, QWidget* parent, const QString& initialName, int initialGraphic, int initialLevel);

private:
    explicit EarDialog(QWidget* parent);

    QLineEdit* name_ = nullptr;
    QButtonGroup* graphics_ = nullptr;
    QSpinBox* level_ = nullptr;
};

// "Make Gold": the amount of the pile.
class GoldDialog : public QDialog {
    Q_OBJECT
public:
    static std::optional<int> Ask(Prompts& prompts, QWidget* parent, int initialAmount);

private:
    explicit GoldDialog(QWidget* parent);

    QSpinBox* amount_ = nullptr;
};

} // namespace qm
