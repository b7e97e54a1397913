#include "interchange/sync/changesetimport.h"

#include "interchange/sync/synctables.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentload_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <sqlite3.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Synchronize", text);
}

QString blockedText()
{
    return tr("Changeset contains a blocked SQL command.");
}

QString unsupportedText()
{
    return tr("Changeset contains an unsupported SQL statement.");
}

// The table a statement writes, when it is one of the three shapes a
// changeset holds; empty otherwise.
QString tableOfStatement(const QString &normalized)
{
    static const QRegularExpression insertion(QStringLiteral("^insert\\s+or\\s+replace\\s+into\\s+([a-z_][a-z0-9_]*)\\s*\\("));
    static const QRegularExpression update(QStringLiteral("^update\\s+([a-z_][a-z0-9_]*)\\s+set\\s+"));
    static const QRegularExpression deletion(QStringLiteral("^delete\\s+from\\s+([a-z_][a-z0-9_]*)\\s+where\\s+"));
    for (const QRegularExpression *pattern : {&insertion, &update, &deletion}) {
        const QRegularExpressionMatch m = pattern->match(normalized);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

// The statements between BEGIN TRANSACTION and COMMIT of a valid text.
QStringList bodyOf(const QString &text)
{
    QStringList statements = splitSqlStatements(stripChangesetHeader(text));
    if (statements.size() < 2)
        return {};
    return statements.mid(1, statements.size() - 2);
}

// What a changeset statement may do while it is compiled: write, and read,
// the synchronised tables of the document's own file, and nothing else. The
// program's own triggers (which no changeset can add) do what they do.
struct Gate
{
    QSet<QString> tables;
    bool denied = false;
};

int authorize(void *data, int action, const char *a3, const char *, const char *database, const char *trigger)
{
    auto *gate = static_cast<Gate *>(data);
    if (trigger)
        return SQLITE_OK;
    const bool ownTable = database && qstrcmp(database, "main") == 0 && a3
                          && gate->tables.contains(QString::fromUtf8(a3).toLower());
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

QString stripChangesetHeader(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(at, end - at).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1String("--")))
            break;
        at = end + 1;
    }
    return at >= text.size() ? QString() : text.mid(at);
}

QStringList splitSqlStatements(const QString &text, QString *error)
{
    QStringList statements;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        current += c;
        if (c == QLatin1Char('\'')) {
            if (quoted && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\'')) {
                current += text.at(++i);
                continue;
            }
            quoted = !quoted;
        } else if (c == QLatin1Char(';') && !quoted) {
            current.chop(1);
            const QString statement = current.trimmed();
            if (!statement.isEmpty())
                statements.append(statement);
            current.clear();
        }
    }
    if (quoted || !current.trimmed().isEmpty()) {
        if (error)
            *error = quoted ? tr("Unterminated quoted string.")
                            : tr("SQL changeset has trailing text without a semicolon.");
        return {};
    }
    return statements;
}

QString normalizeChangesetStatement(const QString &statement)
{
    QString out(statement.size(), QLatin1Char(' '));
    bool quoted = false;
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (c == QLatin1Char('\'')) {
            if (quoted && i + 1 < statement.size() && statement.at(i + 1) == QLatin1Char('\'')) {
                ++i;
                continue;
            }
            quoted = !quoted;
            continue;
        }
        if (!quoted)
            out[i] = c.toLower();
    }
    return out.simplified();
}

