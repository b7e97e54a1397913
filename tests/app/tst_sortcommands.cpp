// Tools > Sort view... and Tools > Sort Sub-Items in the main window: the
// order the keys give, what the file keeps after reopening, the dialog's
// choices, an open edit across the sort, and undo.

#include "itemsfixture.h"
#include "filevalue.h"
#include "nextmodal.h"

#include "items/dialogs/dialogsortitems.h"
#include "platform/settingspaths.h"
#include "views/grid/gridcolumn.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kUndoSortCommands = 1151;

// The dialog's controls by the names they carry.
template<typename W>
W *sortControl(QWidget *dialog, const char *name)
{
    return dialog->findChild<W *>(QLatin1String(name));
}

void chooseKey(QWidget *dialog, const char *combo, const QString &text)
{
    auto *box = sortControl<QComboBox>(dialog, combo);
    QVERIFY(box);
    const int row = box->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    box->setCurrentIndex(row);
}

} // namespace

class TestSortCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString nextPath() { return m_dir.filePath(QStringLiteral("sort%1.lkb").arg(++m_files)); }

    // Items given as "word/text value/number value"; the view shows the
    // folders "Txt" and "Num" as columns.
    bool openWithKeys(ItemsFixture &f, const QString &items)
    {
        QStringList words;
        for (const QString &item : items.split(QLatin1Char(' ')))
            words.append(item.section(QLatin1Char('/'), 0, 0));
        if (!f.create(nextPath(), words.join(QLatin1Char(' '))))
            return false;
        LarkGid txt = 0;
        LarkGid num = 0;
        {
            LarkDocument d;
            if (!d.open(f.path))
                return false;
            LarkEdit edit(d);
            txt = edit.createFolder(QStringLiteral("Txt"), LarkFolder::Text);
            num = edit.createFolder(QStringLiteral("Num"), LarkFolder::Number);
            for (const QString &item : items.split(QLatin1Char(' '))) {
                const LarkGid g = f.gid.value(item.section(QLatin1Char('/'), 0, 0));
                const QString t = item.section(QLatin1Char('/'), 1, 1);
                const QString n = item.section(QLatin1Char('/'), 2, 2);
                if (!t.isEmpty() && !edit.setFolderValue(g, txt, QVariant(t)))
                    return false;
                if (!n.isEmpty() && !edit.setFolderValue(g, num, QVariant(n)))
                    return false;
            }
            if (!txt || !num || !edit.commit())
                return false;
        }
        if (!f.open())
            return false;
        GridColumn item;
        GridColumn t;
        t.folderGid = qint64(txt);
        GridColumn n;
        n.folderGid = qint64(num);
        f.view->setColumns({item, t, n});
        return true;
    }

    // Tools > Sort view... answered by answer, which ends with OK or Cancel.
    bool sortView(ItemsFixture &f, const std::function<void(QWidget *)> &answer)
    {
        return answerNextModal([&f] { f.pick("TL_SORT"); }, answer);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_sortcommands"));
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QVERIFY(m_dir.isValid());
    }

    void sortEntireView_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("key1");
        QTest::addColumn<bool>("ascending1");
        QTest::addColumn<QString>("key2");
        QTest::addColumn<bool>("ascending2");
        QTest::addColumn<QString>("sorted");

        const QString numbers = QStringLiteral("ten//10 two//2 word//abc none");
        QTest::newRow("numbers ascending") << numbers << "Num" << true << "(none)" << true << "| two ten word none";
        QTest::newRow("numbers descending") << numbers << "Num" << false << "(none)" << true << "| word ten two none";
        QTest::newRow("text without case") << "cherry apple Banana" << "<Item Text>" << true << "(none)" << true
                                           << "| apple Banana cherry";
        QTest::newRow("second key on equal first keys")
            << "p/b/1 q/a/5 r/a/3" << "Txt" << true << "Num" << true << "| r q p";
        QTest::newRow("second key descending") << "p/b/1 q/a/5 r/a/3" << "Txt" << true << "Num" << false
                                               << "| q r p";
        QTest::newRow("empty first keys by an empty second key")
            << "s t//7 u" << "Txt" << true << "Num" << true << "| t s u";
        QTest::newRow("equal keys keep their order up") << "e1/k e2/k e3/k" << "Txt" << true << "(none)" << true
                                                        << "| e1 e2 e3";
        QTest::newRow("equal keys keep their order down") << "e1/k e2/k e3/k" << "Txt" << false << "(none)" << true
                                                          << "| e1 e2 e3";
    }

    void sortEntireView()
    {
        QFETCH(QString, items);
        QFETCH(QString, key1);
        QFETCH(bool, ascending1);
        QFETCH(QString, key2);
        QFETCH(bool, ascending2);
        QFETCH(QString, sorted);
        ItemsFixture f;
        QVERIFY(openWithKeys(f, items));
        QVERIFY(sortView(f, [&](QWidget *dialog) {
            sortControl<QRadioButton>(dialog, "radioEntireView")->setChecked(true);
            chooseKey(dialog, "comboSortKey1", key1);
            sortControl<QRadioButton>(dialog, ascending1 ? "radioAsc1" : "radioDesc1")->setChecked(true);
            chooseKey(dialog, "comboSortKey2", key2);
            if (key2 != QStringLiteral("(none)"))
                sortControl<QRadioButton>(dialog, ascending2 ? "radioAsc2" : "radioDesc2")->setChecked(true);
            sortControl<QPushButton>(dialog, "okButton")->click();
        }));
        QCOMPARE(f.rows(), sorted);

        // The outline and the folder's own list keep the order in the file.
        f.close();
        QVERIFY(f.open());
        QCOMPARE(f.rows(), sorted);
        QStringList shown;
        for (LarkGid g : f.doc->model().tliItems(f.folders.first()))
            shown.append(f.text(g));
        if (!shown.isEmpty())
            QCOMPARE(QStringLiteral("| ") + shown.join(QLatin1Char(' ')), sorted);
    }

    void sortIsOneUndoStep()
    {
        ItemsFixture f;
        QVERIFY(openWithKeys(f, QStringLiteral("c >c2 >c1 a b")));
        QVERIFY(sortView(f, [](QWidget *dialog) { sortControl<QPushButton>(dialog, "okButton")->click(); }));
        QCOMPARE(f.outline(), QStringLiteral("a b c >c1 >c2"));
        f.window->commandAction(kUndoSortCommands)->trigger();
        QCOMPARE(f.outline(), QStringLiteral("c >c2 >c1 a b"));
    }

    void dialogChoices()
    {
        ItemsFixture f;
        QVERIFY(openWithKeys(f, QStringLiteral("a b c")));
        const auto check = [&](bool subItemsEnabled) {
            QVERIFY(sortView(f, [&](QWidget *dialog) {
                QVERIFY(sortControl<QRadioButton>(dialog, "radioEntireView")->isChecked());
                QCOMPARE(sortControl<QRadioButton>(dialog, "radioSubItems")->isEnabled(), subItemsEnabled);
                auto *key2 = sortControl<QComboBox>(dialog, "comboSortKey2");
                QCOMPARE(key2->currentText(), QStringLiteral("(none)"));
                QVERIFY(!sortControl<QRadioButton>(dialog, "radioAsc2")->isEnabled());
                QVERIFY(!sortControl<QRadioButton>(dialog, "radioDesc2")->isEnabled());
                key2->setCurrentIndex(key2->findText(QStringLiteral("Num")));
                QVERIFY(sortControl<QRadioButton>(dialog, "radioDesc2")->isEnabled());
                key2->setCurrentIndex(0);
                QVERIFY(!sortControl<QRadioButton>(dialog, "radioDesc2")->isEnabled());
                // No caption is cut short.
                for (auto *button : dialog->findChildren<QAbstractButton *>())
                    QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
                sortControl<QPushButton>(dialog, "cancelButton")->click();
            }));
        };
        f.setCurrent(QStringLiteral("a"));
        check(false);
        f.select({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        check(true);
    }

    void dialogInTheCalendarSortsTheLevel()
    {
        DialogSortItems dialog({}, true, false);
        QVERIFY(sortControl<QRadioButton>(&dialog, "radioSubItems")->isChecked());
        QVERIFY(!dialog.entireView());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sort Items"));
    }

    void openEditKeepsItsTextAcrossTheSort()
    {
        ItemsFixture f;
        QVERIFY(openWithKeys(f, QStringLiteral("b typed a")));
        {
            LarkEdit edit(*f.doc);
            QVERIFY(edit.setItemText(f.gid.value(QStringLiteral("typed")), QString()) && edit.commit());
        }
        const LarkGid typed = f.gid.value(QStringLiteral("typed"));
        QVERIFY(f.typeInto(QStringLiteral("typed"), QStringLiteral("abc")));
        QVERIFY(sortView(f, [](QWidget *dialog) { sortControl<QPushButton>(dialog, "okButton")->click(); }));
        QCOMPARE(f.rows(), QStringLiteral("| a b"));
        QVERIFY(f.editor()->isEditing());
        QCOMPARE(f.editor()->editedItem(), typed);
        QCOMPARE(f.editor()->richTextEditor()->toPlainText(), QStringLiteral("abc"));
        QCOMPARE(f.editor()->richTextEditor()->textCursor().position(), 3);
    }

    void sortSubItems()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("P >b >C >a Q")));
        QVERIFY(f.open());
        // Without children nothing changes, and the last edit stays undoable.
        {
            LarkEdit edit(*f.doc);
            QVERIFY(edit.setItemText(f.gid.value(QStringLiteral("Q")), QStringLiteral("Q2")) && edit.commit());
        }
        f.setCurrent(QStringLiteral("Q"));
        f.pick("TL_SORT_SUB_UP");
        QCOMPARE(f.outline(), QStringLiteral("P >b >C >a Q2"));
        f.window->commandAction(kUndoSortCommands)->trigger();
        QCOMPARE(f.outline(), QStringLiteral("P >b >C >a Q"));

        f.setCurrent(QStringLiteral("P"));
        f.pick("TL_SORT_SUB_UP");
        QCOMPARE(f.outline(), QStringLiteral("P >a >b >C Q"));
        QCOMPARE(f.view->currentItem(), f.gid.value(QStringLiteral("P")));
        f.window->commandAction(kUndoSortCommands)->trigger();
        QCOMPARE(f.outline(), QStringLiteral("P >b >C >a Q"));
        f.setCurrent(QStringLiteral("P"));
        f.pick("TL_SORT_SUB_DOWN");
        QCOMPARE(f.outline(), QStringLiteral("P >C >b >a Q"));
    }

    void sortingIsRefusedInAReadOnlyView()
    {
        ItemsFixture f;
        QVERIFY(f.create(nextPath(), QStringLiteral("P >b >a")));
        QVERIFY(f.open());
        f.setCurrent(QStringLiteral("P"));
        f.run("VI_READONLY");
        for (const char *command : {"TL_SORT", "TL_SORT_SUB_UP", "TL_SORT_SUB_DOWN"}) {
            f.window->showStatusMessage(QString(), 0);
            f.run(command);
            QCOMPARE(f.status(), QStringLiteral("Read-only mode — editing is disabled"));
            QCOMPARE(f.outline(), QStringLiteral("P >b >a"));
        }
    }
};

QTEST_MAIN(TestSortCommands)
#include "tst_sortcommands.moc"
