/*
 * Builds and runs a modal symbol picker and hands out the chosen characters through insertSymbol.
 * The font list and the block list push their choice into the grid. A click in the grid updates
 * the preview, the code label and the zoom panel, and a double click collects a character in the
 * edit field. Insert emits the collected characters in order, or the grid's current one if the
 * field is empty. exec() reads the title, the captions and the font while it builds the dialog, so
 * they must be set before the call.
 */
#include "widgets/jxsymboldlg.h"

#include "widgets/symbolgrid.h"
#include "widgets/zoompanel.h"

#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The index is also the row in the block list, and the combo box handler uses it to find the
// range. Row 0 is special: exec() opens with it and blockTitle() leaves its name unchanged. Every
// range ends at or below U+FFFF, so a character fits the single QChar of insertSymbol.
const UnicodeBlock blocks[] = {
    {0x0000, 0x00FF, "All (0..255)"},
    {0x0020, 0x007F, "Basic Latin"},
    {0x0080, 0x00FF, "Latin-1 Supplement"},
    {0x0100, 0x017F, "Latin Extended-A"},
    {0x0180, 0x024F, "Latin Extended-B"},
    {0x0250, 0x02AF, "IPA Extensions"},
    {0x0370, 0x03FF, "Greek and Coptic"},
    {0x0400, 0x04FF, "Cyrillic"},
    {0x0500, 0x052F, "Cyrillic Supplement"},
    {0x0530, 0x058F, "Armenian"},
    {0x0590, 0x05FF, "Hebrew"},
    {0x0600, 0x06FF, "Arabic"},
    {0x0900, 0x097F, "Devanagari"},
    {0x0E00, 0x0E7F, "Thai"},
    {0x1100, 0x11FF, "Hangul Jamo"},
    {0x2000, 0x206F, "General Punctuation"},
    {0x2070, 0x209F, "Superscripts and Subscripts"},
    {0x20A0, 0x20CF, "Currency Symbols"},
    {0x2100, 0x214F, "Letterlike Symbols"},
    {0x2150, 0x218F, "Number Forms"},
    {0x2190, 0x21FF, "Arrows"},
    {0x2200, 0x22FF, "Mathematical Operators"},
    {0x2300, 0x23FF, "Miscellaneous Technical"},
    {0x2500, 0x257F, "Box Drawing"},
    {0x2580, 0x259F, "Block Elements"},
    {0x25A0, 0x25FF, "Geometric Shapes"},
    {0x2600, 0x26FF, "Miscellaneous Symbols"},
    {0x2700, 0x27BF, "Dingbats"},
    {0x2800, 0x28FF, "Braille Patterns"},
    {0x3000, 0x303F, "CJK Symbols and Punctuation"},
    {0x3040, 0x309F, "Hiragana"},
    {0x30A0, 0x30FF, "Katakana"},
    {0x4E00, 0x9FFF, "CJK Unified Ideographs"},
    {0xFB50, 0xFDFF, "Arabic Presentation Forms-A"},
    {0xFE30, 0xFE4F, "CJK Compatibility Forms"},
    {0xFF00, 0xFFEF, "Halfwidth and Fullwidth Forms"},
};
constexpr int blockCount = int(std::size(blocks));

