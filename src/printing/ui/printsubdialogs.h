#pragma once

#include <QString>

class LarkDocument;
class QFont;
class QWidget;

// The small dialogs the print dialog opens from its buttons. Each runs modally
// over the print dialog; what it changes goes back only on OK.

// The print font: the family, size, weight, italic, underline and strike-out
// of *chosen. False when cancelled.
bool choosePrintFont(QWidget *parent, const QFont &current, QFont *chosen);

// "Custom Label Settings": label width and height in millimetres and columns,
// always opened on 89, 36 and 3.
void showCustomLabelsDialog(QWidget *parent);

// "Select Columns to Print": every folder of the document, checked.
void showPrintColumnsDialog(QWidget *parent, LarkDocument *document);

// "Return Address": the text edited in place; false when cancelled.
bool editReturnAddress(QWidget *parent, QString *text);
