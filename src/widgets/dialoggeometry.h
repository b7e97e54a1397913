#pragma once

class QSize;
class QString;
class QWidget;

// A dialog's place and size in a group of an INI settings file (keys x, y,
// width, height). Restoring with a size key but no x only resizes; with no
// key at all the dialog gets defaultSize (a negative width or height: none),
// never below its minimum size. Nothing happens without a dialog or a group.
void restoreDialogGeometry(QWidget *dialog, const QString &iniPath, const QString &group, const QSize &defaultSize);
void saveDialogGeometry(const QWidget *dialog, const QString &iniPath, const QString &group);
