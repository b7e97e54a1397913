#pragma once

#include "model/larkgid.h"

#include <QList>

#include <algorithm>
#include <utility>

// A small map from gid to T kept as one sorted array. An item holds a handful
// of values, and a hash per item costs a couple of kilobytes before the first
// entry is in (a 100,000-item document spent most of its memory there). The
// interface is the part of QHash's that item code uses, so the two read alike;
// iteration runs in gid order. Copies share the array until one is written.
template<typename T>
class GidMap
{
public:
    using Entry = std::pair<LarkGid, T>;

    class const_iterator
    {
    public:
        const_iterator() = default;
        LarkGid key() const { return m_it->first; }
        const T &value() const { return m_it->second; }
        const T &operator*() const { return m_it->second; }
        const T *operator->() const { return &m_it->second; }
        const_iterator &operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_it;
            return was;
        }
        bool operator==(const const_iterator &o) const { return m_it == o.m_it; }

    private:
        friend class GidMap;
        explicit const_iterator(typename QList<Entry>::const_iterator it) : m_it(it) {}
        typename QList<Entry>::const_iterator m_it{};
    };

    GidMap() = default;

    // A map holding entries that are in gid order, each gid once. A loader
    // that has all of an item's entries at hand builds the map in one
    // allocation of exactly their size instead of growing it entry by entry.
    static GidMap fromSortedEntries(QList<Entry> &&entries)
    {
        GidMap map;
        map.m_entries = std::move(entries);
        return map;
    }

    qsizetype size() const { return m_entries.size(); }
    qsizetype count() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool empty() const { return m_entries.isEmpty(); }
    void clear() { m_entries.clear(); }
    void reserve(qsizetype n) { m_entries.reserve(n); }

    bool contains(LarkGid key) const { return found(key) >= 0; }

    T value(LarkGid key) const
    {
        const qsizetype i = found(key);
        return i >= 0 ? m_entries.at(i).second : T();
    }
    T value(LarkGid key, const T &fallback) const
    {
        const qsizetype i = found(key);
        return i >= 0 ? m_entries.at(i).second : fallback;
    }

    // Replaces the value under key or adds it.
    void insert(LarkGid key, const T &v)
    {
        const qsizetype i = lowerBound(key);
        if (i < m_entries.size() && m_entries.at(i).first == key) {
            m_entries[i].second = v;
            return;
        }
        makeRoom();
        m_entries.insert(i, Entry(key, v));
    }

    // The value under key, added default-made when missing.
    T &operator[](LarkGid key)
    {
        const qsizetype i = lowerBound(key);
        if (i == m_entries.size() || m_entries.at(i).first != key) {
            makeRoom();
            m_entries.insert(i, Entry(key, T()));
        }
        return m_entries[i].second;
    }

    // How many entries went: 0 or 1.
    qsizetype remove(LarkGid key)
    {
        const qsizetype i = found(key);
        if (i < 0)
            return 0;
        m_entries.removeAt(i);
        return 1;
    }

    T take(LarkGid key)
    {
        const qsizetype i = found(key);
        if (i < 0)
            return T();
        return m_entries.takeAt(i).second;
    }

    QList<LarkGid> keys() const
    {
        QList<LarkGid> out;
        out.reserve(m_entries.size());
        for (const Entry &e : m_entries)
            out.append(e.first);
        return out;
    }

    const_iterator constBegin() const { return const_iterator(m_entries.cbegin()); }
    const_iterator constEnd() const { return const_iterator(m_entries.cend()); }
    const_iterator cbegin() const { return constBegin(); }
    const_iterator cend() const { return constEnd(); }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    const_iterator constFind(LarkGid key) const
    {
        const qsizetype i = found(key);
        return i >= 0 ? const_iterator(m_entries.cbegin() + i) : constEnd();
    }
    const_iterator find(LarkGid key) const { return constFind(key); }

    friend bool operator==(const GidMap &a, const GidMap &b) { return a.m_entries == b.m_entries; }

private:
    // Items mostly hold a few values: room for four at the first insert saves
    // the two regrowths on the way there.
    void makeRoom()
    {
        if (m_entries.capacity() == 0)
            m_entries.reserve(4);
    }
    qsizetype lowerBound(LarkGid key) const
    {
        const auto it = std::lower_bound(m_entries.cbegin(), m_entries.cend(), key,
                                         [](const Entry &e, LarkGid k) { return e.first < k; });
        return it - m_entries.cbegin();
    }
    qsizetype found(LarkGid key) const
    {
        const qsizetype i = lowerBound(key);
        return i < m_entries.size() && m_entries.at(i).first == key ? i : -1;
    }

    QList<Entry> m_entries;
};
