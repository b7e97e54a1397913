// Date and relation value texts shared by the cell editors and the panel.

#include "views/editor/valueeditorsupport.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <QMainWindow>
#include <QStringList>
#include <QVariant>
#include <QWidget>


// Turns relation values into gids and names, picks the week's first day for date fields, and gives
// the pickers their shared list. A relation text goes through parseRelationGids to a set, which
// relationDisplayText matches against candidates to get names. addGidRow and rowGid must agree on
// the data role and the quint64 type. In the week lookup a property of 7 ends in the same Sunday
// fallback as no property.
int firstDayOfWeekFor(const QWidget *widget)
{
    const QWidget *top = widget ? widget->window() : nullptr;
    if (qobject_cast<const QMainWindow *>(top)) {
        bool ok = false;
        const int day = top->property("firstDayOfWeek").toInt(&ok);
        if (ok && day >= 1 && day <= 6)
            return day;
    }
    return 7;
}

QSet<LarkGid> parseRelationGids(const QString &raw)
{
    QString text = raw;
    if (text.startsWith(QLatin1String("link:")))
        text.remove(0, 5);
    QSet<LarkGid> gids;
    // "link:12, 0,x,12" gives {12}: the trim allows blanks after a comma, 0 and x are dropped, and
    // the set folds the repeat.
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const LarkGid gid = part.trimmed().toULongLong(&ok);
        if (ok && gid != 0)
            gids.insert(gid);
    }
    return gids;
}

QString relationDisplayText(const QSet<LarkGid> &gids, const QList<std::pair<LarkGid, QString>> &candidates)
{
    QStringList names;
    // QSet has no fixed order, so the candidates are walked instead; a gid without a candidate
    // adds nothing to the text.
    for (const auto &candidate : candidates)
        if (gids.contains(candidate.first))
            names.append(candidate.second);
    return names.join(QLatin1String(", "));
}

// ---- the pickers' common parts ---------------------------------------------------------

const QString &pickerNoneText()
{
    static const QString text = QStringLiteral("<None>");
    return text;
}

// The list and the OK / Cancel row both pickers share; a double click accepts.
QListWidget *buildPickerLayout(QDialog *dialog)
{
    auto *layout = new QVBoxLayout(dialog);
    auto *list = new QListWidget(dialog);
    list->setAlternatingRowColors(true);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, dialog, &QDialog::accept);
    return list;
}

QListWidgetItem *addGidRow(QListWidget *list, const QString &name, LarkGid gid)
{
    // Passing the list to the constructor appends the row and makes the list its owner.
    auto *row = new QListWidgetItem(name, list);
    row->setData(Qt::UserRole, QVariant::fromValue<quint64>(gid));
    return row;
}

LarkGid rowGid(const QListWidgetItem *row)
{
    // 0 means no row or a row without a gid, and parseRelationGids never yields it.
    return row ? row->data(Qt::UserRole).value<quint64>() : 0;
}
