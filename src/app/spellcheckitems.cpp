#include "app/spellcheckitems.h"

#include "model/larkmodel.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"

#include <QSet>

#include <vector>

namespace {

// Which gids a listing took already. Gids come from one counter, so below the model's
// next gid a bit each does, which a big document walks many times faster than a hash;
// a gid beyond it (a damaged link) goes to the set.
class TakenGids
{
public:
    explicit TakenGids(const LarkModel &model)
        : m_bits(model.nextGid < kMaxBits ? std::size_t(model.nextGid) + 1 : 0, false)
    {
    }

    // Marks the gid; true when it was not taken before.
    bool take(LarkGid gid)
    {
        if (gid < m_bits.size()) {
            if (m_bits[std::size_t(gid)])
                return false;
            m_bits[std::size_t(gid)] = true;
            return true;
        }
        const qsizetype before = m_others.size();
        m_others.insert(gid);
        return m_others.size() != before;
    }
    bool isTaken(LarkGid gid) const
    {
        return gid < m_bits.size() ? bool(m_bits[std::size_t(gid)]) : m_others.contains(gid);
    }
    // appendItemsFrom (model/itemwalks.h) with these marks in place of its set: the walk from
    // start in outline order until a taken gid, a gid that names no item ending it.
    void appendItemsFrom(const LarkModel &model, LarkGid start, QList<LarkGid> &out)
    {
        for (LarkGid gid = start; gid != 0 && take(gid);) {
            out.append(gid);
            const LarkNode *node = model.item(gid);
            if (!node)
                break;
            gid = node->nex;
        }
    }

private:
    static constexpr LarkGid kMaxBits = LarkGid(1) << 27; // 16 MiB of bits at the most
    std::vector<bool> m_bits;
    QSet<LarkGid> m_others;
};

} // namespace

QList<LarkGid> collectSpellCheckItems(const LarkModel &model, LarkFileWindow *window, const LarkGridCore *view,
                                      bool allNotepads, QHash<LarkGid, int> *notepadOfItem,
                                      QList<int> *notepadByPosition)
{
    QList<LarkGid> out;
    TakenGids collected(model);
    if (notepadByPosition)
        notepadByPosition->clear();
    if (!allNotepads) {
        if (!view)
            return out;
        const int notepad = window ? window->currentNotepadIndex() : -1;
        for (int row = 0; row < view->rowCount(); ++row) {
            const LarkGid id = view->rowId(row);
            if (id == 0 || collected.isTaken(id) || !model.item(id))
                continue;
            collected.take(id);
            out.append(id);
            if (notepadOfItem)
                notepadOfItem->insert(id, notepad);
        }
        if (notepadByPosition)
            notepadByPosition->fill(notepad, out.size());
        return out;
    }
    out.reserve(model.items.size());
    if (notepadOfItem)
        notepadOfItem->reserve(model.items.size());
    if (window) {
        const QList<LarkNotepad> &notepads = window->openNotepads();
        for (int index = 0; index < notepads.size(); ++index) {
            const LarkNotepad &notepad = notepads.at(index);
            const qsizetype first = out.size();
            // A notepad's start items are those the views listed for it, else the
            // top-level items of its folders.
            const auto walkFrom = [&](const QList<LarkGid> &starts) {
                for (LarkGid start : starts) {
                    const qsizetype before = out.size();
                    collected.appendItemsFrom(model, start, out);
                    // A broken link ends a walk on a gid that names no item, and only
                    // there: only items count.
                    if (out.size() > before && !model.item(out.last()))
                        out.removeLast();
                }
            };
            if (!notepad.tliGids.isEmpty())
                walkFrom(notepad.tliGids);
            else
                for (LarkGid folder : notepad.folderGids)
                    walkFrom(model.tliItems(folder));
            if (notepadOfItem)
                for (qsizetype i = first; i < out.size(); ++i)
                    notepadOfItem->insert(out.at(i), index);
            if (notepadByPosition)
                notepadByPosition->insert(notepadByPosition->size(), out.size() - first, index);
        }
    }
    // Usually the notepads' walks reached every item already.
    if (out.size() == model.items.size())
        return out;
    const qsizetype unmapped = out.size();
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
        if (collected.take(it.key()))
            out.append(it.key());
    if (notepadByPosition)
        notepadByPosition->insert(notepadByPosition->size(), out.size() - unmapped, -1);
    return out;
}
