/*
 * Shows a DialogOperationPicker and compares its tree with the operations expected for the short
 * everyday list, the full list and a search, then checks which choices it accepts. widgets() finds
 * the controls and listed() turns the tree into one string a group, so that names and order are
 * compared together. The picker is shown without exec(), so nothing blocks: a test sends mouse and
 * key events and reads result() and selectedType() afterwards. A selectedType() of 0 means nothing
 * was chosen.
 */
#include "modalhelper.h"

#include "scripting/builder/ruleoperationcatalog.h"

class TestDialogOperationPicker : public QObject
{
    Q_OBJECT

private slots:
    void theEverydayOperations();
    void allOperations();
    void search_data();
    void search();
    void choosing();

private:
    // The picker owns these widgets, so the pointers hold just as long as it does. One that is not
    // found is null.
    struct Widgets
    {
        QLineEdit *search;
        QCheckBox *all;
        QTreeWidget *tree;
        QPushButton *ok;
    };
    static Widgets widgets(DialogOperationPicker &p);
    // "Group: name, name; Group: ..." as the tree lists them.
    static QStringList listed(const QTreeWidget *tree);
};

TestDialogOperationPicker::Widgets TestDialogOperationPicker::widgets(DialogOperationPicker &p)
{
    QPushButton *ok = nullptr;
    // The & is stripped before comparing, so both "OK" and "&OK" match. text() returns a copy, and
    // the button keeps its label.
    for (QPushButton *button : p.findChildren<QPushButton *>())
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
            ok = button;
    return {p.findChild<QLineEdit *>(QStringLiteral("search")), p.findChild<QCheckBox *>(QStringLiteral("allOperations")),
            p.findChild<QTreeWidget *>(QStringLiteral("operations")), ok};
}

// A group and its rows become one entry, such as "Rule flow: Comment, Return". Only two levels are
// read: groups and the operations right below them.
QStringList TestDialogOperationPicker::listed(const QTreeWidget *tree)
{
    QStringList groups;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *group = tree->topLevelItem(g);
        QStringList names;
        for (int c = 0; c < group->childCount(); ++c)
            names.append(group->child(c)->text(0));
        groups.append(group->text(0) + QLatin1String(": ") + names.join(QLatin1String(", ")));
    }
    return groups;
}

void TestDialogOperationPicker::theEverydayOperations()
{
    DialogOperationPicker p;
    p.show();
    const Widgets w = widgets(p);
    QCOMPARE(p.windowTitle(), QStringLiteral("Insert Operation"));
    QVERIFY(!w.all->isChecked());
    // Order counts here, both of the groups and of the names within a group.
    QCOMPARE(listed(w.tree),
             (QStringList{"Rule flow: Comment, Return",
                          "Check a condition: If, Else If, Else, End If",
                          "Set a value: Set Value, Set Text, Clear Value, Set Today, Set Now",
                          "Variables and math: Lua Expression, Function Call",
                          "Summarize values: Set Sum, Set Count, Set Average",
                          "Advanced Lua/API: String Concatenate, Upper Case, Lower Case, Trim",
                          "Work with dates: Add Days, Date Difference, Set Week Start, Set Week End, Set Month Start, "
                          "Set Month End, Set Month Weekday, Set Year Start, Set Year End",
                          "Work with items: Create Child, Create Sibling",
                          "Find items and folders: Lookup",
                          "Show, ask, or log: Show Message, Ask Yes/No, Input Box, Log"}));
    // The picker starts on the first operation, not on the heading above it.
    QCOMPARE(w.tree->currentItem()->text(0), QStringLiteral("Comment"));
    QVERIFY(w.tree->topLevelItem(0)->font(0).bold());
    // A heading is bold and cannot be selected, as it stands for no operation.
    QVERIFY(!(w.tree->topLevelItem(0)->flags() & Qt::ItemIsSelectable));
}

