#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <vector>

// The records of one heap of an Ecco file, by record number.
//
// Record numbers are dense (entry i of a heap's directory is record i + 1),
// so the table is a plain array of spans into one byte buffer: eight bytes per
// directory entry, however the file was made. While the file is being decoded
// the buffer is the file itself (shared, not copied); compact() gives the table
// a buffer of its own holding just its records, so that it can outlive the file.
class EcoRecordTable
{
public:
    bool isEmpty() const { return m_count == 0; }
    qsizetype count() const { return m_count; }
    // The highest number a record may have; numbers run from 1.
    int lastNumber() const { return int(m_spans.size()); }

    bool contains(int number) const
    {
        return number >= 1 && number <= lastNumber() && m_spans[size_t(number - 1)].length >= 0;
    }
    // The record's bytes, empty when there is no such record. The view lives
    // as long as the table is neither changed nor destroyed.
    QByteArrayView record(int number) const
    {
        if (!contains(number))
            return {};
        const Span &span = m_spans[size_t(number - 1)];
        return QByteArrayView(m_bytes.constData() + span.offset, span.length);
    }
    // A copy of the record's bytes.
    QByteArray recordBytes(int number) const { return record(number).toByteArray(); }
    QList<int> numbers() const;

    void clear();
    void compact();

private:
    friend class EcoBinaryImport;

    struct Span
    {
        quint32 offset = 0;
        qint32 length = -1; // -1: no record of that number
    };

    void setSource(const QByteArray &bytes, qsizetype entries);
    void setRecord(int number, qint64 offset, qint64 length);

    QByteArray m_bytes;
    std::vector<Span> m_spans;
    qsizetype m_count = 0;
};
