#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>

#include <memory>

class QTextDocument;

// Plain item texts laid out for painting, kept from one paint to the next:
// laying a text out costs many times what drawing it does, and a rebuild or
// a repaint draws the same rows again. A document is kept per text, font,
// width and colour; the texts share their buffers with the items.
class TextDocumentCache
{
public:
    TextDocumentCache();
    ~TextDocumentCache();
    // The document kept for these, or null.
    QTextDocument *find(const QString &text, const QFont &font, int width, const QColor &color) const;
    // A new empty document kept for these, to be filled by the caller.
    QTextDocument *add(const QString &text, const QFont &font, int width, const QColor &color);
    void clear();

private:
    struct Key
    {
        QString text;
        QFont font;
        int width = 0;
        QColor color;
        friend bool operator==(const Key &a, const Key &b)
        {
            return a.width == b.width && a.color == b.color && a.text == b.text && a.font == b.font;
        }
        friend size_t qHash(const Key &k, size_t seed) noexcept
        {
            return qHashMulti(seed, k.text, k.width, k.color.rgba());
        }
    };
    QHash<Key, std::shared_ptr<QTextDocument>> m_documents;
};
