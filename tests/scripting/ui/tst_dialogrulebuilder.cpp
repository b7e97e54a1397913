/*
 * Works DialogRuleBuilder through its widgets and checks that the step list, the page of the
 * current step, the Lua preview and the stored steps agree. Some tests show a builder, fill it
 * with setSteps() and click in it. Others call editRuleLua(), which reads Lua into steps, runs the
 * builder as a modal dialog and writes the text back when it is accepted. That call blocks, as
 * does the picker behind Insert, so the whenModal() callback that answers must be queued first.
 * The last test also runs the Lua that was built.
 */
#include "modalhelper.h"

#include "scripting/builder/rulestepfixture.h"

#include "model/larkmodel.h"
#include "scripting/builder/ruleluagenerator.h"
#include "scripting/builder/ruleluareader.h"
#include "scripting/builder/ruleoperationcatalog.h"
#include "scripting/scriptstate.h"
#include "scripting/ui/dialogrulebuilder.h"
#include "widgets/dialogmessage.h"

#include <lua.hpp>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStackedWidget>

#include <chrono>
#include <memory>

class TestDialogRuleBuilder : public QObject
{
    Q_OBJECT

private slots:
    void aNewBuilder();
    void ruleName();
    void insertPlaces_data();
    void insertPlaces();
    void anIfComesAlone();
    void deleteKeepsAStepCurrent();
    void moveUpFollowsTheStep();
    void typingUpdatesTheRowAndThePreview();
    void leavingAStepStoresItsRows();
    void foldersOfTheDocument();
    void aFolderTheDocumentLacksIsKept();
    void withoutADocumentFolderNamesAreKept();
    void monthWeekdayRows();
    void aRawConditionKeepsItsFolder();
    void openers_data();
    void openers();
    void aLossyRewriteAsksFirst_data();
    void aLossyRewriteAsksFirst();
    void searchTypeAndRun();

private:
    // Pointers into the builder, which owns the widgets; they hold as long as it lives.
    struct Widgets
    {
        QTreeWidget *list;
        QPushButton *insert, *remove, *up, *down;
        QLabel *title;
        QStackedWidget *pages;
        QPlainTextEdit *preview;
    };
    static Widgets widgets(DialogRuleBuilder &b);
    static void select(DialogRuleBuilder &b, int index);
    static void insert(DialogRuleBuilder &b, int type);
};

namespace {

RuleStep step(int type, const QString &folder = QString(), const QString &value = QString())
{
    return makeStep(type, folder, value);
}

// Each comment carries its number, counted from 1, in extra. The step at index 2 thus holds "3",
// which lets a test see where a step went after a move.
QList<RuleStep> comments(int count)
{
    QList<RuleStep> steps;
    for (int i = 0; i < count; ++i) {
        RuleStep s = step(RuleOp::Comment);
        s.extra = QString::number(i + 1);
        steps.append(s);
    }
    return steps;
}

// Folders A > B > Status, a system folder and Cost.
LarkModel folderModel()
{
    // Three nested levels show how the folder choice indents. The system folder lies between A and
    // Cost, so leaving it out shifts the entries after it against the order of the model.
    LarkModel model;
    const LarkGid a = model.createFolder(QStringLiteral("A"), 3);
    const LarkGid b = model.createSubFolder(a, QStringLiteral("B"), 3);
    model.createSubFolder(b, QStringLiteral("Status"), 3);
    const LarkGid system = model.createFolder(QStringLiteral("Hidden"), 3);
    model.mutableFolder(system)->system = true;
    model.createFolder(QStringLiteral("Cost"), 2);
    return model;
}

// Keeps the leading blanks of each entry, as they show the depth of a folder.
QStringList entries(const QComboBox *choice)
{
    QStringList texts;
    for (int i = 0; i < choice->count(); ++i)
        texts.append(choice->itemText(i));
    return texts;
}

} // namespace

