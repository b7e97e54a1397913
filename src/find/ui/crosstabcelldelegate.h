#pragma once

#include <QList>
#include <QStringView>
#include <QStyledItemDelegate>

// The lines of a cell's text: how many, and the few longest by characters
// (longest first), which stand for the cell when its width is wanted.
struct CrossTabLineScan
{
    int count = 0;
    QList<QStringView> longest;
};
CrossTabLineScan scanCrossTabLines(QStringView text, int keep);

// Draws and measures the cells of the cross tab. A cell holds one line per
// item, and one cell can hold most of the document: laying out all of its
// text on every paint or size request would take seconds. A cell of more
// than ExactLines lines (its count in LineCountRole) is therefore measured
// from a few of its longest lines and its line count, and painted by the
// lines in view only, with the style's own drawing of them; smaller cells
// go the ordinary way.
class CrossTabCellDelegate : public QStyledItemDelegate
{
public:
    static constexpr int LineCountRole = Qt::UserRole + 1;
    static constexpr int ExactLines = 64;
    static constexpr int SampledLines = 16;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
