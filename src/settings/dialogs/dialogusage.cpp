#include "settings/dialogs/dialogusage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

DialogUsage::DialogUsage(const QString &html, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Usage"));
    resize(420, 420);
    auto *layout = new QVBoxLayout(this);

    m_browser = new QTextBrowser(this);
    m_browser->setReadOnly(true);
    // The report names files and paths from disk; a click on anything in it must
    // neither open a page nor reach the desktop.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->setHtml(html);
    layout->addWidget(m_browser, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
