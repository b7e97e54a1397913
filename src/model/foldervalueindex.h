#pragma once

#include "model/larkchange.h"
#include "model/larkgid.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class LarkModel;

// Which items hold a value in each folder, and the distinct texts of those
// values with their counts, kept beside a model so that opening a pop-up
// editor or the folder menu never walks the whole outline. It is built by one
// pass the first time it is asked, then kept in step from the change records
// of the edits (an edit costs what it touched); a change it cannot follow
// ("everything changed") drops it for the next question to rebuild.
//
// Distinct texts keep the order in which they were first found: at a build,
// the folder's item list first, then the other items; after that, new texts
// come last.
class FolderValueIndex
{
public:
    explicit FolderValueIndex(const LarkModel *model = nullptr) : m_model(model) {}

    void setModel(const LarkModel *model);
    // Notes what an edit changed; it is applied at the next question.
    void noteChange(const LarkChange &change);
    void invalidate();

    // The number of items with a value (of any text) in the folder.
    qsizetype valueCount(LarkGid folder);
    // The folder's own pop-up choices in order, then each other non-empty
    // value text the items hold, each text once.
    QList<QString> popupChoices(LarkGid folder);
    // The distinct non-empty value texts in the folder, in first-found order.
    QList<QString> valueTexts(LarkGid folder);
    bool isBuilt() const { return m_built; }

private:
    struct FolderEntry
    {
        QHash<LarkGid, QString> valueOf; // every item with a value, its text
        QHash<QString, int> counts;      // non-empty texts
        QList<QString> order;            // the keys of counts, first found first
    };
    void ensureCurrent();
    void rebuild();
    void updateItem(LarkGid gid);
    static void addText(FolderEntry &entry, const QString &text);
    static void dropText(FolderEntry &entry, const QString &text);

    const LarkModel *m_model = nullptr;
    QHash<LarkGid, FolderEntry> m_folders;
    LarkChange m_pending;
    bool m_built = false;
};
