#pragma once

#include <QChar>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class QDialog;

// One row of the Unicode block list of the symbol picker.
struct UnicodeBlock
{
    int first;
    int last;
    const char *name;
};

// The symbol picker: a modal dialog with a font list, a block list and a grid
// of the block's characters. The chosen characters are handed out one at a
// time through insertSymbol. Control characters are never handed out: they
// would make the text invalid in XML exports.
class JxSymbolDlg : public QObject
{
    Q_OBJECT
public:
    explicit JxSymbolDlg(QObject *parent = nullptr);

    void exec();

    QFont font;
    QString title = QStringLiteral("Insert symbol");
    QString insertCaption = QStringLiteral("&Insert");
    QString cancelCaption = QStringLiteral("&Cancel");
    QColor zoomBackground{Qt::white};
    QColor zoomForeground{Qt::black};

    static const UnicodeBlock *unicodeBlocks(int *count);
    // The block list's text of a table row.
    static QString blockTitle(int row);
    // Below U+0020 other than tab, or U+007F..U+009F.
    static bool isControl(uint ch);
    // The first character of first..last that prints: neither a control
    // character nor a tab.
    static int firstPrintable(int first, int last);

signals:
    void insertSymbol(QFont font, QChar ch);
    // Emitted once the dialog is built, before it runs; lets a caller (or a
    // test) reach the dialog while it is modal.
    void dialogShown(QDialog *dialog);
};
