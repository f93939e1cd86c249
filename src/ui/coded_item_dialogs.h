// The dialogs of the Vorn-Items menu: the standard ring or amulet, Level Up and Spell Boost.
// Each takes what it opens on and returns what the user chose, or nothing on Cancel.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QButtonGroup;
class QSpinBox;

namespace qm {

class Prompts;

// Vorn-Items "Standard": a primary and a secondary property, as a ring or an amulet.
class StandardCodedItemDialog : public QDialog {
    Q_OBJECT
public:
    struct Choice {
        int primary;   // 1..10
        int secondary; // 1..25
        int level;     // 60 amulet, 61 ring
    };
    static std::optional<Choice>
    Ask(Prompts& prompts, QWidget* parent, std::int64_t prefix, std::int64_t sufix,
        std::int64_t originalItemGold);

private:
    explicit StandardCodedItemDialog(QWidget* parent);

    QButtonGroup* primary_ = nullptr;
    QButtonGroup* secondary_ = nullptr;
    QButtonGroup* format_ = nullptr;
};

// A small dialog that asks for one level: shared by Level Up and Spell Boost.
class LevelDialog : public QDialog {
    Q_OBJECT
protected:
    LevelDialog(
        QWidget* parent, const QString& objectName, const QString& caption, const QString& text, int max,
        int clientHeight
    );
    std::optional<int> Run(Prompts& prompts, int initial);

private:
    QSpinBox* level_ = nullptr;
};

// "Level Up": the character level the amulet sets, 1..90.
class LevelUpDialog : public LevelDialog {
    Q_OBJECT
public:
    static std::optional<int> Ask(Prompts& prompts, QWidget* parent, std::int64_t sufix);

private:
    explicit LevelUpDialog(QWidget* parent);
};

// "Spell Boost": the level all spells are raised to, 1..127.
class SpellBoostDialog : public LevelDialog {
    Q_OBJECT
public:
    static std::optional<int> Ask(Prompts& prompts, QWidget* parent, std::int64_t sufix);

private:
    explicit SpellBoostDialog(QWidget* parent);
};

} // namespace qm