void TestDialogOperationPicker::allOperations()
{
    DialogOperationPicker p;
    p.show();
    const Widgets w = widgets(p);
    QTest::mouseClick(w.all, Qt::LeftButton);
    QStringList groups;
    int operations = 0;
    for (int g = 0; g < w.tree->topLevelItemCount(); ++g) {
        groups.append(w.tree->topLevelItem(g)->text(0));
        operations += w.tree->topLevelItem(g)->childCount();
    }
    QCOMPARE(groups, (QStringList{"Rule flow", "Check a condition", "Loop through items", "Set a value",
                                  "Work with items", "Variables and math", "Summarize values", "Advanced Lua/API",
                                  "Work with dates", "Find items and folders", "Show, ask, or log"}));
    // Adds up the rows of all groups, so an operation left out of every group, or one listed
    // twice, changes the total.
    QCOMPARE(operations, RuleOp::Count);
    // Groups count from 0, so 4 is "Work with items". The full list has its own order: in the
    // everyday list this group comes after "Work with dates", and it begins with Create Child.
    const QString items = listed(w.tree).at(4);
    QVERIFY2(items.startsWith(QLatin1String("Work with items: Set Item Done, Create Child")), qPrintable(items));
    QVERIFY(listed(w.tree).at(7).contains(QLatin1String("Trigger Rule, Start,")));
}

void TestDialogOperationPicker::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("groups");

    // Capitals and outer blanks must not matter. Input Box and others are listed though their own
    // names lack "log"; the name of their group has it.
    QTest::newRow("log, in capitals and blanks")
        << " LOG "
        << QStringList{"Show, ask, or log: Show Message, Ask Yes/No, Input Box, Log, Message Box, Debug, Set Result, "
                       "Form Dialog, List Dialog, File Dialog"};
    // Matches come from several groups, and groups without a match are left out. "Advanced
    // Lua/API" stands last here, although the full list has it before "Work with dates".
    QTest::newRow("date")
        << "date"
        << QStringList{"Set a value: Set Today, Set Now",
                       "Work with dates: Add Days, Date Difference, Set Week Start, Set Week End, Set Month Start, "
                       "Set Month End, Set Month Weekday, Set Year Start, Set Year End, Date Format, Parse Date, "
                       "Date Parts, Day Of Week, Month Name, Week Number, Is Leap Year, End Of Month, "
                       "Next Recurring Date, Prev Recurring Date, Copy Date Folder, Has Contain Date, Get Contain Date",
                       "Find items and folders: Get Folder Type",
                       "Advanced Lua/API: Set Calendar Date, Get Calendar Date, Get Tickler Range"};
    QTest::newRow("nothing") << "zzz" << QStringList{};
}

void TestDialogOperationPicker::search()
{
    QFETCH(QString, text);
    QFETCH(QStringList, groups);
    DialogOperationPicker p;
    p.show();
    const Widgets w = widgets(p);
    // Ticked before typing, so the search covers all operations and not just the everyday ones.
    QTest::mouseClick(w.all, Qt::LeftButton);
    QTest::keyClicks(w.search, text);
    QCOMPARE(listed(w.tree), groups);
    // With no row left there is nothing to take, so OK must leave the picker open and the type at
    // 0.
    if (groups.isEmpty()) {
        QTest::mouseClick(w.ok, Qt::LeftButton);
        QVERIFY(p.isVisible());
        QCOMPARE(p.selectedType(), 0);
    }
}

void TestDialogOperationPicker::choosing()
{
    {
        DialogOperationPicker p;
        p.show();
        const Widgets w = widgets(p);
        // A double click both chooses the row and accepts the dialog, without OK.
        doubleClickRow(w.tree, pickerRow(w.tree, RuleOp::SetValue));
        QCOMPARE(p.result(), int(QDialog::Accepted));
        QCOMPARE(p.selectedType(), int(RuleOp::SetValue));
    }
    {
        DialogOperationPicker p;
        p.show();
        const Widgets w = widgets(p);
        // Made current from code, since a heading cannot be selected. OK must then refuse it: the
        // picker stays open and the type stays 0.
        w.tree->setCurrentItem(w.tree->topLevelItem(2)); // "Set a value"
        QTest::mouseClick(w.ok, Qt::LeftButton);
        QVERIFY(p.isVisible());
        QCOMPARE(p.selectedType(), 0);
        // Unlike OK on a heading, Escape does close the picker, as rejected and still without a
        // type.
        QTest::keyClick(&p, Qt::Key_Escape);
        QVERIFY(!p.isVisible());
        QCOMPARE(p.result(), int(QDialog::Rejected));
        QCOMPARE(p.selectedType(), 0);
    }
}

QTEST_MAIN(TestDialogOperationPicker)
#include "tst_dialogoperationpicker.moc"
