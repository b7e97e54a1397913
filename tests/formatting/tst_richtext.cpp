/*
 * Checks the way format runs and attachment images get into a QTextDocument, and how runs are read
 * back out of it. Most tests fill a document with plain text, apply runs or images to it, then
 * read the character formats back through formatAt, often condensed by styleMap to one letter per
 * character. The text must be set before the runs or images, since both address it by character
 * position. The last test stands apart and checks how long unbroken text selects the wrap mode.
 */
#include "formatting/richtext.h"

#include "richfixture.h"

#include <QFont>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace {

// U+FFFC, the object replacement character, holds the place of an image in the text, one character
// for one attachment.
const QChar objRichText(0xFFFC);

// With flags 0 the run still sets the style, so it marks the place where plain text begins again,
// as styleRun(4, 0) does after a bold stretch.
FormatRun styleRun(int pos, int flags)
{
    return rich::run(pos, RunSetsStyle, flags);
}

// Sets RunSetsColor alone, so the style bits stay out of the mask. Tests that need both add
// RunSetsStyle themselves.
FormatRun colorRun(int pos, int r, int g, int b)
{
    return rich::run(pos, RunSetsColor, 0, r, g, b);
}

using rich::image;

QByteArray pngOf(int w, int h, QColor c)
{
    return rich::pngData(w, h, c);
}

QTextCharFormat formatAt(QTextDocument &doc, int pos)
{
    // QTextCursor reports the format of the character before it, hence pos + 1. At the start of a
    // non-empty block it reports the character after it instead, so a line break reads as the
    // first character of the next line.
    QTextCursor c(&doc);
    c.setPosition(pos + 1);
    return c.charFormat();
}

// One letter per character of the text: 'I' an image, 'b' bold, 's' struck
// out, 'B' both, '.' plain; a compact picture of what the document holds.
QString styleMap(QTextDocument &doc)
{
    QString out;
    // characterCount includes the closing paragraph separator that a document has even when empty,
    // so it is left out of the map.
    for (int i = 0; i < doc.characterCount() - 1; ++i) {
        const QTextCharFormat f = formatAt(doc, i);
        // Images are tested first, so an image inside a bold or struck-out stretch still shows as
        // I.
        if (f.isImageFormat())
            out += u'I';
        else if (f.fontWeight() >= 700 && f.fontStrikeOut())
            out += u'B';
        else if (f.fontWeight() >= 700)
            out += u'b';
        else if (f.fontStrikeOut())
            out += u's';
        else
            out += u'.';
    }
    return out;
}

} // namespace

class TestRichText : public QObject
{
    Q_OBJECT

private slots:
    void applyRuns_data();
    void applyRuns();
    void applyRunAttributes();
    void collectRoundTrip();
    void collectUnformatted();
    void images_data();
    void images();
    void imageSizes();
    void longRuns_data();
    void longRuns();
};

void TestRichText::applyRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<FormatRun>>("runs");
    QTest::addColumn<bool>("strikeAll");
    QTest::addColumn<QString>("map");

    QTest::newRow("last run ends at the text end")
        << "abcdef" << QList<FormatRun>{styleRun(0, 0), styleRun(2, RunBold)} << false << "..bbbb";
    // A run lasts until the next run or the text end. The one at position 3 of a three-letter text
    // covers nothing, and the bold from position 1 still reaches the end.
    QTest::newRow("run at the text end is ignored")
        << "abc" << QList<FormatRun>{styleRun(1, RunBold), styleRun(3, RunStrikeOut)} << false << ".bb";
    // Runs are taken in list order. The first, at 9, lies past the text and ends the walk, so the
    // valid run at 1 is not applied either.
    QTest::newRow("runs past the end stop the walk")
        << "abc" << QList<FormatRun>{styleRun(9, RunBold), styleRun(1, RunBold)} << false << "...";
    QTest::newRow("strike-all strikes style runs")
        << "abcd" << QList<FormatRun>{styleRun(0, 0), styleRun(2, RunBold)} << true << "ssBB";
    // Strike-all works through runs that set a style. A run with colour alone leaves its
    // characters unstruck.
    QTest::newRow("strike-all leaves colour-only runs")
        << "abcd" << QList<FormatRun>{colorRun(0, 255, 0, 0)} << true << "....";
    // The line break counts as one position, so bold from 1 up to 4 covers b, the break and c, and
    // d at position 4 is plain again.
    QTest::newRow("runs over several lines")
        << "ab\ncd" << QList<FormatRun>{styleRun(1, RunBold), styleRun(4, 0)} << false << ".bbb.";
}

void TestRichText::applyRuns()
{
    QFETCH(QString, text);
    QFETCH(QList<FormatRun>, runs);
    QFETCH(bool, strikeAll);
    QFETCH(QString, map);

    QTextDocument doc;
    doc.setPlainText(text);
    applyFormatRuns(doc, text, runs, QFont(), strikeAll);
    QCOMPARE(styleMap(doc), map);
}

