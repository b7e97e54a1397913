/*
 * Lets the user pick which items to archive, the target file and whether the archived items are
 * deleted from the active one. The dialog archives nothing itself: its widgets hold the choices,
 * and the caller reads them through the getters once it was accepted. Two guards keep the choices
 * usable: OK is enabled only while a criterion is ticked, and accepting needs a path.
 */
#include "interchange/maintenance/ui/dialogarchive.h"

#include "interchange/maintenance/archive.h"
#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogArchive::DialogArchive(const QString &defaultPath, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Archive Appointments and Ticklers"));
    setMinimumWidth(400);
    auto *layout = new QVBoxLayout(this);

    auto *group = new QGroupBox(tr("Archive items that match:"), this);
    auto *groupLayout = new QVBoxLayout(group);
    auto *dateRow = new QHBoxLayout;
    m_byDate = new QCheckBox(tr("Date folder values &before:"), group);
    // Ticked before the signals are connected, so the handler below does not run for it; the date
    // field starts enabled, which already fits.
    m_byDate->setChecked(true);
    m_before = new KwDateEdit(group);
    m_before->setDate(defaultArchiveBeforeDate(QDate::currentDate()));
    dateRow->addWidget(m_byDate);
    dateRow->addWidget(m_before);
    dateRow->addStretch();
    groupLayout->addLayout(dateRow);
    m_completed = new QCheckBox(tr("Completed (checked) &items"), group);
    groupLayout->addWidget(m_completed);
    layout->addWidget(group);

    auto *form = new QFormLayout;
    auto *pathRow = new QHBoxLayout;
    m_path = new QLineEdit(defaultPath, this);
    m_browse = new QPushButton(QIcon(QStringLiteral(":/img/filesave.png")), tr("&."), this);
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);
    form->addRow(tr("Archive to file:"), pathRow);
    layout->addLayout(form);

    m_delete = new QCheckBox(tr("&Delete archived items from active file"), this);
    layout->addWidget(m_delete);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The date can be edited only while its criterion counts, and every toggle may take away the
    // last criterion.
    connect(m_byDate, &QCheckBox::toggled, this, [this](bool on) {
        m_before->setEnabled(on);
        updateOkButton();
    });
    connect(m_completed, &QCheckBox::toggled, this, &DialogArchive::updateOkButton);
    connect(m_browse, &QPushButton::clicked, this, &DialogArchive::browse);
    connect(m_ok, &QPushButton::clicked, this, &DialogArchive::checkAndAccept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the first state of OK, as no toggle has reached the handlers yet.
    updateOkButton();
}

DialogArchive::~DialogArchive() = default;

// Trimmed, so that a path of nothing but spaces counts as empty in checkAndAccept.
QString DialogArchive::filePath() const
{
    return m_path->text().trimmed();
}

// Returns the field's date even while the date criterion is off, so callers must ask
// useDateCriterion first.
QDate DialogArchive::beforeDate() const
{
    return m_before->date();
}

bool DialogArchive::useDateCriterion() const
{
    return m_byDate->isChecked();
}

bool DialogArchive::useCompletedCriterion() const
{
    return m_completed->isChecked();
}

bool DialogArchive::deleteArchived() const
{
    return m_delete->isChecked();
}

void DialogArchive::browse()
{
    const QString chosen = QFileDialog::getSaveFileName(this, tr("Archive As"), m_path->text(),
                                                        tr("Larkspan Database(*.lkb);;All Files (*)"));
    // A cancelled file dialog returns an empty string, and the path typed so far then stays.
    if (!chosen.isEmpty())
        m_path->setText(chosen);
}

// OK leads here instead of straight to accept, so a missing path keeps the dialog open with the
// other choices intact.
void DialogArchive::checkAndAccept()
{
    if (filePath().isEmpty()) {
        DialogMessage::warning(this, tr("Archive"), tr("Please specify a destination file."));
        return;
    }
    accept();
}

// With neither criterion ticked there is nothing to select items by, so OK is disabled.
void DialogArchive::updateOkButton()
{
    m_ok->setEnabled(useDateCriterion() || useCompletedCriterion());
}