namespace {

// The checks of validateChangeset. body receives the statements between BEGIN
// and COMMIT of a valid changeset; goOn is asked before each statement is
// checked and stops the checks (with no error) when it says no.
bool validateStatements(const QString &text, QString *error, QStringList *body, const std::function<bool()> &goOn)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QString splitError;
    QStringList statements = splitSqlStatements(stripChangesetHeader(text), &splitError);
    if (!splitError.isEmpty())
        return fail(splitError);
    if (statements.size() < 2)
        return fail(tr("Changeset does not contain a transaction."));
    if (normalizeChangesetStatement(statements.first()) != QLatin1String("begin transaction"))
        return fail(tr("Changeset must start with BEGIN TRANSACTION."));
    if (normalizeChangesetStatement(statements.last()) != QLatin1String("commit"))
        return fail(tr("Changeset must end with COMMIT."));
    static const QRegularExpression blocked(
        QStringLiteral("\\b(attach|detach|pragma|create|alter|drop|vacuum|reindex|trigger|savepoint|rollback)\\b"));
    for (qsizetype i = 1; i + 1 < statements.size(); ++i) {
        if (goOn && !goOn())
            return false;
        const QString normalized = normalizeChangesetStatement(statements.at(i));
        // The writer writes no comments and no quoted names: outside a value
        // they could only hide something from these checks.
        if (normalized.contains(QLatin1String("--")) || normalized.contains(QLatin1String("/*"))
            || normalized.contains(QLatin1Char('"')))
            return fail(unsupportedText());
        if (blocked.match(normalized).hasMatch())
            return fail(blockedText());
        const QString table = tableOfStatement(normalized);
        if (table.isEmpty())
            return fail(unsupportedText());
        if (!isChangesetTable(table))
            return fail(tr("Changeset references an unsupported table: %1").arg(table));
    }
    if (body) {
        statements.removeLast();
        statements.removeFirst();
        *body = std::move(statements);
    }
    return true;
}

} // namespace

bool validateChangeset(const QString &text, QString *error)
{
    return validateStatements(text, error, nullptr, {});
}

int changesetRuleStatements(const QString &text)
{
    int rules = 0;
    for (const QString &statement : bodyOf(text)) {
        const QString table = tableOfStatement(normalizeChangesetStatement(statement));
        if (table == QLatin1String("folder_rules") || table == QLatin1String("global_rules"))
            ++rules;
    }
    return rules;
}

namespace {

// While a read of the whole document runs, its progress goes on from first
// to first + span of the import's total, so the window keeps repainting; a
// stop asked for meanwhile is noted in stopped, when given. The document's own open
// progress is put back afterwards.
class ProgressDuringLoad
{
public:
    ProgressDuringLoad(LarkDocument &document, const ChangesetProgress &progress, qint64 first, qint64 span,
                       qint64 total, bool *stopped)
        : m_document(document), m_kept(std::exchange(document.openProgress, nullptr))
    {
        if (progress)
            document.openProgress = [progress, first, span, total, stopped](int percent) {
                if (!stopped)
                    progress(first + span * percent / 100, total);
                else if (!*stopped)
                    *stopped = !progress(first + span * percent / 100, total);
            };
    }
    ~ProgressDuringLoad() { m_document.openProgress = std::move(m_kept); }
    ProgressDuringLoad(const ProgressDuringLoad &) = delete;
    ProgressDuringLoad &operator=(const ProgressDuringLoad &) = delete;

private:
    LarkDocument &m_document;
    std::function<void(int)> m_kept;
};

} // namespace