void TestRichText::applyRunAttributes()
{
    const QString text = QStringLiteral("abcdefgh");
    QFont base;
    base.setPointSize(11);
    FormatRun family;
    family.charPos = 0;
    family.styleMask = RunSetsFamily | RunSetsSize;
    family.fontFamily = QStringLiteral("Courier New");
    family.fontSize = 0; // below 1: the base size
    // The copy still carries the name Courier New, but its mask has no RunSetsFamily. The check at
    // position 2 shows that the mask decides and the leftover name is ignored.
    FormatRun sized = family;
    sized.charPos = 2;
    sized.styleMask = RunSetsSize;
    sized.fontSize = 20;
    // No RunBold here, so the style run must give weight 400 along with italic, underline and
    // superscript.
    const FormatRun sup = styleRun(4, RunItalic | RunUnderline | RunSuperscript);
    const FormatRun badColor = colorRun(6, 300, 0, 0);

    QTextDocument doc;
    doc.setPlainText(text);
    applyFormatRuns(doc, text, {family, sized, sup, badColor}, base, false);
    QCOMPARE(formatAt(doc, 0).fontFamilies().toStringList(), QStringList{"Courier New"});
    QCOMPARE(formatAt(doc, 0).fontPointSize(), 11.0);
    QCOMPARE(formatAt(doc, 2).fontPointSize(), 20.0);
    QVERIFY(formatAt(doc, 2).fontFamilies().toStringList().isEmpty());
    const QTextCharFormat s = formatAt(doc, 4);
    QVERIFY(s.fontItalic() && s.fontUnderline());
    QCOMPARE(s.verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(s.fontWeight(), 400);
    // A colour channel out of range sets no colour at all.
    QVERIFY(!formatAt(doc, 6).hasProperty(QTextFormat::ForegroundBrush));
}

void TestRichText::collectRoundTrip()
{
    const QString text = QStringLiteral("plain bold red");
    FormatRun red = colorRun(11, 200, 10, 10);
    // Colour and style are set together, so this run also states that the text from 11 on is not
    // bold. The words start at 0, 6 and 11, which are the positions expected back.
    red.styleMask |= RunSetsStyle;
    FormatRun black = colorRun(0, 0, 0, 0);
    black.styleMask |= RunSetsStyle;
    QTextDocument doc;
    doc.setPlainText(text);
    const QFont base;
    applyFormatRuns(doc, text, {black, styleRun(6, RunBold), red}, base, false);

    const QList<FormatRun> runs = collectFormatRuns(doc, base);
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.at(0).charPos, 0);
    QCOMPARE(runs.at(0).styleMask, int(RunSetsStyle)); // black is no colour
    // -1 marks a channel without a colour. Zero would not do, being a valid channel value.
    QCOMPARE(runs.at(0).colorR, -1);
    QCOMPARE(runs.at(1).charPos, 6);
    QCOMPARE(runs.at(1).styleFlags, int(RunBold));
    QCOMPARE(runs.at(2).styleMask, RunSetsStyle | RunSetsColor);
    QCOMPARE((QList<int>{runs.at(2).colorR, runs.at(2).colorG, runs.at(2).colorB}), (QList<int>{200, 10, 10}));
}

void TestRichText::collectUnformatted()
{
    // The image sits between two unformatted letters. It has a character format of its own, yet it
    // must not produce a run, so the collected list stays empty.
    const QString text = QStringLiteral("a%1b").arg(objRichText);
    QTextDocument doc;
    doc.setPlainText(text);
    insertAttachmentImages(doc, text, {image(1, pngOf(4, 4, Qt::red))}, attachmentResourceName, true);
    QVERIFY(formatAt(doc, 1).isImageFormat());
    QVERIFY(collectFormatRuns(doc, QFont()).isEmpty());
}

void TestRichText::images_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Attachment>>("attachments");
    QTest::addColumn<bool>("blankMissing");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QStringList>("resources");

    const QByteArray png = pngOf(5, 3, Qt::blue);
    const QString three = QStringLiteral("%1x%1y%1").arg(objRichText);
    // Attachments go to the placeholders in order. The numbers 3 and 8 end up in the resource
    // names and are not text positions: the two images stand at 0 and 2, and the third placeholder
    // at 4 gets none.
    const QList<Attachment> two{image(3, png), image(8, png)};
    QTest::newRow("painting: placeholder past the attachments is a space")
        << three << two << true << "I.I.." << QStringList{"attachment://3", "attachment://8"};
    QTest::newRow("editor: the walk stops there and keeps it")
        << three << two << false << "I.I.?" << QStringList{"attachment://3", "attachment://8"};
    QTest::newRow("painting: undecodable image is a space")
        << QStringLiteral("a%1").arg(objRichText) << QList<Attachment>{image(1, "not an image")} << true << ".."
        << QStringList{};
    QTest::newRow("editor: undecodable image keeps its name, no resource")
        << QStringLiteral("a%1").arg(objRichText) << QList<Attachment>{image(1, "not an image")} << false << ".I"
        << QStringList{};
    QTest::newRow("painting without attachments blanks every placeholder")
        << QStringLiteral("%1%1").arg(objRichText) << QList<Attachment>{} << true << ".." << QStringList{};
}

