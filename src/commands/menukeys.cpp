/*
 * Checks a menu table for entries that Alt keys cannot tell apart, measured against the English
 * table. Rows are grouped by the menu that holds them, and the pairs within a menu are compared by
 * access key and by visible text. Entries are matched across the two tables by id, because
 * captions differ between languages. A clash the English menu already has between the same two
 * entries is accepted, except on the menu bar.
 */
#include "commands/menukeys.h"

#include <QHash>
#include <QSet>

namespace {

struct Entry
{
    QString id;
    QString caption;
};

// The entries of each menu in table order, keyed by the path of the menu that holds
// them ("" for the menu bar).
QHash<QString, QList<Entry>> entriesByMenu(const QList<MenuTableRow> &rows)
{
    // A submenu counts as an entry of its parent, so "File/Recent" is listed under "File".
    // Separators are left out.
    QHash<QString, QList<Entry>> menus;
    for (const MenuTableRow &row : rows) {
        if (row.type == QLatin1String("MENU"))
            menus[QString()].append({row.menuPath, row.caption});
        else if (row.type == QLatin1String("SUBMENU"))
            menus[row.parentPath()].append({row.menuPath, row.caption});
        else if (row.type == QLatin1String("ACTION") || row.type == QLatin1String("SPECIAL"))
            menus[row.menuPath].append({row.idm, row.caption});
    }
    return menus;
}

// Orders the two ids so that a pair gives one key whichever comes first: ED_CUT with ED_COPY and
// the reverse both start with ED_COPY. Ids parsed from a table cannot contain the newline, as each
// row is one line.
QString pairKey(const QString &a, const QString &b)
{
    return a < b ? a + QLatin1Char('\n') + b : b + QLatin1Char('\n') + a;
}

// Every pair of entries of one menu that share a key, as pair keys.
QSet<QString> clashingPairs(const QList<Entry> &entries)
{
    QSet<QString> pairs;
    for (int i = 0; i < entries.size(); ++i) {
        const QChar k = menuAccessKey(entries.at(i).caption);
        if (k.isNull())
            continue;
        for (int j = i + 1; j < entries.size(); ++j)
            if (menuAccessKey(entries.at(j).caption) == k)
                pairs.insert(pairKey(entries.at(i).id, entries.at(j).id));
    }
    return pairs;
}

} // namespace

QChar menuAccessKey(const QString &caption)
{
    // Stops one short of the end, so a trailing "&" marks nothing. In "Save && E&xit" the double
    // ampersand is stepped over and the result is x.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return QChar();
}

QString menuCaptionText(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            text.append(caption.at(i));
        } else if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
            text.append(QLatin1Char('&'));
            ++i;
        }
    }
    return text;
}

QString MenuKeyProblem::text() const
{
    const QString where = menuPath.isEmpty() ? QStringLiteral("menu bar") : menuPath;
    switch (kind) {
    case TopMenuKey:
        return QStringLiteral("%1: %2 and %3 share the key %4").arg(where, first, second, detail);
    case NewClash:
        return QStringLiteral("%1: %2 and %3 share the key %4, which the English menu keeps apart")
            .arg(where, first, second, detail);
    case DuplicateCaption:
        return QStringLiteral("%1: %2 and %3 both read \"%4\"").arg(where, first, second, detail);
    }
    return QString();
}

QList<MenuKeyProblem> menuKeyProblems(const QList<MenuTableRow> &rows, const QList<MenuTableRow> &english)
{
    const QHash<QString, QList<Entry>> menus = entriesByMenu(rows);
    const QHash<QString, QList<Entry>> reference = entriesByMenu(english);
    // Hash order is not fixed; sorting keeps the report stable and puts the menu bar, whose path
    // is empty, first.
    QStringList paths = menus.keys();
    paths.sort();

    QList<MenuKeyProblem> problems;
    for (const QString &path : std::as_const(paths)) {
        const QList<Entry> &entries = menus.value(path);
        // A menu that the English table lacks gives an empty set, so each of its clashes counts as
        // new.
        const QSet<QString> allowed = path.isEmpty() ? QSet<QString>() : clashingPairs(reference.value(path));
        for (int i = 0; i < entries.size(); ++i) {
            const Entry &a = entries.at(i);
            const QChar ka = menuAccessKey(a.caption);
            const QString ta = menuCaptionText(a.caption);
            for (int j = i + 1; j < entries.size(); ++j) {
                const Entry &b = entries.at(j);
                // Tested before the id comparison below, so one command listed twice under the
                // same caption is reported here, though not as a key clash.
                if (!ta.isEmpty() && ta == menuCaptionText(b.caption))
                    problems.append({MenuKeyProblem::DuplicateCaption, path, a.id, b.id, ta});
                if (ka.isNull() || menuAccessKey(b.caption) != ka || a.id == b.id)
                    continue;
                if (path.isEmpty())
                    problems.append({MenuKeyProblem::TopMenuKey, path, a.id, b.id, QString(ka)});
                else if (!allowed.contains(pairKey(a.id, b.id)))
                    problems.append({MenuKeyProblem::NewClash, path, a.id, b.id, QString(ka)});
            }
        }
    }
    return problems;
}
