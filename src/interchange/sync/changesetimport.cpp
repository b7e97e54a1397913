#include "interchange/sync/changesetimport.h"

#include "interchange/sync/synctables.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>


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

QStringList splitSqlStatements(const QString &text, QString *error, const std::function<bool()> &goOn)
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
            if (goOn && !goOn())
                return {};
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
// checked and stops the checks (with no error) when it says no; splitGoOn is
// asked after each statement the split of the text finds, likewise.
bool validateStatements(const QString &text, QString *error, QStringList *body, const std::function<bool()> &goOn,
                        const std::function<bool()> &splitGoOn = {})
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QString splitError;
    bool splitStopped = false;
    const auto splitTurn = [&] {
        splitStopped = !splitGoOn();
        return !splitStopped;
    };
    QStringList statements = splitSqlStatements(stripChangesetHeader(text), &splitError,
                                                splitGoOn ? std::function<bool()>(splitTurn) : std::function<bool()>());
    if (splitStopped)
        return false;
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
    // statement, the read of the result counts as one turn and the commit
    // as another: the progress counts all five.
    QElapsedTimer sinceReport;
    sinceReport.start();
    qint64 done = 0;
    qint64 total = 0;
    qint64 said = 0; // the last share reported: each report says more
    bool stopped = false;
    // Asked every few statements; it reports only when 50 ms have passed,
    // and only a share larger than the last.
    const auto report = [&](qint64 at) {
        if (!progress || at <= said || sinceReport.elapsed() < 50)
            return true;
        sinceReport.restart();
        said = at;
        stopped = !progress(at, total);
        return !stopped;
    };
    const auto goOn = [&] {
        ++done;
        return (done & 63) != 0 || report(done);
    };
    // Splitting the text into statements and checking them share the first
    // turn, half a statement's worth each.
    qint64 found = 0;
    qint64 checked = 0;
    const auto splitGoOn = [&] {
        ++found;
        return (found & 63) != 0 || report((found + checked) / 2);
    };
    const auto checkGoOn = [&] {
        ++checked;
        return (checked & 63) != 0 || report((found + checked) / 2);
    };
    const QString cancelled = tr("The import was cancelled; nothing was changed.");
    total = 5 * qint64(text.count(QLatin1Char(';')));
    QStringList body;
    if (!validateStatements(text, error, &body, checkGoOn, splitGoOn)) {
        if (!stopped)
            return false;
        if (refused)
            *refused = false;
        return fail(cancelled);
    }
    total = 5 * qint64(body.size());
    done = qint64(body.size());
    if (!document.isOpen() || document.isReadOnly()) {
        if (refused)
            *refused = false;
        return fail(tr("Error applying changes:\n%1").arg(tr("The document cannot be written.")));
    }
    QSet<QString> tables;
    for (const SyncTable &t : syncTables())
        if (isChangesetTable(t.name))
            tables.insert(t.name);

    // One edit: the statements, the read of the result as the document, and
    // the time of the import all land, or none of it. Undo would write the
    // rows from before the import over part of it, so there is none.
    LarkEdit edit(document, LarkEdit::ClearsUndo);
    bool readStopped = false;
    // Reading the changed document back takes as long as an open and reports
    // as an open does, so the window keeps repainting through it.
    // Its reports come as the read goes, some at the same share; each still
    // says a little more, short of the turn that follows the read.
    const auto readProgress = [&](int percent) {
        if (!progress || readStopped)
            return;
        const qint64 n = qint64(body.size());
        // Nine tenths of the turn for the read's shares, the last tenth for
        // the reports after its end.
        const qint64 next = std::max(3 * n + n * 9 * percent / 1000, said + 1);
        if (next >= 4 * n)
            return;
        said = next;
        readStopped = !progress(next, total);
    };
    QString detail;
    const LarkEdit::StatementsOutcome outcome = edit.runStatements(body, tables, goOn, readProgress, &detail);
    switch (outcome) {
    case LarkEdit::StatementsOutcome::Applied: break;
    case LarkEdit::StatementsOutcome::Blocked: return fail(blockedText());
    case LarkEdit::StatementsOutcome::Stopped:
        if (refused)
            *refused = false;
        return fail(cancelled);
    case LarkEdit::StatementsOutcome::BreaksOutline:
        return fail(tr("The changes were refused: they would break the outline (an item's level or links "
                       "would not fit the items around it). Nothing was changed."));
    case LarkEdit::StatementsOutcome::Unreadable:
        if (detail.isEmpty())
            detail = tr("The changed file could not be read as a document.");
        [[fallthrough]];
    case LarkEdit::StatementsOutcome::CompileFailed:
    case LarkEdit::StatementsOutcome::RunFailed:
        if (refused)
            *refused = false;
        return fail(tr("Error applying changes:\n%1").arg(detail));
    }
    if (refused)
        *refused = false;
    if (readStopped) {
        edit.fail();
        return fail(cancelled);
    }
    // Between the read and the commit, the window gets its turn; past this
    // point Cancel is no longer heard.
    if (progress)
        progress(4 * qint64(body.size()), total);
    edit.setMetadata(QString::fromLatin1(kSyncTimeKey), time);
    if (!edit.commit())
        return fail(tr("Error applying changes:\n%1").arg(edit.errorText()));
    // Rules the changeset brought are new to the user: the engine asks before
    // any of them runs.
    document.scriptEngine.onReloaded();
    if (progress)
        progress(total, total);
    return true;
}
