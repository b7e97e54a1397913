#pragma once

#include <QStringList>

// Display formats of date and number folders. A folder's fmt code is the
// position of its format in these lists, counted from 0 ("Default").
namespace FormatCodes {

enum DateFormatCode {
    DateDefault = 0,
    DateWithTime = 20,      // "m/d/yy hh:mm"
    DateWithTimeRange = 21, // "m/d/yy hh:mm hh:mm"
    LastDateFormat = 21,
};

enum NumberFormatCode {
    NumberDefault = 0,
    NumberGeneral = 1,
    NumberInteger = 2,
    NumberTwoDecimals = 3,
    NumberFourDecimals = 4,
    NumberThousandsInteger = 5,
    NumberThousandsTwoDecimals = 6,
    NumberCurrency = 7,
    NumberCurrencyInteger = 8,
    NumberPercentOneDecimal = 9,
    NumberPercentTwoDecimals = 10,
    NumberScientific = 11,
    NumberAccounting = 12,
    NumberAccountingInteger = 13,
    LastNumberFormat = 13,
};

// The entries as the folder properties offer them, code 0 first.
QStringList dateFormatNames();
QStringList numberFormatNames();

} // namespace FormatCodes
