#pragma once

// Builders of format runs, attachments and image bytes for the tests of rich
// item text and of the views that paint it.

#include "model/attachment.h"
#include "model/formatrun.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace rich {

inline FormatRun run(int pos, int mask, int flags, int r = -1, int g = -1, int b = -1)
{
    FormatRun f;
    f.charPos = pos;
    f.styleMask = mask;
    f.styleFlags = flags;
    f.colorR = r;
    f.colorG = g;
    f.colorB = b;
    return f;
}

inline Attachment image(int id, const QByteArray &data, int w = 0, int h = 0)
{
    Attachment a;
    a.id = id;
    a.data = data;
    a.width = w;
    a.height = h;
    return a;
}

// An image of one colour, PNG-encoded as attachments store it.
inline QByteArray pngData(int w, int h, QColor color)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

} // namespace rich
