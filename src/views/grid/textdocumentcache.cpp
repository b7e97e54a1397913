#include "views/grid/textdocumentcache.h"

#include <QTextDocument>

namespace {

// A few screens of rows; past this every document goes and the rows painted
// next are laid out again.
constexpr qsizetype kMaxDocuments = 256;

} // namespace

TextDocumentCache::TextDocumentCache() = default;

TextDocumentCache::~TextDocumentCache() = default;

QTextDocument *TextDocumentCache::find(const Key &key) const
{
    const auto it = m_documents.constFind(key);
    return it == m_documents.cend() ? nullptr : it.value().get();
}

QTextDocument *TextDocumentCache::add(const Key &key)
{
    if (m_documents.size() >= kMaxDocuments)
        m_documents.clear();
    auto document = std::make_shared<QTextDocument>();
    document->setUndoRedoEnabled(false);
    QTextDocument *raw = document.get();
    m_documents.insert(key, std::move(document));
    return raw;
}

void TextDocumentCache::clear()
{
    m_documents.clear();
}
