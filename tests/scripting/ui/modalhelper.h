#pragma once

// Drives the modal dialogs the rule builder opens: the operation picker and
// the question before a lossy rewrite.

#include "scripting/ui/dialogoperationpicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

// Runs act on the next modal dialog of type Dialog once its event loop runs.
template<typename Dialog>
void whenModal(std::function<void(Dialog *)> act, int triesLeft = 200)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            act(dialog);
            return;
        }
        if (triesLeft > 0)
            whenModal<Dialog>(act, triesLeft - 1);
        else
            qWarning("no modal dialog came up");
    });
}

inline QTreeWidgetItem *pickerRow(QTreeWidget *tree, int type)
{
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c)
            if (group->child(c)->data(0, Qt::UserRole).toInt() == type)
                return group->child(c);
    }
    return nullptr;
}

// A double click as the mouse makes it: press, release, then the second
// press that the view reads as a double click.
inline void doubleClickRow(QTreeWidget *tree, QTreeWidgetItem *row)
{
    tree->scrollToItem(row);
    const QPoint at = tree->visualItemRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// Picks the operation of that type as a user would: all operations shown,
// the row double-clicked.
inline void pickOperation(DialogOperationPicker *picker, int type)
{
    auto *all = picker->findChild<QCheckBox *>(QStringLiteral("allOperations"));
    if (!all->isChecked())
        QTest::mouseClick(all, Qt::LeftButton);
    auto *tree = picker->findChild<QTreeWidget *>(QStringLiteral("operations"));
    if (QTreeWidgetItem *row = pickerRow(tree, type))
        doubleClickRow(tree, row);
    if (picker->isVisible()) {
        qWarning("the picker did not take operation %d", type);
        picker->reject();
    }
}

// The next Insert picks that operation.
inline void pickNext(int type)
{
    whenModal<DialogOperationPicker>([type](DialogOperationPicker *picker) { pickOperation(picker, type); });
}
