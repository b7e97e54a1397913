#pragma once

#include "model/larkgid.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

class QListWidget;

// Picks the items a relation value names out of the folder's candidates: one
// item (mode 0, with a "<None>" row), several items (mode 1) or several linked
// items (mode 2, the value starting with "link:"). Each row keeps its gid as
// its Qt::UserRole data.
class DialogRelPicker : public QDialog
{
    Q_OBJECT
public:
    DialogRelPicker(int mode, const QList<std::pair<LarkGid, QString>> &candidates, const QVariant &currentValue,
                    QWidget *parent = nullptr);

    // The names of the chosen items, joined by ", ".
    QString displayText() const;
    // The value text to store: a gid, gids joined by ",", or "link:" and gids.
    QString value() const;

    int mode = 0;
    QListWidget *list = nullptr;

private:
    QList<LarkGid> chosenGids() const;
    QStringList chosenNames() const;
};
