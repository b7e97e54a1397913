// The cells of the folder columns: home folder names, subfolder lists and each
// folder type's value (check marks, dates with their times, numbers by format,
// text with its runs, pop-up choices and lookups).

#include "views/grid/foldercells.h"
#include "views/grid/ganttcolumn.h"

#include "formatting/richtext.h"
#include "items/values/valuetext.h"
#include "model/larkmodel.h"
#include "views/grid/gridimages.h"
#include "views/grid/larkgridcore.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

// ---- texts -------------------------------------------------------------------------------

QString folderDisplayName(const LarkModel *model, LarkGid folderGid)
{
    const LarkFolder *f = model ? model->folder(folderGid) : nullptr;
    // An unknown or unnamed folder shows its gid, so folder 42 without a name reads "42" and the
    // result is never empty.
    if (!f || f->name.isEmpty())
        return QString::number(folderGid);
    return f->name;
}

// Takes the first hit of four searches: the item's own home_folder, a folder holding a value for
// the item, a folder that lists it among its items, and one that has it in tliItems. Within the
// last three the folder that comes first in outline order wins. A home_folder the model lacks ends
// the search too, since it is shown by its number. The result is empty if nothing matches.
QString homeFolderName(const LarkModel *model, LarkGid gid, const LarkNode *item)
{
    if (!model || !item)
        return QString();
    if (item->home_folder != 0) {
        const QString name = folderDisplayName(model, item->home_folder);
        if (!name.isEmpty())
            return name;
    }
    const QList<LarkGid> order = model->foldersInOutlineOrder();
    for (LarkGid f : order) {
        if (item->folderValues.contains(f))
            return folderDisplayName(model, f);
    }
    for (LarkGid f : order) {
        if (model->folderItems(f).contains(gid))
            return folderDisplayName(model, f);
    }
    for (LarkGid f : order) {
        if (model->tliItems(f).contains(gid))
            return folderDisplayName(model, f);
    }
    return QString();
}

