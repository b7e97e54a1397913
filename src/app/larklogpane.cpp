/*
 * Keeps a text console and a process-wide pointer to it, so that code without access to the main
 * window can log. A line enters through appendScriptLogLine or appendLine, is cut if too long,
 * stamped if wanted, and appended; then the scroll position is set. As all of this touches
 * widgets, it must run on the GUI thread.
 */
#include "app/larklogpane.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>
#include <QVBoxLayout>

namespace {
// Refers to the pane without owning it; the constructor sets it and the destructor clears it.
LarkLogPane *g_logPane = nullptr;
}

LarkLogPane::LarkLogPane(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("logText"));
    m_text->setReadOnly(true);
    QFont font(QStringLiteral("Consolas"), 9);
    font.setStyleHint(QFont::Monospace);
    m_text->setFont(font);
    // The limit counts text blocks, so one appended text with two line breaks uses up three of
    // them. The oldest go first.
    m_text->setMaximumBlockCount(MaximumLines);
    layout->addWidget(m_text, 1);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_timestamps = new QCheckBox(tr("Timestamps"), this);
    m_timestamps->setChecked(true);
    m_autoScroll = new QCheckBox(tr("Auto-scroll"), this);
    m_autoScroll->setChecked(true);
    auto *copyAll = new QPushButton(tr("Copy All"), this);
    auto *clear = new QPushButton(tr("Clear"), this);
    row->addWidget(m_timestamps);
    row->addWidget(m_autoScroll);
    row->addStretch();
    row->addWidget(copyAll);
    row->addWidget(clear);
    layout->addLayout(row);

    connect(copyAll, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_text->toPlainText(), QClipboard::Clipboard); });
    connect(clear, &QPushButton::clicked, m_text, &QPlainTextEdit::clear);

    // Set last, as appendLine uses the editor and both boxes.
    g_logPane = this;
}

LarkLogPane::~LarkLogPane()
{
    // If a newer pane has taken over the pointer, the end of the older one must not clear it.
    if (g_logPane == this)
        g_logPane = nullptr;
}

LarkLogPane *LarkLogPane::instance()
{
    return g_logPane;
}

void LarkLogPane::appendLine(const QString &line)
{
    // Laying out a line of millions of characters freezes the window, and
    // whoever wrote one (a script, a server's error page) meant no reader.
    const QString text = line.size() <= MaximumLineLength
        ? line
        : line.left(MaximumLineLength) + tr(" \u2026 [cut: %L1 characters in all]").arg(line.size());
    QScrollBar *bar = m_text->verticalScrollBar();
    // The editor follows new text on its own while the view is at the bottom; without
    // auto-scroll the reader's place is kept instead.
    const int keptPosition = bar->value();
    // Read for each line, so ticking the box does not alter lines already written.
    if (m_timestamps->isChecked())
        m_text->appendPlainText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QStringLiteral("  ")
                                + text);
    else
        m_text->appendPlainText(text);
    if (m_autoScroll->isChecked())
        bar->setValue(bar->maximum());
    else
        bar->setValue(keptPosition);
}

void appendScriptLogLine(const QString &text)
{
    if (LarkLogPane *pane = LarkLogPane::instance())
        pane->appendLine(text);
}
