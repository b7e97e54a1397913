// The filter dialogs on their own: how a line reads in the list, which
// operators and value editor a column offers, what a line writes and reads
// back, and how the list of lines is edited.

#include "app/nextmodal.h"
#include "find/filterlines.h"
#include "find/ui/dialogfilter.h"
#include "find/ui/dialogfilterline.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "storage/savedfilter.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// Fields not set here keep FilterLine's own defaults. The default connector, 0, is the one that
// reads as "and".
FilterLine filterLine(quint64 folder, int op, const QString &value, int connector = 0)
{
    FilterLine line;
    line.folderGid = folder;
    line.op = op;
    line.value = value;
    line.connector = connector;
    return line;
}

// Keeps the combo's order, so comparing the result checks the order of the operators as well as
// their names.
QStringList operatorLabels(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out.append(combo->itemText(i));
    return out;
}

} // namespace

// Drives DialogFilterLine, which edits one line, and DialogFilter, which holds the list, through
// their own widgets. The tests share one model whose folders are made once in initTestCase; tests
// that need subfolders build a model of their own. Folder id 0 stands for the item text
// throughout, and the helpers choose columns and operators by what they mean, not by their row.
class TestFilterDialogs : public QObject
{
    Q_OBJECT

    LarkModel m_model;
    LarkGid m_priority = 0;
    LarkGid m_number = 0;
    LarkGid m_check = 0;
    LarkGid m_date = 0;
    LarkGid m_choice = 0;

    // Makes each column current in turn until the dialog's own line reports the wanted folder, and
    // leaves that one selected. The columns passed on the way really are selected for a moment, so
    // whatever a column change does to the operator or value happens for them too.
    void chooseColumn(DialogFilterLine &dialog, LarkGid folder)
    {
        for (int i = 0; i < dialog.columnCombo()->count(); ++i) {
            dialog.columnCombo()->setCurrentIndex(i);
            if (dialog.line().folderGid == folder)
                return;
        }
        QFAIL("no such column");
    }
    // Looks the operator up by its data because its row depends on the column: Equals is fourth
    // for a text column and first for a number. It fails if the current column does not offer the
    // operator.
    static void chooseOperator(DialogFilterLine &dialog, int op)
    {
        const int at = dialog.operatorCombo()->findData(op);
        QVERIFY(at >= 0);
        dialog.operatorCombo()->setCurrentIndex(at);
    }
    // Adds a line through "Add Line...", as the user does.
    void addLine(DialogFilter &dialog, LarkGid folder, int op, const QString &text, int connector,
                 bool *connectorShown = nullptr)
    {
        // The click opens the line dialog, and the second function gets that dialog, fills it in
        // and ends it with OK.
        answerNextModal([&] { QTest::mouseClick(dialog.addLineButton(), Qt::LeftButton); }, [&](QWidget *modal) {
            auto *line = qobject_cast<DialogFilterLine *>(modal);
            QVERIFY(line);
            // Asks whether the combo would show inside its dialog, so the answer depends on the
            // combo being hidden and not on the state of the window.
            if (connectorShown)
                *connectorShown = line->connectorCombo()->isVisibleTo(line);
            line->connectorCombo()->setCurrentIndex(line->connectorCombo()->findData(connector));
            // The column goes before the operator, because the column decides which operators can
            // be found.
            chooseColumn(*line, folder);
            chooseOperator(*line, op);
            line->textEdit()->setText(text);
            QTest::mouseClick(line->okButton(), Qt::LeftButton);
        });
    }

private slots:
    void initTestCase()
    {
        m_priority = m_model.createFolder(QStringLiteral("Priority"), LarkFolder::Text);
        m_number = m_model.createFolder(QStringLiteral("Cost"), LarkFolder::Number);
        m_check = m_model.createFolder(QStringLiteral("Done"), LarkFolder::Check);
        m_date = m_model.createFolder(QStringLiteral("Due"), LarkFolder::Date);
        m_choice = m_model.createFolder(QStringLiteral("Status"), LarkFolder::PopUp);
        // These two choices are what operatorsByColumn expects to count in the choice combo.
        m_model.mutableFolder(m_choice)->popupChoices = {QStringLiteral("Open"), QStringLiteral("Closed")};
    }

