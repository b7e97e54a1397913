#pragma once

// What a user sees of an outline view's rows, one string per row: the row's
// id, "c" when the row is shown for context only, and its label. Two views
// that show the same thing give the same list.

#include "views/grid/larkoutlineview.h"

#include <QStringList>

inline QStringList shownRows(const LarkOutlineView &view)
{
    QStringList out;
    for (int r = 0; r < view.rowCount(); ++r) {
        const LarkRowId id = view.rowId(r);
        const bool context = r < view.rowInfo().size() && view.rowInfo().at(r).contextOnly;
        out.append(QStringLiteral("%1%2 %3").arg(id).arg(context ? "c" : "").arg(view.rowLabel(id)));
    }
    return out;
}
