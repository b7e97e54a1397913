// Looking at an item leaves it as it is, and Undo never goes back past a later
// edit: the real main window, checked in the file afterwards.

#include "itemsfixture.h"
#include "filevalue.h"
#include "nextmodal.h"

#include "app/touchupeditor.h"
#include "formatting/dialogs/dialogcharacterformat.h"
#include "formatting/richtext.h"
#include "model/attachment.h"
#include "model/formatrun.h"
#include "platform/settingspaths.h"
#include "storage/touchup.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestUndoWalk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString nextPath() { return m_dir.filePath(QStringLiteral("walk%1.lkb").arg(++m_files)); }

    static void undo(ItemsFixture &f)
    {
        f.window->showStatusMessage(QString(), 0);
        f.window->dispatchCommand(commandIdByName(QStringLiteral("ED_UNDO")));
    }

    // Every command of the menu and its submenus, as the user finds them once
    // the menus were opened.
    // The file as the walk compares it. The gid counter is left out: a gid
    // once given is never given again, undo or not.
    static QString walkDump(const QString &path)
    {
        QStringList rows = dumpTables(path);
        rows.removeIf([](const QString &row) { return row.startsWith(QLatin1String("metadata|next_gid|")); });
        return rows.join(QLatin1Char('\n'));
    }

    static void collectCommands(QMenu *menu, QList<QPointer<QAction>> &out)
    {
        if (!menu)
            return;
        emit menu->aboutToShow();
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                collectCommands(a->menu(), out);
            else
                out.append(a);
        }
        emit menu->aboutToHide();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_undowalk"));
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    // An item whose image the editor cannot decode, or whose run names no
    // family, is opened and left again: nothing is written, and the undo of
    // the edit before it still stands.
    void lookingAtAnItemChangesNothing_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("key");
        QTest::newRow("undecodable image, Escape") << true << int(Qt::Key_Escape);
        QTest::newRow("undecodable image, Down") << true << int(Qt::Key_Down);
        QTest::newRow("run without a family, Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("run without a family, Down") << false << int(Qt::Key_Down);
    }
    void lookingAtAnItemChangesNothing()
    {
        QFETCH(bool, image);
        QFETCH(int, key);
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B C")));
        QVERIFY(f.open());
        const LarkGid b = f.gid.value(QStringLiteral("B"));
        const LarkGid c = f.gid.value(QStringLiteral("C"));
        {
            LarkEdit edit(*f.doc);
            if (image) {
                Attachment broken;
                broken.id = 1;
                broken.mimeType = QStringLiteral("image/png");
                broken.data = QByteArray("not a picture at all");
                broken.width = 20;
                broken.height = 10;
                QVERIFY(edit.setItemContent(b, QStringLiteral("Plan ") + QChar(0xFFFC) + QStringLiteral(" here"), {},
                                            {broken}));
            } else {
                FormatRun run;
                run.styleMask = RunSetsStyle | RunSetsFamily;
                run.styleFlags = RunBold;
                FormatRun plain;
                plain.charPos = 4;
                plain.styleMask = RunSetsStyle;
                QVERIFY(edit.setItemContent(b, QStringLiteral("Bold text"), {run, plain}, {}));
            }
            QVERIFY(edit.commit());
        }
        // The user's last edit, which Undo is to take back.
        {
            LarkEdit edit(*f.doc);
            QVERIFY(edit.setItemText(c, QStringLiteral("C changed")) && edit.commit());
        }
        const QString before = fileDump(f.path);
        f.setCurrent(QStringLiteral("B"));
        f.panel->openEditorOnItem(b, f.view);
        QVERIFY(f.editor()->isEditing());
        QTest::keyClick(f.editor()->richTextEditor(), Qt::Key(key));
        QTest::qWait(0);
        QVERIFY(!f.editor()->isEditing() || f.editor()->editedItem() != b);
        if (f.editor()->isEditing())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(fileDump(f.path), before);
        undo(f);
        QCOMPARE(f.text(c), QStringLiteral("C"));
        if (image) {
            QCOMPARE(f.text(b), QStringLiteral("Plan ") + QChar(0xFFFC) + QStringLiteral(" here"));
            QCOMPARE(fileValue(f.path, QStringLiteral("SELECT count(*) FROM attachments WHERE item_gid = %1").arg(b)),
                     QStringLiteral("1"));
        }
    }

    // Typing into such an item keeps the image the editor could not show.
    void typingKeepsAnImageTheEditorCannotShow()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B")));
        QVERIFY(f.open());
        const LarkGid b = f.gid.value(QStringLiteral("B"));
        Attachment broken;
        broken.id = 1;
        broken.mimeType = QStringLiteral("image/png");
        broken.data = QByteArray("garbage");
        {
            LarkEdit edit(*f.doc);
            QVERIFY(edit.setItemContent(b, QChar(0xFFFC) + QStringLiteral(" pic"), {}, {broken}) && edit.commit());
        }
        QVERIFY(f.typeInto(QStringLiteral("B"), QStringLiteral("!")));
        QTest::keyClick(f.editor()->richTextEditor(), Qt::Key_Escape);
        QCOMPARE(f.text(b), QChar(0xFFFC) + QStringLiteral(" pic!"));
        QCOMPARE(fileValue(f.path, QStringLiteral("SELECT data FROM attachments WHERE item_gid = %1").arg(b)),
                 QStringLiteral("garbage"));
    }

    // A move after another edit is its own undo step: Ctrl+Z takes back the
    // move alone, and the edit before it stays.
    void moveAfterAnEditUndoesTheMoveAlone_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("sections");
        QTest::addColumn<QString>("moved");
        QTest::newRow("move up") << QStringLiteral("IT_MOVEUP") << true << QStringLiteral("A C B D2");
        QTest::newRow("move down") << QStringLiteral("IT_MOVEDOWN") << true << QStringLiteral("A B D2 C");
        // A notepad without folder sections, as a new document's Notebook.
        QTest::newRow("move up, no sections") << QStringLiteral("IT_MOVEUP") << false << QStringLiteral("A C B D2");
        QTest::newRow("move down, no sections") << QStringLiteral("IT_MOVEDOWN") << false
                                                << QStringLiteral("A B D2 C");
    }
    void moveAfterAnEditUndoesTheMoveAlone()
    {
        QFETCH(QString, command);
        QFETCH(bool, sections);
        QFETCH(QString, moved);
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("A B C D")));
        QVERIFY(f.open());
        if (!sections) {
            f.panel->setViewFolders({});
            f.view->refresh();
        }
        // The edit before the move, as a sort or a paste would be.
        {
            LarkEdit edit(*f.doc);
            QVERIFY(edit.setItemText(f.gid.value(QStringLiteral("D")), QStringLiteral("D2")) && edit.commit());
        }
        f.setCurrentQuietly(QStringLiteral("C"));
        const QString edited = fileDump(f.path);
        f.pick(command.toLatin1().constData());
        QCOMPARE(f.rows().remove(QStringLiteral("| ")), moved);
        QVERIFY(fileDump(f.path) != edited);
        undo(f);
        QCOMPARE(f.outline(), QStringLiteral("A B C D2"));
        QCOMPARE(fileDump(f.path), edited);
    }

    // Every command of the Item, Column, Format and Edit menus, each followed
    // by Undo: the file is as it was before the command, or Undo says there
    // is nothing to undo. Dialogs a command opens are cancelled.
    void everyCommandUndoesToTheFileBeforeIt()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("Alpha >Alpha1 >Alpha2 Beta Gamma Delta"), 2));
        QVERIFY(f.open());
        QList<QPointer<QAction>> commands;
        for (const char *menu : {"Item", "Column", "Format", "Edit"})
            collectCommands(f.window->menuByPath(QLatin1String(menu)), commands);
        QVERIFY(commands.size() > 40);
        const QAction *undoAction = f.action("ED_UNDO");
        const QAction *redoAction = f.action("ED_REDO");
        QStringList wrong;
        for (const QPointer<QAction> &command : std::as_const(commands)) {
            // A list a menu rebuilds (touch-ups, label sets) takes its entries with it.
            if (!command || command == undoAction || command == redoAction)
                continue;
            // An undo that puts notepads back builds the views anew.
            f.panel = f.window->activeFileWindow()->currentViewPanel();
            f.view = f.panel->mainView();
            f.setCurrentQuietly(QStringLiteral("Beta"));
            // The view's own tidying of blank rows settles first.
            QTest::qWait(20);
            if (!command->isEnabled())
                continue;
            const QString before = walkDump(f.path);
            answerModals([command] { if (command) command->trigger(); }, {});
            answerModals([] { QTest::qWait(0); }, {});
            if (f.editor()->isEditing())
                f.editor()->commit(true);
            if (walkDump(f.path) == before)
                continue;
            answerModals([&] { undo(f); }, {});
            const QString undone = walkDump(f.path);
            if (undone != before && f.status() != QStringLiteral("Nothing to undo")) {
                wrong.append(command->text().remove(QLatin1Char('&')));
                qDebug("%s:", qPrintable(wrong.last()));
                const QStringList was = before.split(QLatin1Char('\n'));
                const QStringList now = undone.split(QLatin1Char('\n'));
                for (const QString &row : was)
                    if (!now.contains(row))
                        qDebug("  lost: %s", qPrintable(row.left(160)));
                for (const QString &row : now)
                    if (!was.contains(row))
                        qDebug("  new:  %s", qPrintable(row.left(160)));
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestUndoWalk)
#include "tst_undowalk.moc"
