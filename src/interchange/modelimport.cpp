/*
 * Turns outlines and tables into fragments and inserts those into a document through an edit. For
 * OPML and mind maps a reader fills a scratch model, which outlineFragment flattens into a list
 * with levels; csvFragment builds its list straight from the rows. importFragment opens an edit,
 * inserts and commits, while a caller of insertImportedFragment brings its own edit and has to
 * commit it.
 */
#include "interchange/modelimport.h"

#include "interchange/freemindfile.h"
#include "interchange/opmlfile.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QSet>

LarkFragment outlineFragment(const LarkModel &outline)
{
    LarkFragment fragment;
    fragment.items.reserve(outline.items.size());
    // A chain that loops ends at the repeat.
    QSet<LarkGid> seen;
    for (LarkGid g = outline.firstItemGid; const LarkNode *n = outline.item(g); g = n->nex) {
        if (seen.contains(g))
            break;
        seen.insert(g);
        LarkFragmentItem item;
        // Model levels count from 1 and fragment levels from 0, so level 3 becomes 2; the floor
        // keeps a level of 0 from turning into -1.
        item.level = qMax(0, int(n->lvl) - 1);
        item.text = n->text;
        item.done = n->done;
        item.formatFlags = n->format_flags;
        item.runs = n->formatRuns;
        fragment.items.append(std::move(item));
    }
    return fragment;
}

namespace {

int readOutlineFragment(const QString &path, LarkFragment *fragment, int (*reader)(LarkModel &, const QString &))
{
    *fragment = LarkFragment();
    // The reader builds the file's outline in a model of its own, which no
    // document shares.
    LarkModel outline;
    const int count = reader(outline, path);
    if (count < 0)
        return -1;
    *fragment = outlineFragment(outline);
    return count;
}

} // namespace

int readOpmlFragment(const QString &path, LarkFragment *fragment)
{
    return readOutlineFragment(path, fragment, importOpmlFile);
}

int readFreeMindFragment(const QString &path, LarkFragment *fragment)
{
    return readOutlineFragment(path, fragment, importFreeMindFile);
}

LarkFragment csvFragment(const QStringList &headers, const QList<QStringList> &rows)
{
    LarkFragment fragment;
    // Column 0 holds the item text, so its header cell is not used.
    for (qsizetype c = 1; c < headers.size(); ++c) {
        const QString name = headers.at(c).isEmpty() ? QStringLiteral("Column %1").arg(c + 1) : headers.at(c);
        fragment.folders.append(LarkFragmentFolder{name, LarkFolder::Text});
    }
    const qsizetype folderCount = fragment.folders.size();
    fragment.items.reserve(rows.size());
    for (const QStringList &row : rows) {
        if (row.isEmpty() || (row.size() == 1 && row.first().isEmpty()))
            continue;
        LarkFragmentItem item;
        item.text = row.first();
        // Three header cells give two folders and a bound of 3, so a row of five cells stores
        // cells 1 and 2; a shorter row ends at its own last cell.
        const qsizetype columns = std::min(row.size(), folderCount + 1);
        for (qsizetype j = 1; j < columns; ++j) {
            if (row.at(j).isEmpty())
                continue;
            LarkFragmentValue value;
            // An index into fragment.folders, which starts at column 1: the cell in column 2
            // belongs to folder 1.
            value.newFolder = int(j - 1);
            value.text = row.at(j);
            item.values.append(std::move(value));
        }
        fragment.items.append(std::move(item));
    }
    return fragment;
}

int insertImportedFragment(LarkEdit &edit, const LarkFragment &fragment, QList<LarkGid> *folders)
{
    if (folders)
        folders->clear();
    LarkEdit::FragmentPlace place;
    place.place = LarkEdit::End;
    LarkEdit::FragmentResult result;
    if (!edit.insertFragment(fragment, place, &result) || !edit.isOk())
        return -1;
    if (folders) {
        for (LarkGid folder : std::as_const(result.folders))
            if (!folders->contains(folder))
                folders->append(folder);
    }
    return int(result.items.size());
}

int importFragment(LarkDocument *document, const LarkFragment &fragment, QList<LarkGid> *folders)
{
    if (folders)
        folders->clear();
    if (!document || !document->isOpen())
        return -2;
    // A table with headers but no rows still goes on, as its folders are to be inserted.
    if (fragment.isEmpty() && fragment.folders.isEmpty())
        return 0;
    LarkEdit edit(*document, LarkEdit::UndoableWithFolders);
    const int count = insertImportedFragment(edit, fragment, folders);
    // A failed insert and a failed commit end alike: the list is emptied again, since it may
    // already name folders that were not stored.
    if (count < 0 || !edit.commit()) {
        if (folders)
            folders->clear();
        return -2;
    }
    return count;
}
