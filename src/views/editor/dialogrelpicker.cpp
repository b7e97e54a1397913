// Picking the items of a relation value.

#include "views/editor/dialogrelpicker.h"

#include "views/editor/valueeditorsupport.h"

#include <QListWidget>
#include <QSet>
#include <QStringList>

// ---- relation items ----------------------------------------------------------------------

DialogRelPicker::DialogRelPicker(int pickerMode, const QList<std::pair<LarkGid, QString>> &candidates,
                                 const QVariant &currentValue, QWidget *parent)
    : QDialog(parent), mode(pickerMode)
{
    setWindowTitle(mode == 0 ? tr("Select Item") : mode == 1 ? tr("Select Items") : tr("Select Linked Items"));
    setMinimumWidth(mode == 0 ? 250 : 280);
    list = buildPickerLayout(this);
    const QString text = currentValue.toString();
    if (mode == 0) {
        // The "<None>" row carries gid 0 and is current until a candidate matches, so a text that
        // is empty, no number or names no candidate opens on "<None>".
        QListWidgetItem *current = addGidRow(list, pickerNoneText(), 0);
        const LarkGid wanted = text.trimmed().toULongLong();
        for (const auto &candidate : candidates) {
            QListWidgetItem *row = addGidRow(list, candidate.second, candidate.first);
            if (wanted != 0 && candidate.first == wanted)
                current = row; // the last match wins
        }
        list->setCurrentItem(current);
        return;
    }
    const QSet<LarkGid> chosen = parseRelationGids(text);
    for (const auto &candidate : candidates) {
        QListWidgetItem *row = addGidRow(list, candidate.second, candidate.first);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(chosen.contains(candidate.first) ? Qt::Checked : Qt::Unchecked);
    }
    // In the modes with several items the check marks are the choice; the current row means
    // nothing to chosenGids.
    list->setCurrentRow(-1);
}

// Mode 0 reads the current row, where gid 0 means "<None>" and gives an empty list. The other
// modes collect checked rows from top to bottom, so the result has the candidates' order, not that
// of the stored value.
QList<LarkGid> DialogRelPicker::chosenGids() const
{
    QList<LarkGid> gids;
    if (mode == 0) {
        if (const LarkGid gid = rowGid(list->currentItem()))
            gids.append(gid);
        return gids;
    }
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            gids.append(rowGid(list->item(i)));
    return gids;
}

// Follows the same rows in the same order as chosenGids, so name and gid at one index belong
// together; a change to one method needs the other changed too.
QStringList DialogRelPicker::chosenNames() const
{
    QStringList names;
    if (mode == 0) {
        if (rowGid(list->currentItem()) != 0)
            names.append(list->currentItem()->text());
        return names;
    }
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            names.append(list->item(i)->text());
    return names;
}

QString DialogRelPicker::displayText() const
{
    return chosenNames().join(QLatin1String(", "));
}

// Gids 12 and 40 give "12,40" in mode 1 and "link:12,40" in mode 2. With nothing chosen, modes 0
// and 1 give an empty text, while mode 2 still gives "link:".
QString DialogRelPicker::value() const
{
    QStringList parts;
    for (LarkGid gid : chosenGids())
        parts.append(QString::number(gid));
    const QString joined = parts.join(QLatin1Char(','));
    return mode == 2 ? QStringLiteral("link:") + joined : joined;
}
