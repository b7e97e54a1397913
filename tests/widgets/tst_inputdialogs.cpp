/*
 * Drives the modal input dialogs through their blocking calls and checks two text helpers from
 * tables. A test first hands onModal() an action and then makes the blocking call; a timer ticking
 * inside the dialog's event loop finds the active modal dialog and runs the action on it. The
 * action has to close the dialog, or the call does not return. Observations come back through
 * captured locals and are compared after the call.
 */
#include "widgets/inputdialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

// The small input dialogs, driven as a user would (typing, Return, Escape), and the
// CSV and line-break text helpers.
class TestInputDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void blankInitialTextCanBeAccepted();
    void emptiedFieldDisablesOkButReturnAccepts();
    void typedTextIsTrimmed();
    void cancelGivesEmptyText();
    void emptyInitialTextStartsDisabled();
    void multiLineTextIsKeptAsTyped();
    void intIsClampedButCancelKeepsInitial_data();
    void intIsClampedButCancelKeepsInitial();
    void quoteCsvField_data();
    void quoteCsvField();
    void replaceLineBreaks_data();
    void replaceLineBreaks();

private:
    void onModal(const std::function<void(QDialog *)> &action);
    // Guarded pointers: a timer destroyed elsewhere reads as null, and deleting null in cleanup()
    // is harmless.
    QList<QPointer<QTimer>> m_watchers;
};

// Qt Test calls this after each test function and each data row, so a watcher left running cannot
// act on the dialog of a later test.
void TestInputDialogs::cleanup()
{
    for (const QPointer<QTimer> &timer : std::as_const(m_watchers))
        delete timer.data();
    m_watchers.clear();
}

// Call this before the blocking call. Ticks that find no modal dialog do nothing, so the watcher
// simply waits until one is up.
void TestInputDialogs::onModal(const std::function<void(QDialog *)> &action)
{
    auto *timer = new QTimer(this);
    timer->setInterval(10);
    // The action is captured by copy because the reference may be to a temporary that is gone
    // before the first tick.
    connect(timer, &QTimer::timeout, this, [timer, action] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // Stopped first, so that an action which lets events run cannot be started a second
            // time by another tick.
            timer->stop();
            action(dialog);
        }
    });
    timer->start();
    m_watchers.append(timer);
}

// Initial text of three spaces leaves OK enabled, yet the result is trimmed to nothing. Acceptance
// with an empty string is therefore possible, and only the flag tells it from a cancel.
void TestInputDialogs::blankInitialTextCanBeAccepted()
{
    bool okButtonEnabled = false;
    onModal([&okButtonEnabled](QDialog *dialog) {
        auto *input = qobject_cast<DialogStringInput *>(dialog);
        okButtonEnabled = input->okButton()->isEnabled();
        input->okButton()->click();
    });
    bool accepted = false;
    const QString text = DialogStringInput::getText(nullptr, QStringLiteral("Name"), QStringLiteral("&Name:"),
                                                    QStringLiteral("   "), &accepted);
    QVERIFY(okButtonEnabled);
    QVERIFY(accepted);
    QCOMPARE(text, QString());
}