TestDialogRuleBuilder::Widgets TestDialogRuleBuilder::widgets(DialogRuleBuilder &b)
{
    return {b.findChild<QTreeWidget *>(QStringLiteral("steps")),
            b.findChild<QPushButton *>(QStringLiteral("insert")),
            b.findChild<QPushButton *>(QStringLiteral("delete")),
            b.findChild<QPushButton *>(QStringLiteral("moveUp")),
            b.findChild<QPushButton *>(QStringLiteral("moveDown")),
            b.findChild<QLabel *>(QStringLiteral("stepTitle")),
            b.findChild<QStackedWidget *>(QStringLiteral("pages")),
            b.findChild<QPlainTextEdit *>(QStringLiteral("preview"))};
}

// Clicks the row, so the change of step takes the same path as a user's click. Each step has one
// top-level row, so a step's index is also its row's. The builder must be shown first, as the
// click needs the row's place on screen.
void TestDialogRuleBuilder::select(DialogRuleBuilder &b, int index)
{
    QTreeWidget *list = widgets(b).list;
    QTreeWidgetItem *row = list->topLevelItem(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
}

void TestDialogRuleBuilder::insert(DialogRuleBuilder &b, int type)
{
    // Has to come before the click: the click returns only when the picker has closed, and by then
    // the callback must have answered it. After insert() returns, the new step is in the list.
    pickNext(type);
    QTest::mouseClick(widgets(b).insert, Qt::LeftButton);
}

// Without a current step there is nothing to delete or move, so Insert is the only one of the four
// buttons enabled. An index of -1 stands for no current step.
void TestDialogRuleBuilder::aNewBuilder()
{
    DialogRuleBuilder b(nullptr);
    b.show();
    const Widgets w = widgets(b);
    QCOMPARE(b.windowTitle(), QStringLiteral("Rule Builder"));
    QCOMPARE(w.title->text(), QStringLiteral("(select a step)"));
    QCOMPARE(w.pages->currentWidget()->objectName(), QStringLiteral("none"));
    QVERIFY(!w.remove->isEnabled());
    QVERIFY(!w.up->isEnabled());
    QVERIFY(!w.down->isEnabled());
    QVERIFY(w.insert->isEnabled());
    QCOMPARE(w.preview->toPlainText(), QString());
    QCOMPARE(b.currentIndex(), -1);
}

void TestDialogRuleBuilder::ruleName()
{
    DialogRuleBuilder b(nullptr);
    b.setRuleName(QStringLiteral("R"));
    QCOMPARE(b.windowTitle(), QStringLiteral("Rule Builder: R"));
    // Clearing the name must also drop the colon from the title.
    b.setRuleName(QString());
    QCOMPARE(b.windowTitle(), QStringLiteral("Rule Builder"));
    QCOMPARE(b.ruleName(), QString());
}

// The new step goes right after the current one: with 5 steps and index 1 current it lands at 2.
// Without a current step it goes to the end, so 3 steps give 3.
void TestDialogRuleBuilder::insertPlaces_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("at");

    QTest::newRow("none current: appended") << 3 << -1 << 3;
    QTest::newRow("an empty list") << 0 << -1 << 0;
    QTest::newRow("after step 2 of 5") << 5 << 1 << 2;
    QTest::newRow("after the last") << 2 << 1 << 2;
}

void TestDialogRuleBuilder::insertPlaces()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, at);
    DialogRuleBuilder b(nullptr);
    b.show();
    b.setSteps(comments(count));
    // For -1 nothing is clicked. This relies on setSteps() leaving no step current; if it chose
    // the first one, the new step would land at 1 and not at 3.
    if (current >= 0)
        select(b, current);
    insert(b, RuleOp::SetValue);
    QCOMPARE(b.steps().size(), count + 1);
    QCOMPARE(b.steps().at(at).type, int(RuleOp::SetValue));
    QCOMPARE(b.currentIndex(), at);
    const Widgets w = widgets(b);
    QCOMPARE(w.list->currentItem(), w.list->topLevelItem(at));
    // Titles count from 1 and indexes from 0, so index 2 reads "Step 3: Set Value".
    QCOMPARE(w.title->text(), QStringLiteral("Step %1: Set Value").arg(at + 1));
    QCOMPARE(w.pages->currentWidget()->objectName(), QStringLiteral("folderValue"));
}

