// The 69 by 89 picture of the current item, beside the panel's "Graphic->" label.
// It draws the picture that the panel's Graphic list selects, or a notice in bold red.
#pragma once

#include "ui/item_drag.h"
#include "ui/picture_source.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;

namespace qm {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(PictureSource& store, const QComboBox& graphic, QWidget* parent = nullptr);

    static constexpr int kWidth = 69;
    static constexpr int kHeight = 89;

    // What the next paint shows instead of a picture, or an empty text when it shows one.
    QString Notice() const;
    QString NotAvailableText() const; // "Graphic for:", the list's entry, "Not Available"

    // Draws again when what it shows changed: another picture code, or another notice. A new
    // picture source is drawn by update().
    void Refresh();
    // Where pictures come from when there are none, and why the archive found cannot be used:
    // for the box's tooltip and the status bar. Empty while pictures can be had or are read.
    static QString NoPicturesHint(const PictureSource::Absence& absence, bool withFolder);

    // What a drag out of the box carries: the item it shows, or nothing for an empty slot.
    void SetDragSource(std::function<std::optional<DraggedItem>()> source) {
        dragSource_ = std::move(source);
    }

signals:
    // Pictures came, or went: what Refresh saw changed between a picture and a notice.
    void AbsenceChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    static QString NoSourceNotice(const PictureSource::Absence& absence);
    void PaintPicture(QPainter& painter);
    void DrawPictureText(QPainter& painter, const QString& text);
    double FittedScale(const QString& lines) const; // the notice's size against the box font's

    PictureSource& store_;
    const QComboBox& graphic_;
    mutable QHash<QString, double> fitted_; // notice text -> the scale it fits the box at
    QString shown_;                         // what Refresh last saw: the notice, or the picture's code
    bool absent_ = false;                   // whether Refresh last saw no picture source
    // The notice last drawn, as drawn: a slot change mostly draws the same notice again.
    QString drawnNotice_;
    QPixmap drawnNoticePixmap_;
    QColor drawnNoticeBackground_;
    std::function<std::optional<DraggedItem>()> dragSource_;
    std::optional<QPoint> pressedAt_;
};

} // namespace qm
