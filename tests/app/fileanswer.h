#pragma once

// Answers every file dialog the program runs with one path, typed into the
// dialog's name field as a user would, and keeps the caption and filter the
// dialog showed.

#include "platform/dialogs/nativefiledialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

struct FileAnswer
{
    QString caption, filter;
    QString proposedFolder, proposedName; // where the dialog started, and the name it offered

    void install(const QString &path)
    {
        setFileDialogRunner([this, path](QFileDialog &dialog) {
            caption = dialog.windowTitle();
            filter = dialog.nameFilters().join(QStringLiteral(";;"));
            proposedFolder = dialog.directory().absolutePath();
            if (auto *offered = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                proposedName = offered->text();
            dialog.setDirectory(QFileInfo(path).absolutePath());
            dialog.setOption(QFileDialog::DontConfirmOverwrite); // as if the user said Yes
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Set, not typed: with a proposed name the completer's popup would take the keys.
            name->setText(QFileInfo(path).fileName());
            static_cast<QDialog &>(dialog).accept();
            return dialog.result();
        });
    }
};