QStringList subfolderNames(const LarkModel *model, LarkGid folderGid, LarkGid itemGid)
{
    QStringList names;
    if (!model)
        return names;
    for (LarkGid g : model->foldersInOutlineOrder()) {
        const LarkFolder *f = model->folder(g);
        // Only direct children count, not deeper levels; the test of g against folderGid leaves
        // out a folder that is entered as its own parent.
        if (!f || f->par != folderGid || g == folderGid || !model->isItemInFolder(itemGid, g))
            continue;
        const QString name = f->column_name.isEmpty() ? f->name : f->column_name;
        // Subfolders that share a display name appear once, in the place of the first.
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QString folderDateText(const QString &value, int format, int startSlot, int endSlot)
{
    if (value.isEmpty())
        return QString();
    // The size is tested before the character, so short values are never read past their end.
    const auto at = [&](int i, char c) { return value.size() > i && value.at(i) == QLatin1Char(c); };
    // True for text shaped like "YYYY-MM-DD hh:mm", which has 16 characters; a bare date of 10
    // fails the size test. Only the separators are checked, not the digits.
    const bool dateTime = value.size() > 15 && at(4, '-') && at(7, '-') && at(10, ' ') && at(13, ':');
    // Formats other than 20 and 21 show no time, so only the first 10 characters, the date, are
    // passed on.
    if (format != 20 && format != 21)
        return formatDateForDisplay(dateTime ? value.left(10) : value, format);

    QString text = formatDateForDisplay(value, format);
    // A range looks like "YYYY-MM-DD hh:mm-hh:mm", 22 characters with the second hyphen at 16 and
    // the second colon at 19. Such a value carries its own times, so the slots are not appended as
    // well.
    const bool holdsRange = dateTime && value.size() > 21 && at(16, '-') && at(19, ':');
    if (holdsRange || startSlot <= 0)
        return text;
    text += QLatin1Char(' ') + slotTimeText(startSlot);
    // Format 20 appends the start alone; format 21 adds the end after a hyphen if there is an end
    // slot, otherwise it reads like format 20.
    if (format == 21 && endSlot > 0)
        text += QLatin1Char('-') + slotTimeText(endSlot);
    return text;
}

QString folderNumberText(const QVariant &value, int format)
{
    bool ok = false;
    const double x = value.toDouble(&ok);
    // Text that is no number is shown as it is stored: "12" is formatted as 12, while "n/a" stays
    // "n/a".
    return ok ? formatNumberValue(x, format) : value.toString();
}

int folderCellAlignment(const LarkFolder &folder)
{
    int h = Qt::AlignLeft;
    switch (folder.align) {
    case 1:
        h = Qt::AlignLeft;
        break;
    case 2:
        h = Qt::AlignRight;
        break;
    case 3:
        h = Qt::AlignHCenter;
        break;
    default:
        // With no explicit alignment the type decides: check marks are centred, numbers go to the
        // right and other types keep the left alignment set above.
        if (folder.effectiveType() == LarkFolder::Check)
            h = Qt::AlignHCenter;
        else if (folder.effectiveType() == LarkFolder::Number)
            h = Qt::AlignRight;
        break;
    }
    return h | (folder.valign == 1 ? Qt::AlignVCenter : Qt::AlignTop);
}

// ---- painters ------------------------------------------------------------------------------

namespace {

QRect valueTextRect(QRect cell)
{
    // QRect built from two points includes both corners: a cell from x 100 to 199 gives text from
    // 102 to 197.
    return QRect(QPoint(cell.left() + 2, cell.top() + 1), QPoint(cell.right() - 2, cell.bottom()));
}

void drawCheckMark(QPainter &painter, const QPalette &palette, QRect cell, bool checked)
{
    // An unchecked cell stays blank; no empty box is drawn.
    if (!checked)
        return;
    const int cx = (cell.left() + cell.right()) / 2;
    const int cy = (cell.top() + cell.bottom()) / 2;
    // The caller has set the pen for the row's text colour, so the changes made here are undone at
    // the end.
    painter.save();
    painter.setPen(QPen(palette.color(QPalette::PlaceholderText), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRect(QRect(QPoint(cx - 6, cy - 6), QPoint(cx + 6, cy + 6)));
    painter.setPen(QPen(palette.color(QPalette::Text), 2));
    painter.drawLine(cx - 4, cy, cx - 1, cy + 4);
    painter.drawLine(cx - 1, cy + 4, cx + 5, cy - 4);
    painter.restore();
}

void drawChoiceValue(QPainter &painter, const QWidget *widget, QRect cell, const QString &text, bool arrow,
                     int alignment)
{
    QRect r = valueTextRect(cell);
    // The text gives way to the arrow button: with the cell's right edge at 199 it ends at 181,
    // and the button covers 183 to 198.
    if (arrow)
        r.setRight(r.right() - 16);
    painter.drawText(r, alignment, text);
    if (!arrow)
        return;
    QStyleOptionComboBox option;
    option.initFrom(widget);
    option.rect = QRect(QPoint(cell.right() - 16, cell.top()), QPoint(cell.right() - 1, cell.bottom()));
    option.subControls = QStyle::SC_ComboBoxArrow;
    // initFrom copies the state of the whole grid, such as focus or the mouse being over it;
    // replacing it gives the arrow one steady look.
    option.state = QStyle::State_Enabled;
    widget->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, widget);
}

void drawSubfolderList(QPainter &painter, QRect cell, const QStringList &names)
{
    const QPixmap &icon = gridKeyedPixmap(QStringLiteral(":/img/folder.bmp"));
    // Lines are at least as high as the 16 pixel icon. With a line spacing of 20 the icon is moved
    // down by 2 to sit in the middle of its line.
    const int h = std::max(16, painter.fontMetrics().lineSpacing());
    // Stops at the first line that would start below the cell, so a long list costs no more than
    // what fits.
    for (int i = 0, y = cell.top() + 1; i < names.size() && y <= cell.bottom(); ++i, y += h) {
        painter.drawPixmap(QRect(cell.left() + 2, y + std::max(0, (h - 16) / 2), 16, 16), icon);
        painter.drawText(QRect(QPoint(cell.left() + 20, y), QPoint(cell.right() - 2, y + h - 1)),
                         Qt::AlignLeft | Qt::AlignVCenter, names.at(i));
    }
}

QString joinedTexts(const QStringList &texts)
{
    return texts.join(QLatin1String(", "));
}

} // namespace

void LarkGridCore::paintFolderValue(QPainter &painter, int row, int column, QRect cell, bool selected,
                                    QColor textColor, QColor selectedTextColor)
{
    // Column 0 is not painted here, and a row or column outside the grid is ignored, which keeps
    // the two lookups below within range.
    if (!m_model || column <= 0 || column >= columnCount() || row < 0 || row >= rowCount())
        return;
    const GridColumn &col = m_columns.at(column);
    const LarkRowId rowGid = m_rowIds.at(row);
    // Sentinel rows stand for no item, so this test has to come before the row id is resolved to a
    // gid.
    if (isSentinelRowId(rowGid))
        return;
    const LarkGid gid = m_model->resolveItemGid(rowGid, false);
    const LarkNode *item = m_model->item(gid);
    if (!item)
        return;
    // Set once for the painters below that draw with the current pen; drawFormattedValue is handed
    // both colours instead.
    painter.setPen(selected ? selectedTextColor : textColor);

    if (col.folderGid == GridColumn::HomeFolderColumn) {
        // An item without text gets no home folder name.
        if (!item->text.isEmpty())
            painter.drawText(QRect(QPoint(cell.left() + 4, cell.top()), QPoint(cell.right() - 4, cell.bottom())),
                             Qt::AlignLeft | Qt::AlignVCenter, homeFolderName(m_model, gid, item));
        return;
    }
    if (col.folderGid == GridColumn::GanttColumn) {
        paintGanttCell(painter, cell, col, *m_model, gid);
        return;
    }
    // From here on the column stands for a real folder, so its folderGid may be used as a gid.
    if (!col.isFolderColumn())
        return;
    const LarkGid folderGid = LarkGid(col.folderGid);
    const LarkFolder *folder = m_model->folder(folderGid);
    if (!folder)
        return;
    // In this mode the cell lists the subfolders the item is in and the folder's own value is not
    // drawn.
    if (col.displayMode == 1) {
        drawSubfolderList(painter, cell, subfolderNames(m_model, folderGid, gid));
        return;
    }
    const QVariant v = m_model->folderValue(gid, folderGid);
    const bool present = v.isValid() && !v.isNull();
    const int alignment = folderCellAlignment(*folder);
    // The drop-down arrow appears only in the current cell of a selected row.
    const bool arrow = selected && column == m_currentColumn;
    switch (folder->effectiveType()) {
    case LarkFolder::Check:
        drawCheckMark(painter, palette(), cell,
                      present ? LarkModel::isTrueValue(v) : m_model->folderItems(folderGid).contains(gid));
        break;
    case LarkFolder::Date: {
        // The slots for the start and end time are kept apart from the date value and are fetched
        // separately.
        const FolderValueDetails details = m_model->folderValueDetails(gid, folderGid);
        painter.drawText(valueTextRect(cell), alignment,
                         folderDateText(v.toString(), folder->fmt, details.start_time, details.end_time));
        break;
    }
    case LarkFolder::Number:
        if (present)
            painter.drawText(valueTextRect(cell), alignment, folderNumberText(v, folder->fmt));
        break;
    case LarkFolder::Text: {
        const QString text = v.toString();
        const QList<FormatRun> runs = m_model->folderValueFormatRuns(gid, folderGid);
        if (runs.isEmpty()) {
            int flags = alignment;
            if (col.wordWrap) {
                // Word wrap alone breaks between words, so a long unbroken stretch would be cut
                // off at the cell's edge; for such text breaking inside a word is allowed too.
                flags |= Qt::TextWordWrap;
                if (hasLongUnbrokenRun(text))
                    flags |= Qt::TextWrapAnywhere;
            }
            painter.drawText(valueTextRect(cell), flags, text);
        } else {
            drawFormattedValue(painter, cell, text, runs, alignment, col.wordWrap, selected, textColor,
                               selectedTextColor);
        }
        break;
    }
    case LarkFolder::PopUp:
        drawChoiceValue(painter, this, cell, v.toString(), arrow, alignment);
        break;
    case LarkFolder::Lookup:
        switch (folder->effectiveRelMode()) {
        case LarkFolder::MultiSelect:
            drawChoiceValue(painter, this, cell, m_model->linkedItemsText(gid, folderGid), arrow, alignment);
            break;
        // Nothing is read from the item's own value here: the texts come from the items that refer
        // to it through the reverse lookup folder. Like the computed lookup it is drawn without an
        // arrow.
        case LarkFolder::BackReference: {
            QStringList texts;
            for (const LarkModel::Entry &e : m_model->referencingItems(gid, folder->reverse_lookup_folder_gid))
                texts.append(e.second);
            painter.drawText(valueTextRect(cell), alignment, joinedTexts(texts));
            break;
        }
        case LarkFolder::LinkedItems: {
            QStringList texts;
            for (LarkGid g : m_model->links(folderGid, gid))
                texts.append(m_model->itemTextOrDeleted(g));
            drawChoiceValue(painter, this, cell, joinedTexts(texts), arrow, alignment);
            break;
        }
        case LarkFolder::ComputedLookup:
            painter.drawText(valueTextRect(cell), alignment,
                             m_model->lookupDisplayText(gid, folder->lookup_via_folder_gid,
                                                        folder->lookup_value_folder_gid));
            break;
        default: {
            // The other modes hold a single gid: "57" leads to the text of item 57. An empty or
            // non-numeric value converts to 0 and draws no text, though the arrow still appears in
            // the current cell.
            const LarkGid target = v.toString().toULongLong();
            drawChoiceValue(painter, this, cell, target != 0 ? m_model->itemTextOrDeleted(target) : QString(),
                            arrow, alignment);
            break;
        }
        }
        break;
    default:
        break;
    }
}
