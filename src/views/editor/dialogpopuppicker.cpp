// Picking one value of a pop-up list folder.

#include "views/editor/dialogpopuppicker.h"

#include "views/editor/valueeditorsupport.h"

#include <QListWidget>

// ---- one pop-up value ------------------------------------------------------------------

DialogPopupPicker::DialogPopupPicker(const QList<QString> &choices, const QString &currentText, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Select Value"));
    setMinimumWidth(200);
    list = buildPickerLayout(this);
    // This row has to stay at index 0: selectedValue recognises the empty value by that position,
    // not by its text.
    list->addItem(pickerNoneText());
    for (const QString &choice : choices)
        list->addItem(choice);
    // Without a match no row is current, and selectedValue then returns an empty text too. The
    // first match wins, for instance when the folder lists a choice twice.
    list->setCurrentRow(-1);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == currentText) {
            list->setCurrentRow(i);
            break;
        }
}

QString DialogPopupPicker::selectedValue() const
{
    const QListWidgetItem *row = list->currentItem();
    if (!row || list->row(row) == 0)
        return {};
    return row->text();
}