// Inserting an If adds no End If with it, so the preview shows an open block: it ends in "then"
// and has no "end".
void TestDialogRuleBuilder::anIfComesAlone()
{
    DialogRuleBuilder b(nullptr);
    b.show();
    insert(b, RuleOp::If);
    QCOMPARE(b.steps().size(), 1);
    const QString lua = widgets(b).preview->toPlainText();
    QVERIFY2(lua.startsWith(QLatin1String("if ")) && lua.endsWith(QLatin1String(" then")), qPrintable(lua));
    QVERIFY(!lua.contains(QLatin1String("end")));
}

void TestDialogRuleBuilder::deleteKeepsAStepCurrent()
{
    DialogRuleBuilder b(nullptr);
    b.show();
    const Widgets w = widgets(b);
    b.setSteps(comments(3));
    // Deleting the last of three steps makes the one before it current, index 1, which is now the
    // last, so Down is off.
    select(b, 2);
    QTest::mouseClick(w.remove, Qt::LeftButton);
    QCOMPARE(b.steps().size(), 2);
    QCOMPARE(b.currentIndex(), 1);
    QCOMPARE(w.list->currentItem(), w.list->topLevelItem(1));
    QVERIFY(!w.down->isEnabled());

    // With the only step gone, the builder has to return to the state it had when new.
    b.setSteps(comments(1));
    select(b, 0);
    QTest::mouseClick(w.remove, Qt::LeftButton);
    QVERIFY(b.steps().isEmpty());
    QCOMPARE(b.currentIndex(), -1);
    QVERIFY(!w.remove->isEnabled());
    QCOMPARE(w.title->text(), QStringLiteral("(select a step)"));
}

void TestDialogRuleBuilder::moveUpFollowsTheStep()
{
    DialogRuleBuilder b(nullptr);
    b.show();
    const Widgets w = widgets(b);
    b.setSteps(comments(4));
    // The ends of the list decide the buttons: the first step cannot go up, the last cannot go
    // down.
    select(b, 0);
    QVERIFY(!w.up->isEnabled());
    QVERIFY(w.down->isEnabled());
    select(b, 2);
    // Steps 2 and 3 change places, and the selection goes along with the moved step from index 2
    // to 1. The numbers in extra prove that the steps moved and not just their rows.
    QTest::mouseClick(w.up, Qt::LeftButton);
    QCOMPARE(b.currentIndex(), 1);
    QCOMPARE(b.steps().at(1).extra, QStringLiteral("3"));
    QCOMPARE(b.steps().at(2).extra, QStringLiteral("2"));
    QCOMPARE(w.list->topLevelItem(1)->text(1), QStringLiteral("-- 3"));
    QVERIFY(w.up->isEnabled());
    QVERIFY(w.down->isEnabled());
    select(b, 3);
    QVERIFY(!w.down->isEnabled());
}

void TestDialogRuleBuilder::typingUpdatesTheRowAndThePreview()
{
    // Declared before the builder, and so destroyed after it, because the builder is given its
    // address.
    const LarkModel model = folderModel();
    DialogRuleBuilder b(&model);
    b.show();
    const Widgets w = widgets(b);
    b.setSteps({step(RuleOp::Comment), step(RuleOp::SetValue, QStringLiteral("Status"))});
    select(b, 1);
    auto *value = b.findChild<QLineEdit *>(QStringLiteral("folderValue.1"));
    QVERIFY(value && value->isVisible());
    value->setFocus();
    QString typed;
    // Row and preview are checked after each key, for D, Do, Don and Done, so an update that waits
    // until the field loses focus would fail here. The empty comment ahead of it yields the line
    // "-- " with its blank.
    for (const QChar c : QStringLiteral("Done")) {
        QTest::keyClick(value, c.toLatin1());
        typed += c;
        QCOMPARE(w.list->topLevelItem(1)->text(1), QStringLiteral("Set [Status] = \"%1\"").arg(typed));
        QCOMPARE(w.preview->toPlainText(), QStringLiteral("-- \nSetValue(\"Status\", \"%1\")").arg(typed));
    }
    QCOMPARE(b.generateRuleLua(), w.preview->toPlainText());
}

