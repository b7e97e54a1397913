#include "storage/larkedit.h"

#include "model/dragmoves.h"
#include "model/larkmodel.h"
#include "storage/alarms.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentload_p.h"
#include "storage/larkedit_p.h"

#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

// The operations of the roads that do not start in a view: calendar sync,
// alarms, maintenance and changesets.

namespace {

// The file keeps '' rather than NULL for an empty text.
QString storedRoadText(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// The reserved gids under which an item keeps its calendar link.
constexpr LarkGid kFirstCalendarLinkSlot = 910001;
constexpr LarkGid kLastCalendarLinkSlot = 910003;

// What a changeset statement may do while it is compiled: write, and read,
// the named tables of the document's own file, and nothing else. The
// program's own triggers (which no changeset can add) do what they do.
struct StatementGate
{
    const QSet<QString> *tables = nullptr;
    bool denied = false;
};

int authorizeStatement(void *data, int action, const char *a3, const char *, const char *database,
                       const char *trigger)
{
    auto *gate = static_cast<StatementGate *>(data);
    if (trigger)
        return SQLITE_OK;
    const bool ownTable = database && qstrcmp(database, "main") == 0 && a3
                          && gate->tables->contains(QString::fromUtf8(a3).toLower());
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_READ:
        if (ownTable)
            return SQLITE_OK;
        break;
    default: break;
    }
    gate->denied = true;
    return SQLITE_DENY;
}

} // namespace

bool LarkEdit::setMetadata(const QString &key, const QString &value)
{
    if (!isOk() || key.isEmpty())
        return false;
    if (!d->doc.m_db.setMetadata(key, value))
        return writeFailed();
    return true;
}

bool LarkEdit::setCalendarLinkValue(LarkGid item, LarkGid slot, const QString &value)
{
    const LarkNode *node = model().item(item);
    if (!isOk() || !node || slot < kFirstCalendarLinkSlot || slot > kLastCalendarLinkSlot)
        return false;
    const auto now = node->folderValues.constFind(slot);
    if (value.isEmpty() ? now == node->folderValues.cend() : (now != node->folderValues.cend() && now->toString() == value))
        return true;
    return step([&](LarkModel &m) {
        if (value.isEmpty()) {
            m.clearFolderValue(item, slot);
            m.removeFolderItem(slot, item);
        } else {
            m.setFolderValue(item, slot, value);
        }
        return true;
    });
}

// ---- alarms ------------------------------------------------------------------------------

bool LarkEdit::addItemAlarms(const QList<ItemAlarm> &alarms)
{
    if (!isOk())
        return false;
    LarkDB &db = d->doc.m_db;
    for (const ItemAlarm &alarm : alarms) {
        bool taken = false;
        db.itemAlarmRow(alarm.id, [&](int, int, LarkGid, const QString &, int, const QString &) { taken = true; });
        if (taken)
            return writeFailed();
        if (!db.insertItemAlarm(alarm.id, alarm.namedAlarmId, alarm.itemGid,
                                storedRoadText(alarmTriggerText(alarm.trigger)), alarm.fired ? 1 : 0,
                                storedRoadText(alarm.note)))
            return writeFailed();
    }
    return true;
}

bool LarkEdit::deleteItemAlarms(const QList<int> &ids)
{
    if (!isOk())
        return false;
    for (int id : ids)
        if (!d->doc.m_db.deleteItemAlarm(id))
            return writeFailed();
    return true;
}

bool LarkEdit::saveItemAlarm(const ItemAlarm &alarm)
{
    if (!isOk())
        return false;
    LarkDB &db = d->doc.m_db;
    bool stored = false;
    db.itemAlarmRow(alarm.id, [&](int, int, LarkGid, const QString &, int, const QString &) { stored = true; });
    if (!stored)
        return false;
    if (!db.updateItemAlarm(alarm.id, alarm.namedAlarmId, alarm.itemGid,
                            storedRoadText(alarmTriggerText(alarm.trigger)), alarm.fired ? 1 : 0,
                            storedRoadText(alarm.note)))
        return writeFailed();
    return true;
}

