#pragma once

#include <QByteArray>
#include <QString>

// One image embedded in an item's text; its placeholder is a U+FFFC character.
struct Attachment
{
    qint32 id = 0; // number within its item, from 1
    QString mimeType = QStringLiteral("image/png");
    QByteArray data;
    qint32 width = 0;
    qint32 height = 0;

    friend bool operator==(const Attachment &, const Attachment &) = default;
};
