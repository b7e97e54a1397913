/*
 * Offers vacuum and index rebuild, runs the owner's function and shows the lines it returns. The
 * owner sets compactFunction before the user presses Compact, and that function can read the two
 * boxes to learn what to do. The log's hidden state doubles as the dialog's state: hidden means
 * ready to run, shown means a run has finished.
 */
#include "interchange/maintenance/ui/dialogcompact.h"

#include "interchange/maintenance/databasetest.h"
#include "interchange/maintenance/ui/filerow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogCompact::DialogCompact(const QString &filePath, QWidget *parent)
    : QDialog(parent)
    , m_filePath(filePath)
{
    setWindowTitle(tr("Compact Database"));
    setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);

    addFileRow(layout, this, filePath);

    m_size = new QLabel(tr("Current size: %1 KB").arg(fileSizeKb(filePath)), this);
    layout->addWidget(m_size);
    layout->addSpacing(8);
    m_vacuum = new QCheckBox(tr("&Vacuum (reclaim unused space)"), this);
    m_vacuum->setChecked(true);
    layout->addWidget(m_vacuum);
    m_reindex = new QCheckBox(tr("&Rebuild indexes"), this);
    m_reindex->setChecked(true);
    layout->addWidget(m_reindex);

    m_log = new QPlainTextEdit(this);
    m_log->setReadOnly(true);
    m_log->setMaximumHeight(120);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_log->hide();
    layout->addWidget(m_log);
    layout->addSpacing(8);

    auto *buttons = new QDialogButtonBox(this);
    m_compact = buttons->addButton(tr("C&ompact"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    m_clear = buttons->addButton(tr("Clear Log"), QDialogButtonBox::ResetRole);
    m_clear->hide();
    layout->addWidget(buttons);

    connect(m_vacuum, &QCheckBox::toggled, this, &DialogCompact::updateCompactButton);
    connect(m_reindex, &QCheckBox::toggled, this, &DialogCompact::updateCompactButton);
    // The accept role leads to runCompact rather than to accept, so the dialog stays open to show
    // the log.
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogCompact::runCompact);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_clear, &QPushButton::clicked, this, &DialogCompact::clearLog);
}

DialogCompact::~DialogCompact() = default;

bool DialogCompact::vacuumChecked() const
{
    return m_vacuum->isChecked();
}

bool DialogCompact::reindexChecked() const
{
    return m_reindex->isChecked();
}

// Tests isHidden rather than isVisible, because a child of a dialog not yet on screen is not
// visible even when nobody hid it.
void DialogCompact::updateCompactButton()
{
    // After a run the log has to be cleared before the next one.
    m_compact->setEnabled(m_log->isHidden() && (vacuumChecked() || reindexChecked()));
}

void DialogCompact::runCompact()
{
    // Without a function the dialog is just a question: it closes as accepted, and the caller
    // reads the boxes.
    if (!compactFunction) {
        accept();
        return;
    }
    m_compact->setEnabled(false);
    const QStringList lines = compactFunction();
    m_log->appendPlainText(lines.join(QLatin1Char('\n')));
    m_log->show();
    m_clear->show();
    // Disabled a second time because a box toggled during the run, if events are processed, finds
    // the log still hidden and enables the button again.
    m_compact->setEnabled(false);
    // Only the label changes: the button still rejects, so the dialog's result does not tell
    // whether a run took place.
    m_cancel->setText(tr("Close"));
}

void DialogCompact::clearLog()
{
    m_log->clear();
    m_log->hide();
    m_clear->hide();
    // Must follow the hiding of the log, or the button would stay disabled.
    updateCompactButton();
}
