#pragma once

#include "model/larkgid.h"
#include "printing/headerfootersettings.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class LarkModel;
struct LarkNode;

// The HTML print document: the frame every print shares (style sheet, header,
// footer) and the body of a notepad print, an outline table of the view's
// items with their folder columns. User text is escaped before it goes into
// a fixed template, and each template is filled in one pass, so a text that
// holds "%2" stays as it is.

// The style sheet that opens every document, in the print font.
QString printStyleSheet(const QString &fontFamily, int fontSize);

// The header block; empty without a header text.
QString printHeaderHtml(const HeaderFooterSettings &settings);

// The footer parts (the footer text, "Printed <time> <date>") joined by " — ":
// as an HTML block (empty without parts), and as plain text for painted pages.
QString printFooterHtml(const HeaderFooterSettings &settings, const QDateTime &printedAt);
QString printPaintedFooter(const HeaderFooterSettings &settings, const QDateTime &printedAt);

// What the outline table prints.
struct OutlinePrintInput
{
    // The rows as the view lists them (item gids and sentinels, the folder
    // header being all bits set), or only the selected items.
    QList<quint64> rows;
    bool printingAll = true;        // rows are the view's whole list: folder headers print
    bool notepad = true;            // false: a phone-book view, whose collapsed items print
    QList<LarkGid> columns;         // the folders printed beside the items, in view order
    int levelLimit = 999;           // deepest level printed; the top level is 1
    bool printIcons = true;
    bool skipHiddenSubs = false;    // notepad only: collapsed items are left out
    // The folder a row belongs to (by its index in rows), for folder headers.
    std::function<LarkGid(int row)> folderOfRow;
    // The numbering label the view shows before an item; empty for none.
    std::function<QString(LarkGid item)> itemLabel;
    // The text the view shows for a date value, so that the print reads the
    // same; when empty, the folder's date format as the print writes it.
    std::function<QString(LarkGid item, LarkGid folder, const QString &value)> dateText;
};

// The widths of the outline table's columns in percent of the printable
// width, the item column first: it takes the most, the folder columns share
// the rest.
QList<int> outlineColumnPercents(qsizetype folderColumns);

// Appends the outline table to html.
void appendOutlineTable(QString &html, const LarkModel &model, const OutlinePrintInput &input);

// The HTML of one item text: its runs, else its format flags; a done item
// wrapped in the done style.
QString printedItemHtml(const LarkNode &item);
