#pragma once

#include "model/attachment.h"
#include "model/formatrun.h"
#include "model/larkgid.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

struct LarkNode;

// Heights of item texts laid out before, per item, each with everything the
// layout read: the text, its runs and images, the done mark, the font and the
// width. Laying a text out is the dearest part of measuring a row, and a
// rebuild sets every row back to unmeasured, so the rows around the viewport
// are measured again after each one; an entry whose inputs are all unchanged
// answers instead. The copies share their buffers with the item, so an entry
// costs a few pointers.
class TextHeightCache
{
public:
    // The height kept for the item at this font and width, or -1.
    int find(const LarkNode &item, const QFont &font, int width) const;
    void store(const LarkNode &item, const QFont &font, int width, int height);
    void clear() { m_entries.clear(); }
    qsizetype size() const { return m_entries.size(); }

private:
    struct Entry
    {
        QString text;
        QList<FormatRun> runs;
        QList<Attachment> attachments;
        QFont font;
        int width = 0;
        bool done = false;
        int height = -1;
    };
    QHash<LarkGid, Entry> m_entries;
};
