/*
 * Runs the database checks on a borrowed connection and shows their report line by line. The
 * checks run on the calling thread and call back into the dialog, once to append a line and once
 * to let pending events through. The connection must therefore stay open, and the dialog alive,
 * until runTests returns.
 */
#include "interchange/maintenance/ui/dialogtestdatabase.h"

#include "interchange/maintenance/databasetest.h"
#include "interchange/maintenance/ui/filerow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogTestDatabase::DialogTestDatabase(sqlite3 *db, const QString &filePath, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_filePath(filePath)
{
    setWindowTitle(tr("Test Database"));
    setMinimumWidth(400);
    auto *layout = new QVBoxLayout(this);

    addFileRow(layout, this, filePath);

    m_results = new QPlainTextEdit(this);
    m_results->setReadOnly(true);
    m_results->setMinimumHeight(180);
    m_results->setPlainText(tr("Test Results"));
    QPalette pal = m_results->palette();
    // The tool tip colour sets the report apart from a field for input.
    pal.setColor(QPalette::All, QPalette::Base, palette().color(QPalette::ToolTipBase));
    m_results->setPalette(pal);
    layout->addWidget(m_results);

    auto *buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    // The action role keeps the dialog open when the button is pressed, so the report can be read
    // and the tests repeated.
    m_run = buttons->addButton(tr("&Run Tests"), QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_run, &QPushButton::clicked, this, &DialogTestDatabase::runTests);
    layout->addWidget(buttons);
}

DialogTestDatabase::~DialogTestDatabase() = default;

void DialogTestDatabase::runTests()
{
    m_results->clear();
    // A second press while the checks run would start them again inside the
    // first run's event processing.
    m_run->setEnabled(false);
    // Processing events between the checks lets new lines be painted and the window respond
    // although this call has not returned.
    runDatabaseTest(
        m_db, m_filePath, [this](const QString &line) { m_results->appendPlainText(line); },
        [] { QCoreApplication::processEvents(); });
    m_run->setEnabled(true);
    // The checks have run: nothing is left to cancel, only the window to close.
    m_cancel->setText(tr("&Close"));
}
