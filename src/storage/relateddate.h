#pragma once

#include <QString>

// A date related to an item, with its own description and times, kept as the
// texts the user entered.
struct RelatedDate
{
    int id = 0;
    quint64 parentItemGid = 0;
    QString description;
    QString date;
    QString timeStart;
    QString timeEnd;
    QString notes;

    friend bool operator==(const RelatedDate &, const RelatedDate &) = default;
};
