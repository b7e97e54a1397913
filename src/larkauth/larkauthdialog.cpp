#include "larkauth/larkauthdialog.h"

#include "larkauth/larkauth.h"
#include "platform/larkauth/helperprocess.h"

#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("LarkAuthDialog", source);
}

} // namespace

LarkAuthDialog::LarkAuthDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Larkspan"));
    setMinimumWidth(380);

    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(text("Controlled Folder Access"), this);
    QFont headingFont = heading->font();
    headingFont.setWeight(QFont::Bold);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    auto *description = new QLabel(
        text("Add Larkspan to the Windows Defender Controlled Folder Access (CFA) Allowed Application List."), this);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addSpacing(8);

    m_status = new QLabel(text("Run as Administrator, then click Add Exclusions."), this);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(text("Cancel"), this);
    m_removeButton = new QPushButton(text("Remove Exclusion"), this);
    m_addButton = new QPushButton(text("Add Exclusion"), this);
    buttons->addWidget(cancel);
    buttons->addWidget(m_removeButton);
    buttons->addWidget(m_addButton);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_addButton, &QPushButton::clicked, this, [this] { onAddExclusion(); });
    connect(m_removeButton, &QPushButton::clicked, this, [this] { onRemoveExclusion(); });
}

LarkAuthDialog::~LarkAuthDialog() = default;

void LarkAuthDialog::onAddExclusion()
{
    runChange(true);
}

void LarkAuthDialog::onRemoveExclusion()
{
    runChange(false);
}

void LarkAuthDialog::runChange(bool add)
{
    // Tested on every click: the user may restart the helper elevated, but a
    // click in this run can never gain the rights.
    if (!larkAuthElevated()) {
        m_status->setText(text("Not running as Administrator."));
        return;
    }

    m_addButton->setEnabled(false);
    if (!add)
        m_removeButton->setEnabled(false);
    m_status->setText(add ? text("Adding exclusions...") : text("Removing exclusion..."));
    // The run blocks the event loop for up to seconds; paint the disabled
    // buttons and the start text first.
    QCoreApplication::processEvents();

    const LarkAuthResult result = changeAllowedApplications(add);
    const QString names = result.changedNames.join(QStringLiteral(", "));
    if (result.failures > 0) {
        m_status->setText((add ? text("Finished with %1 failure(s). Added %2.")
                               : text("Finished with %1 failure(s). Removed %2."))
                              .arg(result.failures)
                              .arg(names.isEmpty() ? text("nothing") : names));
    } else if (!result.changedNames.isEmpty()) {
        m_status->setText((add ? text("Finished. Added %1.") : text("Finished. Removed %1.")).arg(names));
    } else {
        m_status->setText(text("Finished. %1 was not found.").arg(mainProgramFileName()));
    }

    if (!add)
        m_removeButton->setEnabled(true);
    m_addButton->setEnabled(true);
}