bool LarkEdit::setItemAlarmsFired(const QList<int> &ids)
{
    if (!isOk())
        return false;
    LarkDB &db = d->doc.m_db;
    for (int id : ids) {
        bool found = false;
        db.itemAlarmRow(id, [&](int, int, LarkGid, const QString &, int, const QString &) { found = true; });
        if (!found)
            return writeFailed();
        if (!db.setItemAlarmFired(id, true))
            return writeFailed();
    }
    return true;
}

// ---- maintenance ---------------------------------------------------------------------------

bool LarkEdit::removeItemsKeepingSubitems(const QList<LarkGid> &items)
{
    if (!isOk())
        return false;
    QList<LarkGid> removed;
    for (LarkGid gid : items)
        if (model().item(gid) && !removed.contains(gid))
            removed.append(gid);
    if (removed.isEmpty())
        return false;
    const QSet<LarkGid> gone(removed.cbegin(), removed.cend());
    const bool ok = step([&](LarkModel &m) {
        // The survivors in outline order; a subitem of a removed item moves
        // up to the nearest ancestor that stays.
        const QList<LarkGid> order = m.preorderChain();
        QList<LarkGid> kept;
        kept.reserve(order.size());
        QHash<LarkGid, LarkGid> keptParent; // removed item -> the ancestor that stays
        for (LarkGid gid : order) {
            const LarkNode *node = m.item(gid);
            LarkGid parent = node->par;
            const auto moved = keptParent.constFind(parent);
            if (moved != keptParent.constEnd())
                parent = moved.value();
            if (gone.contains(gid)) {
                keptParent.insert(gid, parent);
                continue;
            }
            kept.append(gid);
            if (node->par != parent)
                m.mutableItem(gid)->par = parent;
        }
        for (LarkGid gid : std::as_const(removed)) {
            m.mutableItem(gid);
            m.removeItemLinks(gid);
            m.items.remove(gid);
        }
        // Drops the removed items from the lists; the folders whose lists
        // held one are returned.
        const auto dropGone = [&](QHash<LarkGid, QList<LarkGid>> &lists) {
            QList<LarkGid> touched;
            for (auto it = lists.begin(); it != lists.end(); ++it) {
                const QList<LarkGid> &list = it.value();
                if (std::any_of(list.cbegin(), list.cend(), [&](LarkGid g) { return gone.contains(g); })) {
                    it.value().removeIf([&](LarkGid g) { return gone.contains(g); });
                    touched.append(it.key());
                }
            }
            return touched;
        };
        dropGone(m.folderItemLists);
        const QList<LarkGid> tliTouched = dropGone(m.tliLists);
        if (!m.relinkChain(kept))
            return false;
        m.relevelFromParents(kept);
        // A subitem that moved up may now be the outermost item of the
        // folder its removed parent was listed in.
        for (LarkGid folder : tliTouched)
            m.refreshTliItems(folder);
        return true;
    });
    if (!ok)
        return false;
    // The related dates hang on the items by gid and are not in the model.
    for (LarkGid gid : std::as_const(removed))
        if (!d->doc.m_db.deleteRelatedDatesOfItem(gid))
            return writeFailed();
    return true;
}

