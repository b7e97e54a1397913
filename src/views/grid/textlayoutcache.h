#pragma once

#include "model/formatrun.h"

#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>

#include <functional>

class QTextDocument;

// Item texts as a grid lays them out, kept from one paint or measurement to
// the next. Laying a line out in a text document costs far more than drawing
// it, and a grid paints and measures the same rows again and again: after a
// tab switch, a scroll back, a relayout that keeps the column widths. An entry
// is found only by everything its layout depends on (the text, the font, the
// width, the colour), so a changed item simply misses and gets a new entry.
class TextLayoutCache
{
public:
    // Builds the document for text in font at width; called on a miss only.
    using Prepare = std::function<void(QTextDocument &)>;

    TextLayoutCache();
    ~TextLayoutCache();

    // What else than its text, font and width a layout was made with.
    struct Look
    {
        QColor color;          // of the characters no run colours
        QColor accent;         // laid over every character (a selected row's)
        QColor struck;         // of a struck-out text
        int marks = 0;         // flags of the item that change the layout (done, say)
        QList<FormatRun> runs; // the item's character formats
    };

    // The document prepare lays out for text in font at width with look. The
    // reference holds until the next call; the caller only draws it.
    QTextDocument &document(const QFont &font, const QString &text, double width, const Look &look,
                            const Prepare &prepare);
    // The height a row's text measured at width, or -1 when not measured yet.
    // marks: what else of the item shaped the layout (its done flag, say).
    int height(const QFont &font, const QString &text, int width, int marks) const;
    void setHeight(const QFont &font, const QString &text, int width, int marks, int height);
    void clear();

private:
    struct Key
    {
        QString text;
        QFont font;
        qint64 width = 0; // in 1/64 pixel
        Look look;
        friend bool operator==(const Key &a, const Key &b)
        {
            return a.width == b.width && a.look.marks == b.look.marks && a.text == b.text
                   && a.look.color == b.look.color && a.look.accent == b.look.accent
                   && a.look.struck == b.look.struck && a.font == b.font
                   && a.look.runs == b.look.runs;
        }
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.width, key.look.marks, key.look.color.rgba(),
                              key.look.accent.rgba(), key.look.struck.rgba(), key.look.runs.size(), key.font);
        }
    };

    QCache<Key, QTextDocument> m_documents;
    QHash<Key, int> m_heights;
};
