// The date stamp typed into an open cell editor from the main window: it takes
// the style of the text beside it and is saved with it, and a cancelled Date
// Stamp Format dialog gives the editor its focus back with nothing typed.

#include "app/mainwindow.h"
#include "model/formatrun.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int kStyleBits = 4;

// The style flags in force at a position of the stored runs (0 when plain).
int styleAt(const QList<FormatRun> &runs, int position)
{
    int flags = 0;
    for (const FormatRun &run : runs)
        if (run.charPos <= position)
            flags = (run.styleMask & kStyleBits) ? run.styleFlags : 0;
    return flags;
}

// The window on screen with the file open in it; its file window, or null.
LarkFileWindow *openInWindow(MainWindow &window, const QString &path)
{
    window.resize(1000, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    window.openFile(path);
    return window.activeFileWindow();
}

} // namespace

class TestDateStampEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNumber = 0;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_datestampeditor"));
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    void stampTakesItsNeighboursStyle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("runAt");
        QTest::addColumn<int>("runStyle");
        QTest::addColumn<int>("cursor");
        QTest::newRow("right after a bold word") << "plain bold" << 6 << 1 << 10;
        QTest::newRow("start of an italic line") << "italic rest" << 0 << 2 << 0;
    }
    void stampTakesItsNeighboursStyle()
    {
        QFETCH(QString, text);
        QFETCH(int, runAt);
        QFETCH(int, runStyle);
        QFETCH(int, cursor);
        const QString path = m_dir.filePath(QStringLiteral("stamp%1.lkb").arg(++m_fileNumber));
        LarkGid gid = 0;
        {
            LarkDocument doc;
            QVERIFY(doc.createNew(path, QStringLiteral("en")));
            gid = doc.insertItem(0, LarkDocument::InsertPlace::After, text);
            FormatRun run;
            run.charPos = runAt;
            run.styleMask = kStyleBits;
            run.styleFlags = runStyle;
            QList<FormatRun> runs{run};
            if (runAt > 0)
                runs.prepend(FormatRun());
            QVERIFY(doc.saveItemContent(gid, text, runs, {}));
        }
        MainWindow window;
        LarkFileWindow *files = openInWindow(window, path);
        QVERIFY(files);
        LarkDocument *doc = files->document();
        LarkCellEditor *editor = files->currentViewPanel()->cellEditor();
        editor->beginEdit(gid, 0, 3, text, QRect(40, 60, 300, 20));
        QVERIFY(editor->isEditing());
        auto *rich = qobject_cast<QTextEdit *>(editor->richTextEditor());
        QVERIFY(rich);
        QTextCursor at(rich->document());
        at.setPosition(cursor);
        rich->setTextCursor(at);

        QTest::keyClick(rich, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(editor->isEditing());
        const QString stamp = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        const QString typed = editor->currentValue().toString();
        QCOMPARE(typed.mid(cursor, stamp.size()), stamp);
        QTest::keyClick(rich, Qt::Key_Escape);

        const LarkNode *node = doc->model().item(gid);
        QCOMPARE(node->text, typed);
        // The stamp's first and last characters carry the neighbour's style, and
        // the text it was typed into keeps its own.
        const int stampLength = int(typed.size() - text.size());
        QCOMPARE(styleAt(node->formatRuns, cursor) & runStyle, runStyle);
        QCOMPARE(styleAt(node->formatRuns, cursor + stampLength - 1) & runStyle, runStyle);
        if (runAt > 0)
            QCOMPARE(styleAt(node->formatRuns, 0) & runStyle, 0);
    }

    void cancelledFormatGivesTheFocusBack()
    {
        const QString path = m_dir.filePath(QStringLiteral("cancel.lkb"));
        LarkGid gid = 0;
        {
            LarkDocument doc;
            QVERIFY(doc.createNew(path, QStringLiteral("en")));
            gid = doc.insertItem(0, LarkDocument::InsertPlace::After, QStringLiteral("Alpha"));
        }
        MainWindow window;
        LarkFileWindow *files = openInWindow(window, path);
        QVERIFY(files);
        LarkCellEditor *editor = files->currentViewPanel()->cellEditor();
        editor->beginEdit(gid, 0, 3, QStringLiteral("Alpha"), QRect(40, 60, 300, 20));
        QWidget *rich = editor->richTextEditor();
        QVERIFY(rich);
        rich->setFocus();
        QTRY_VERIFY(rich->hasFocus());

        // While the dialog is up the window's focus moves on (to the outline,
        // say); cancelling must hand it back to the edit.
        QWidget *elsewhere = files->currentViewPanel()->mainView();
        const bool shown = answerNextModal(
            [&] { QTest::keyClick(rich, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier); },
            [elsewhere](QWidget *dialog) {
                elsewhere->setFocus(Qt::OtherFocusReason);
                qobject_cast<QDialog *>(dialog)->reject();
            });
        QVERIFY(shown);
        QVERIFY(editor->isEditing());
        QCOMPARE(editor->currentValue().toString(), QStringLiteral("Alpha"));
        // Offscreen windows are not activated again after a modal dialog; the
        // widget the window gives its focus to is what the user would type into.
        QCOMPARE(window.focusWidget(), rich);
        editor->cancelEdit();
    }
};

QTEST_MAIN(TestDateStampEditor)
#include "tst_datestampeditor.moc"