QString hex4(int code)
{
    // Pads to at least four digits, so 0xFF gives 00FF; a longer number would not be cut.
    return QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

JxSymbolDlg::JxSymbolDlg(QObject *parent)
    : QObject(parent)
{
}

const UnicodeBlock *JxSymbolDlg::unicodeBlocks(int *count)
{
    if (count)
        *count = blockCount;
    return blocks;
}

QString JxSymbolDlg::blockTitle(int row)
{
    if (row < 0 || row >= blockCount)
        return QString();
    const UnicodeBlock &b = blocks[row];
    if (row == 0)
        return QLatin1String(b.name);
    // toUpper() runs on the finished text, so row 1 reads BASIC LATIN (U+0020..U+007F).
    return QStringLiteral("%1 (U+%2..U+%3)").arg(QLatin1String(b.name), hex4(b.first), hex4(b.last)).toUpper();
}

bool JxSymbolDlg::isControl(uint ch)
{
    return (ch < 0x20 && ch != 0x09) || (ch >= 0x7F && ch <= 0x9F);
}

int JxSymbolDlg::firstPrintable(int first, int last)
{
    // The tab needs its own test because isControl() lets it pass. For 0..255 the loop skips 0 to
    // 31 and returns 32; for 0x80..0xFF it returns 0xA0.
    for (int c = first; c <= last; ++c)
        if (!isControl(uint(c)) && c != 0x09)
            return c;
    // A range with nothing printable, or with last below first, falls back to its start.
    return first;
}

void JxSymbolDlg::exec()
{
    // A parent that is not a widget casts to null, and the dialog then has no parent. The dialog
    // lives on the stack, so its child widgets and the connections that use it as context end with
    // this call.
    QDialog dialog(qobject_cast<QWidget *>(parent()));
    dialog.setWindowTitle(title);
    dialog.setMinimumSize(720, 320);
    dialog.resize(780, 460);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *main = new QVBoxLayout(&dialog);
    main->setContentsMargins(8, 8, 8, 8);
    main->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    main->addLayout(row, 1);

    auto *fontList = new QListWidget(&dialog);
    fontList->setObjectName(QStringLiteral("fontList"));
    fontList->setFixedWidth(160);
    fontList->setAlternatingRowColors(true);
    fontList->addItems(QFontDatabase::families());
    row->addWidget(fontList);

    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    row->addLayout(column, 1);

    auto *blockRow = new QHBoxLayout;
    blockRow->addWidget(new QLabel(QObject::tr("Unicode Block:"), &dialog));
    auto *blockList = new QComboBox(&dialog);
    blockList->setObjectName(QStringLiteral("blockList"));
    blockList->setMaxVisibleItems(25);
    for (int i = 0; i < blockCount; ++i)
        blockList->addItem(blockTitle(i), i);
    blockRow->addWidget(blockList, 1);
    column->addLayout(blockRow);

    auto *scroll = new QScrollArea(&dialog);
    scroll->setWidgetResizable(false);
    auto *grid = new SymbolGrid;
    grid->setObjectName(QStringLiteral("symbolGrid"));
    column->addWidget(scroll, 1);

    auto *bottom = new QHBoxLayout;
    auto *preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("previewLabel"));
    preview->setFixedSize(48, 48);
    preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    preview->setAlignment(Qt::AlignCenter);
    QFont previewFont = font;
    previewFont.setPointSize(28);
    preview->setFont(previewFont);
    bottom->addWidget(preview);
    auto *info = new QLabel(&dialog);
    info->setObjectName(QStringLiteral("infoLabel"));
    bottom->addWidget(info, 1);
    bottom->addWidget(new QLabel(QObject::tr("Characters:"), &dialog));
    auto *chars = new QLineEdit(&dialog);
    chars->setObjectName(QStringLiteral("charactersEdit"));
    chars->setPlaceholderText(QObject::tr("Double-click to add"));
    bottom->addWidget(chars, 1);
    column->addLayout(bottom);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *insert = new QPushButton(insertCaption, &dialog);
    insert->setObjectName(QStringLiteral("insertButton"));
    insert->setFixedWidth(80);
    insert->setDefault(true);
    auto *cancel = new QPushButton(cancelCaption, &dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFixedWidth(80);
    buttons->addWidget(insert);
    buttons->addWidget(cancel);
    main->addLayout(buttons);

    // The font list's current row: the settings family, else the first row.
    const QList<QListWidgetItem *> same = fontList->findItems(font.family(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!same.isEmpty())
        fontList->setCurrentItem(same.first());
    else if (fontList->count() > 0)
        fontList->setCurrentRow(0);
    if (fontList->currentItem())
        fontList->scrollToItem(fontList->currentItem());

    // The connections are made further down, so selecting the start row above did not reach the
    // grid; its font and first range are set by hand here.
    QFont gridFont = font;
    if (fontList->currentItem())
        gridFont.setFamily(fontList->currentItem()->text());
    grid->setGlyphFont(gridFont);
    grid->setRange(blocks[0].first, blocks[0].last, firstPrintable(blocks[0].first, blocks[0].last));
    // The grid was made without a parent; setWidget() makes the scroll area its owner.
    scroll->setWidget(grid);
    auto *zoom = new ZoomPanel(scroll);
    zoom->setObjectName(QStringLiteral("zoomPanel"));

    QObject::connect(fontList, &QListWidget::currentTextChanged, &dialog, [=, this](const QString &family) {
        // The panel shows a character in the old font, so it goes until the next click.
        zoom->hide();
        QFont f = grid->glyphFont();
        f.setFamily(family);
        grid->setGlyphFont(f);
        grid->updateGridSize();
        grid->update();
        QFont pf = font;
        pf.setFamily(family);
        pf.setPointSize(28);
        preview->setFont(pf);
    });
    QObject::connect(blockList, &QComboBox::currentIndexChanged, &dialog, [=](int i) {
        // QComboBox reports -1 when it has no current item, which must not index the table.
        if (i < 0 || i >= blockCount)
            return;
        zoom->hide();
        grid->setRange(blocks[i].first, blocks[i].last, firstPrintable(blocks[i].first, blocks[i].last));
    });
    QObject::connect(grid, &SymbolGrid::charSelected, &dialog, [=, this](uint ch) {
        const QString s = QString(QChar(char16_t(ch)));
        preview->setText(s);
        info->setText(QStringLiteral("U+%1  (%2)").arg(hex4(int(ch))).arg(ch));
        zoom->setCharacter(int(ch), grid->glyphFont(), zoomBackground, zoomForeground);
        QWidget *viewport = scroll->viewport();
        QPoint at = grid->mapTo(viewport, grid->cellRect(int(ch)).topLeft());
        // Keeps the panel within the viewport: with a viewport 500 wide and a panel 100 wide, a
        // cell at x 450 puts the panel at 400. max() is applied last so that a viewport smaller
        // than the panel gives 0, not a negative position.
        at.setX(std::max(0, std::min(at.x(), viewport->width() - zoom->width())));
        at.setY(std::max(0, std::min(at.y(), viewport->height() - zoom->height())));
        zoom->move(viewport->mapTo(scroll, at));
        zoom->show();
        zoom->raise();
    });
    QObject::connect(grid, &SymbolGrid::charDoubleClicked, &dialog, [=](uint ch) {
        // Control characters stay out of the field here; insert() puts the others at the cursor
        // and replaces a selection.
        if (!isControl(ch))
            chars->insert(QString(QChar(char16_t(ch))));
    });
    QObject::connect(insert, &QPushButton::clicked, &dialog, [&dialog, grid, chars, this] {
        // Only the family is taken over; size and style are those of a default QFont, not of the
        // font field.
        QFont family;
        family.setFamily(grid->glyphFont().family());
        const QString text = chars->text();
        if (!text.isEmpty()) {
            // The field can also be typed or pasted into, so each character is tested again. Text
            // made up of control characters alone emits nothing and does not fall back to the
            // grid.
            for (const QChar c : text)
                if (!isControl(c.unicode()))
                    emit insertSymbol(family, c);
        } else if (!isControl(uint(grid->current()))) {
            emit insertSymbol(family, QChar(char16_t(grid->current())));
        }
        dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    emit dialogShown(&dialog);
    dialog.exec();
}
