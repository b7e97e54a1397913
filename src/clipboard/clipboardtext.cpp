/*
 * Turns outline items into text for copying, in two stages. A selection is first resolved into a
 * flat list of gids with each subtree written out in place; a writer then walks that list once, in
 * the order given. Writers don't descend into children, so a child missing from the list is
 * missing from the text. CSV and TSV share one table routine and differ in the separator and the
 * functions applied to headers and cells, while Markdown and indented text take their nesting from
 * each node's level. The model is only read, and nothing is kept between calls.
 */
#include "clipboard/clipboardtext.h"

#include "items/values/csvfield.h"
#include "model/larkmodel.h"

#include <QSet>

namespace {

QString textColumnHeader(const LarkModel &model, qint64 folder)
{
    const LarkFolder *f = folder > 0 ? model.folder(LarkGid(folder)) : nullptr;
    return f ? f->name : QStringLiteral("?");
}

QString textValueCell(const LarkModel &model, LarkGid item, qint64 folder)
{
    return folder > 0 && model.folder(LarkGid(folder)) ? model.folderValue(item, LarkGid(folder)).toString()
                                                      : QString();
}

// The header and one row per item; header and field turn a text into its written form.
template <typename Header, typename Field>
QString textTable(const LarkModel &model, const QList<LarkGid> &items, const QList<qint64> &columns, QChar separator,
                  Header header, Field field)
{
    const QLatin1String rowEnd("\r\n");
    QString out = header(QStringLiteral("ItemText"));
    // Starts at 1 because column 0 is the item itself, written from the node's text. An empty
    // column list therefore still gives a one-column table.
    for (qsizetype c = 1; c < columns.size(); ++c)
        out += separator + header(textColumnHeader(model, columns.at(c)));
    out += rowEnd;
    for (LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node)
            continue;
        out += field(node->text);
        for (qsizetype c = 1; c < columns.size(); ++c)
            out += separator + field(textValueCell(model, gid, columns.at(c)));
        out += rowEnd;
    }
    return out;
}

} // namespace

QList<LarkGid> itemWithDescendants(const LarkModel &model, LarkGid item)
{
    QList<LarkGid> out;
    const LarkNode *first = model.item(item);
    if (!first)
        return out;
    out.append(item);
    // The chain is bounded by the item count, so a damaged loop cannot run forever.
    const qsizetype bound = model.items.size();
    // The subtree is the run of following items deeper than the first: from the first of levels 1,
    // 2, 3, 2, 1 it takes four and stops at the last, which is level with the start.
    for (const LarkNode *n = model.item(first->nex); n && n->lvl > first->lvl && out.size() <= bound;
         n = model.item(n->nex))
        out.append(n->gid);
    return out;
}

QList<LarkGid> itemsToCopy(const LarkModel &model, const QList<LarkGid> &selectedInRowOrder, LarkGid current)
{
    if (selectedInRowOrder.isEmpty())
        return current ? itemWithDescendants(model, current) : QList<LarkGid>();
    if (selectedInRowOrder.size() == 1)
        return itemWithDescendants(model, selectedInRowOrder.first());

    const QSet<LarkGid> selected(selectedInRowOrder.cbegin(), selectedInRowOrder.cend());
    QSet<LarkGid> written;
    QList<LarkGid> out;
    const qsizetype bound = model.items.size();
    for (LarkGid gid : selectedInRowOrder) {
        if (written.contains(gid))
            continue;
        bool underSelected = false;
        const LarkNode *n = model.item(gid);
        // Climbs the parents to find any selected ancestor, not just a direct parent. Such an item
        // is skipped here because the ancestor's own subtree brings it along.
        for (qsizetype steps = 0; n && n->par && steps <= bound; ++steps) {
            if (selected.contains(n->par)) {
                underSelected = true;
                break;
            }
            n = model.item(n->par);
        }
        if (underSelected)
            continue;
        for (LarkGid g : itemWithDescendants(model, gid)) {
            // Ancestry above follows par, while subtrees follow nex and lvl; should those links
            // disagree, this check still keeps each gid single.
            if (!written.contains(g)) {
                written.insert(g);
                out.append(g);
            }
        }
    }
    return out;
}

QString itemsToCsv(const LarkModel &model, const QList<LarkGid> &items, const QList<qint64> &columns)
{
    const auto quoted = [](const QString &s) { return quoteCsvField(s, QLatin1Char(',')); };
    return textTable(model, items, columns, QLatin1Char(','), quoted, quoted);
}

QString itemsToTsvWithColumns(const LarkModel &model, const QList<LarkGid> &items, const QList<qint64> &columns)
{
    // The header names stay as they are; only cells lose their line breaks.
    return textTable(model, items, columns, QLatin1Char('\t'), [](const QString &s) { return s; },
                     replaceLineBreaksWithSpaces);
}

QString itemsToMarkdown(const LarkModel &model, const QList<LarkGid> &items)
{
    QString out;
    for (LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node)
            continue;
        // Levels count from the outline's root, not from the shallowest copied item: level 1 gets
        // no indent, level 3 gets four spaces.
        if (node->lvl == 0)
            out += QLatin1String("# ") + node->text + QLatin1String("\n\n");
        else
            out += QString(2 * (node->lvl - 1), QLatin1Char(' ')) + QLatin1String("- ") + node->text
                + QLatin1Char('\n');
    }
    return out;
}

QString itemsToIndentedText(const LarkModel &model, const QList<LarkGid> &items)
{
    // A starting value for the minimum: levels 2, 3, 2 give base 2 and 0, 1, 0 tabs. It stays 256
    // only when no gid names an item, and then no line is written.
    int base = 256;
    for (LarkGid gid : items)
        if (const LarkNode *node = model.item(gid))
            base = qMin(base, int(node->lvl));
    QString out;
    bool first = true;
    for (LarkGid gid : items) {
        const LarkNode *node = model.item(gid);
        if (!node)
            continue;
        // The break goes before every line but the first, so the text has no trailing newline even
        // when the last gids are skipped.
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        out += QString(int(node->lvl) - base, QLatin1Char('\t')) + node->text;
    }
    return out;
}
