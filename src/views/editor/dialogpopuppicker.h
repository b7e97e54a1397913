#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QListWidget;

// Picks one value of a pop-up list folder: "<None>" first (the empty value),
// then the folder's choices in their order.
class DialogPopupPicker : public QDialog
{
    Q_OBJECT
public:
    DialogPopupPicker(const QList<QString> &choices, const QString &currentText, QWidget *parent = nullptr);

    // The chosen text; empty for "<None>" or when nothing is chosen.
    QString selectedValue() const;

    QListWidget *list = nullptr;
};
