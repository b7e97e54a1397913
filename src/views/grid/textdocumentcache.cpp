/*
 * Keeps laid-out documents in a fixed number of slots, found through a hash from key to slot
 * index. On a miss, the header's document() runs add, the caller's fill and keepGlyphs in that
 * order. Hash and slots must change together, since find indexes the slots with whatever the hash
 * returns.
 */
#include "views/grid/textdocumentcache.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// A few screens of rows.
constexpr std::size_t kMaxDocuments = 256;

} // namespace

TextDocumentCache::TextDocumentCache() = default;

TextDocumentCache::~TextDocumentCache() = default;

QTextDocument *TextDocumentCache::find(const Key &key) const
{
    const auto it = m_slotOfKey.constFind(key);
    return it == m_slotOfKey.cend() ? nullptr : m_slots[it.value()].document.get();
}

QTextDocument *TextDocumentCache::add(const Key &key)
{
    std::size_t slot = m_slots.size();
    if (slot < kMaxDocuments) {
        auto document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        m_slots.push_back(Slot{key, std::move(document)});
    } else {
        slot = m_nextReused;
        m_nextReused = (m_nextReused + 1) % kMaxDocuments;
        // The old key has to leave the hash while the slot still holds it, or it would go on
        // finding a slot that now shows another text.
        m_slotOfKey.remove(m_slots[slot].key);
        m_slots[slot].key = key;
    }
    m_slotOfKey.insert(key, slot);
    return m_slots[slot].document.get();
}

void TextDocumentCache::keepGlyphs(QTextDocument &doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (QTextLayout *layout = block.layout())
            layout->setCacheEnabled(true);
}

void TextDocumentCache::clear()
{
    m_slotOfKey.clear();
    m_slots.clear();
    m_nextReused = 0;
}
