// The check's findings under the item picture: one line of a fixed height with the count and the
// worst finding, and a button that opens every finding in a list of its own. Choosing a finding
// there asks for the field at fault; nothing in the panel moves when findings come and go.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QListWidget;
class QToolButton;

namespace qm {

class FindingsLine : public QWidget {
    Q_OBJECT
public:
    struct Entry {
        QString text;
        QColor colour; // readable or not: the list fits it to its own background
    };

    explicit FindingsLine(QWidget* parent = nullptr);

    // line: what the line says (empty for an item the check passes), in colour; tip: the line's
    // tooltip; count: how many findings there are; entries: words every finding, in the order
    // FindingChosen counts them, when the list opens.
    void Show(
        const QString& line, const QColor& colour, const QString& tip, int count,
        std::function<QList<Entry>()> entries
    );

    QLabel* Line() const { return line_; }
    void OpenList();

signals:
    void FindingChosen(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Elide();
    void Choose(int row);

    QLabel* line_ = nullptr;
    QToolButton* listButton_ = nullptr;
    QFrame* popup_ = nullptr;
    QListWidget* list_ = nullptr;
    QString full_; // the line before it is cut to the label's width
    int count_ = 0;
    std::function<QList<Entry>()> entries_;
    QHash<QString, QString> elided_; // lines as cut to elidedRoom_
    int elidedRoom_ = -1;
};

} // namespace qm
