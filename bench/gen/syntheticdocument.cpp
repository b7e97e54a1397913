#include "syntheticdocument.h"

#include "storage/db/larkdb.h"

#include <QByteArray>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QList>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

constexpr qint64 kRootFolder = 2;
constexpr qint64 kFirstFolder = 10;
constexpr qint64 kFirstItem = 1000;

struct Statement
{
    sqlite3_stmt *s = nullptr;
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds the integers in order, steps once and resets.
    template <typename... T>
    bool run(T... values)
    {
        int i = 0;
        ((sqlite3_bind_int64(s, ++i, qint64(values))), ...);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    }
    void bindText(int i, const QByteArray &text)
    {
        sqlite3_bind_text(s, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
};

int folderType(int index)
{
    // Every fourth folder holds dates; the last one is the lookup folder.
    static const int cycle[4] = {1, 3, 2, 0};
    return cycle[index % 4];
}

} // namespace

bool writeSyntheticDocument(const QString &path, const SyntheticDocumentSize &size, QString *error)
{
    if (QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("%1 exists already").arg(path);
        return false;
    }
    {
        LarkDB schema;
        if (!schema.open(path) || !schema.createSchema()) {
            if (error)
                *error = QStringLiteral("cannot create %1").arg(path);
            return false;
        }
    }

    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    bool ok = true;
    {
        // Folders: the root and its children in one chain, dates shown with times.
        const int childFolders = std::max(1, size.folders - 1);
        const qint64 lookupFolder = kFirstFolder + childFolders - 1;
        QList<qint64> dateFolders;
        QList<qint64> otherFolders;
        Statement folder(db, "INSERT INTO folders (gid,nex,prv,par,sis,name,type,system,fmt,rel_mode) "
                             "VALUES (?,?,?,?,?,?,?,?,?,?)");
        folder.bindText(6, QByteArrayLiteral("Larkspan Folders"));
        sqlite3_bind_int(folder.s, 7, 0);
        sqlite3_bind_int(folder.s, 8, 1);
        sqlite3_bind_int(folder.s, 9, 0);
        sqlite3_bind_int(folder.s, 10, 0);
        ok = folder.run(kRootFolder, kFirstFolder, 0, 0, 0);
        for (int f = 0; f < childFolders && ok; ++f) {
            const qint64 gid = kFirstFolder + f;
            const bool last = f + 1 == childFolders;
            const int type = last ? 5 : folderType(f);
            if (!last && (type != 1 || !size.calendar || dateFolders.size() < 12))
                (type == 1 ? dateFolders : otherFolders).append(gid);
            folder.bindText(6, QByteArray("Folder ") + QByteArray::number(gid));
            sqlite3_bind_int(folder.s, 7, type);
            sqlite3_bind_int(folder.s, 8, 0);
            sqlite3_bind_int(folder.s, 9, type == 1 ? 21 : 0);
            sqlite3_bind_int(folder.s, 10, type == 5 ? 3 : 0);
            sqlite3_bind_int64(folder.s, 1, gid);
            sqlite3_bind_int64(folder.s, 2, last ? 0 : gid + 1);
            sqlite3_bind_int64(folder.s, 3, f == 0 ? kRootFolder : gid - 1);
            sqlite3_bind_int64(folder.s, 4, kRootFolder);
            sqlite3_bind_int64(folder.s, 5, last ? 0 : gid + 1);
            ok = sqlite3_step(folder.s) == SQLITE_DONE;
            sqlite3_reset(folder.s);
        }

        // Items: a random walk over the levels gives a sound tree.
        std::mt19937 random(20260101);
        QList<int> levels(size.items);
        int previous = 0;
        for (int i = 0; i < size.items; ++i) {
            const int deepest = std::min(previous + 1, size.maxDepth);
            previous = std::uniform_int_distribution<int>(1, deepest)(random);
            levels[i] = previous;
        }
        QList<qint64> par(size.items, 0);
        QList<qint64> sis(size.items, 0);
        QList<int> lastAtLevel(size.maxDepth + 2, -1);
        for (int i = 0; i < size.items; ++i) {
            const int level = levels.at(i);
            par[i] = level > 1 ? kFirstItem + lastAtLevel.at(level - 1) : 0;
            if (lastAtLevel.at(level) >= 0)
                sis[lastAtLevel.at(level)] = kFirstItem + i;
            lastAtLevel[level] = i;
            for (int deeper = level + 1; deeper < lastAtLevel.size(); ++deeper)
                lastAtLevel[deeper] = -1;
        }
        Statement item(db, "INSERT INTO items (gid,nex,prv,par,sis,lvl,text,done,format_flags) "
                           "VALUES (?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < size.items && ok; ++i) {
            const qint64 gid = kFirstItem + i;
            QByteArray text = "Item " + QByteArray::number(gid) + " with a line of ordinary text";
            if (size.attachmentEvery > 0 && i % size.attachmentEvery == 0)
                text += "\xef\xbf\xbc"; // the image's placeholder
            item.bindText(7, text);
            sqlite3_bind_int64(item.s, 1, gid);
            sqlite3_bind_int64(item.s, 2, i + 1 < size.items ? gid + 1 : 0);
            sqlite3_bind_int64(item.s, 3, i > 0 ? gid - 1 : 0);
            sqlite3_bind_int64(item.s, 4, par.at(i));
            sqlite3_bind_int64(item.s, 5, sis.at(i));
            sqlite3_bind_int(item.s, 6, levels.at(i));
            sqlite3_bind_int(item.s, 8, i % 7 == 0 ? 1 : 0);
            sqlite3_bind_int(item.s, 9, i % 11 == 0 ? 1 : 0);
            ok = sqlite3_step(item.s) == SQLITE_DONE;
            sqlite3_reset(item.s);
        }

        // Values, with each valued item in its folder's item list.
        Statement value(db, "INSERT INTO item_folder_values (item_gid,folder_gid,value,start_time,end_time,"
                            "multi_days,recurring_type,recurring_interval,recurring_pattern) VALUES (?,?,?,?,?,?,?,?,?)");
        Statement listed(db, "INSERT INTO folder_items (pk,folder_gid,item_gid) VALUES (?,?,?)");
        qint64 pk = 0;
        qint64 v = 0;
        for (int i = 0; i < size.items && ok; ++i) {
            const qint64 gid = kFirstItem + i;
            for (int k = 0; k < size.valuesPerItem && ok; ++k, ++v) {
                qint64 folderGid;
                int start = 0;
                int end = 0;
                int span = 0;
                int recurrence = 0;
                int interval = 0;
                int weekdays = 0;
                QByteArray text;
                const bool dated = size.calendar ? k == 0 && i % 5 == 0 : v % 3 == 0;
                if (dated && !dateFolders.isEmpty()) {
                    if (size.calendar) {
                        const int j = i / 5;
                        if (j % 10 == 0) {
                            recurrence = 1 + (j / 10) % 6;
                            interval = 1 + (j / 60) % 3;
                            weekdays = 1 + (j / 10) % 127;
                        }
                        if (j % 40 == 5)
                            span = 1 + j % 5;
                    }
                    folderGid = dateFolders.at((i + k) % dateFolders.size());
                    start = 1 + (i % 200);
                    end = start + 12;
                    const int sm = (start - 1) * 5;
                    const int em = (end - 1) * 5;
                    text = QStringLiteral("2025-%1-%2 %3:%4-%5:%6")
                               .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                               .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                               .arg(sm / 60, 2, 10, QLatin1Char('0'))
                               .arg(sm % 60, 2, 10, QLatin1Char('0'))
                               .arg(em / 60, 2, 10, QLatin1Char('0'))
                               .arg(em % 60, 2, 10, QLatin1Char('0'))
                               .toUtf8();
                } else {
                    folderGid = otherFolders.at((i + k) % otherFolders.size());
                    text = "Value " + QByteArray::number(v);
                }
                value.bindText(3, text);
                sqlite3_bind_int64(value.s, 1, gid);
                sqlite3_bind_int64(value.s, 2, folderGid);
                sqlite3_bind_int(value.s, 4, start);
                sqlite3_bind_int(value.s, 5, end);
                sqlite3_bind_int(value.s, 6, span);
                sqlite3_bind_int(value.s, 7, recurrence);
                sqlite3_bind_int(value.s, 8, interval);
                sqlite3_bind_int(value.s, 9, weekdays);
                // Two picks of one folder for an item would repeat the key.
                const int rc = sqlite3_step(value.s);
                sqlite3_reset(value.s);
                if (rc == SQLITE_DONE)
                    ok = listed.run(pk++, folderGid, gid);
                else
                    ok = (rc & 0xff) == SQLITE_CONSTRAINT;
            }
        }

        Statement run(db, "INSERT INTO format_runs (item_gid,char_pos,style_mask,style_flags) VALUES (?,?,?,?)");
        Statement image(db, "INSERT INTO attachments (item_gid,id,mime_type,data,width,height) "
                            "VALUES (?,1,'image/png',?,16,16)");
        const QByteArray pixels(96, '\x5a');
        Statement link(db, "INSERT INTO item_dependencies (item_gid,depends_on_gid,folder_gid) VALUES (?,?,?)");
        for (int i = 0; i < size.items && ok; ++i) {
            const qint64 gid = kFirstItem + i;
            if (size.formatRunEvery > 0 && i % size.formatRunEvery == 0)
                ok = run.run(gid, 5, 1, 1);
            if (ok && size.attachmentEvery > 0 && i % size.attachmentEvery == 0) {
                sqlite3_bind_int64(image.s, 1, gid);
                sqlite3_bind_blob(image.s, 2, pixels.constData(), int(pixels.size()), SQLITE_TRANSIENT);
                ok = sqlite3_step(image.s) == SQLITE_DONE;
                sqlite3_reset(image.s);
            }
            if (ok && size.linkEvery > 0 && i % size.linkEvery == 0 && i + 1 < size.items)
                ok = link.run(gid, gid + 1, lookupFolder);
        }

        // Collapsed parents: every 50th item that has children.
        Statement collapse(db, "UPDATE items SET ext_flags=4 WHERE gid=?");
        for (int i = 0; i + 1 < size.items && ok; i += 50) {
            if (levels.at(i + 1) > levels.at(i))
                ok = collapse.run(kFirstItem + i);
        }

        // A three-level label set: 1. / a) / i. , the deeper two cumulative.
        Statement labelSet(db, "INSERT INTO outline_label_sets (id,seq,system,name) VALUES (?,?,?,?)");
        labelSet.bindText(4, QByteArrayLiteral("Numbered"));
        ok = ok && labelSet.run(1, 0, 0);
        Statement label(db, "INSERT INTO outline_labels (set_id,id,seq,indent_level,cumulative,name,label,prefix,"
                            "suffix,text,font_style) VALUES (?,?,?,?,?,?,?,'',?,'','')");
        const char *const schemes[3] = {"1,2,3", "a,b,c", "i,ii,iii"};
        const char *const suffixes[3] = {".", ")", "."};
        for (int l = 0; l < 3 && ok; ++l) {
            label.bindText(6, QByteArray("Level ") + QByteArray::number(l + 1));
            label.bindText(7, schemes[l]);
            label.bindText(8, suffixes[l]);
            ok = label.run(1, l + 1, l, l, l > 0 ? 1 : 0);
        }

        // Notepads: "Notebook" shows every item; "Projects" shows three
        // folders, each with a top-level list, as its sections and columns.
        // Ids 2 and 3 belong to the Calendar and PhoneBook notepads, which a
        // document keeps to their own folders, so "Projects" takes another.
        Statement notepad(db, "INSERT INTO notepads (id,seq,visible,outline_label_set_id,name) VALUES (?,?,?,?,?)");
        notepad.bindText(5, QByteArrayLiteral("Notebook"));
        ok = ok && notepad.run(1, 0, 1, 1);
        notepad.bindText(5, QByteArrayLiteral("Projects"));
        constexpr int kProjectsNotepadId = 5;
        ok = ok && notepad.run(kProjectsNotepadId, 1, 1, 1);
        QList<qint64> shown;
        if (!dateFolders.isEmpty())
            shown.append(dateFolders.first());
        for (int k = 0; k < otherFolders.size() && shown.size() < 3; ++k)
            shown.append(otherFolders.at(k));
        Statement shownFolder(db, "INSERT INTO notepad_folders (pk,notepad_id,folder_gid) VALUES (?,?,?)");
        Statement column(db, "INSERT INTO notepad_columns (pk,notepad_id,folder_gid,width_px,expanded) "
                             "VALUES (?,?,?,?,?)");
        Statement topLevel(db, "INSERT INTO tli_items (folder_gid,seq,item_gid) VALUES (?,?,?)");
        QList<int> seq(shown.size(), 0);
        for (int k = 0; k < shown.size() && ok; ++k)
            ok = shownFolder.run(k + 1, kProjectsNotepadId, shown.at(k))
                 && column.run(k + 1, kProjectsNotepadId, shown.at(k), 120, 1);
        for (int i = 0, top = 0; i < size.items && ok && !shown.isEmpty(); ++i) {
            if (levels.at(i) != 1)
                continue;
            const int k = top++ % int(shown.size());
            ok = topLevel.run(shown.at(k), seq[k]++, kFirstItem + i);
        }

        Statement counter(db, "INSERT OR REPLACE INTO metadata (key,value) VALUES ('next_gid',?)");
        ok = ok && counter.run(kFirstItem + size.items);
    }
    if (ok)
        ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return ok;
}

namespace {

// The file the variable names, or one written into a temporary folder that
// lives as long as the process.
QString documentOnce(const char *variable, const SyntheticDocumentSize &size, const char *fileName)
{
    static QTemporaryDir dir;
    const QString given = qEnvironmentVariable(variable);
    if (!given.isEmpty())
        return given;
    const QString path = dir.filePath(QString::fromLatin1(fileName));
    QString error;
    if (!QFileInfo::exists(path) && !writeSyntheticDocument(path, size, &error)) {
        std::fprintf(stderr, "cannot write the synthetic document: %s\n", qPrintable(error));
        std::exit(1);
    }
    return path;
}

} // namespace

const QString &syntheticDocumentPath()
{
    static const QString path = documentOnce("LARK_BENCH_DOCUMENT", SyntheticDocumentSize(), "synthetic.lkb");
    return path;
}

const QString &syntheticCalendarDocumentPath()
{
    static const QString path = [] {
        SyntheticDocumentSize size;
        size.calendar = true;
        return documentOnce("LARK_BENCH_CALENDAR_DOCUMENT", size, "synthetic-calendar.lkb");
    }();
    return path;
}
