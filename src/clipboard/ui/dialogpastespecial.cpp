/*
 * Offers the ways the given clipboard data can be pasted and yields the command id of the chosen
 * one; it pastes nothing itself. choicesFor turns the formats found into parallel lists of
 * captions and commands, the constructor shows the captions, and chosenCommand uses the list row
 * as an index into the commands.
 */
#include "clipboard/ui/dialogpastespecial.h"

#include "clipboard/clipboardblock.h"
#include "commands/commandids.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

DialogPasteSpecial::Choices DialogPasteSpecial::choicesFor(const QMimeData *data)
{
    // Null data makes all four flags false, which leaves only Normal Paste and the format
    // "(none)".
    const bool text = data && data->hasText();
    const bool rtf = data && (data->hasFormat(QStringLiteral("text/rtf")) || data->hasFormat(QStringLiteral("application/rtf")));
    const bool opml = data
                      && (data->hasFormat(QStringLiteral("text/x-opml+xml"))
                          || data->hasFormat(QStringLiteral("application/xml")));
    const bool internal = data && data->hasFormat(QString::fromLatin1(kClipboardItemBlockMime));

    Choices c;
    // Captions and commands grow together, so row i of the list belongs to command i. With plain
    // text alone the two RTF entries are left out, and row 3 is Markdown Text with ED_PASTE_MD.
    const auto add = [&c](bool when, const QString &caption, int command) {
        if (when) {
            c.captions << caption;
            c.commands << command;
        }
    };
    using namespace CommandIds;
    // Added without a condition, so the list has at least one row to select at the start.
    add(true, tr("Normal Paste"), ED_PASTE);
    add(text, tr("As Single Item Block"), ED_PASTE_BLOCK);
    add(text, tr("With Column Values (TSV)"), ED_PASTE_COLS);
    add(rtf, tr("RTF Text"), ED_PASTE_RTF);
    add(rtf, tr("RTF Text with Outline"), ED_PASTE_RTF_OUTLINE);
    add(text, tr("Markdown Text"), ED_PASTE_MD);
    add(text, tr("Markdown Text with Outline"), ED_PASTE_MD_OUTLINE);
    // OPML is often copied as plain text, so text alone is enough to offer it.
    add(text || opml, tr("OPML Outline"), ED_PASTE_OPML);
    add(text || opml, tr("OPML with Hierarchy"), ED_PASTE_OPML_OUTLINE);

    // These names only inform the user. The item block adds no entry above, since Normal Paste
    // already reads it.
    if (internal)
        c.formats << tr("Ecco");
    if (rtf)
        c.formats << tr("RTF");
    if (opml)
        c.formats << tr("XML/OPML");
    if (text)
        c.formats << tr("Plain text");
    if (c.formats.isEmpty())
        c.formats << tr("(none)");
    return c;
}

// The choices are worked out once and data is not kept, so a later change of the clipboard does
// not alter an open dialog.
DialogPasteSpecial::DialogPasteSpecial(const QMimeData *data, QWidget *parent)
    : QDialog(parent), m_choices(choicesFor(data))
{
    setWindowTitle(tr("Paste Special"));
    resize(340, 280);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(new QLabel(tr("Paste as:"), this));
    m_list = new QListWidget(this);
    m_list->addItems(m_choices.captions);
    m_list->setCurrentRow(0);
    layout->addWidget(m_list, 1);
    auto *formats = new QLabel(tr("Available formats: %1").arg(m_choices.formats.join(QStringLiteral(", "))), this);
    formats->setObjectName(QStringLiteral("formats"));
    formats->setWordWrap(true);
    formats->setStyleSheet(QStringLiteral("color: palette(mid);"));
    layout->addWidget(formats);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Activating an entry, by double click or Enter on many platforms, accepts the dialog like OK.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
}

// Gives the command of the current row, or -1 without one. It does not know whether the dialog was
// cancelled, so the caller has to check the dialog's result first.
int DialogPasteSpecial::chosenCommand() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_choices.commands.size() ? m_choices.commands.at(row) : -1;
}
