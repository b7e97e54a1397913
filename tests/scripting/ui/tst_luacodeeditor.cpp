/*
 * Pins down the Lua API catalogue and drives the editor built on it with key and help events. The
 * catalogue's size, 276, comes back as the number of completions offered for an empty text, so a
 * new API entry changes both tests. Each editor test makes its own editor, acts on it, then reads
 * back the text, the cursor, the popup or the tooltip.
 */
#include "scripting/ui/luaapicatalog.h"
#include "scripting/ui/luacodeeditor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QHelpEvent>
#include <QSet>
#include <QTest>
#include <QToolTip>

// The Lua editor: its catalog, the completion popup and the tooltips.
class TestLuaCodeEditor : public QObject
{
    Q_OBJECT

private slots:
    void catalog();
    void popupAfterTwoLetters();
    void insertingACompletion_data();
    void insertingACompletion();
    void keysWithThePopup();
    void tooltips();
};

void TestLuaCodeEditor::catalog()
{
    const QList<LuaApiEntry> &entries = luaApiCatalog();
    QCOMPARE(entries.size(), 276);
    QSet<QString> names;
    int keywords = 0;
    for (const LuaApiEntry &entry : entries) {
        names.insert(entry.name);
        // An empty return type marks a keyword. The 21 counted fit the positions checked below:
        // "and" stands at 188 and "pairs" at 188 + 21 = 209.
        keywords += entry.returnType.isEmpty() ? 1 : 0;
        QVERIFY2(!entry.description.isEmpty() && !entry.description.endsWith(QLatin1Char('.')),
                 qPrintable(entry.name));
    }
    // The set drops duplicates, so a size equal to the list's proves that no name occurs twice.
    QCOMPARE(names.size(), 276);
    QCOMPARE(keywords, 21);
    QCOMPARE(entries.at(187).name, QStringLiteral("get_dayview_item_time"));
    QCOMPARE(entries.at(188).name, QStringLiteral("and"));
    QCOMPARE(entries.at(209).name, QStringLiteral("pairs"));
    QCOMPARE(entries.last().name, QStringLiteral("toutc"));
}

void TestLuaCodeEditor::popupAfterTwoLetters()
{
    LuaCodeEditor editor;
    editor.show();
    QAbstractItemView *popup = editor.completer()->popup();
    QTest::keyClick(&editor, Qt::Key_G);
    QVERIFY(!popup->isVisible());
    QTest::keyClick(&editor, Qt::Key_E);
    QVERIFY(popup->isVisible());
    QStringList shown;
    // The completer gives out one completion at a time, so a row is made current before it is
    // read. The typed "ge" has to find GetChildren as well, so matching ignores case.
    for (int i = 0; i < editor.completer()->completionCount(); ++i) {
        editor.completer()->setCurrentRow(i);
        shown.append(editor.completer()->currentCompletion());
    }
    QVERIFY(shown.contains(QStringLiteral("GetChildren")));
    QVERIFY(shown.contains(QStringLiteral("get_current_item")));
    QVERIFY(!shown.contains(QStringLiteral("Today")));

    editor.clear();
    popup->hide();
    // Two characters are not enough by themselves: a word that starts with a digit leaves the
    // popup closed.
    QTest::keyClicks(&editor, QStringLiteral("1a"));
    QVERIFY(!popup->isVisible());

    editor.clear();
    // Ctrl+Space asks for the popup without a prefix, so nothing is filtered out, and it must not
    // put a blank into the text.
    QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(popup->isVisible());
    QCOMPARE(editor.completer()->completionCount(), 276);
    QCOMPARE(editor.toPlainText(), QString());
}

void TestLuaCodeEditor::insertingACompletion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");

    // The chosen name replaces only the word being typed: "ge" goes, while "x = " and "d:" stay.
    // What follows depends on the entry: both brackets when there are no arguments to give, an
    // open one when there are, a blank after a keyword.
    QTest::newRow("no arguments") << "x = ge" << "get_current_item" << "x = get_current_item()";
    QTest::newRow("arguments") << "cre" << "create_item" << "create_item(";
    QTest::newRow("keyword") << "if a th" << "then" << "if a then ";
    QTest::newRow("date method") << "d:add" << "adddays" << "d:adddays(";
}

void TestLuaCodeEditor::insertingACompletion()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    LuaCodeEditor editor;
    editor.show();
    QTest::keyClicks(&editor, typed);
    editor.insertCompletion(chosen);
    QCOMPARE(editor.toPlainText(), text);
    // The cursor ends behind everything that was added, in the first row at 22, past the closing
    // bracket.
    QCOMPARE(editor.textCursor().position(), text.size());
}

void TestLuaCodeEditor::keysWithThePopup()
{
    LuaCodeEditor editor;
    editor.show();
    QTest::keyClicks(&editor, QStringLiteral("GetTe"));
    QAbstractItemView *popup = editor.completer()->popup();
    QVERIFY(popup->isVisible());
    // Return chooses in the popup and never reaches the text.
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.toPlainText(), QStringLiteral("GetTe"));
    // The popup takes the same key as a choice. No arrow key was sent, so a row must already be
    // current when the popup opens.
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(editor.toPlainText(), QStringLiteral("GetText()"));
    QVERIFY(!popup->isVisible());

    editor.clear();
    QTest::keyClick(&editor, Qt::Key_Tab);
    QCOMPARE(editor.toPlainText(), QStringLiteral("\t"));
    QCOMPARE(editor.tabStopDistance(), 4 * QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char(' ')));
}

void TestLuaCodeEditor::tooltips()
{
    LuaCodeEditor editor;
    QCOMPARE(editor.tooltipText(QStringLiteral("GetText")),
             QStringLiteral("<b>GetText()</b> &rarr; <i>string</i><br>Get the text of the current item"));
    QCOMPARE(editor.tooltipText(QStringLiteral("then")), QStringLiteral("<b>then</b><br>Begin the body of an if/elseif"));
    // The tooltip lookup is exact about case, unlike the completion, and an unknown name gives an
    // empty text.
    QCOMPARE(editor.tooltipText(QStringLiteral("gettext")), QString());

    editor.resize(400, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setPlainText(QStringLiteral("GetText() string.format(x)"));
    // Help events go to the viewport because cursorRect() is in its coordinates. The two extra
    // pixels move the point off the edge between two characters and into the one after the
    // position.
    auto hover = [&](int position) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(position);
        const QPoint pos = editor.cursorRect(cursor).center() + QPoint(2, 0);
        QHelpEvent help(QEvent::ToolTip, pos, editor.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(editor.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Position 19 is the "r" of "format". This case goes first, because a tooltip left over from
    // another hover would still count as visible.
    QCOMPARE(hover(19), QString()); // "format" of string.format
    QCOMPARE(hover(2), editor.tooltipText(QStringLiteral("GetText")));
}

QTEST_MAIN(TestLuaCodeEditor)
#include "tst_luacodeeditor.moc"
