#pragma once

#include <QList>

#include <algorithm>
#include <iterator>
#include <vector>

// Replaces the `count` elements at `at` of a list by `size` copies of
// `fill`, moving the elements after them once: a remove followed by an
// insert would move the whole tail of a long row list twice.
template<typename T>
void replaceRange(QList<T> &list, qsizetype at, qsizetype count, qsizetype size, const T &fill)
{
    if (size > count) {
        list.insert(at + count, size - count, fill);
        std::fill(list.begin() + at, list.begin() + at + count, fill);
    } else {
        if (size < count)
            list.remove(at + size, count - size);
        std::fill(list.begin() + at, list.begin() + at + size, fill);
    }
}

// The same with the elements of [first, last) in place of the `count` ones.
template<typename T, typename It>
void replaceRange(std::vector<T> &v, std::size_t at, std::size_t count, It first, It last)
{
    const std::size_t size = std::size_t(std::distance(first, last));
    if (size > count) {
        std::copy(first, first + std::ptrdiff_t(count), v.begin() + std::ptrdiff_t(at));
        v.insert(v.begin() + std::ptrdiff_t(at + count), first + std::ptrdiff_t(count), last);
    } else {
        std::copy(first, last, v.begin() + std::ptrdiff_t(at));
        v.erase(v.begin() + std::ptrdiff_t(at + size), v.begin() + std::ptrdiff_t(at + count));
    }
}