void TestDialogRuleBuilder::leavingAStepStoresItsRows()
{
    DialogRuleBuilder b(nullptr);
    b.show();
    b.setSteps({step(RuleOp::SetText), step(RuleOp::Log)});
    select(b, 0);
    auto *text = b.findChild<QLineEdit *>(QStringLiteral("text.0"));
    // The blanks around the text belong to the value and must be stored as typed, unlike those
    // around a folder name.
    QTest::keyClicks(text, QStringLiteral(" kept "));
    select(b, 1);
    QCOMPARE(b.steps().at(0).value, QStringLiteral(" kept "));
    QCOMPARE(widgets(b).pages->currentWidget()->objectName(), QStringLiteral("message"));
    // The page of the next step must not show text from the one just left. Log uses only the first
    // field of this page, so the second is hidden.
    auto *message = b.findChild<QLineEdit *>(QStringLiteral("message.0"));
    QCOMPARE(message->text(), QString());
    QVERIFY(!b.findChild<QLineEdit *>(QStringLiteral("message.1"))->isVisible());
    // Coming back fills the same field again from the stored step.
    select(b, 0);
    QCOMPARE(text->text(), QStringLiteral(" kept "));
}

void TestDialogRuleBuilder::foldersOfTheDocument()
{
    const LarkModel model = folderModel();
    DialogRuleBuilder b(&model);
    b.show();
    b.setSteps({step(RuleOp::SetValue, QStringLiteral("Status"), QStringLiteral("x"))});
    select(b, 0);
    auto *folder = b.findChild<QComboBox *>(QStringLiteral("folderValue.0"));
    // Two blanks for each level of nesting, and "Hidden" is missing because it is a system folder.
    QCOMPARE(entries(folder), (QStringList{"A", "  B", "    Status", "Cost"}));
    QCOMPARE(folder->currentText(), QStringLiteral("    Status"));
    folder->setCurrentIndex(3);
    QCOMPARE(b.steps().at(0).folder, QStringLiteral("Cost"));
    // The entry reads "    Status", but the step must store the bare name, or the Lua would ask
    // for a folder with blanks in its name.
    folder->setCurrentIndex(2);
    QCOMPARE(b.steps().at(0).folder, QStringLiteral("Status"));
    QCOMPARE(b.generateRuleLua(), QStringLiteral("SetValue(\"Status\", \"x\")"));
}

// A rule may name folders that the document does not have. Merely visiting such steps must not
// change them, so the text has to come back exactly as it went in.
void TestDialogRuleBuilder::aFolderTheDocumentLacksIsKept()
{
    const LarkModel model = folderModel();
    QString lua = QStringLiteral("SetValue(\"Gone\", \"1\")\nlocal found = GetFolderItems(\"Lost\")\nSetValue(\"Cost\", \"2\")");
    whenModal<DialogRuleBuilder>([](DialogRuleBuilder *b) {
        // A failed QCOMPARE returns from the callback at once. The guard still accepts the builder
        // then; without it the dialog would stay open and editRuleLua() would not return.
        const auto close = qScopeGuard([b] { b->accept(); });
        // Visits every step, since loading and leaving a page is where an unknown name could be
        // lost.
        for (int i = 0; i < 3; ++i)
            select(*b, i);
        select(*b, 0);
        auto *folder = b->findChild<QComboBox *>(QStringLiteral("folderValue.0"));
        QCOMPARE(folder->currentText(), QStringLiteral("Gone"));
        // The document offers four folders, and "Gone" is added as a fifth for this step.
        QCOMPARE(folder->count(), 5);
        select(*b, 2);
        QCOMPARE(folder->count(), 4); // the extra entry goes with its step
    });
    QVERIFY(DialogRuleBuilder::editRuleLua(nullptr, &model, QString(), &lua, DialogRuleBuilder::ReplaceWithEmpty));
    QCOMPARE(lua, QStringLiteral("SetValue(\"Gone\", \"1\")\nlocal found = GetFolderItems(\"Lost\")\nSetValue(\"Cost\", \"2\")"));
}

