#include "views/grid/textheightcache.h"

#include "model/larknode.h"

namespace {

// Scrolling through a long outline measures a row at a time; past this many
// items every entry goes, and the rows shown next are laid out again.
constexpr qsizetype kMaxEntries = 8192;

} // namespace

int TextHeightCache::find(const LarkNode &item, const QFont &font, int width) const
{
    const auto it = m_entries.constFind(item.gid);
    if (it == m_entries.cend())
        return -1;
    const Entry &e = *it;
    // Unchanged texts and lists share their buffers with the entry, so these
    // compare pointers first and contents only after an edit.
    if (e.width != width || e.done != item.done || e.text != item.text || e.runs != item.formatRuns
        || e.attachments != item.attachments || e.font != font)
        return -1;
    return e.height;
}

void TextHeightCache::store(const LarkNode &item, const QFont &font, int width, int height)
{
    if (m_entries.size() >= kMaxEntries && !m_entries.contains(item.gid))
        m_entries.clear();
    m_entries.insert(item.gid, Entry{item.text, item.formatRuns, item.attachments, font, width, item.done, height});
}
