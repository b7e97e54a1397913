#pragma once

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QList>
#include <QSharedData>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

// A hash that is copied as cheaply as a QHash but written far more cheaply
// after a copy. The entries are spread over a fixed number of shards, each an
// implicitly shared QHash, held in one implicitly shared array. Copying the
// table is one reference count; the first write after a copy copies the array
// of shard handles and the one shard the key falls in, so an edit of one entry
// in a table of a hundred thousand costs what an edit in a table of a hundred
// does, instead of copying everything.
//
// The interface is QHash's, with the same meanings, so code written against a
// QHash reads the same. Iteration order is unspecified, as for QHash, but a
// detached copy keeps the layout of the table it came from until it grows.
// Mutable begin() and end() detach each shard as the walk reaches it, which is
// for whole-table passes; mutable find() and operator[] detach only their
// key's shard.
//
// Integer keys run in blocks of 2^BlockBits to one shard (see shardIndex).
template <typename K, typename V, int ShardBits = 10, int BlockBits = 6>
class ShardedHash
{
    static_assert(ShardBits > 0 && ShardBits < 20);
    static_assert(BlockBits >= 0 && BlockBits < 32);

public:
    using Shard = QHash<K, V>;
    static constexpr int ShardCount = 1 << ShardBits;

    using key_type = K;
    using mapped_type = V;
    using value_type = V;
    using size_type = qsizetype;
    using difference_type = qsizetype;
    using reference = V &;
    using const_reference = const V &;

private:
    struct Data : QSharedData
    {
        std::array<Shard, ShardCount> shards;
        qsizetype size = 0;
    };

public:
    class const_iterator;

    class iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = qsizetype;
        using value_type = V;
        using pointer = V *;
        using reference = V &;

        iterator() = default;

        const K &key() const { return m_it.key(); }
        V &value() const { return m_it.value(); }
        V &operator*() const { return m_it.value(); }
        V *operator->() const { return &m_it.value(); }

        iterator &operator++()
        {
            ++m_it;
            if (m_it == m_data->shards[m_shard].end())
                settle(m_shard + 1);
            return *this;
        }
        iterator operator++(int)
        {
            iterator was = *this;
            ++*this;
            return was;
        }

        bool operator==(const iterator &o) const { return m_shard == o.m_shard && m_it == o.m_it; }
        bool operator==(const const_iterator &o) const { return const_iterator(*this) == o; }

    private:
        friend class ShardedHash;
        friend class const_iterator;

        iterator(Data *data, int shard, typename Shard::iterator it) : m_data(data), m_shard(shard), m_it(it) {}

        // Moves to the first entry of the first non-empty shard from `shard`
        // on, detaching it; an empty shard is skipped without being touched so
        // the walk allocates nothing for it.
        void settle(int shard)
        {
            for (; shard < ShardCount; ++shard) {
                Shard &s = m_data->shards[shard];
                if (!s.isEmpty()) {
                    m_shard = shard;
                    m_it = s.begin();
                    return;
                }
            }
            m_shard = ShardCount;
            m_it = typename Shard::iterator();
        }