// With no document there is no list to choose from, so the folder field can be edited and takes
// any name.
void TestDialogRuleBuilder::withoutADocumentFolderNamesAreKept()
{
    QString lua = QStringLiteral("  SetValue(\"Cost\", \"5\")  \n");
    whenModal<DialogRuleBuilder>([](DialogRuleBuilder *b) {
        const auto close = qScopeGuard([b] { b->accept(); });
        select(*b, 0);
        auto *folder = b->findChild<QComboBox *>(QStringLiteral("folderValue.0"));
        QVERIFY(folder->isEditable());
        QCOMPARE(folder->currentText(), QStringLiteral("Cost"));
    });
    QVERIFY(DialogRuleBuilder::editRuleLua(nullptr, nullptr, QString(), &lua, DialogRuleBuilder::KeepText));
    // The text is made anew from the steps, which drops the blanks and the newline around the
    // call.
    QCOMPARE(lua, QStringLiteral("SetValue(\"Cost\", \"5\")"));

    DialogRuleBuilder b(nullptr);
    b.show();
    b.setSteps({step(RuleOp::SetValue)});
    select(b, 0);
    auto *folder = b.findChild<QComboBox *>(QStringLiteral("folderValue.0"));
    // Blanks around a typed folder name are trimmed: " Price " is stored as "Price".
    QTest::keyClicks(folder->lineEdit(), QStringLiteral(" Price "));
    QCOMPARE(b.steps().at(0).folder, QStringLiteral("Price"));
}

void TestDialogRuleBuilder::monthWeekdayRows()
{
    // In the call, 5 is the weekday, Friday, 2 picks the second one in the month, and -2 is the
    // offset in the last field.
    const QList<RuleStep> read = parseRuleLua(QStringLiteral("SetValue(\"T\", nth_weekday_of_month(GetValue(\"F\"), 5, 2, -2))"));
    QCOMPARE(read.size(), 1);
    DialogRuleBuilder b(nullptr);
    b.show();
    b.setSteps(read);
    select(b, 0);
    auto *which = b.findChild<QComboBox *>(QStringLiteral("monthWeekday.1"));
    auto *weekday = b.findChild<QComboBox *>(QStringLiteral("monthWeekday.2"));
    auto *offset = b.findChild<QLineEdit *>(QStringLiteral("monthWeekday.3"));
    QCOMPARE(which->currentText(), QStringLiteral("Second"));
    QCOMPARE(weekday->currentText(), QStringLiteral("Friday"));
    QCOMPARE(offset->text(), QStringLiteral("-2"));
    // An offset that is not a number is stored as 0.
    offset->setText(QStringLiteral("soon"));
    QCOMPARE(b.steps().at(0).variable, QStringLiteral("0"));
    // Entry 5 is stored as -1, so the place of an entry cannot be taken for its value.
    which->setCurrentIndex(5);
    QCOMPARE(b.steps().at(0).value, QStringLiteral("-1"));

    // A step without values must show the defaults, not what the fields held for the step before.
    b.setSteps({step(RuleOp::SetMonthWeekday)});
    select(b, 0);
    QCOMPARE(which->currentText(), QStringLiteral("First"));
    QCOMPARE(weekday->currentText(), QStringLiteral("Monday"));
    QCOMPARE(offset->text(), QStringLiteral("0"));
}

