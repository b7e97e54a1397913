#include "interchange/maintenance/scramble.h"

#include "model/larkfolder.h"
#include "storage/backupcheckpoint.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <sqlite3.h>

namespace {

QChar randomFrom(char first, quint32 range)
{
    const quint64 r = QRandomGenerator::global()->generate();
    return QChar(first + int((r * range) >> 32));
}

// A statement finalized with the scope.
struct Statement
{
    sqlite3_stmt *s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

} // namespace

QString scrambleText(const QString &text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const ushort u = c.unicode();
        const bool high = u > 0x7F && !c.isSurrogate();
        if ((u >= 'A' && u <= 'Z') || (high && c.category() == QChar::Letter_Uppercase))
            out[i] = randomFrom('A', 26);
        else if ((u >= 'a' && u <= 'z') || (high && c.category() == QChar::Letter_Lowercase))
            out[i] = randomFrom('a', 26);
        else if ((u >= '0' && u <= '9') || (high && c.category() == QChar::Number_DecimalDigit))
            out[i] = randomFrom('0', 10);
    }
    return out;
}

bool isScrambleConfirmation(const QString &typed)
{
    return typed.trimmed().compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
}

bool scrambleDocument(LarkDocument &document, ScrambleResult &result)
{
    result = {};
    sqlite3 *db = document.db.connection();
    if (!db) {
        result.error = QCoreApplication::translate("Scramble", "The document is not open.");
        return false;
    }
    // Freed cells and pages are zeroed, so the old texts do not linger in the
    // file's free space.
    sqlite3_exec(db, "PRAGMA secure_delete = ON;", nullptr, nullptr, nullptr);

    LarkEdit edit(document, LarkEdit::ClearsUndo);
    edit.noteDirectWrites();
    edit.setAutoAssign(false);
    LarkModel &model = document.model;

    int items = 0;
    int values = 0;
    const auto failWith = [&](const QString &why) {
        result.error = why;
        return edit.fail(why);
    };
    [&] {
        QList<LarkGid> gids;
        gids.reserve(model.items.size());
        for (auto it = model.items.constBegin(); it != model.items.constEnd(); ++it)
            if (!it.value().text.isEmpty())
                gids.append(it.key());
        for (LarkGid gid : std::as_const(gids)) {
            LarkNode *node = model.mutableItem(gid);
            const QString scrambled = scrambleText(node->text);
            if (!document.db.updateItemText(gid, scrambled))
                return failWith(QString::fromUtf8(sqlite3_errmsg(db)));
            node->text = scrambled;
            ++items;
        }

        Statement select;
        Statement update;
        if (sqlite3_prepare_v2(db,
                               "SELECT item_gid, folder_gid, value FROM item_folder_values "
                               "WHERE value IS NOT NULL AND value != ''",
                               -1, &select.s, nullptr)
                != SQLITE_OK
            || sqlite3_prepare_v2(db, "UPDATE item_folder_values SET value = ? WHERE item_gid = ? AND folder_gid = ?",
                                  -1, &update.s, nullptr)
                   != SQLITE_OK)
            return failWith(QString::fromUtf8(sqlite3_errmsg(db)));
        // Every row is read before the first is rewritten: a cursor over a
        // table that changes under it may meet a rewritten row again.
        struct Row
        {
            LarkGid item;
            LarkGid folder;
            QString value;
        };
        QList<Row> rows;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(select.s)) == SQLITE_ROW) {
            const LarkGid folderGid = LarkGid(sqlite3_column_int64(select.s, 1));
            const LarkFolder *folder = model.folder(folderGid);
            if (!folder || (folder->type != LarkFolder::Text && folder->type != LarkFolder::PopUp))
                continue;
            rows.append({LarkGid(sqlite3_column_int64(select.s, 0)), folderGid,
                         QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(select.s, 2)),
                                           sqlite3_column_bytes(select.s, 2))});
        }
        if (rc != SQLITE_DONE)
            return failWith(QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_reset(select.s);
        for (const Row &row : std::as_const(rows)) {
            const QString scrambled = scrambleText(row.value);
            const QByteArray bytes = scrambled.toUtf8();
            sqlite3_reset(update.s);
            sqlite3_bind_text(update.s, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(update.s, 2, sqlite3_int64(row.item));
            sqlite3_bind_int64(update.s, 3, sqlite3_int64(row.folder));
            if (sqlite3_step(update.s) != SQLITE_DONE)
                return failWith(QString::fromUtf8(sqlite3_errmsg(db)));
            if (model.item(row.item))
                model.setFolderValue(row.item, row.folder, scrambled);
            ++values;
        }
        return true;
    }();
    if (!edit.commit()) {
        if (result.error.isEmpty())
            result.error = edit.errorText();
        return false;
    }
    result.items = items;
    result.values = values;
    // Undo would write the clear texts back.
    document.clearUndoSnapshot();
    // The log still holds pages with the old texts until it is folded in.
    QString error;
    if (!checkpointWriteAheadLog(db, &error))
        qWarning("[scramble] the log could not be written into the file: %s", qUtf8Printable(error));
    return true;
}
