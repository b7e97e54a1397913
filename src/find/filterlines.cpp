/*
 * Words a stored filter line for display: describeFilterLine puts the connector, the column and
 * the value around the label that filterOperatorLabel finds for the operator code.
 */
#include "find/filterlines.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/savedfilter.h"

#include <QCoreApplication>

QString filterOperatorLabel(int op)
{
    // The operator code is the index, so the order must match FilterOperator: 2 gives "Begins
    // With". The entries are only marked for translation here and translated on each call, since
    // the array is filled once.
    static const char *const labels[kFilterOperatorCount] = {
        QT_TRANSLATE_NOOP("FilterLine", "Contains"),     QT_TRANSLATE_NOOP("FilterLine", "Does Not Contain"),
        QT_TRANSLATE_NOOP("FilterLine", "Begins With"),  QT_TRANSLATE_NOOP("FilterLine", "Equals"),
        QT_TRANSLATE_NOOP("FilterLine", "Not Equal"),    QT_TRANSLATE_NOOP("FilterLine", "Is Empty"),
        QT_TRANSLATE_NOOP("FilterLine", "Is Not Empty"), QT_TRANSLATE_NOOP("FilterLine", "Greater Than"),
        QT_TRANSLATE_NOOP("FilterLine", "Less Than"),
    };
    // The code is a plain int, so it is checked before it indexes the array; 0 to 8 pass.
    if (op < 0 || op >= kFilterOperatorCount)
        return QStringLiteral("?");
    return QCoreApplication::translate("FilterLine", labels[op]);
}

QString describeFilterLine(const LarkModel &model, const FilterLine &line, int row)
{
    QString column;
    if (line.folderGid == 0)
        column = QCoreApplication::translate("FilterLine", "Item Text");
    else if (const LarkFolder *folder = model.folder(line.folderGid))
        column = folder->name;
    else
        column = QCoreApplication::translate("FilterLine", "(unknown)");
    QString prefix;
    if (row > 0)
        prefix = line.connector == FilterOr ? QCoreApplication::translate("FilterLine", "or ")
                                            : QCoreApplication::translate("FilterLine", "and ");
    const QString op = filterOperatorLabel(line.op);
    if (line.op == FilterIsEmpty || line.op == FilterIsNotEmpty)
        return QStringLiteral("%1%2 %3").arg(prefix, column, op);
    // One arg call with all four texts fills the places in a single pass, so a value that itself
    // contains "%1" stays as typed.
    return QStringLiteral("%1%2 %3 '%4'").arg(prefix, column, op, line.value);
}