void TestRichText::images()
{
    QFETCH(QString, text);
    QFETCH(QList<Attachment>, attachments);
    QFETCH(bool, blankMissing);
    QFETCH(QString, map);
    QFETCH(QStringList, resources);

    QTextDocument doc;
    doc.setPlainText(text);
    QStringList named;
    insertAttachmentImages(
        doc, text, attachments,
        [&](int ordinal, const Attachment &a, QImage &img) {
            // The image is null when its bytes did not decode. The name is returned all the same,
            // but it is recorded just for decoded images, so the list matches the resources the
            // document should hold.
            const QString name = attachmentResourceName(ordinal, a, img);
            if (!img.isNull())
                named.append(name);
            return name;
        },
        blankMissing);
    // Replacing a placeholder must keep the length, because format runs and the loop below use the
    // same positions in the old and the new text.
    QCOMPARE(doc.characterCount() - 1, text.size()); // one character for one
    QString got = styleMap(doc);
    const QString plain = doc.toPlainText();
    // Refines the plain characters of the map: ? is a placeholder still in the document, and ! is
    // one replaced by something other than a space. No row expects !, so such a replacement fails
    // the comparison.
    for (int i = 0; i < got.size(); ++i) {
        if (got.at(i) == u'.' && plain.at(i) == objRichText)
            got[i] = u'?';
        else if (got.at(i) == u'.' && text.at(i) == objRichText && plain.at(i) != u' ')
            got[i] = u'!';
    }
    QCOMPARE(got, map);
    QCOMPARE(named, resources);
    for (const QString &name : resources)
        QVERIFY(!doc.resource(QTextDocument::ImageResource, QUrl(name)).isNull());
}

void TestRichText::imageSizes()
{
    const QString text = QStringLiteral("%1%1").arg(objRichText);
    QTextDocument doc;
    doc.setPlainText(text);
    const QByteArray png = pngOf(6, 4, Qt::green);
    // A stored size of 0 by 0 means none, so the first image gets no width or height property. The
    // second takes 30 by 20 although its picture is 6 by 4.
    insertAttachmentImages(doc, text, {image(1, png, 0, 0), image(2, png, 30, 20)}, attachmentResourceName, true);
    const QTextImageFormat natural = formatAt(doc, 0).toImageFormat();
    const QTextImageFormat stored = formatAt(doc, 1).toImageFormat();
    // The property itself is checked, since width() also returns 0 when none was set.
    QVERIFY(!natural.hasProperty(QTextFormat::ImageWidth));
    QVERIFY(!natural.hasProperty(QTextFormat::ImageHeight));
    QCOMPARE(stored.width(), 30.0);
    QCOMPARE(stored.height(), 20.0);
}

void TestRichText::longRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("longRun");

    QTest::newRow("empty") << QString() << false;
    // The limit lies between these two rows: 48 characters without a break still count as short,
    // 49 as long.
    QTest::newRow("48 in a row") << QString(48, u'a') << false;
    QTest::newRow("49 in a row") << QString(49, u'a') << true;
    // The slash restarts the count, so two stretches of 40 stay under the limit although the text
    // has 81 characters.
    QTest::newRow("path broken by slashes") << QString(40, u'a') + "/" + QString(40, u'b') << false;
    QTest::newRow("hyphen and backslash break")
        << QString(30, u'a') + "-" + QString(30, u'b') + "\\" + QString(30, u'c') << false;
    QTest::newRow("no-break space and next-line break")
        << QString(30, u'a') + QChar(0xa0) + QString(30, u'b') + QChar(0x85) + QString(30, u'c') << false;
    // A dot counts as part of the stretch: 25 + 1 + 25 makes 51, which is over 48.
    QTest::newRow("dots do not break") << QString(25, u'a') + "." + QString(25, u'b') << true;
    QTest::newRow("long run after words") << "see " + QString(60, u'x') << true;
}

void TestRichText::longRuns()
{
    QFETCH(QString, text);
    QFETCH(bool, longRun);
    QCOMPARE(hasLongUnbrokenRun(text), longRun);
    // The wrap mode must follow the same test. Only a long stretch allows a break inside a word;
    // other text wraps between words.
    QCOMPARE(wrapModeForText(text), longRun ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
}

// Fonts and text documents need a GUI application object, which this macro creates before the
// tests run.
QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
