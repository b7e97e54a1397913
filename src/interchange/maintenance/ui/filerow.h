#pragma once

class QBoxLayout;
class QString;
class QWidget;

// The "File:" row the maintenance dialogs open with: the document's path in a
// read-only field, so it can be selected and copied but not mistaken for an
// input.
void addFileRow(QBoxLayout *layout, QWidget *parent, const QString &path);
