#pragma once

#include <QString>

// The page header and footer of a print, as the print dialog keeps them.
struct HeaderFooterSettings
{
    QString headerText;
    QString headerFontFamily = QStringLiteral("Times New Roman");
    int headerFontSize = 14; // points
    QString footerText;
    QString footerFontFamily = QStringLiteral("Arial");
    int footerFontSize = 6;
    bool footerPrintDate = true;
    bool footerPageNumber = true;

    friend bool operator==(const HeaderFooterSettings &, const HeaderFooterSettings &) = default;
};
