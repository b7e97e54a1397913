#pragma once

#include "interchange/ecco/ecobinaryimport.h"
#include "platform/wholefile.h"
#include "support/ecofilebuilder.h"

// Parses bytes as though they were the file at path: the reader's file access
// is replaced by one that hands them over, so a test needs no file on disk.
inline bool parseBytes(EcoBinaryImport &reader, const QByteArray &bytes,
                       const QString &path = QStringLiteral("/tmp/built.eco"))
{
    reader.setFileReader([bytes](const QString &, qint64) {
        WholeFileRead read;
        read.bytes = bytes;
        return read;
    });
    return reader.parse(path);
}

inline bool parseBuilt(EcoBinaryImport &reader, const EcoFileBuilder &builder)
{
    return parseBytes(reader, builder.build());
}
