#pragma once

#include "model/larkgid.h"

#include <QList>

#include <utility>

// What a view shows, as far as the item operations need it: its rows from the
// top, each the item it shows (0 for a folder header or any other row without
// an item) and the folder section it lies in. The views hand one over; tests
// build one from a list.
class ShownRows
{
public:
    virtual ~ShownRows() = default;
    virtual int rowCount() const = 0;
    // The item of the row, 0 for a row that shows none.
    virtual LarkGid itemAt(int row) const = 0;
    // The folder whose section holds the row, 0 for none.
    virtual LarkGid folderOfRow(int row) const = 0;
    // The first row that shows the item, -1 when none does.
    virtual int rowOf(LarkGid item) const = 0;
    // The row heads a folder's section.
    virtual bool isFolderHeader(int row) const = 0;
};

// The rows of a view kept as a plain list.
class ShownRowList : public ShownRows
{
public:
    struct Row
    {
        LarkGid item = 0;
        LarkGid folder = 0;
        bool header = false;
    };
    explicit ShownRowList(QList<Row> rows = {})
        : m_rows(std::move(rows))
    {
    }
    int rowCount() const override { return int(m_rows.size()); }
    LarkGid itemAt(int row) const override { return row >= 0 && row < m_rows.size() ? m_rows.at(row).item : 0; }
    LarkGid folderOfRow(int row) const override
    {
        return row >= 0 && row < m_rows.size() ? m_rows.at(row).folder : 0;
    }
    bool isFolderHeader(int row) const override { return row >= 0 && row < m_rows.size() && m_rows.at(row).header; }
    int rowOf(LarkGid item) const override
    {
        for (int r = 0; r < m_rows.size(); ++r)
            if (item != 0 && m_rows.at(r).item == item)
                return r;
        return -1;
    }

private:
    QList<Row> m_rows;
};

// How the view that asks shows the outline; the operations follow its rules.
enum class ViewKind : int {
    Notepad = 0,   // an outline of folder sections
    Phonebook = 1, // contacts, each a top-level item with its lines
    Tickler = 2,   // dated items by folder
    Day = 3,       // a day's appointments in time slots
};

// The items an operation works on, as the user chose them in a view: the
// selection in row order and the item that asked (the anchor), with the view's
// rows and kind.
struct ItemSelection
{
    QList<LarkGid> items;
    LarkGid anchor = 0;
    const ShownRows *rows = nullptr;
    ViewKind view = ViewKind::Notepad;

    // The selection when it holds the anchor, else the anchor alone.
    QList<LarkGid> itemsOrAnchor() const
    {
        if (items.contains(anchor) || anchor == 0)
            return items.isEmpty() && anchor != 0 ? QList<LarkGid>{anchor} : items;
        return {anchor};
    }
};