void TestInputDialogs::emptiedFieldDisablesOkButReturnAccepts()
{
    // Starts as the opposite of the expected value, so the later check passes only if the action
    // has written it.
    bool okAfterDelete = true;
    onModal([&okAfterDelete](QDialog *dialog) {
        auto *input = qobject_cast<DialogStringInput *>(dialog);
        QLineEdit *edit = input->lineEdit();
        // The whole text is selected at first, so one key removes it.
        QTest::keyClick(edit, Qt::Key_Delete);
        okAfterDelete = input->okButton()->isEnabled();
        // Return goes to the line edit, not to the button, and accepts although OK is disabled at
        // this point.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    bool accepted = false;
    const QString text = DialogStringInput::getText(nullptr, QStringLiteral("Rename"), QStringLiteral("Name:"),
                                                    QStringLiteral("Old name"), &accepted);
    QVERIFY(!okAfterDelete);
    QVERIFY(accepted);
    QCOMPARE(text, QString());
}

// Typing replaces the selected "old". Spaces are dropped at the ends only, so the one inside "New
// column" stays.
void TestInputDialogs::typedTextIsTrimmed()
{
    onModal([](QDialog *dialog) {
        QLineEdit *edit = qobject_cast<DialogStringInput *>(dialog)->lineEdit();
        QTest::keyClicks(edit, QStringLiteral("  New column  "));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    bool accepted = false;
    QCOMPARE(DialogStringInput::getText(nullptr, QStringLiteral("T"), QStringLiteral("L"), QStringLiteral("old"), &accepted),
             QStringLiteral("New column"));
    QVERIFY(accepted);
}

void TestInputDialogs::cancelGivesEmptyText()
{
    onModal([](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    // Starts as true so that the cancel has to write false; the text comes back empty, not as the
    // initial "keep".
    bool accepted = true;
    QCOMPARE(DialogStringInput::getText(nullptr, QStringLiteral("T"), QStringLiteral("L"), QStringLiteral("keep"), &accepted),
             QString());
    QVERIFY(!accepted);
}

// The dialog is used directly without being run, so no watcher is needed. After an edit OK needs a
// character that is not blank: " " leaves it disabled and " x" enables it, unlike blank text given
// at the start.
void TestInputDialogs::emptyInitialTextStartsDisabled()
{
    DialogStringInput dialog(nullptr, QStringLiteral("T"), QStringLiteral("L"), QString());
    QVERIFY(!dialog.okButton()->isEnabled());
    QVERIFY(dialog.okButton()->isDefault());
    QTest::keyClicks(dialog.lineEdit(), QStringLiteral(" "));
    QVERIFY(!dialog.okButton()->isEnabled());
    QTest::keyClicks(dialog.lineEdit(), QStringLiteral("x"));
    QVERIFY(dialog.okButton()->isEnabled());
}

void TestInputDialogs::multiLineTextIsKeptAsTyped()
{
    onModal([](QDialog *dialog) {
        auto *editor = dialog->findChild<QPlainTextEdit *>();
        QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        editor->setPlainText(QStringLiteral("  first\nsecond  \n"));
        // The button is found by its exact label, including the mnemonic mark, so a changed label
        // would leave the dialog open.
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("&OK"))
                b->click();
    });
    bool accepted = false;
    QCOMPARE(getMultiLineText(nullptr, QStringLiteral("Message"), QStringLiteral("Text:"), QStringLiteral("x"), &accepted),
             QStringLiteral("  first\nsecond  \n"));
    QVERIFY(accepted);

    // The flag is still true from the accepted run above, so this cancel has to reset it.
    onModal([](QDialog *dialog) { dialog->reject(); });
    QCOMPARE(getMultiLineText(nullptr, QStringLiteral("Message"), QStringLiteral("Text:"), QStringLiteral("x"), &accepted),
             QString());
    QVERIFY(!accepted);
}

// The initial value 50 lies above the maximum of 10. The spin box shows 10 in both rows; accepting
// returns that 10, while cancelling hands back the untouched 50.
void TestInputDialogs::intIsClampedButCancelKeepsInitial_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("result");
    QTest::newRow("accepted") << true << 10;
    QTest::newRow("cancelled") << false << 50;
}

void TestInputDialogs::intIsClampedButCancelKeepsInitial()
{
    QFETCH(bool, accept);
    QFETCH(int, result);
    int shown = -1;
    onModal([&shown, accept](QDialog *dialog) {
        auto *spin = dialog->findChild<QSpinBox *>();
        shown = spin->value();
        QCOMPARE(spin->singleStep(), 2);
        QTest::keyClick(spin, accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Set to the opposite of the expected outcome, so the call has to write the flag in both rows.
    bool accepted = !accept;
    QCOMPARE(getInt(nullptr, QStringLiteral("Width"), QStringLiteral("Pixels:"), 50, 0, 10, 2, &accepted), result);
    QCOMPARE(shown, 10);
    QCOMPARE(accepted, accept);
}

// A field is quoted when it holds the delimiter, a quote, a line feed or a carriage return, and
// quotes inside it are doubled. A lone quote thus becomes four: two for itself and one at each
// end. A null QChar means that there is no delimiter, so a comma then needs no quoting.
void TestInputDialogs::quoteCsvField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QChar>("delimiter");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("comma with comma delimiter") << "a,b" << QChar(',') << "\"a,b\"";
    QTest::newRow("comma without delimiter") << "a,b" << QChar() << "a,b";
    QTest::newRow("quote, no delimiter") << "say \"hi\"" << QChar() << "\"say \"\"hi\"\"\"";
    QTest::newRow("quote, tab delimiter") << "\"" << QChar('\t') << "\"\"\"\"";
    QTest::newRow("line feed") << "a\nb" << QChar(';') << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb" << QChar() << "\"a\rb\"";
    QTest::newRow("tab in field, tab delimiter") << "a\tb" << QChar('\t') << "\"a\tb\"";
    QTest::newRow("plain") << "plain text" << QChar(',') << "plain text";
    QTest::newRow("empty") << "" << QChar(',') << "";
}

void TestInputDialogs::quoteCsvField()
{
    QFETCH(QString, field);
    QFETCH(QChar, delimiter);
    QFETCH(QString, quoted);
    // The leading :: reaches the global helper; the bare name would find this test slot instead.
    QCOMPARE(::quoteCsvField(field, delimiter), quoted);
}

// Characters are replaced one for one, so the length is kept: CR LF gives two spaces, and a break
// at the end becomes a trailing space.
void TestInputDialogs::replaceLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flat");
    QTest::newRow("CR LF pair") << "a\r\nb" << "a  b";
    QTest::newRow("tab") << "a\tb" << "a b";
    QTest::newRow("trailing LF") << "line\n" << "line ";
    QTest::newRow("nothing to do") << "plain" << "plain";
}

void TestInputDialogs::replaceLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, flat);
    QCOMPARE(replaceLineBreaksWithSpaces(text), flat);
}

QTEST_MAIN(TestInputDialogs)
#include "tst_inputdialogs.moc"
