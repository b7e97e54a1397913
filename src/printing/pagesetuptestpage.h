#pragma once

#include <QString>

class QPainter;

// What the test sheet of the page setup dialog prints: the values on screen,
// saved or not, in inches.
struct PageSetupTestPage
{
    enum class Section { PageSize, PageMargins, PrintAreas, EnvelopeAddresses };

    QString name;     // trimmed
    QString sizeName; // the paper-size list's current entry
    double width = 0.0;
    double height = 0.0;
    double marginTop = 0.0;
    double marginBottom = 0.0;
    double marginLeft = 0.0;
    double marginRight = 0.0;
    Section section = Section::PageSize; // the settings being edited decide the sheet's body
    int across = 1;
    int down = 1;
    double spaceColumns = 0.0;
    double spaceRows = 0.0;
    double returnOffLeft = 0.0;
    double returnOffTop = 0.0;
    double mailOffLeft = 0.0;
    double mailOffTop = 0.0;
};

// Paints the test sheet with a painter that is active on a device of `dpi`
// dots per inch whose origin is the sheet's top-left corner: the margins as a
// dashed frame, a line naming the sheet, a line of the margins, and then the
// print areas, the envelope address blocks or ruled lines, as the section says.
// False, painting nothing, while the width or the height is not above 0.
bool paintPageSetupTestPage(QPainter &painter, int dpi, const PageSetupTestPage &page);