// "x > 3" compares no folder, so the reader keeps it as raw text in value. The folder field then
// has no entry chosen, and picking one must not reach the step, or the Lua would turn into a check
// of that folder.
void TestDialogRuleBuilder::aRawConditionKeepsItsFolder()
{
    const LarkModel model = folderModel();
    DialogRuleBuilder b(&model);
    b.show();
    b.setSteps(parseRuleLua(QStringLiteral("if x > 3 then\nend")));
    select(b, 0);
    auto *folder = b.findChild<QComboBox *>(QStringLiteral("condition.0"));
    auto *op = b.findChild<QComboBox *>(QStringLiteral("condition.1"));
    auto *value = b.findChild<QLineEdit *>(QStringLiteral("condition.2"));
    QCOMPARE(folder->currentIndex(), -1);
    QCOMPARE(op->currentText(), QStringLiteral("is not empty"));
    QCOMPARE(value->text(), QStringLiteral("x > 3"));
    folder->setCurrentIndex(1);
    op->setCurrentIndex(0);
    value->setText(QStringLiteral(" x > 4 "));
    const RuleStep &s = b.steps().at(0);
    QVERIFY(s.rawCondition);
    QCOMPARE(s.folder, QString());
    QCOMPARE(s.condOp, 0);
    // The raw text can be edited, and the blanks around it are trimmed.
    QCOMPARE(s.value, QStringLiteral("x > 4"));
    QCOMPARE(b.generateRuleLua(), QStringLiteral("if x > 4 then\nend"));
}

void TestDialogRuleBuilder::openers_data()
{
    // steps is the number the builder must show when it opens, accept tells how it is closed, and
    // after is the text expected once editRuleLua() returns.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("empty");
    QTest::addColumn<QString>("after");

    // The list is built in a lambda called on the spot, because the depths are written into it
    // before the Lua is generated.
    const QString switchLua = generateRuleLua([] {
        QList<RuleStep> s = {step(RuleOp::Switch, "Status"), step(RuleOp::Case, {}, "Open"),
                             step(6, {}, "a"), step(RuleOp::EndSwitch)};
        updateRuleStepDepths(s);
        return s;
    }());
    QTest::newRow("a switch comes back as it was") << switchLua << 4 << true << int(DialogRuleBuilder::KeepText) << switchLua;
    // With no steps and KeepText, an accepted builder leaves the blank text as it was, blanks and
    // newline included. The next row uses ReplaceWithEmpty, where the result is empty text.
    QTest::newRow("an empty script: no steps") << "  \n" << 0 << true << int(DialogRuleBuilder::KeepText) << "  \n";
    QTest::newRow("no steps, written") << "" << 0 << true << int(DialogRuleBuilder::ReplaceWithEmpty) << "";
    QTest::newRow("cancel") << "SetText(\"x\")" << 1 << false << int(DialogRuleBuilder::ReplaceWithEmpty)
                            << "SetText(\"x\")";
}

void TestDialogRuleBuilder::openers()
{
    QFETCH(QString, text);
    QFETCH(int, steps);
    QFETCH(bool, accept);
    QFETCH(int, empty);
    QFETCH(QString, after);
    // -1 tells a builder that never opened from one that opened with 0 steps.
    int seen = -1;
    whenModal<DialogRuleBuilder>([&seen, accept](DialogRuleBuilder *b) {
        seen = int(b->steps().size());
        if (accept)
            b->accept();
        else
            b->reject();
    });
    // The data column holds the choice as an int, so it is turned back into the enum here.
    DialogRuleBuilder::editRuleLua(nullptr, nullptr, QString(), &text, DialogRuleBuilder::EmptyRule(empty));
    QCOMPARE(seen, steps);
    QCOMPARE(text, after);
}

void TestDialogRuleBuilder::aLossyRewriteAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("after");
    // The note after the call is lost when the text is made anew from steps, so the user is asked
    // first. No must keep the text with its note; Yes lets the rewrite drop it.
    QTest::newRow("no opens nothing") << false << "SetText(\"x\") -- note";
    QTest::newRow("yes opens the builder") << true << "SetText(\"x\")";
}

