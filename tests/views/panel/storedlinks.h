#pragma once

// The structure rows of a document as the file holds them and as the model
// holds them, in one form, so a test can compare the two after an edit.

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>

// gid, links and level of every item row, in gid order.
inline QStringList storedLinks(LarkDocument &doc)
{
    QStringList rows;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), "SELECT gid,nex,prv,par,sis,lvl FROM items ORDER BY gid", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells.append(QString::number(sqlite3_column_int64(st, c)));
        rows.append(cells.join(QLatin1Char(',')));
    }
    sqlite3_finalize(st);
    return rows;
}

inline QStringList modelLinks(const LarkModel &model)
{
    QList<LarkGid> gids = model.items.keys();
    std::sort(gids.begin(), gids.end());
    QStringList rows;
    for (LarkGid g : gids) {
        const LarkNode *n = model.item(g);
        rows.append(QStringLiteral("%1,%2,%3,%4,%5,%6").arg(n->gid).arg(n->nex).arg(n->prv).arg(n->par).arg(n->sis).arg(n->lvl));
    }
    return rows;
}