bool applyChangeset(LarkDocument &document, const QString &text, const QString &time, QString *error,
                    bool *refused, const ChangesetProgress &progress)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (refused)
        *refused = true;
    // Checking, compiling and running each take their turn with every
    // statement, and the two reads of the result (the check and the final
    // load) count as one turn each: the progress counts all five.
    QElapsedTimer sinceReport;
    sinceReport.start();
    qint64 done = 0;
    qint64 total = 0;
    bool stopped = false;
    // Asked every few statements; it reports only when 50 ms have passed.
    const auto goOn = [&] {
        ++done;
        if (!progress || (done & 63) != 0 || sinceReport.elapsed() < 50)
            return true;
        sinceReport.restart();
        stopped = !progress(done, total);
        return !stopped;
    };
    const QString cancelled = tr("The import was cancelled; nothing was changed.");
    total = 5 * qint64(text.count(QLatin1Char(';')));
    QStringList body;
    if (!validateStatements(text, error, &body, goOn)) {
        if (!stopped)
            return false;
        if (refused)
            *refused = false;
        return fail(cancelled);
    }
    total = 5 * qint64(body.size());
    done = std::min(done, qint64(body.size()));
    sqlite3 *db = document.db.connection();
    if (!db || document.isReadOnly()) {
        if (refused)
            *refused = false;
        return fail(tr("Error applying changes:\n%1").arg(tr("The document cannot be written.")));
    }

    // Every statement is compiled, and checked, before any of them runs.
    Gate gate;
    for (const SyncTable &t : syncTables())
        if (isChangesetTable(t.name))
            gate.tables.insert(t.name);
    QList<sqlite3_stmt *> compiled;
    const auto finalizeAll = qScopeGuard([&] {
        for (sqlite3_stmt *s : std::as_const(compiled))
            sqlite3_finalize(s);
    });
    sqlite3_set_authorizer(db, &authorize, &gate);
    QString compileError;
    bool blocked = false;
    for (const QString &statement : body) {
        if (!goOn())
            break;
        const QByteArray sql = statement.toUtf8();
        sqlite3_stmt *s = nullptr;
        const char *tail = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, &tail);
        if (s)
            compiled.append(s);
        if (rc != SQLITE_OK || gate.denied) {
            blocked = gate.denied || rc == SQLITE_AUTH;
            compileError = QString::fromUtf8(sqlite3_errmsg(db));
            break;
        }
        // One statement each: anything after it would run unchecked.
        if (!s || (tail && QByteArray(tail).trimmed().size() > 0)) {
            blocked = true;
            break;
        }
    }
    sqlite3_set_authorizer(db, nullptr, nullptr);
    if (blocked)
        return fail(blockedText());
    if (refused)
        *refused = false;
    if (stopped)
        return fail(cancelled);
    if (!compileError.isEmpty())
        return fail(tr("Error applying changes:\n%1").arg(compileError));

    if (!document.db.beginSavepoint())
        return fail(tr("Error applying changes:\n%1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
    QString runError;
    for (sqlite3_stmt *&s : compiled) {
        if (!goOn())
            break;
        const int rc = sqlite3_step(s);
        // Done with as it runs: finalizing them all at the end would be a long
        // wait of its own.
        sqlite3_finalize(s);
        s = nullptr;
        if (rc != SQLITE_DONE) {
            runError = QString::fromUtf8(sqlite3_errmsg(db));
            break;
        }
    }
    // The result has to read as a document before it is kept, and as the
    // outline it says: a tree the loader would have to rebuild would quietly
    // put back what the changeset changed, or change what it did not.
    QString damage;
    QString treeRebuilt;
    bool reread = false;
    QString refusal;
    if (runError.isEmpty() && !stopped) {
        reread = true;
        // Reading the changed document back takes as long as an open: it
        // reports as an open does, so the window keeps repainting.
        const ProgressDuringLoad during(document, progress, 3 * qint64(body.size()), qint64(body.size()), total,
                                        &stopped);
        if (!larkdoc::loadDocument(document, &damage, nullptr, &treeRebuilt))
            runError = damage.isEmpty() ? tr("The changed file could not be read as a document.") : damage;
        else if (!treeRebuilt.isEmpty())
            refusal = tr("The changes were refused: they would break the outline (an item's level or links "
                         "would not fit the items around it). Nothing was changed.");
    }
    // Between the two reads of the document, the window gets its turn.
    if (progress && runError.isEmpty() && refusal.isEmpty() && !stopped)
        progress(4 * qint64(body.size()), total);
    if (runError.isEmpty() && refusal.isEmpty() && !stopped && !document.db.releaseSavepoint())
        runError = QString::fromUtf8(sqlite3_errmsg(db));
    if (!runError.isEmpty() || !refusal.isEmpty() || stopped) {
        document.db.rollbackSavepoint();
        // The check read the changed rows into the model: back to the file's.
        if (reread)
            document.loadFromDB();
        if (stopped)
            return fail(cancelled);
        if (!refusal.isEmpty()) {
            if (refused)
                *refused = true;
            return fail(refusal);
        }
        return fail(tr("Error applying changes:\n%1").arg(runError));
    }
    if (!document.db.setMetadata(QString::fromLatin1(kSyncTimeKey), time))
        qWarning("[sync] the time of the import could not be stored: %s", sqlite3_errmsg(db));
    // Undo would write the rows from before the import over part of it.
    document.clearUndoSnapshot();
    // Rules the changeset brought are new to the user: the reload asks before
    // any of them runs.
    document.scriptEngine.onFileOpened();
    {
        // Past the point of no return: the window repaints, Cancel is no longer heard.
        const ProgressDuringLoad during(document, progress, 4 * qint64(body.size()), qint64(body.size()), total,
                                        nullptr);
        document.loadFromDB();
    }
    if (progress)
        progress(total, total);
    return true;
}
