#pragma once

#include <QtGlobal>

// Readies the heap for a burst of many small allocations that will all be
// kept, such as the records of a document being opened. A big document's model
// is a hundred thousand nodes, strings and value lists; with ordinary 4 KB
// pages, first touching each page of that memory is a fault of its own, and
// those faults were most of the time an open spent outside SQLite. Where the
// system offers it (Linux with glibc), the scope asks for the expected room in
// one step and lets the kernel back it with huge pages, so touching it costs a
// fault per two megabytes. Elsewhere the scope does nothing.
//
// Only an optimisation: whatever the system does, allocations behave as
// before, and the room nothing used is returned to the system after the scope
// ends. Meant for the GUI thread, one scope at a time.
class BulkHeapScope
{
public:
    // expectedBytes: roughly what the burst will allocate; below a few
    // megabytes nothing is done.
    explicit BulkHeapScope(qint64 expectedBytes);
    ~BulkHeapScope();

    BulkHeapScope(const BulkHeapScope &) = delete;
    BulkHeapScope &operator=(const BulkHeapScope &) = delete;

    // Whether room was prepared (false where the system offers nothing or the
    // burst was too small to be worth it).
    bool prepared() const { return m_prepared; }

private:
    bool m_prepared = false;
};
