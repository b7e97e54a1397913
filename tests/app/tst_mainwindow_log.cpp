/*
 * Exercises the log pane as a widget of its own, without a main window. Each test works on a fresh
 * pane that lives on its stack, so lines, check boxes and scroll position do not carry over from
 * one test to the next. The stack lifetime also matters to the last test, which expects that no
 * pane is registered when it starts.
 */
#include "app/larklogpane.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTime>

// The script log pane: stamped lines, the 5000-line limit, scrolling, its buttons and
// the process-wide way in for writers.
class TestLogPane : public QObject
{
    Q_OBJECT
private slots:
    void stampedLine();
    void uncheckingStampsAffectsLaterLinesOnly();
    void keepsTheLastLines();
    void autoScroll_data();
    void autoScroll();
    void copyAllAndClear();
    void writersReachTheOnePane();

private:
    static QPushButton *button(LarkLogPane &pane, const QString &text);
};

// Finds a button by its exact label and returns null when none matches. Callers click the result
// straight away, so a changed label has to be changed in the tests too.
QPushButton *TestLogPane::button(LarkLogPane &pane, const QString &text)
{
    for (QPushButton *b : pane.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void TestLogPane::stampedLine()
{
    LarkLogPane pane;
    QVERIFY(pane.timestampsBox()->isChecked());
    QVERIFY(pane.textArea()->isReadOnly());
    // Clock readings on both sides of the append bracket the stamp, so the test needs no fixed
    // time.
    const QTime before = QTime::currentTime();
    pane.appendLine(QStringLiteral("rule fired"));
    const QTime after = QTime::currentTime();

    const QString line = pane.textArea()->document()->firstBlock().text();
    const QRegularExpression form(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d)  rule fired$"));
    const QRegularExpressionMatch match = form.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    const QTime stamp = QTime::fromString(match.captured(1), QStringLiteral("hh:mm:ss.zzz"));
    // Around midnight the clock wraps; otherwise the stamp lies between the two readings.
    if (before <= after)
        QVERIFY(before <= stamp && stamp <= after);
}

void TestLogPane::uncheckingStampsAffectsLaterLinesOnly()
{
    LarkLogPane pane;
    pane.appendLine(QStringLiteral("first"));
    pane.timestampsBox()->setChecked(false);
    pane.appendLine(QStringLiteral("second"));
    const QStringList lines = pane.textArea()->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(QLatin1String("  first")));
    QVERIFY(lines.at(0).size() > QStringLiteral("first").size());
    QCOMPARE(lines.at(1), QStringLiteral("second"));
}

void TestLogPane::keepsTheLastLines()
{
    LarkLogPane pane;
    pane.timestampsBox()->setChecked(false);
    for (int i = 1; i <= LarkLogPane::MaximumLines + 1; ++i)
        pane.appendLine(QStringLiteral("line %1").arg(i));
    QTextDocument *doc = pane.textArea()->document();
    QCOMPARE(doc->blockCount(), 5000);
    QCOMPARE(doc->firstBlock().text(), QStringLiteral("line 2"));
    QCOMPARE(doc->lastBlock().text(), QStringLiteral("line 5001"));
}

void TestLogPane::autoScroll_data()
{
    QTest::addColumn<bool>("follow");
    QTest::newRow("auto-scroll on") << true;
    QTest::newRow("auto-scroll off") << false;
}

void TestLogPane::autoScroll()
{
    QFETCH(bool, follow);
    LarkLogPane pane;
    pane.resize(300, 120);
    pane.show();
    // The pane has to be laid out on screen before its scroll bar range means anything; 200 lines
    // are far more than fit into a height of 120 pixels.
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    for (int i = 0; i < 200; ++i)
        pane.appendLine(QStringLiteral("fill %1").arg(i));
    QScrollBar *bar = pane.textArea()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // The reader went back to the top; a line arrives.
    bar->setValue(0);
    pane.autoScrollBox()->setChecked(follow);
    pane.appendLine(QStringLiteral("news"));
    if (follow)
        QCOMPARE(bar->value(), bar->maximum());
    else
        QCOMPARE(bar->value(), 0);

    // At the bottom with auto-scroll off, the view stays where it was too.
    if (!follow) {
        // Position 5 is neither the top nor the bottom, so a jump either way would show.
        bar->setValue(5);
        pane.appendLine(QStringLiteral("more"));
        QCOMPARE(bar->value(), 5);
    }
}

void TestLogPane::copyAllAndClear()
{
    LarkLogPane pane;
    // Text put there beforehand shows that copying an empty pane really replaces the clipboard's
    // content.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    button(pane, QStringLiteral("Copy All"))->click();
    QCOMPARE(QApplication::clipboard()->text(), QString());

    // Both boxes are unchecked here so that the checks after Clear can show that it removes the
    // text and leaves the settings.
    pane.timestampsBox()->setChecked(false);
    pane.autoScrollBox()->setChecked(false);
    pane.appendLine(QStringLiteral("a"));
    pane.appendLine(QStringLiteral("b"));
    button(pane, QStringLiteral("Copy All"))->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\nb"));

    button(pane, QStringLiteral("Clear"))->click();
    QCOMPARE(pane.textArea()->toPlainText(), QString());
    QVERIFY(!pane.timestampsBox()->isChecked());
    QVERIFY(!pane.autoScrollBox()->isChecked());
}

void TestLogPane::writersReachTheOnePane()
{
    QCOMPARE(LarkLogPane::instance(), nullptr);
    // The line is not held back for a later pane either: the pane created below contains nothing
    // but its own line.
    appendScriptLogLine(QStringLiteral("dropped: no pane yet"));
    {
        // The inner scope ends the pane's life, after which instance() has to be null again.
        LarkLogPane pane;
        pane.timestampsBox()->setChecked(false);
        QCOMPARE(LarkLogPane::instance(), &pane);
        appendScriptLogLine(QStringLiteral("[Calendar Sync] done"));
        QCOMPARE(pane.textArea()->toPlainText(), QStringLiteral("[Calendar Sync] done"));
    }
    QCOMPARE(LarkLogPane::instance(), nullptr);
    appendScriptLogLine(QStringLiteral("dropped: pane gone"));
}

QTEST_MAIN(TestLogPane)
#include "tst_mainwindow_log.moc"
