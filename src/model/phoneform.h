#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QString>

// One form of the phone-book view: the folders it shows, in display order.
// Which form is active is held by the model, not by the record.
struct PhoneForm
{
    qint32 id = 0;
    QString name;
    QList<LarkGid> folderGids;

    friend bool operator==(const PhoneForm &, const PhoneForm &) = default;
};
