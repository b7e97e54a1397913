#include "views/grid/textlayoutcache.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

// Room for the rows of a few screens in a colour or two: a grid paints what
// is on screen, and a tab switched back to shows the rows it showed before.
constexpr int kDocuments = 384;
// Heights are a few bytes each; past this many the table starts again.
constexpr qsizetype kHeights = 16384;

qint64 widthKey(double width)
{
    return qint64(std::llround(width * 64.0));
}

} // namespace

TextLayoutCache::TextLayoutCache() : m_documents(kDocuments) {}

TextLayoutCache::~TextLayoutCache() = default;

QTextDocument &TextLayoutCache::document(const QFont &font, const QString &text, double width, const Look &look,
                                         const Prepare &prepare)
{
    Key key{text, font, widthKey(width), look};
    if (QTextDocument *kept = m_documents.object(key))
        return *kept;
    auto *doc = new QTextDocument;
    doc->setUndoRedoEnabled(false);
    prepare(*doc);
    // A text layout drops its shaped glyphs after each draw unless told to
    // keep them, and shaping is most of what a draw costs.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        if (QTextLayout *layout = block.layout())
            layout->setCacheEnabled(true);
    m_documents.insert(key, doc);
    return *doc;
}

int TextLayoutCache::height(const QFont &font, const QString &text, int width, int marks) const
{
    return m_heights.value(Key{text, font, width, Look{QColor(), QColor(), QColor(), marks, {}}}, -1);
}

void TextLayoutCache::setHeight(const QFont &font, const QString &text, int width, int marks, int height)
{
    if (m_heights.size() >= kHeights)
        m_heights.clear();
    m_heights.insert(Key{text, font, width, Look{QColor(), QColor(), QColor(), marks, {}}}, height);
}

void TextLayoutCache::clear()
{
    m_documents.clear();
    m_heights.clear();
}
