#pragma once

#include "platform/dialogs/nativefiledialog.h"

#include <QFileDialog>

namespace printtest {

// The next file dialog takes path; proposed receives the name it offered.
inline void answerFileDialogWith(const QString &path, QString *proposed = nullptr)
{
    setFileDialogRunner([path, proposed](QFileDialog &dialog) {
        if (proposed)
            *proposed = dialog.selectedFiles().value(0);
        dialog.selectFile(path);
        return int(QDialog::Accepted);
    });
}

} // namespace printtest
