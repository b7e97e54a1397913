#include "commands/datestamp.h"
#include "commands/dialogdateformat.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

class TestDateStamp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stampTakesTheNeighboursFormat_data();
    void stampTakesTheNeighboursFormat();
    void emptyEditorGivesTheFontsSizeAndFamily();
    void stampTextIsEnglishInAnyLanguage();
    void dialogStartsOnTheCurrentFormat_data();
    void dialogStartsOnTheCurrentFormat();
    void typingFollowsThePresets();
    void focusingThePresetsKeepsATypedFormat();
    void doubleClickAcceptsThePreset();
};

void TestDateStamp::stampTakesTheNeighboursFormat_data()
{
    // The editor holds "plain bold" with "bold" bold, or "italic rest" with "italic"
    // italic; the cursor (and the anchor, for a selection) and what the stamp must be.
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("text");
    QTest::newRow("right after a bold word") << "plain <b>bold</b>" << 10 << 10 << true << false << "plain boldSTAMP";
    QTest::newRow("after plain text") << "plain <b>bold</b>" << 5 << 5 << false << false << "plainSTAMP bold";
    QTest::newRow("start of an italic line") << "<i>italic</i> rest" << 0 << 0 << false << true << "STAMPitalic rest";
    QTest::newRow("over a bold selection") << "plain <b>bold</b>" << 6 << 10 << true << false << "plain STAMP";
}

void TestDateStamp::stampTakesTheNeighboursFormat()
{
    QFETCH(QString, html);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, text);
    QTextEdit editor;
    editor.setHtml(html);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);

    insertDateStampText(&editor, QStringLiteral("STAMP"));

    QCOMPARE(editor.toPlainText(), text);
    const int start = text.indexOf(QLatin1String("STAMP"));
    QTextCursor probe(editor.document());
    probe.setPosition(start);
    probe.setPosition(start + 5, QTextCursor::KeepAnchor);
    QCOMPARE(probe.charFormat().fontWeight() >= QFont::Bold, bold);
    QCOMPARE(probe.charFormat().fontItalic(), italic);
    // The cursor ends after the stamp, and typing goes on in its format.
    QCOMPARE(editor.textCursor().position(), start + 5);
    QCOMPARE(editor.currentCharFormat().fontItalic(), italic);
}

void TestDateStamp::emptyEditorGivesTheFontsSizeAndFamily()
{
    QTextEdit editor;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(17);
    editor.setFont(font);
    editor.setCurrentCharFormat(QTextCharFormat());
    const QTextCharFormat format = dateStampCharFormat(&editor, editor.textCursor());
    QCOMPARE(format.fontPointSize(), 17.0);
    QCOMPARE(format.fontFamilies().toStringList(), QStringList{editor.font().family()});

    insertDateStampText(&editor, QStringLiteral("2026-01-02"));
    QCOMPARE(editor.toPlainText(), QStringLiteral("2026-01-02"));
    QCOMPARE(dateStampCharFormat(nullptr, QTextCursor()), QTextCharFormat());
    insertDateStampText(nullptr, QStringLiteral("x")); // nothing to type into: no crash
}

void TestDateStamp::stampTextIsEnglishInAnyLanguage()
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime moment(QDate(2026, 3, 2), QTime(21, 5, 9));
    QCOMPARE(dateStampText(moment, QStringLiteral("ddd, MMM d, yyyy")), QStringLiteral("Mon, Mar 2, 2026"));
    QCOMPARE(dateStampText(moment, QStringLiteral("hh:mm AP")), QStringLiteral("09:05 PM"));
    QCOMPARE(dateStampText(moment, QStringLiteral("yyyy-MM-dd hh:mm")), QStringLiteral("2026-03-02 21:05"));
    QCOMPARE(dateStampText(moment, QString()), QString());
    QLocale::setDefault(previous);
}

void TestDateStamp::dialogStartsOnTheCurrentFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("row");
    QTest::newRow("a preset") << "yyyy-MM-dd hh:mm" << 4;
    QTest::newRow("no preset") << "d/M/yy" << 0;
    QTest::newRow("spaces kept") << " HH:mm " << 0;
}

void TestDateStamp::dialogStartsOnTheCurrentFormat()
{
    QFETCH(QString, format);
    QFETCH(int, row);
    DialogDateFormat dialog(format);
    auto *presets = dialog.findChild<QListWidget *>(QStringLiteral("presets"));
    QCOMPARE(presets->count(), 17);
    QCOMPARE(presets->currentRow(), row);
    QCOMPARE(dialog.format(), format);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("sample"))->text(), dateStampText(dialog.moment(), format));
    // Every row shows the one moment the dialog was built, then its pattern.
    QCOMPARE(presets->item(16)->text(), QStringLiteral("%1   (yyyy-MM-ddTHH:mm:ss)")
                                            .arg(dateStampText(dialog.moment(), QStringLiteral("yyyy-MM-ddTHH:mm:ss"))));
}

void TestDateStamp::typingFollowsThePresets()
{
    DialogDateFormat dialog(QStringLiteral("yyyy-MM-dd"));
    auto *presets = dialog.findChild<QListWidget *>(QStringLiteral("presets"));
    auto *custom = dialog.findChild<QLineEdit *>(QStringLiteral("customFormat"));
    auto *sample = dialog.findChild<QLabel *>(QStringLiteral("sample"));
    custom->clear();
    QCOMPARE(sample->text(), QString());
    QTest::keyClicks(custom, QStringLiteral("HH:mm"));
    QCOMPARE(presets->currentRow(), 14);
    QTest::keyClick(custom, Qt::Key_Backspace);
    QCOMPARE(presets->currentRow(), -1);
    QCOMPARE(dialog.format(), QStringLiteral("HH:m"));
    QCOMPARE(sample->text(), QLocale::c().toString(dialog.moment(), QStringLiteral("HH:m")));

    presets->setCurrentRow(13);
    QCOMPARE(custom->text(), QStringLiteral("hh:mm AP"));
    QCOMPARE(sample->text(), dateStampText(dialog.moment(), QStringLiteral("hh:mm AP")));
}

void TestDateStamp::focusingThePresetsKeepsATypedFormat()
{
    DialogDateFormat dialog(QStringLiteral("yyyy-MM-dd"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *presets = dialog.findChild<QListWidget *>(QStringLiteral("presets"));
    auto *custom = dialog.findChild<QLineEdit *>(QStringLiteral("customFormat"));
    dialog.activateWindow();
    custom->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(custom->hasFocus());
    custom->setText(QStringLiteral(" dd.MM.yyyy "));
    QCOMPARE(presets->currentRow(), -1);
    // Tabbing into the list makes a row current without choosing it.
    presets->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(presets->hasFocus());
    QCOMPARE(presets->currentRow(), 0);
    QCOMPARE(dialog.format(), QStringLiteral(" dd.MM.yyyy "));
    // An arrow key does choose.
    QTest::keyClick(presets, Qt::Key_Down);
    QCOMPARE(dialog.format(), DialogDateFormat::datePresets().at(presets->currentRow()));
}

void TestDateStamp::doubleClickAcceptsThePreset()
{
    DialogDateFormat dialog(QStringLiteral("yyyy-MM-dd"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *presets = dialog.findChild<QListWidget *>(QStringLiteral("presets"));
    const QRect rect = presets->visualItemRect(presets->item(9));
    QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(presets->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.format(), QStringLiteral("MMMM d, yyyy"));
}

QTEST_MAIN(TestDateStamp)
#include "tst_datestamp.moc"
