/*
 * Keeps the user's custom holidays in step between the list in memory, the ini file and the rules
 * of the holiday engine. An accepted dialog is saved first and registered only after that, so a
 * failed save leaves the engine's rules untouched. Loading fills the list alone;
 * registerCustomHolidays must follow before the engine knows of it.
 */
#include "app/mainwindow.h"

#include "holidays/holidayengine.h"
#include "views/calendar/dialogcustomholidays.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Marks the rules added here, so they can be removed again by type without touching rules of other
// types.
const QString kCustomType = QStringLiteral("custom");

} // namespace

void MainWindow::loadCustomHolidays()
{
    m_customHolidays = readCustomHolidays(holidaysIniPath());
}

bool MainWindow::saveCustomHolidays(QString *error)
{
    return writeCustomHolidays(holidaysIniPath(), m_customHolidays, error);
}

void MainWindow::registerCustomHolidays()
{
    if (!m_holidayEngine)
        return;
    // The old rules go first, so registering again never doubles a holiday.
    m_holidayEngine->removeRulesOfType(kCustomType);
    m_holidayEngine->clearCache();
    for (const CustomHoliday &holiday : std::as_const(m_customHolidays))
        m_holidayEngine->addRule(m_options.holidayCountry, holiday.name, kCustomType, customHolidayRule(holiday));
    m_holidayEngine->setEnabledTypes(m_holidayEngine->enabledTypes());
}

void MainWindow::onCustomHolidays()
{
    DialogCustomHolidays dialog(m_customHolidays, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<CustomHoliday> previous = m_customHolidays;
    m_customHolidays = dialog.holidays();
    QString error;
    if (!saveCustomHolidays(&error)) {
        // The file kept the old list; keep showing what it holds.
        m_customHolidays = previous;
        showStatusMessage(tr("Could not save the custom holidays: %1").arg(error), 5000);
        return;
    }
    registerCustomHolidays();
    // A subwindow may hold no widget, so null content is skipped.
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList())
        if (QWidget *content = sub->widget())
            content->update();
    showStatusMessage(tr("%1 custom holidays saved").arg(m_customHolidays.size()), 3000);
}