    void describe_data()
    {
        QTest::addColumn<int>("folder"); // -1 Priority, -2 a folder the model lacks
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("connector");
        QTest::addColumn<QString>("text");
        // Connector 1 would read "or", but the first row shows no connector word.
        QTest::newRow("item text") << 0 << int(FilterContains) << "x" << 0 << 1 << "Item Text Contains 'x'";
        // An operator that takes no value leaves the stored value out of the sentence.
        QTest::newRow("empty test, and") << -1 << int(FilterIsEmpty) << "ignored" << 1 << 0 << "and Priority Is Empty";
        QTest::newRow("deleted folder, or") << -2 << int(FilterEquals) << "1" << 2 << 1 << "or (unknown) Equals '1'";
        // An operator number without a name reads as a question mark, and the value is still
        // shown.
        QTest::newRow("unknown operator") << 0 << 12 << "x" << 0 << 0 << "Item Text ? 'x'";
        // The value itself holds "%1", which a later arg() call would fill in if the sentence were
        // built in steps; it must come through unchanged. Connector 7 is neither 0 nor 1 and reads
        // as "and".
        QTest::newRow("value with a percent") << 0 << int(FilterBeginsWith) << "%1 off" << 3 << 7
                                              << "and Item Text Begins With '%1 off'";
    }

    void describe()
    {
        QFETCH(int, folder);
        QFETCH(int, op);
        QFETCH(QString, value);
        QFETCH(int, row);
        QFETCH(int, connector);
        QFETCH(QString, text);
        // Codes other than -1 and -2 give folder id 0, the item text.
        const quint64 gid = folder == -1 ? m_priority : folder == -2 ? 999999 : 0;
        DialogFilter dialog(&m_model);
        QCOMPARE(dialog.describeLine(filterLine(gid, op, value, connector), row), text);
    }

    void operatorsByColumn_data()
    {
        QTest::addColumn<int>("column"); // 0 item text, 1 number, 2 check mark, 3 date, 4 text folder
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("page");
        const QStringList all{"Contains",  "Does Not Contain", "Begins With",  "Equals",   "Not Equal",
                              "Is Empty",  "Is Not Empty",     "Greater Than", "Less Than"};
        // Numbers and dates share this list: the same comparisons, without the three that look
        // inside text.
        const QStringList ordered{"Equals", "Not Equal", "Greater Than", "Less Than", "Is Empty", "Is Not Empty"};
        QTest::newRow("item text") << 0 << all << int(DialogFilterLine::TextPage);
        QTest::newRow("number") << 1 << ordered << int(DialogFilterLine::NumberPage);
        QTest::newRow("check mark") << 2 << QStringList{"Equals", "Not Equal", "Is Empty", "Is Not Empty"}
                                    << int(DialogFilterLine::YesNoPage);
        QTest::newRow("date") << 3 << ordered << int(DialogFilterLine::DatePage);
        QTest::newRow("text folder") << 4 << all << int(DialogFilterLine::TextPage);
        QTest::newRow("pop-up") << 5 << all << int(DialogFilterLine::ChoicePage);
    }

    void operatorsByColumn()
    {
        QFETCH(int, column);
        QFETCH(QStringList, labels);
        QFETCH(int, page);
        DialogFilterLine dialog(&m_model);
        // The test's column code is the index here, so the order must follow the codes in the
        // data; 5 is the pop-up folder.
        const LarkGid folders[] = {0, m_number, m_check, m_date, m_priority, m_choice};
        chooseColumn(dialog, folders[column]);
        QCOMPARE(operatorLabels(dialog.operatorCombo()), labels);
        QCOMPARE(dialog.valueStack()->currentIndex(), page);
        QVERIFY(dialog.valueStack()->isEnabled());
        if (column == 5)
            QCOMPARE(dialog.choiceCombo()->count(), 2);
        // Is Empty is offered by every column in the data, so this step works for each row. It
        // needs no value, and the value editor must go grey.
        chooseOperator(dialog, FilterIsEmpty);
        QVERIFY(!dialog.valueStack()->isEnabled());
    }

    void columnListsFoldersByDepth()
    {
        LarkModel model;
        const LarkGid top = model.createFolder(QStringLiteral("Work"), LarkFolder::Text);
        const LarkGid sub = model.createSubFolder(top, QStringLiteral("Calls"), LarkFolder::Text);
        DialogFilterLine dialog(&model);
        QCOMPARE(dialog.columnCombo()->itemText(0), QStringLiteral("Item Text"));
        // Matched by its end because the name is preceded by indentation whose width the test does
        // not assume.
        const int work = dialog.columnCombo()->findText(QStringLiteral("Work"), Qt::MatchEndsWith);
        // Row 0 is the item text and findText gives -1 for no match, so a real folder is above 0.
        QVERIFY(work > 0);
        // The subfolder follows its parent, two spaces further in.
        const QString parent = dialog.columnCombo()->itemText(work);
        const QString child = dialog.columnCombo()->itemText(work + 1);
        QCOMPARE(child.trimmed(), QStringLiteral("Calls"));
        // Taking off the 5 letters of "Calls" and the 4 of "Work" leaves the two indentations. If
        // "Work" were indented by 2, its text would be 6 long and the child's 9, and 9 - 5 equals
        // 6 - 4 + 2.
        QCOMPARE(child.size() - 5, parent.size() - 4 + 2);
        QCOMPARE(model.folderDepth(sub), model.folderDepth(top) + 1);
    }

