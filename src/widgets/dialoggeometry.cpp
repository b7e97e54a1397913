/*
 * Keeps a dialog's place and size in one INI group: saving writes all four keys, while restoring
 * copes with a group that holds only some of them.
 */
#include "widgets/dialoggeometry.h"

#include <QSettings>
#include <QSize>
#include <QString>
#include <QWidget>

#include <algorithm>

void restoreDialogGeometry(QWidget *dialog, const QString &iniPath, const QString &group, const QSize &defaultSize)
{
    if (!dialog || group.isEmpty())
        return;
    const bool hasDefault = defaultSize.width() >= 0 && defaultSize.height() >= 0;
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.beginGroup(group);
    const bool hasX = settings.contains(QStringLiteral("x"));
    const bool hasWidth = settings.contains(QStringLiteral("width"));
    const bool hasHeight = settings.contains(QStringLiteral("height"));
    // A lone y does not count as stored geometry.
    if (!hasX && !hasWidth && !hasHeight) {
        // Takes the larger of each dimension: a default of 200x300 with a minimum of 250x100 gives
        // 250x300.
        if (hasDefault)
            dialog->resize(defaultSize.expandedTo(dialog->minimumSize()));
        return;
    }
    const QSize base = hasDefault ? defaultSize : dialog->size();
    // Each missing size key falls back to base on its own. Text that is no number converts to 0
    // and so ends at the minimum width.
    const int width = std::max(settings.value(QStringLiteral("width"), base.width()).toInt(), dialog->minimumWidth());
    const int height =
        std::max(settings.value(QStringLiteral("height"), base.height()).toInt(), dialog->minimumHeight());
    if (hasX) {
        dialog->move(settings.value(QStringLiteral("x"), 100).toInt(), settings.value(QStringLiteral("y"), 100).toInt());
    }
    dialog->resize(width, height);
}

void saveDialogGeometry(const QWidget *dialog, const QString &iniPath, const QString &group)
{
    if (!dialog || group.isEmpty())
        return;
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("x"), dialog->x());
    settings.setValue(QStringLiteral("y"), dialog->y());
    settings.setValue(QStringLiteral("width"), dialog->width());
    settings.setValue(QStringLiteral("height"), dialog->height());
}
