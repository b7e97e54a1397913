#pragma once

// Shared by the benchmarks of the Column menu: the synthetic document made
// ready for column commands, open in a main window on its Notebook.

#include "app/mainwindow.h"
#include "model/larkmodel.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/filewindow/larkfilewindow.h"

#include "benchsupport.h"
#include "commands/commandtable.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace benchsupport {

// The "New Columns" folder (gid 115), under which new columns' folders are
// made; the synthetic document lacks it.
inline bool addNewColumnsFolder(LarkDocument &document)
{
    LarkModel &model = LarkDocumentAccess::model(document);
    const LarkGid counter = model.nextGid;
    model.nextGid = 115;
    const LarkGid newColumns = model.createSubFolder(model.rootFolderGid, QStringLiteral("New Columns"), 0);
    model.nextGid = counter;
    return newColumns == 115 && persistNewFolder(&document, newColumns);
}

// A shown main window with the document open on its Notebook tab; the file
// window, or null.
inline LarkFileWindow *openOnNotebook(std::unique_ptr<MainWindow> &window, const QString &path)
{
    window = std::make_unique<MainWindow>();
    window->resize(1280, 800);
    window->show();
    window->openFile(path);
    QCoreApplication::processEvents();
    LarkFileWindow *file = window->activeFileWindow();
    if (!file)
        return nullptr;
    for (int k = 0; k < file->openNotepads().size(); ++k)
        if (file->notepadName(k) == QLatin1String("Notebook"))
            file->setCurrentNotepadIndex(k);
    QCoreApplication::processEvents();
    return file;
}

// A copy of the synthetic document open on its Notebook, which a benchmark's
// own setUp() prepares; the commands run through the dispatcher.
struct NotebookBench
{
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    LarkFileWindow *file = nullptr;

    LarkGridCore *view() const { return file ? file->currentViewPanel()->currentView() : nullptr; }
    LarkDocument &document() const { return *file->document(); }
    void pickColumn(int column) const
    {
        LarkGridCore *v = view();
        v->setCurrentCell(LarkGid(v->rowId(0)), 0, column);
    }
    void run(const char *name) const { window->dispatchCommand(commandIdByName(QLatin1String(name))); }
    void undo() const
    {
        run("ED_UNDO");
        QCoreApplication::processEvents();
    }
    // The time from start to the repainted view, once the command returned.
    double settleAndPaint(Clock::time_point start) const
    {
        QCoreApplication::processEvents();
        paintFrame(*view());
        return msSince(start);
    }
};

// The one Bench of the process, set up on first use; the process ends when
// that fails.
template <typename Bench>
Bench &sharedBench()
{
    static Bench *b = [] {
        auto *made = new Bench;
        if (!made->setUp()) {
            std::fprintf(stderr, "the benchmark's document did not open\n");
            std::exit(1);
        }
        return made;
    }();
    return *b;
}

// Runs a command whose modal dialog answer handles; answer starts the clock
// just before its OK.
inline void answered(const std::function<void()> &command, const std::function<void(QDialog *, Clock::time_point &)> &answer,
              Clock::time_point &start)
{
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            watch.stop();
            answer(dialog, start);
        }
    });
    watch.start();
    command();
}

} // namespace benchsupport