void TestDialogRuleBuilder::aLossyRewriteAsksFirst()
{
    QFETCH(bool, yes);
    QFETCH(QString, after);
    QString text = QStringLiteral("SetText(\"x\") -- note");
    QString question;
    bool builderOpened = false;
    whenModal<DialogMessage>([&](DialogMessage *ask) {
        // Read before the click, as the click closes the question.
        question = ask->windowTitle();
        const QString label = yes ? QStringLiteral("&Yes") : QStringLiteral("&No");
        for (QPushButton *button : ask->findChildren<QPushButton *>())
            if (button->text() == label)
                QTest::mouseClick(button, Qt::LeftButton);
        // After Yes the builder opens within the same editRuleLua() call, so its callback is
        // queued here, while the question is still being answered. After No none is queued, and
        // builderOpened has to stay false.
        if (yes)
            whenModal<DialogRuleBuilder>([&](DialogRuleBuilder *b) {
                builderOpened = true;
                b->accept();
            });
    });
    DialogRuleBuilder::editRuleLua(nullptr, nullptr, QString(), &text, DialogRuleBuilder::KeepText);
    QCOMPARE(question, QStringLiteral("Rule Builder"));
    QCOMPARE(builderOpened, yes);
    QCOMPARE(text, after);
}

// As from the Data Viewer: a step found by search, filled in by typing, and
// the Lua it makes runs, here to the error of a state without a document.
void TestDialogRuleBuilder::searchTypeAndRun()
{
    QString text;
    whenModal<DialogRuleBuilder>([](DialogRuleBuilder *b) {
        const auto close = qScopeGuard([b] { b->accept(); });
        // Nested, because the picker opens on top of the builder: this must be waiting before
        // Insert is clicked below.
        whenModal<DialogOperationPicker>([](DialogOperationPicker *picker) {
            auto *search = picker->findChild<QLineEdit *>(QStringLiteral("search"));
            QTest::keyClicks(search, QStringLiteral("set value"));
            // Return in the search field takes the operation found, without a click on its row.
            QTest::keyClick(search, Qt::Key_Return);
        });
        QTest::mouseClick(widgets(*b).insert, Qt::LeftButton);
        QCOMPARE(b->steps().size(), 1);
        // No document is given, so the folder field is editable and has a line to type into.
        QTest::keyClicks(b->findChild<QComboBox *>(QStringLiteral("folderValue.0"))->lineEdit(), QStringLiteral("Status"));
        QTest::keyClicks(b->findChild<QLineEdit *>(QStringLiteral("folderValue.1")), QStringLiteral("Done"));
    });
    QVERIFY(DialogRuleBuilder::editRuleLua(nullptr, nullptr, QString(), &text, DialogRuleBuilder::KeepText));
    QCOMPARE(text, QStringLiteral("SetValue(\"Status\", \"Done\")"));

    const std::unique_ptr<ScriptState> state = ScriptState::create(nullptr);
    QVERIFY(state);
    QString error;
    const bool ran = state->run(
        std::chrono::milliseconds(1000),
        [&text](lua_State *L) {
            // If the text does not load, lua_error() raises the failure, so that it reaches run()
            // the same way as an error from the call below.
            if (ScriptState::loadText(L, text.toUtf8(), "=test") != 0)
                lua_error(L);
            // Not a protected call: an error in the rule passes up to run(), which returns false
            // and fills in error.
            lua_call(L, 0, 0);
        },
        &error);
    QVERIFY(!ran);
    // Compares just the end of the message, so anything put before it, such as a position, does
    // not matter.
    QVERIFY2(error.endsWith(QLatin1String("SetValue() requires an open document")), qPrintable(error));
}

// The Q_OBJECT class is declared in a source file, so moc's output has to be included after it.
QTEST_MAIN(TestDialogRuleBuilder)
#include "tst_dialogrulebuilder.moc"
