#pragma once

#include "model/attachment.h"
#include "model/formatrun.h"

#include <QList>
#include <QString>

// The rich text of one item as edit operations pass it around.
struct ItemContent
{
    QString text;
    QList<FormatRun> runs;
    QList<Attachment> attachments;

    friend bool operator==(const ItemContent &, const ItemContent &) = default;
};