bool LarkEdit::rewriteAllTexts(const std::function<QString(const QString &)> &rewrite, int *items, int *values)
{
    if (items)
        *items = 0;
    if (values)
        *values = 0;
    if (!isOk() || !rewrite)
        return false;
    LarkDocument &doc = d->doc;
    sqlite3 *connection = doc.m_db.connection();
    sqlite3_stmt *update = nullptr;
    if (!connection
        || sqlite3_prepare_v2(connection, "UPDATE item_folder_values SET value = ? WHERE item_gid = ? AND folder_gid = ?",
                              -1, &update, nullptr)
               != SQLITE_OK) {
        sqlite3_finalize(update);
        return writeFailed();
    }
    const auto finalize = qScopeGuard([update] { sqlite3_finalize(update); });
    // One pass over the items, each row written as it changes with the two
    // prepared statements: a whole document is rewritten at the cost of its
    // rows, with no comparison of models afterwards.
    LarkModel &m = doc.m_model;
    QList<LarkGid> gids;
    gids.reserve(m.items.size());
    for (auto it = m.items.constBegin(); it != m.items.constEnd(); ++it)
        if (!it.value().text.isEmpty() || !it.value().folderValues.isEmpty())
            gids.append(it.key());
    int itemCount = 0;
    int valueCount = 0;
    for (LarkGid gid : std::as_const(gids)) {
        const LarkNode *node = m.item(gid);
        QList<std::pair<LarkGid, QString>> changedValues;
        for (auto v = node->folderValues.constBegin(); v != node->folderValues.constEnd(); ++v) {
            const LarkFolder *folder = m.folder(v.key());
            if (!folder || (folder->type != LarkFolder::Text && folder->type != LarkFolder::PopUp))
                continue;
            const QString value = v.value().toString();
            if (!value.isEmpty())
                changedValues.append({v.key(), rewrite(value)});
        }
        const QString text = node->text.isEmpty() ? QString() : rewrite(node->text);
        if (text.isEmpty() && changedValues.isEmpty())
            continue;
        d->touched.insert(gid);
        if (!text.isEmpty()) {
            if (!doc.m_db.updateItemText(gid, text))
                return writeFailed();
            m.mutableItem(gid)->text = text;
            ++itemCount;
        }
        for (const auto &[folder, value] : std::as_const(changedValues)) {
            const QByteArray bytes = value.toUtf8();
            sqlite3_reset(update);
            sqlite3_bind_text(update, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(update, 2, sqlite3_int64(gid));
            sqlite3_bind_int64(update, 3, sqlite3_int64(folder));
            if (sqlite3_step(update) != SQLITE_DONE)
                return writeFailed();
            m.setFolderValue(gid, folder, value);
            ++valueCount;
        }
    }
    if (items)
        *items = itemCount;
    if (values)
        *values = valueCount;
    return true;
}

QList<LarkGid> LarkEdit::appendFolderItems(LarkGid folder, const QStringList &texts)
{
    if (!isOk() || folder == 0 || texts.isEmpty() || !model().folder(folder))
        return {};
    QList<LarkGid> made;
    bool exhausted = false;
    step([&](LarkModel &m) {
        LarkGid previous = 0;
        for (const QString &text : texts) {
            // The first goes after the last top-level item; each next one
            // follows the one before, which ends the outline and has no
            // children, without another walk along the outline.
            const LarkGid gid = previous == 0 ? m.appendTopLevelItem(text, 1) : m.newItem(text, 1);
            LarkNode *node = m.mutableItem(gid);
            if (!node) {
                exhausted = true; // no gid left: nothing is made
                return false;
            }
            if (previous != 0) {
                LarkNode *before = m.mutableItem(previous);
                before->nex = gid;
                before->sis = gid;
                node = m.mutableItem(gid);
                node->prv = previous;
            }
            previous = gid;
            node->home_folder = folder;
            node->folderValues.insert(folder, QVariant(QStringLiteral("")));
            made.append(gid);
        }
        m.folderItemLists[folder].append(made);
        m.tliLists[folder].append(made);
        return true;
    });
    if (exhausted)
        fail();
    if (!isOk())
        return {};
    for (LarkGid gid : std::as_const(made))
        if (!model().item(gid)->text.isEmpty())
            d->noteTextChange(gid);
    return made;
}

bool LarkEdit::moveDraggedItems(const ItemDragMove &move, ItemDragResult *result)
{
    ItemDragResult outcome;
    const bool ok = step([&](LarkModel &m) {
        outcome = ::moveDraggedItems(m, move);
        return outcome.moved || outcome.reordered;
    });
    if (result)
        *result = ok ? outcome : ItemDragResult();
    return ok;
}

bool LarkEdit::moveItemUp(LarkGid item)
{
    return step([item](LarkModel &m) { return m.moveItemUp(item); });
}

bool LarkEdit::moveItemDown(LarkGid item)
{
    return step([item](LarkModel &m) { return m.moveItemDown(item); });
}

bool LarkEdit::moveItemNextToSibling(LarkGid item, LarkGid sibling, bool after)
{
    return step([=](LarkModel &m) {
        return after ? m.moveItemAfterSibling(item, sibling) : m.moveItemBeforeSibling(item, sibling);
    });
}

namespace {

// The last child of an item, following the sibling chain from its first child.
// A hint that still is the last child (a child of the item with no next
// sibling) answers at once: indenting a long run under one item asks for the
// child added just before.
LarkGid lastChildForIndent(const LarkModel &model, const LarkNode &item, LarkGid hint)
{
    if (const LarkNode *known = hint != 0 ? model.item(hint) : nullptr;
        known && known->par == item.gid && known->sis == 0)
        return hint;
    const LarkNode *child = item.nex ? model.item(item.nex) : nullptr;
    if (!child || child->par != item.gid)
        return 0;
    QSet<LarkGid> seen;
    while (child->sis != 0 && !seen.contains(child->sis)) {
        seen.insert(child->gid);
        const LarkNode *next = model.item(child->sis);
        if (!next || next->par != item.gid)
            break;
        child = next;
    }
    return child->gid;
}

bool hasAncestorAmong(const LarkModel &model, LarkGid gid, const QSet<LarkGid> &set)
{
    const LarkNode *node = model.item(gid);
    for (int steps = 0; node && node->par != 0 && steps < 1024; ++steps) {
        if (set.contains(node->par))
            return true;
        node = model.item(node->par);
    }
    return false;
}

} // namespace

QList<LarkGid> LarkEdit::indentItems(const QList<LarkGid> &items, const QHash<LarkGid, LarkGid> *stops)
{
    if (!isOk() || items.isEmpty())
        return {};
    // All the moves are one step: the rows they change are compared and
    // written once, not once per item.
    QList<LarkGid> indented;
    QHash<LarkGid, LarkGid> stopOf = stops ? *stops : QHash<LarkGid, LarkGid>();
    step([&](LarkModel &m) {
        QSet<LarkGid> done;
        QHash<LarkGid, LarkGid> lastChildHint;
        for (LarkGid x : items) {
            const LarkNode *node = m.item(x);
            if (!node || hasAncestorAmong(m, x, done))
                continue;
            bool moved = false;
            if (stops) {
                LarkGid stop = stopOf.value(x);
                for (int guard = 0; stop != 0 && done.contains(stop) && guard < items.size(); ++guard)
                    stop = stopOf.value(stop);
                // The stop of an item that moves stands for it from now on.
                stopOf.insert(x, stop);
                const LarkNode *sibling = stop ? m.item(stop) : nullptr;
                if (!sibling || sibling->lvl != node->lvl || sibling->par != node->par)
                    continue;
                const LarkGid last = lastChildForIndent(m, *sibling, lastChildHint.value(stop));
                moved = last ? m.moveItem(x, last, false) : m.moveItem(x, stop, true);
                if (moved)
                    lastChildHint.insert(stop, x);
            } else {
                moved = m.indentItem(x);
            }
            if (moved) {
                done.insert(x);
                indented.append(x);
            }
        }
        return !indented.isEmpty();
    });
    if (!isOk())
        return {};
    return indented;
}

QList<LarkGid> LarkEdit::outdentItems(const QList<LarkGid> &items)
{
    if (!isOk() || items.isEmpty())
        return {};
    QList<LarkGid> outdented;
    step([&](LarkModel &m) {
        for (qsizetype i = items.size() - 1; i >= 0; --i)
            if (m.outdentItem(items.at(i)))
                outdented.append(items.at(i));
        return !outdented.isEmpty();
    });
    if (!isOk())
        return {};
    return outdented;
}

bool LarkEdit::sortChildren(LarkGid parent, LarkGid key1, bool ascending1, LarkGid key2, bool ascending2,
                            bool recursive)
{
    const bool topLevel = parent == 0 || recursive;
    return step([&](LarkModel &m) {
        m.sortChildren(parent, key1, ascending1, key2, ascending2, recursive);
        if (topLevel)
            m.sortTliListsByOutlineOrder();
        return true;
    });
}

bool LarkEdit::markPhonebookMembers()
{
    return step([](LarkModel &m) { return !m.markPhonebookMembers().isEmpty(); });
}

bool LarkEdit::renumberPopupChoices(LarkGid folder)
{
    const LarkFolder *f = model().folder(folder);
    if (!isOk() || !f)
        return false;
    LarkDB &db = d->doc.m_db;
    if (!db.deletePopupChoicesOfFolder(folder))
        return writeFailed();
    for (qsizetype seq = 0; seq < f->popupChoices.size(); ++seq)
        if (!db.insertPopupChoice(folder, int(seq), storedRoadText(f->popupChoices.at(seq))))
            return writeFailed();
    return true;
}

// ---- what the views show -------------------------------------------------------------------

bool LarkDocument::setItemsCollapsedInViews(const QList<QPair<LarkGid, bool>> &changes)
{
    bool changed = false;
    for (const auto &[gid, collapsed] : changes) {
        const LarkNode *node = m_model.item(gid);
        if (!node || node->collapsed == collapsed)
            continue;
        // Only the items whose fold changes are detached, so the rest of the
        // outline stays shared with the undo state.
        m_model.mutableItem(gid)->collapsed = collapsed;
        changed = true;
    }
    return changed;
}

bool LarkDocument::setFolderCollapsedInViews(LarkGid folder, bool collapsed)
{
    const LarkFolder *f = m_model.folder(folder);
    if (!f || f->collapsed == collapsed)
        return false;
    m_model.mutableFolder(folder)->collapsed = collapsed;
    return true;
}

bool LarkDocument::setFoldersCollapsedInViews(const QSet<LarkGid> &collapsed)
{
    bool changed = false;
    for (auto it = m_model.folders.cbegin(); it != m_model.folders.cend(); ++it)
        if (it->collapsed != collapsed.contains(it.key())) {
            changed = true;
            break;
        }
    if (!changed)
        return false;
    for (auto it = m_model.folders.begin(); it != m_model.folders.end(); ++it)
        it->collapsed = collapsed.contains(it.key());
    return true;
}

// ---- changesets --------------------------------------------------------------------------

LarkEdit::StatementsOutcome LarkEdit::runStatements(const QStringList &statements, const QSet<QString> &tables,
                                                    const std::function<bool()> &goOn,
                                                    const std::function<void(int percent)> &readProgress,
                                                    QString *detail)
{
    const auto say = [detail](const QString &text) {
        if (detail)
            *detail = text;
    };
    LarkDocument &doc = d->doc;
    sqlite3 *connection = doc.m_db.connection();
    if (!isOk() || !connection || doc.isReadOnly()) {
        say(LarkDocument::tr("The document is not open for changes."));
        return StatementsOutcome::RunFailed;
    }

    // Every statement is compiled, and checked, before any of them runs; each
    // is let go at once, so that a big changeset does not hold all of them
    // (hundreds of megabytes) until it runs, and compiled again, under the
    // same check, when its turn comes.
    StatementGate gate;
    gate.tables = &tables;
    QList<QByteArray> sqlTexts;
    sqlTexts.reserve(statements.size());
    // The statement of sql, checked; null with blocked or error set when the
    // check or the compiler refuses it. The check stands only while it
    // compiles: the savepoint's own rollback must not meet it.
    const auto compile = [&](const QByteArray &sql, bool *blocked, QString *error) -> sqlite3_stmt * {
        sqlite3_stmt *s = nullptr;
        const char *tail = nullptr;
        sqlite3_set_authorizer(connection, &authorizeStatement, &gate);
        const int rc = sqlite3_prepare_v2(connection, sql.constData(), int(sql.size()), &s, &tail);
        sqlite3_set_authorizer(connection, nullptr, nullptr);
        if (rc != SQLITE_OK || gate.denied) {
            sqlite3_finalize(s);
            *blocked = gate.denied || rc == SQLITE_AUTH;
            *error = QString::fromUtf8(sqlite3_errmsg(connection));
            return nullptr;
        }
        // One statement each: anything after it would run unchecked.
        if (!s || (tail && QByteArray(tail).trimmed().size() > 0)) {
            sqlite3_finalize(s);
            *blocked = true;
            return nullptr;
        }
        return s;
    };
    QString compileError;
    bool blocked = false;
    bool stopped = false;
    for (const QString &statement : statements) {
        if (goOn && !goOn()) {
            stopped = true;
            break;
        }
        sqlTexts.append(statement.toUtf8());
        sqlite3_stmt *s = compile(sqlTexts.last(), &blocked, &compileError);
        if (!s)
            break;
        sqlite3_finalize(s);
    }
    if (blocked) {
        fail();
        return StatementsOutcome::Blocked;
    }
    if (stopped) {
        fail();
        return StatementsOutcome::Stopped;
    }
    if (!compileError.isEmpty()) {
        say(compileError);
        fail(compileError);
        return StatementsOutcome::CompileFailed;
    }

    for (const QByteArray &sql : std::as_const(sqlTexts)) {
        if (goOn && !goOn()) {
            fail();
            return StatementsOutcome::Stopped;
        }
        QString why;
        bool refused = false;
        sqlite3_stmt *s = compile(sql, &refused, &why);
        const int rc = s ? sqlite3_step(s) : SQLITE_ERROR;
        if (s && rc != SQLITE_DONE)
            why = QString::fromUtf8(sqlite3_errmsg(connection));
        sqlite3_finalize(s);
        if (refused) {
            fail();
            return StatementsOutcome::Blocked;
        }
        if (!s || rc != SQLITE_DONE) {
            say(why);
            fail(why);
            return StatementsOutcome::RunFailed;
        }
    }

    // The result has to read as a document before it is kept, and as the
    // outline it says: a tree the loader would have to rebuild would quietly
    // put back what the statements changed, or change what they did not.
    // Reading it back takes as long as an open and reports as an open does.
    if (!d->bookmarksSaved) {
        d->bookmarksBefore = doc.bookmarks;
        d->bookmarksSaved = true;
    }
    // The read's own reports count from here: the window gets its turn now.
    if (readProgress)
        readProgress(0);
    std::function<void(int)> kept = std::exchange(doc.openProgress, readProgress);
    QString damage;
    QString treeRebuilt;
    const bool read = larkdoc::loadDocument(doc, &damage, nullptr, &treeRebuilt);
    doc.openProgress = std::move(kept);
    if (!read) {
        // Without SQLite's word the caller says it in its own terms.
        say(damage);
        fail(damage);
        return StatementsOutcome::Unreadable;
    }
    if (!treeRebuilt.isEmpty()) {
        fail();
        return StatementsOutcome::BreaksOutline;
    }
    // The model was read afresh: the record says everything, and the search
    // for the end of the outline starts again.
    doc.m_chainEnd = 0;
    d->noteUnmodelled(LarkChange::everythingChanged());
    // The items whose text the statements changed or brought get the rules of
    // every edit at the commit, as typed ones do: one look at each item.
    const LarkModel &now = doc.m_model;
    const LarkModel &was = d->base;
    QElapsedTimer sinceSaid;
    sinceSaid.start();
    if (readProgress)
        readProgress(100);
    qint64 looked = 0;
    for (auto it = now.items.cbegin(); it != now.items.cend(); ++it) {
        if (readProgress && (++looked & 1023) == 0 && sinceSaid.elapsed() >= 50) {
            sinceSaid.restart();
            readProgress(100);
        }
        const LarkNode *old = was.item(it.key());
        if (old ? old->text != it->text || old->formatRuns != it->formatRuns : !it->text.isEmpty())
            d->noteTextChange(it.key());
    }
    // Rules that came with the statements are new to the user: before the
    // commit keeps them, the engine forgets any trust given to the old ones.
    doc.scriptEngine.onFileOpened();
    emit doc.itemAlarmsChanged();
    return StatementsOutcome::Applied;
}
