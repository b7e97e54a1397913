#pragma once

#include "model/attachment.h"
#include "model/formatrun.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QTextDocument;

// Item texts laid out for painting, kept from one paint to the next: laying
// a text out costs many times what drawing it does, and a rebuild or a
// repaint draws the same rows again. A document is kept for everything that
// went into it: the text with its runs and images, the font, the width and
// the colours. The texts and lists share their buffers with the items.
class TextDocumentCache
{
public:
    struct Key
    {
        QString text;
        QList<FormatRun> runs;
        QList<Attachment> attachments;
        QFont font;
        int width = 0;
        QColor color;      // the text's own colour (invalid: the runs' or the default)
        QColor struckColor; // struck out in this colour (done), or invalid
        QColor overColor;   // a colour laid over all of it (selected), or invalid

        friend bool operator==(const Key &a, const Key &b)
        {
            return a.width == b.width && a.color == b.color && a.struckColor == b.struckColor
                && a.overColor == b.overColor && a.text == b.text && a.runs == b.runs
                && a.attachments == b.attachments && a.font == b.font;
        }
        friend size_t qHash(const Key &k, size_t seed) noexcept
        {
            return qHashMulti(seed, k.text, k.width, k.color.rgba(), k.overColor.rgba(), k.runs.size(),
                              k.attachments.size());
        }
    };

    TextDocumentCache();
    ~TextDocumentCache();
    // The document kept for the key, or one that fill(QTextDocument &) lays
    // out for it and that is kept from now on: a new one while there are
    // few, else the one kept longest, which is given up for it, so painting
    // rows never met before costs no more documents than painting known ones.
    template<typename Fill>
    QTextDocument *document(const Key &key, Fill &&fill)
    {
        if (QTextDocument *kept = find(key))
            return kept;
        QTextDocument *doc = add(key);
        fill(*doc);
        keepGlyphs(*doc);
        return doc;
    }
    // The document kept for the key, or null.
    QTextDocument *find(const Key &key) const;
    void clear();

private:
    QTextDocument *add(const Key &key);
    // A text layout drops its shaped glyphs after each draw unless told to
    // keep them, and shaping is most of what drawing a kept layout costs.
    static void keepGlyphs(QTextDocument &doc);

    struct Slot
    {
        Key key;
        std::unique_ptr<QTextDocument> document;
    };
    QHash<Key, std::size_t> m_slotOfKey;
    std::vector<Slot> m_slots;
    std::size_t m_nextReused = 0; // the slot given up next, once all are used
};