    // The indented column list: a typed letter finds the next column whose
    // name begins with it, past the indentation.
    void typedLetterFindsTheColumn()
    {
        LarkModel model;
        const LarkGid top = model.createFolder(QStringLiteral("Work"), LarkFolder::Text);
        const LarkGid calls = model.createSubFolder(top, QStringLiteral("Calls"), LarkFolder::Text);
        const LarkGid costs = model.createSubFolder(top, QStringLiteral("Costs"), LarkFolder::Number);
        DialogFilterLine dialog(&model);
        // Starting from the item text fixes where the search begins, so the first C has to land on
        // Calls.
        dialog.columnCombo()->setCurrentIndex(0);
        QTest::keyClick(dialog.columnCombo(), Qt::Key_C);
        QCOMPARE(dialog.line().folderGid, calls);
        // The same letter again moves on to the next match instead of staying on Calls.
        QTest::keyClick(dialog.columnCombo(), Qt::Key_C);
        QCOMPARE(dialog.line().folderGid, costs);
        // The keys follow each other without a pause, so W has to start a search of its own and
        // not extend the earlier letters to "CCW".
        QTest::keyClick(dialog.columnCombo(), Qt::Key_W);
        QCOMPARE(dialog.line().folderGid, top);
    }

    // The number field shows the number as written, not padded to seven places.
    void numberFieldShowsTheNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "5" << "5";
        QTest::newRow("fraction") << "12.5" << "12.5";
        // With no keys sent the field keeps its starting value, which must read as a bare 0.
        QTest::newRow("nothing typed") << "" << "0";
    }
    void numberFieldShowsTheNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DialogFilterLine dialog(&m_model);
        chooseColumn(dialog, m_number);
        QDoubleSpinBox *number = dialog.numberEdit();
        // Selecting the old text first makes the typed digits replace it; otherwise they would be
        // inserted beside it.
        number->selectAll();
        QTest::keyClicks(number, typed);
        // Makes the spin box read the typed text now, as it would on Enter or on losing the focus,
        // so that text() shows its final form.
        number->interpretText();
        QCOMPARE(number->text(), shown);
    }

    void switchingColumnKeepsOperator()
    {
        DialogFilterLine dialog(&m_model);
        // Greater Than is offered for text and numbers but not for check marks. It therefore
        // survives the first change of column, and the second falls back to Equals, the first
        // operator in the check mark's list.
        chooseOperator(dialog, FilterGreaterThan);
        chooseColumn(dialog, m_number);
        QCOMPARE(dialog.line().op, int(FilterGreaterThan));
        chooseColumn(dialog, m_check);
        QCOMPARE(dialog.operatorCombo()->currentText(), QStringLiteral("Equals"));
    }

    void valueWritten_data()
    {
        QTest::addColumn<int>("column"); // 1 number, 2 check mark, 3 date
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("value");
        // Seven digits are one more than QString::number keeps by default, which would turn this
        // into 1.23457e+06.
        QTest::newRow("large number in full") << 1 << 1234567.0 << "1234567";
        QTest::newRow("fraction") << 1 << 2.5 << "2.5";
        // Needs all seven decimal places; fewer would round the value as soon as it is set.
        QTest::newRow("small fraction") << 1 << 0.1234567 << "0.1234567";
        // For check marks the number column holds the row in the yes/no combo: 0 is Yes and 1 is
        // No.
        QTest::newRow("check mark yes") << 2 << 0.0 << "Yes";
        QTest::newRow("check mark no") << 2 << 1.0 << "No";
        QTest::newRow("date") << 3 << 0.0 << "2024-03-05";
    }

    void valueWritten()
    {
        QFETCH(int, column);
        QFETCH(double, number);
        QFETCH(QString, value);
        DialogFilterLine dialog(&m_model);
        if (column == 1) {
            chooseColumn(dialog, m_number);
            dialog.numberEdit()->setValue(number);
        } else if (column == 2) {
            chooseColumn(dialog, m_check);
            dialog.yesNoCombo()->setCurrentIndex(int(number));
        } else {
            chooseColumn(dialog, m_date);
            // The date comes from here, not from the data; month and day below ten are written
            // with a leading zero.
            dialog.dateEdit()->setDate(QDate(2024, 3, 5));
        }
        QCOMPARE(dialog.line().value, value);
        QCOMPARE(dialog.line().extraFlag, false);
    }

    void setLineReadsBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QDate>("date");
        QTest::newRow("iso") << "2024-03-05" << QDate(2024, 3, 5);
        QTest::newRow("month first") << "3/5/2024" << QDate(2024, 3, 5);
        // Two-digit years count from 1900, so 24 is 1924 and not 2024.
        QTest::newRow("two-digit year") << "3/5/24" << QDate(1924, 3, 5);
        // Text that is no date leaves the editor on today.
        QTest::newRow("no date") << "junk" << QDate::currentDate();
    }

    void setLineReadsBack()
    {
        QFETCH(QString, value);
        QFETCH(QDate, date);
        DialogFilterLine dialog(&m_model);
        dialog.setLine(filterLine(m_date, FilterLessThan, value, 1));
        QCOMPARE(dialog.dateEdit()->date(), date);
        QCOMPARE(dialog.line().op, int(FilterLessThan));
        QCOMPARE(dialog.line().connector, 1);
        QCOMPARE(dialog.line().folderGid, quint64(m_date));
        // The same dialog takes a second line of another kind, so the column and value page must
        // change with it. The lower-case "yes" is recognised and written back as "Yes".
        dialog.setLine(filterLine(m_check, FilterEquals, QStringLiteral("yes")));
        QCOMPARE(dialog.line().value, QStringLiteral("Yes"));
    }

    void editingTheList()
    {
        DialogFilter dialog(&m_model);
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(!dialog.modifyLineButton()->isEnabled());
        // Both flags start at the opposite of what is expected, so the checks fail if the line
        // dialog was never reached.
        bool firstShown = true;
        bool secondShown = false;
        // Connector 1 is passed although this is the first line, to show that the list drops it.
        addLine(dialog, 0, FilterContains, QStringLiteral("a"), 1, &firstShown);
        addLine(dialog, m_priority, FilterBeginsWith, QStringLiteral("b"), 1, &secondShown);
        QVERIFY(!firstShown);
        QVERIFY(secondShown);
        QVERIFY(dialog.okButton()->isEnabled());
        // The first line's connector is never kept.
        QCOMPARE(dialog.lines().at(0).connector, 0);
        QCOMPARE(dialog.linesList()->item(1)->text(), QStringLiteral("or Priority Begins With 'b'"));
        // Modify: the row reads the changed line.
        dialog.linesList()->setCurrentRow(1);
        // The dialog must open with the row's present value before it is changed, which shows that
        // it was given the selected line.
        answerNextModal([&] { QTest::mouseClick(dialog.modifyLineButton(), Qt::LeftButton); },
                        [&](QWidget *modal) {
                            auto *line = qobject_cast<DialogFilterLine *>(modal);
                            QCOMPARE(line->textEdit()->text(), QStringLiteral("b"));
                            line->textEdit()->setText(QStringLiteral("c"));
                            QTest::mouseClick(line->okButton(), Qt::LeftButton);
                        });
        QCOMPARE(dialog.linesList()->item(1)->text(), QStringLiteral("or Priority Begins With 'c'"));
        // Deleting the first line: the new first row has no connector word.
        dialog.linesList()->setCurrentRow(0);
        // The remaining line was added with "or". It moves up to row 0, so its text has to be made
        // again for its new place.
        QTest::mouseClick(dialog.deleteLineButton(), Qt::LeftButton);
        QCOMPARE(dialog.lines().size(), 1);
        QCOMPARE(dialog.linesList()->item(0)->text(), QStringLiteral("Priority Begins With 'c'"));
        dialog.linesList()->setCurrentRow(0);
        QTest::mouseClick(dialog.deleteLineButton(), Qt::LeftButton);
        // An empty list is no filter to accept, and there is nothing left to delete.
        QVERIFY(!dialog.okButton()->isEnabled());
        QVERIFY(!dialog.deleteLineButton()->isEnabled());
        // The name counts only while "Add to menu" is checked.
        dialog.nameEdit()->setText(QStringLiteral("Work"));
        // The name set from code stays in the disabled field; menuName() ignores it until the box
        // is checked and then returns it without retyping.
        QVERIFY(!dialog.nameEdit()->isEnabled());
        QCOMPARE(dialog.menuName(), QString());
        dialog.addToMenuBox()->setChecked(true);
        QVERIFY(dialog.nameEdit()->isEnabled());
        QCOMPARE(dialog.menuName(), QStringLiteral("Work"));
    }
};

QTEST_MAIN(TestFilterDialogs)
#include "tst_filterdialogs.moc"