        Data *m_data = nullptr;
        int m_shard = ShardCount;
        typename Shard::iterator m_it;
    };

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = qsizetype;
        using value_type = V;
        using pointer = const V *;
        using reference = const V &;

        const_iterator() = default;
        const_iterator(const iterator &o) : m_data(o.m_data), m_shard(o.m_shard), m_it(o.m_it) {}

        const K &key() const { return m_it.key(); }
        const V &value() const { return m_it.value(); }
        const V &operator*() const { return m_it.value(); }
        const V *operator->() const { return &m_it.value(); }

        const_iterator &operator++()
        {
            ++m_it;
            if (m_it == m_data->shards[m_shard].cend())
                settle(m_shard + 1);
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++*this;
            return was;
        }

        bool operator==(const const_iterator &o) const { return m_shard == o.m_shard && m_it == o.m_it; }

    private:
        friend class ShardedHash;

        const_iterator(const Data *data, int shard, typename Shard::const_iterator it)
            : m_data(data), m_shard(shard), m_it(it)
        {
        }

        void settle(int shard)
        {
            for (; shard < ShardCount; ++shard) {
                const Shard &s = m_data->shards[shard];
                if (!s.isEmpty()) {
                    m_shard = shard;
                    m_it = s.cbegin();
                    return;
                }
            }
            m_shard = ShardCount;
            m_it = typename Shard::const_iterator();
        }

        const Data *m_data = nullptr;
        int m_shard = ShardCount;
        typename Shard::const_iterator m_it;
    };

    using Iterator = iterator;
    using ConstIterator = const_iterator;

    ShardedHash() = default;
    ShardedHash(std::initializer_list<std::pair<K, V>> list)
    {
        for (const auto &entry : list)
            insert(entry.first, entry.second);
    }
    // Conversions from and to a plain QHash copy every entry; they are for
    // code that still keeps a QHash of its own, never for an edit's path.
    ShardedHash(const QHash<K, V> &other)
    {
        reserve(other.size());
        for (auto it = other.cbegin(); it != other.cend(); ++it)
            insert(it.key(), it.value());
    }
    operator QHash<K, V>() const
    {
        QHash<K, V> result;
        result.reserve(size());
        for (auto it = cbegin(); it != cend(); ++it)
            result.insert(it.key(), it.value());
        return result;
    }

    // ---- size ---------------------------------------------------------------
    qsizetype size() const noexcept { return d ? d->size : 0; }
    qsizetype count() const noexcept { return size(); }
    bool isEmpty() const noexcept { return size() == 0; }
    bool empty() const noexcept { return isEmpty(); }

    void clear() { d.reset(); }
    // Empties the table a shard at a time, calling between() now and then:
    // freeing a big table the table alone holds takes long enough that a
    // window waiting on it would look hung.
    template <typename Between>
    void clearInSteps(const Between &between)
    {
        if (d && d->ref.loadRelaxed() == 1) {
            for (int i = 0; i < ShardCount; ++i) {
                d->size -= d->shards[i].size();
                d->shards[i] = Shard();
                if ((i & 31) == 31)
                    between();
            }
        }
        d.reset();
    }

    // Spreads the room over the shards; below one entry per shard it is not
    // worth allocating them all.
    void reserve(qsizetype n)
    {
        if (n < ShardCount)
            return;
        Data &data = mutableData();
        const qsizetype perShard = n / ShardCount + n / (ShardCount * 4) + 1;
        for (Shard &s : data.shards)
            s.reserve(perShard);
    }
    void squeeze()
    {
        if (!d)
            return;
        Data &data = mutableData();
        for (Shard &s : data.shards)
            s.squeeze();
    }

    // ---- sharing --------------------------------------------------------------
    bool isSharedWith(const ShardedHash &other) const noexcept { return d == other.d; }
    // A table never shares its entries with a plain QHash.
    bool isSharedWith(const QHash<K, V> &) const noexcept { return false; }
    bool isDetached() const noexcept { return !d || d->ref.loadRelaxed() == 1; }
    void detach()
    {
        if (d)
            d.detach();
    }

    // The shards, for walks that compare two copies of one table: a shard
    // that isSharedWith the same shard of the other copy holds the same
    // entries and can be skipped whole.
    const Shard &shard(int index) const
    {
        static const Shard empty;
        return d ? d->shards[index] : empty;
    }
    // Calls visit(shard, other's same shard) for each shard the two copies
    // no longer share, in shard order, and stops at the first visit that
    // returns false. A key falls in the same shard of every copy, and a shard
    // still shared holds the same entries in both, so this finds every
    // difference between two copies of one table at the cost of the shards
    // written since they parted. False when a visit returned false.
    template <typename Visit>
    bool forEachChangedShard(const ShardedHash &other, const Visit &visit) const
    {
        for (int i = 0; i < ShardCount; ++i) {
            const Shard &mine = shard(i);
            const Shard &theirs = other.shard(i);
            if (!mine.isSharedWith(theirs) && !visit(mine, theirs))
                return false;
        }
        return true;
    }
    static int shardIndex(const K &key) noexcept
    {
        quint64 h;
        // Ids run in blocks to one shard: the items a paste or an import
        // makes, numbered one after another, detach a few shards of a
        // copied table rather than one each.
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
            h = quint64(key) >> BlockBits;
        else
            h = quint64(qHash(key, size_t(0)));
        // Fibonacci hashing spreads consecutive blocks evenly over the shards.
        return int((h * 0x9E3779B97F4A7C15ull) >> (64 - ShardBits));
    }

    // ---- lookups --------------------------------------------------------------
    bool contains(const K &key) const { return d && d->shards[shardIndex(key)].contains(key); }
    qsizetype count(const K &key) const { return contains(key) ? 1 : 0; }

    V value(const K &key) const { return d ? d->shards[shardIndex(key)].value(key) : V(); }
    V value(const K &key, const V &defaultValue) const
    {
        return d ? d->shards[shardIndex(key)].value(key, defaultValue) : defaultValue;
    }
    const V operator[](const K &key) const { return value(key); }

    const_iterator constFind(const K &key) const
    {
        if (!d)
            return cend();
        const int index = shardIndex(key);
        const Shard &s = d->shards[index];
        const auto it = s.constFind(key);
        return it == s.cend() ? cend() : const_iterator(d.data(), index, it);
    }
    const_iterator find(const K &key) const { return constFind(key); }
    // Detaches only the key's shard, and nothing when the key is absent.
    iterator find(const K &key)
    {
        if (!contains(key))
            return end();
        const int index = shardIndex(key);
        Data &data = mutableData();
        return iterator(&data, index, data.shards[index].find(key));
    }

    QList<K> keys() const
    {
        QList<K> result;
        result.reserve(size());
        for (auto it = cbegin(); it != cend(); ++it)
            result.append(it.key());
        return result;
    }
    QList<V> values() const
    {
        QList<V> result;
        result.reserve(size());
        for (auto it = cbegin(); it != cend(); ++it)
            result.append(it.value());
        return result;
    }

    // ---- writes -----------------------------------------------------------------
    iterator insert(const K &key, const V &value) { return emplace(key, value); }
    iterator insert(const K &key, V &&value) { return emplace(key, std::move(value)); }

    template <typename... Args>
    iterator emplace(const K &key, Args &&...args)
    {
        const int index = shardIndex(key);
        Data &data = mutableData();
        Shard &s = data.shards[index];
        const qsizetype before = s.size();
        const auto it = s.emplace(key, std::forward<Args>(args)...);
        data.size += s.size() - before;
        return iterator(&data, index, it);
    }

    V &operator[](const K &key)
    {
        const int index = shardIndex(key);
        Data &data = mutableData();
        Shard &s = data.shards[index];
        const qsizetype before = s.size();
        V &result = s[key];
        data.size += s.size() - before;
        return result;
    }

    bool remove(const K &key)
    {
        if (!contains(key))
            return false;
        Data &data = mutableData();
        data.shards[shardIndex(key)].remove(key);
        --data.size;
        return true;
    }

    V take(const K &key)
    {
        if (!contains(key))
            return V();
        Data &data = mutableData();
        --data.size;
        return data.shards[shardIndex(key)].take(key);
    }

    // Removes the entry at `it` and returns the one after it, so a loop can
    // erase while it walks. As with QHash, such a walk never skips an entry
    // but may meet a kept one twice (the shard moves entries back to close the
    // gap, and one that wrapped to its first buckets comes round again): an
    // erase-if pass is correct, a pass that counts what it meets is not.
    iterator erase(const_iterator it)
    {
        Data &data = mutableData();
        Shard &s = data.shards[it.m_shard];
        iterator next(&data, it.m_shard, s.erase(it.m_it));
        --data.size;
        if (next.m_it == s.end())
            next.settle(it.m_shard + 1);
        return next;
    }
    iterator erase(iterator it) { return erase(const_iterator(it)); }

    void swap(ShardedHash &other) noexcept { d.swap(other.d); }

    // ---- iteration -----------------------------------------------------------------
    iterator begin()
    {
        if (isEmpty())
            return end();
        iterator it;
        it.m_data = &mutableData();
        it.settle(0);
        return it;
    }
    iterator end() { return iterator(); }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    const_iterator cbegin() const
    {
        if (isEmpty())
            return cend();
        const_iterator it;
        it.m_data = d.data();
        it.settle(0);
        return it;
    }
    const_iterator cend() const { return const_iterator(); }
    const_iterator constBegin() const { return cbegin(); }
    const_iterator constEnd() const { return cend(); }

    friend bool operator==(const ShardedHash &a, const ShardedHash &b)
    {
        if (a.d == b.d)
            return true;
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < ShardCount; ++i) {
            if (a.shard(i) != b.shard(i))
                return false;
        }
        return true;
    }

private:
    // The array, made unshared; the shards in it stay shared until written.
    Data &mutableData()
    {
        if (!d)
            d = new Data;
        else
            d.detach();
        return *d;
    }

    QExplicitlySharedDataPointer<Data> d;
};
