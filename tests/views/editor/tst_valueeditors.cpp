// The value editors of the cell editor: what a date, number, pop-up or
// relation cell shows when it opens and the exact value text it commits.

#include "views/editor/dialogpopuppicker.h"
#include "views/editor/dialogrelpicker.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/valueeditorsupport.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Candidates = QList<std::pair<LarkGid, QString>>;

// Runs action on the next modal dialog once it is shown (within two seconds).
void onNextDialog(std::function<void(QDialog *)> action, int triesLeft = 200)
{
    QTimer::singleShot(10, [action, triesLeft] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            action(dialog);
        else if (triesLeft > 0)
            onNextDialog(action, triesLeft - 1);
    });
}

} // namespace

class TestValueEditors : public QObject
{
    Q_OBJECT

    // A view-like host with the editor over a cell of the given size.
    struct Host
    {
        QMainWindow window;
        QWidget *view = new QWidget;
        LarkCellEditor *editor = nullptr;
        Host()
        {
            window.setCentralWidget(view);
            window.resize(400, 300);
            editor = new LarkCellEditor(view);
            window.show();
        }
    };

    static QVariant committed(QSignalSpy &spy) { return spy.isEmpty() ? QVariant() : spy.last().at(2); }

private slots:
    void dateEditorShowsAndCommits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed"); // empty: left untouched
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("result");
        const QString today = QDate::currentDate().toString(QStringLiteral("M/d/yy"));
        QTest::newRow("untouched ISO") << "2024-03-07" << "" << "3/7/24" << "2024-03-07";
        QTest::newRow("untouched far date") << "1960-05-01" << "" << "5/1/60" << "1960-05-01";
        QTest::newRow("untouched empty") << "" << "" << today << "";
        QTest::newRow("untouched unreadable") << "soon" << "" << today << "soon";
        QTest::newRow("typed two-digit year") << "2024-03-07" << "12/31/99" << "3/7/24" << "1999-12-31";
    }
    void dateEditorShowsAndCommits()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, result);
        Host host;
        QSignalSpy spy(host.editor, &LarkCellEditor::editCommitted);
        host.editor->beginEdit(7, 20, 1, stored, QRect(10, 10, 80, 20));
        KwDateEdit *edit = host.editor->valueDateEdit();
        QVERIFY(edit);
        QCOMPARE(edit->lineEdit()->text(), shown);
        if (!typed.isEmpty())
            edit->lineEdit()->setText(typed);
        host.editor->commit(true);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(committed(spy).toString(), result);
    }

    void dateEditorFirstDayOfWeek_data()
    {
        QTest::addColumn<QVariant>("option");
        QTest::addColumn<int>("firstDay");
        QTest::newRow("0 is Sunday") << QVariant(0) << 7;
        QTest::newRow("8 is Sunday") << QVariant(8) << 7;
        QTest::newRow("1 is Monday") << QVariant(1) << 1;
        QTest::newRow("6 is Saturday") << QVariant(6) << 6;
        QTest::newRow("unset is Sunday") << QVariant() << 7;
    }
    void dateEditorFirstDayOfWeek()
    {
        QFETCH(QVariant, option);
        QFETCH(int, firstDay);
        Host host;
        host.window.setProperty("firstDayOfWeek", option);
        host.editor->beginEdit(7, 20, 1, QStringLiteral("2024-03-07"), QRect(0, 0, 80, 20));
        QCOMPARE(host.editor->valueDateEdit()->firstDayOfWeek, firstDay);
    }

    void numberEditorRefusesLettersAndKeepsText()
    {
        Host host;
        QSignalSpy spy(host.editor, &LarkCellEditor::editCommitted);
        host.editor->beginEdit(7, 21, 2, QStringLiteral("12"), QRect(0, 0, 80, 20));
        QLineEdit *line = host.editor->valueLineEdit();
        QVERIFY(line && line->validator());
        line->setFocus();
        QTest::keyClicks(line, QStringLiteral("abc"));
        QCOMPARE(line->text(), QStringLiteral("12"));
        line->setText(QString());
        QTest::keyClicks(line, QStringLiteral("1e3"));
        QCOMPARE(line->text(), QStringLiteral("1e3"));
        host.editor->commit(true);
        QCOMPARE(committed(spy).toString(), QStringLiteral("1e3"));
    }

    void choiceEditorGeometry_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("text");
        QTest::addColumn<QRect>("button");
        QTest::newRow("60 x 18") << QSize(60, 18) << QRect(0, 0, 42, 18) << QRect(42, 0, 18, 18);
        QTest::newRow("narrower than high") << QSize(12, 18) << QRect(0, 0, 0, 18) << QRect(0, 0, 18, 18);
    }
    void choiceEditorGeometry()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, text);
        QFETCH(QRect, button);
        Host host;
        host.editor->resize(size);
        int clicks = 0;
        host.editor->setupChoiceEditor(QStringLiteral("x"), QRect(), QStringLiteral("x"), [&clicks] { ++clicks; });
        QCOMPARE(host.editor->valueLineEdit()->geometry(), text);
        QVERIFY(host.editor->valueLineEdit()->isReadOnly());
        QCOMPARE(host.editor->choiceButton()->geometry(), button);
        QCOMPARE(host.editor->choiceButton()->text(), QStringLiteral("\u25BC"));
        QCOMPARE(clicks, 0);
        QTRY_COMPARE(clicks, 1); // the picker opens right after the editor appears
        host.editor->destroyEditors();
    }

    void popupPickerOpensAtOnce()
    {
        Host host;
        QSignalSpy spy(host.editor, &LarkCellEditor::editCommitted);
        // Cancel: the editor stays open on the old text.
        QString title;
        onNextDialog([&title](QDialog *dialog) {
            title = dialog->windowTitle();
            dialog->reject();
        });
        host.editor->beginEdit(7, 22, 4, QStringLiteral("Blue"), QRect(0, 0, 60, 18),
                               {QStringLiteral("Red"), QStringLiteral("Blue")});
        QTRY_COMPARE(title, QStringLiteral("Select Value"));
        QVERIFY(host.editor->isEditing());
        QCOMPARE(host.editor->valueLineEdit()->text(), QStringLiteral("Blue"));
        QVERIFY(spy.isEmpty());
        // "<None>" commits the empty value.
        onNextDialog([](QDialog *dialog) {
            auto *picker = qobject_cast<DialogPopupPicker *>(dialog);
            QCOMPARE(picker->list->currentItem()->text(), QStringLiteral("Blue"));
            picker->list->setCurrentRow(0);
            picker->accept();
        });
        host.editor->choiceButton()->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(committed(spy).toString(), QString());
        QVERIFY(!host.editor->isEditing());
    }

    void relationPickers()
    {
        const Candidates candidates{{7, QStringLiteral("Seven")}, {12, QStringLiteral("Twelve")}};
        {
            DialogRelPicker picker(1, candidates, QStringLiteral("12, 7,, x"));
            QCOMPARE(picker.windowTitle(), QStringLiteral("Select Items"));
            QCOMPARE(picker.list->count(), 2);
            QCOMPARE(picker.list->item(0)->checkState(), Qt::Checked);
            QCOMPARE(picker.list->item(1)->checkState(), Qt::Checked);
            QCOMPARE(picker.value(), QStringLiteral("7,12"));
            QCOMPARE(picker.displayText(), QStringLiteral("Seven, Twelve"));
        }
        {
            DialogRelPicker picker(2, candidates, QStringLiteral("link:"));
            QCOMPARE(picker.value(), QStringLiteral("link:"));
            picker.list->item(1)->setCheckState(Qt::Checked);
            QCOMPARE(picker.value(), QStringLiteral("link:12"));
        }
        {
            DialogRelPicker picker(0, candidates, QStringLiteral("99"));
            QCOMPARE(picker.list->currentItem()->text(), QStringLiteral("<None>"));
            QCOMPARE(picker.value(), QString());
            picker.list->setCurrentRow(2);
            QCOMPARE(picker.value(), QStringLiteral("12"));
            QCOMPARE(picker.displayText(), QStringLiteral("Twelve"));
        }
    }

    void relationEditorCommitsPick()
    {
        Host host;
        QSignalSpy spy(host.editor, &LarkCellEditor::editCommitted);
        const Candidates candidates{{7, QStringLiteral("Seven")}, {12, QStringLiteral("Twelve")}};
        onNextDialog([](QDialog *dialog) { dialog->accept(); });
        host.editor->beginEdit(3, 23, 5, QStringLiteral("12, 7,, x"), QRect(0, 0, 80, 18), {}, candidates, 1);
        QCOMPARE(host.editor->valueLineEdit()->text(), QStringLiteral("Seven, Twelve"));
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(committed(spy).toString(), QStringLiteral("7,12"));
    }

    void parseRelationGids_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<LarkGid>>("gids");
        QTest::newRow("stray parts") << "12, 7,, x" << QList<LarkGid>{7, 12};
        QTest::newRow("link prefix") << "link:12,,0,abc,15" << QList<LarkGid>{12, 15};
        QTest::newRow("prefix is case-sensitive") << "LINK:5" << QList<LarkGid>{};
        QTest::newRow("empty") << "" << QList<LarkGid>{};
    }
    void parseRelationGids()
    {
        QFETCH(QString, text);
        QFETCH(QList<LarkGid>, gids);
        QList<LarkGid> got = ::parseRelationGids(text).values();
        std::sort(got.begin(), got.end());
        QCOMPARE(got, gids);
    }

    void parseGanttDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("two-digit year near today") << "3/5/24" << QDate(2024, 3, 5);
        QTest::newRow("four-digit year kept") << "12/31/1999" << QDate(1999, 12, 31);
        QTest::newRow("four-digit 1930 kept") << "1/1/1930" << QDate(1930, 1, 1);
        QTest::newRow("ISO") << "2024-03-07" << QDate(2024, 3, 7);
        QTest::newRow("ISO date-time") << "2024-03-07T10:00:00" << QDate(2024, 3, 7);
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("unreadable") << "soon" << QDate();
    }
    void parseGanttDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(::parseGanttDate(text), date);
    }
};

QTEST_MAIN(TestValueEditors)
#include "tst_valueeditors.moc"
