#include "find/replaceitems.h"

#include "model/formatrun.h"
#include "model/foldervaluedetails.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "storage/larkedit.h"

#include <QStringMatcher>

#include <algorithm>

namespace {

// One folder value of the item through the replacement; false when the value
// did not change or the edit refused it.
bool replaceInFolderValue(LarkEdit &edit, LarkGid item, LarkGid folder, const ReplaceTarget &target,
                          const QString &find, const QString &replacement)
{
    const LarkModel &model = edit.model();
    QString text = model.folderValue(item, folder).toString();
    QList<FormatRun> runs = model.folderValueFormatRuns(item, folder);
    const bool hadRuns = !runs.isEmpty();
    if (!replaceInText(text, find, replacement, target.regex, target.pattern, &runs))
        return false;
    const FolderValueDetails details = model.folderValueDetails(item, folder);
    if (!edit.setFolderValue(item, folder, QVariant(text), details))
        return false;
    return !hadRuns || edit.setFolderValueRuns(item, folder, runs);
}

} // namespace

ReplaceOutcome replaceInItems(LarkDocument &document, const QList<LarkGid> &items, const ReplaceTarget &target,
                              const QString &find, const QString &replacement, const QList<LarkGid> &columnFolders)
{
    ReplaceOutcome outcome;
    LarkEdit edit(document);
    for (const LarkGid gid : items) {
        const LarkNode *node = edit.model().item(gid);
        if (!node || node->locked)
            continue;
        if (target.itemText) {
            QString text = node->text;
            QList<FormatRun> runs = node->formatRuns;
            if (replaceInText(text, find, replacement, target.regex, target.pattern, &runs)
                && edit.setItemContent(gid, text, runs, node->attachments))
                ++outcome.count;
        }
        QList<LarkGid> folders;
        if (target.folderGid != 0)
            folders.append(target.folderGid);
        if (target.allColumns)
            folders += columnFolders;
        for (const LarkGid folder : folders)
            if (folder != 0 && edit.model().folder(folder)
                && replaceInFolderValue(edit, gid, folder, target, find, replacement))
                ++outcome.count;
        if (!edit.isOk())
            break;
    }
    if (!edit.isOk() || !edit.commit()) {
        outcome.ok = false;
        outcome.count = 0;
    }
    return outcome;
}

namespace {

// Whether a text holds what the replacement looks for. A cheaper question
// than the replacement itself: no copy, and one search table for every text.
class ReplaceProbe
{
public:
    ReplaceProbe(const ReplaceTarget &target, const QString &find)
        : m_target(target), m_find(find), m_matcher(find, Qt::CaseInsensitive),
          m_asciiFind(!find.isEmpty() && QtPrivate::isAscii(QStringView(find)))
    {
        if (m_asciiFind) {
            m_first[0] = find.at(0).toLower();
            m_first[1] = find.at(0).toUpper();
        }
    }
    bool matches(const QString &text) const
    {
        if (text.isEmpty())
            return false;
        if (m_target.regex)
            return m_target.pattern.isValid() && m_target.pattern.match(text).hasMatch();
        if (m_find.isEmpty())
            return false;
        // Between plain ASCII texts, ignoring case is ASCII's upper and lower
        // case, so the first letter is looked for by the quick search of a
        // character; any other text takes the full case folding.
        if (!m_asciiFind || !QtPrivate::isAscii(QStringView(text)))
            return m_matcher.indexIn(text) >= 0;
        const QStringView view(text);
        const qsizetype n = m_find.size();
        for (int k = 0; k < (m_first[0] == m_first[1] ? 1 : 2); ++k)
            for (qsizetype at = view.indexOf(m_first[k]); at >= 0 && at + n <= view.size();
                 at = view.indexOf(m_first[k], at + 1))
                if (view.mid(at, n).compare(m_find, Qt::CaseInsensitive) == 0)
                    return true;
        return false;
    }

private:
    const ReplaceTarget &m_target;
    QString m_find;
    QStringMatcher m_matcher;
    bool m_asciiFind = false;
    QChar m_first[2];
};

} // namespace

ReplaceOutcome replaceInDocument(LarkDocument &document, const ReplaceTarget &target, const QString &find,
                                 const QString &replacement, const QList<LarkGid> &columnFolders)
{
    QList<LarkGid> folders;
    if (target.folderGid != 0)
        folders.append(target.folderGid);
    if (target.allColumns)
        folders += columnFolders;
    const LarkModel &model = document.model();
    folders.removeIf([&model](LarkGid folder) { return folder == 0 || !model.folder(folder); });
    const ReplaceProbe probe(target, find);
    // The table is read where it lies, which is far quicker than a walk of the
    // outline chain; the items that hold a match are few or many, and each is
    // written once whatever the order.
    QList<LarkGid> candidates;
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it) {
        const LarkNode &node = it.value();
        if (node.locked)
            continue;
        bool hit = target.itemText && probe.matches(node.text);
        for (qsizetype i = 0; !hit && i < folders.size(); ++i)
            hit = probe.matches(model.folderValue(node.gid, folders.at(i)).toString());
        if (hit)
            candidates.append(node.gid);
    }
    std::sort(candidates.begin(), candidates.end());
    return replaceInItems(document, candidates, target, find, replacement, columnFolders);
}
