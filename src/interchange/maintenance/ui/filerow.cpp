/*
 * Builds a label and a read-only path field as children of the given parent and adds them as one
 * row to the caller's layout.
 */
#include "interchange/maintenance/ui/filerow.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

void addFileRow(QBoxLayout *layout, QWidget *parent, const QString &path)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QCoreApplication::translate("MaintenanceDialogs", "File:"), parent));
    auto *edit = new QLineEdit(path, parent);
    edit->setReadOnly(true);
    row->addWidget(edit);
    layout->addLayout(row);
}
