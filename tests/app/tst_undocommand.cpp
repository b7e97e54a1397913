// Edit > Undo and Ctrl+Z in the main window: an open edit with changes is only
// dropped, a committed edit is undone and a second Undo redoes it, and an
// empty undo state says so.

#include "app/mainwindow.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestUndoCommand : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_undocommand"));
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    void undoCancelsThenUndoesThenRedoes()
    {
        const QString path = m_dir.filePath(QStringLiteral("undo.lkb"));
        LarkGid alpha = 0;
        {
            LarkDocument doc;
            QVERIFY(doc.createNew(path, QStringLiteral("en")));
            alpha = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Alpha"));
            QVERIFY(alpha);
        }
        MainWindow window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.openFile(path);
        LarkFileWindow *files = window.activeFileWindow();
        QVERIFY(files);
        LarkDocument *doc = files->document();
        LarkViewPanel *panel = files->currentViewPanel();
        QVERIFY(panel);
        LarkCellEditor *editor = panel->cellEditor();
        QAction *undo = window.commandAction(1151);
        QVERIFY(undo);
        QVERIFY(undo->isEnabled());
        const auto status = [&window] { return window.statusBarWidget()->currentMessage(); };
        const auto openOnAlpha = [&] {
            editor->beginEdit(alpha, 0, 3, doc->model().item(alpha)->text, QRect(40, 60, 300, 20));
            QVERIFY(editor->isEditing());
        };

        // An open edit with changes: Ctrl+Z in the editor only drops them.
        openOnAlpha();
        QTest::keyClicks(editor->richTextEditor(), QStringLiteral(" edited"));
        QTest::keyClick(editor->richTextEditor(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!editor->isEditing());
        QCOMPARE(status(), QStringLiteral("Undo"));
        QCOMPARE(doc->model().item(alpha)->text, QStringLiteral("Alpha"));

        // Committed, then undone from the menu, then redone by Ctrl+Z.
        openOnAlpha();
        QTest::keyClicks(editor->richTextEditor(), QStringLiteral(" edited"));
        QTest::keyClick(editor->richTextEditor(), Qt::Key_Escape);
        QCOMPARE(doc->model().item(alpha)->text, QStringLiteral("Alpha edited"));
        window.showStatusMessage(QString(), 0);
        undo->trigger();
        QCOMPARE(doc->model().item(alpha)->text, QStringLiteral("Alpha"));
        QCOMPARE(status(), QStringLiteral("Undo"));
        // An editor open without changes does not stop the document's undo.
        openOnAlpha();
        QTest::keyClick(editor->richTextEditor(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!editor->isEditing());
        QCOMPARE(doc->model().item(alpha)->text, QStringLiteral("Alpha edited"));

        doc->clearUndoSnapshot();
        undo->trigger();
        QCOMPARE(status(), QStringLiteral("Nothing to undo"));
        QCOMPARE(doc->model().item(alpha)->text, QStringLiteral("Alpha edited"));

        // Ctrl+Q types the date stamp into the open edit, which stays open.
        openOnAlpha();
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QTest::keyClick(editor->richTextEditor(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(editor->isEditing());
        QVERIFY2(editor->currentValue().toString().startsWith(QStringLiteral("Alpha edited") + today),
                 qPrintable(editor->currentValue().toString()));
        editor->cancelEdit();
    }
};

QTEST_MAIN(TestUndoCommand)
#include "tst_undocommand.moc"
