#include "interchange/ecco/ecorecordtable.h"

#include <cstring>

QList<int> EcoRecordTable::numbers() const
{
    QList<int> list;
    list.reserve(m_count);
    for (int number = 1; number <= lastNumber(); ++number) {
        if (m_spans[size_t(number - 1)].length >= 0)
            list.append(number);
    }
    return list;
}

void EcoRecordTable::clear()
{
    m_bytes.clear();
    m_spans.clear();
    m_spans.shrink_to_fit();
    m_count = 0;
}

void EcoRecordTable::compact()
{
    qint64 total = 0;
    for (const Span &span : m_spans)
        total += qMax(0, span.length);
    QByteArray own(qsizetype(total), Qt::Uninitialized);
    quint32 at = 0;
    for (Span &span : m_spans) {
        if (span.length <= 0) {
            span.offset = 0;
            continue;
        }
        memcpy(own.data() + at, m_bytes.constData() + span.offset, size_t(span.length));
        span.offset = at;
        at += quint32(span.length);
    }
    m_bytes = own;
}

void EcoRecordTable::setSource(const QByteArray &bytes, qsizetype entries)
{
    m_bytes = bytes;
    m_spans.assign(size_t(entries), Span());
    m_count = 0;
}

void EcoRecordTable::setRecord(int number, qint64 offset, qint64 length)
{
    Span &span = m_spans[size_t(number - 1)];
    if (span.length < 0)
        ++m_count;
    span.offset = quint32(offset);
    span.length = qint32(length);
}
