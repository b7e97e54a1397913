#include "items/values/formatcodes.h"
#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "model/outlinefixture.h"
#include "printing/pagesetup.h"
#include "printing/printdebuglog.h"
#include "printing/printdocument.h"
#include "printing/printpagelayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr quint64 kFolderHeader = quint64(-1);
constexpr quint64 kInsertRow = quint64(-2);

// a(b(c)) d, with a check, a number, a text and a date folder.
LarkModel sampleModel()
{
    LarkModel m = outline::build(QStringLiteral("a(b(c)) d"));
    const std::tuple<LarkGid, const char *, quint8, quint8> folders[] = {
        {10, "Done?", LarkFolder::Check, 0},
        {11, "Rate %3", LarkFolder::Number, FormatCodes::NumberTwoDecimals},
        {12, "Notes", LarkFolder::Text, 0},
        {13, "Due", LarkFolder::Date, 6},
    };
    for (const auto &[gid, name, type, fmt] : folders) {
        LarkFolder f;
        f.gid = gid;
        f.name = QString::fromUtf8(name);
        f.type = type;
        f.fmt = fmt;
        m.folders.insert(gid, f);
    }
    return m;
}

QString table(const LarkModel &model, const OutlinePrintInput &input)
{
    QString html;
    appendOutlineTable(html, model, input);
    return html;
}

OutlinePrintInput allRows(const LarkModel &model)
{
    OutlinePrintInput input;
    for (LarkGid g : model.preorderChain())
        input.rows.append(g);
    return input;
}

} // namespace

// The HTML print document of a notepad: its frame and its outline table.
class TestPrintDocument : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void styleSheetAndHeader();
    void footerJoinsItsParts_data();
    void footerJoinsItsParts();
    void levelsAndIcons();
    void rowsLeftOut();
    void itemFormatting();
    void valueCells();
    void foldersAndColumns();
    void contentWidths_data();
    void contentWidths();
    void pageLayoutOfASetup();
    void debugLogIsPrivate();
};

void TestPrintDocument::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPrintDocument::styleSheetAndHeader()
{
    const QString sheet = printStyleSheet(QStringLiteral("O'Neil Sans"), 11);
    QVERIFY(sheet.startsWith(QStringLiteral("<html><head><style>body { font-family: 'O&#39;Neil Sans'; font-size: 11pt;")));
    QVERIFY(sheet.contains(QStringLiteral("width: 100%;")));
    QCOMPARE(sheet.count(QStringLiteral("font-size: 11pt;")), 3);
    QVERIFY(sheet.endsWith(QStringLiteral("</style></head><body>")));

    HeaderFooterSettings hf;
    QCOMPARE(printHeaderHtml(hf), QString());
    hf.headerText = QStringLiteral("Plan <%2>");
    hf.headerFontFamily = QStringLiteral("Serif");
    hf.headerFontSize = 18;
    QCOMPARE(printHeaderHtml(hf),
             QStringLiteral("<div style='text-align:center;font-family:Serif;font-size:18pt;margin-bottom:8px;'>"
                            "<b>Plan &lt;%2&gt;</b></div>"));
}

void TestPrintDocument::footerJoinsItsParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("date");
    QTest::addColumn<QString>("parts"); // the joined parts, escaped

    const QDateTime at(QDate(2024, 3, 5), QTime(14, 7));
    const QString printed = QStringLiteral("Printed %1 %2")
                                .arg(QLocale().toString(at.time(), QLocale::ShortFormat),
                                     QLocale().toString(at.date(), QLocale::ShortFormat));
    QTest::newRow("both") << "A & B" << true << "A &amp; B \u2014 " + printed;
    QTest::newRow("text only") << "A & B" << false << "A &amp; B";
    QTest::newRow("date only") << "" << true << printed;
    QTest::newRow("neither") << "" << false << "";
}

void TestPrintDocument::footerJoinsItsParts()
{
    QFETCH(QString, text);
    QFETCH(bool, date);
    QFETCH(QString, parts);

    HeaderFooterSettings hf;
    hf.footerText = text;
    hf.footerPrintDate = date;
    const QDateTime at(QDate(2024, 3, 5), QTime(14, 7));
    const QString html = printFooterHtml(hf, at);
    if (parts.isEmpty()) {
        QCOMPARE(html, QString());
        QCOMPARE(printPaintedFooter(hf, at), QString());
        return;
    }
    QCOMPARE(html, QStringLiteral("<div style='text-align:center;font-family:Arial;font-size:6pt;margin-top:8px;"
                                  "color:#666;'>%1</div>")
                       .arg(parts));
    QCOMPARE(printPaintedFooter(hf, at), QString(parts).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
}

void TestPrintDocument::levelsAndIcons()
{
    const LarkModel m = sampleModel();
    OutlinePrintInput input = allRows(m);
    QString html = table(m, input);
    // Levels from the top level at 1: a 20px, b 36px, c 52px.
    QVERIFY(html.contains(QStringLiteral("<td class='item' style='padding-left:52px;'><span class='ball'>\u25E6 </span>c</td>")));
    // The folder square for top-level items and for items with children.
    QVERIFY(html.contains(QStringLiteral("padding-left:20px;'><span class='folder'>\u25A1 </span>a</td>")));
    QVERIFY(html.contains(QStringLiteral("padding-left:36px;'><span class='folder'>\u25A1 </span>b</td>")));
    QVERIFY(html.contains(QStringLiteral("padding-left:20px;'><span class='folder'>\u25A1 </span>d</td>")));

    input.itemLabel = [](LarkGid gid) { return gid == 3 ? QStringLiteral(" 1.1.1 ") : QString(); };
    html = table(m, input);
    QVERIFY(html.contains(QStringLiteral("<span class='ball'>1.1.1 </span>c</td>")));

    input.levelLimit = 2;
    input.printIcons = false;
    html = table(m, input);
    QVERIFY(!html.contains(QStringLiteral(">c</td>")));
    QVERIFY(html.contains(QStringLiteral("padding-left:36px;'>b</td>")));
    input.levelLimit = 1;
    html = table(m, input);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 1 + 2); // the header row, a and d
}

void TestPrintDocument::rowsLeftOut()
{
    LarkModel m = sampleModel();
    m.mutableItem(2)->collapsed = true;
    m.mutableItem(4)->text.clear();
    OutlinePrintInput input = allRows(m);
    input.rows.append(kInsertRow);
    input.rows.append(999); // gone
    QString html = table(m, input);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 1 + 3); // a, b, c; not the empty d
    input.skipHiddenSubs = true;
    html = table(m, input);
    QVERIFY(!html.contains(QStringLiteral(">b</td>")));
    // A phone book prints its collapsed items all the same.
    input.notepad = false;
    html = table(m, input);
    QVERIFY(html.contains(QStringLiteral(">b</td>")));
}

void TestPrintDocument::itemFormatting()
{
    LarkModel m = sampleModel();
    LarkNode *a = m.mutableItem(1);
    a->format_flags = LarkNode::Bold | LarkNode::Underline;
    QCOMPARE(printedItemHtml(*a), QStringLiteral("<b><u>a</u></b>"));
    a->format_flags = LarkNode::Bold | LarkNode::Italic | LarkNode::Underline | LarkNode::Strikethrough;
    a->text = QStringLiteral("x<y\ny");
    QCOMPARE(printedItemHtml(*a), QStringLiteral("<b><i><u><s>x&lt;y<br/>y</s></u></i></b>"));
    a->done = true;
    QCOMPARE(printedItemHtml(*a), QStringLiteral("<span class='done'><b><i><u><s>x&lt;y<br/>y</s></u></i></b></span>"));
    // Runs replace the flags.
    FormatRun italic;
    italic.styleMask = 4;
    italic.styleFlags = LarkNode::Italic;
    a->formatRuns = {italic};
    QCOMPARE(printedItemHtml(*a),
             QStringLiteral("<span class='done'><span style='font-style:italic;'>x&lt;y<br/>y</span></span>"));
}

void TestPrintDocument::valueCells()
{
    LarkModel m = sampleModel();
    m.setFolderValue(1, 10, true);
    m.setFolderValue(2, 10, false);
    m.setFolderValue(1, 11, 2.5);
    m.setFolderValue(2, 11, QStringLiteral("n/a"));
    m.setFolderValue(1, 12, QStringLiteral("line 1\nline <2>"));
    m.setFolderValue(1, 13, QStringLiteral("2024-03-05"));
    OutlinePrintInput input = allRows(m);
    input.printIcons = false;
    input.columns = {10, 11, 12, 13};
    const QString html = table(m, input);
    // The table spans the printable width, the item column widest.
    QVERIFY(html.startsWith(QStringLiteral("<table width='100%' cellspacing='0'><tr><th width='40%'>Item</th>"
                                           "<th width='15%'>Done?</th><th width='15%'>Rate %3</th>"
                                           "<th width='15%'>Notes</th><th width='15%'>Due</th></tr>")));
    QVERIFY(html.contains(QStringLiteral("<td style='padding-left:20px;'>a</td><td>\u2713</td><td>2.50</td>"
                                         "<td>line 1<br/>line &lt;2&gt;</td><td>3-5-24</td>")));
    QVERIFY(html.contains(QStringLiteral("<td style='padding-left:36px;'>b</td><td></td><td>n/a</td><td></td><td></td>")));
    // A view that shows its dates in its own way prints them the same way.
    input.dateText = [](LarkGid item, LarkGid folder, const QString &value) {
        return QStringLiteral("%1/%2/%3").arg(QString::number(item), QString::number(folder), value);
    };
    QVERIFY(table(m, input).contains(QStringLiteral("<td>1/13/2024-03-05</td>")));
}

void TestPrintDocument::foldersAndColumns()
{
    LarkModel m = sampleModel();
    OutlinePrintInput input = allRows(m);
    input.printIcons = false;
    input.rows.prepend(kFolderHeader);
    input.columns = {12, 77}; // 77 is gone: an empty title and empty cells
    input.folderOfRow = [](int row) { return row == 0 ? LarkGid(11) : LarkGid(0); };
    QString html = table(m, input);
    QVERIFY(html.contains(QStringLiteral("<th width='25%'>Notes</th><th width='25%'></th></tr>"
                                         "<tr><td colspan='3' class='item'>"
                                         "<span class='folder'>\u25A1 </span><b>Rate %3</b></td></tr>")));
    // Printing a selection leaves folder headers out.
    input.printingAll = false;
    html = table(m, input);
    QVERIFY(!html.contains(QStringLiteral("colspan")));
    // Without columns the header row holds the item heading alone.
    input.columns.clear();
    QVERIFY(table(m, input).startsWith(QStringLiteral("<table width='100%' cellspacing='0'><tr>"
                                                      "<th width='100%'>Item</th></tr><tr><td class='item'")));
}

void TestPrintDocument::contentWidths_data()
{
    QTest::addColumn<int>("index"); // into the built-in list; -1 for none
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("width");

    QTest::newRow("Letter") << 0 << false << 524;
    QTest::newRow("Letter landscape") << 0 << true << 704;
    QTest::newRow("A4") << 6 << false << 507;
    QTest::newRow("no setup") << 99 << false << 524;
}

void TestPrintDocument::contentWidths()
{
    QFETCH(int, index);
    QFETCH(bool, landscape);
    QFETCH(int, width);
    QList<PageSetup> setups = builtInPageSetups();
    if (index >= 0 && index < setups.size())
        setups[index].landscape = landscape;
    QCOMPARE(printContentWidth(printPageSetup(setups, index)), width);
}

void TestPrintDocument::pageLayoutOfASetup()
{
    const PrintPageLayout fallback = printPageLayoutFor(printPageSetup({}, 0));
    QCOMPARE(fallback.pageSize.id(), QPageSize::Letter);
    QCOMPARE(fallback.orientation, QPageLayout::Portrait);
    QCOMPARE(fallback.margins, QMarginsF(0.5, 0.5, 0.5, 0.5));

    const PrintPageLayout a4 = printPageLayoutFor(builtInPageSetups().at(6));
    QCOMPARE(a4.pageSize.id(), QPageSize::A4);
    PageSetup odd = builtInPageSetups().at(0);
    odd.paperWidth = 0;
    odd.marginTop = -1;
    odd.landscape = true;
    const PrintPageLayout guarded = printPageLayoutFor(odd);
    QCOMPARE(guarded.pageSize.id(), QPageSize::Letter);
    QCOMPARE(guarded.margins.top(), 0.0);
    QCOMPARE(guarded.pageLayout().orientation(), QPageLayout::Landscape);
}

void TestPrintDocument::debugLogIsPrivate()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log/larkspan_print.log"));
    PrintDebugLog log;
    QVERIFY(log.open(path));
    log.writeLine(QStringLiteral("one line"));
    log.close();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("=== Larkspan print debug \u2014 ")));
    QVERIFY(text.endsWith(QStringLiteral("===\none line\n")));
    const QFile::Permissions mode = QFileInfo(path).permissions();
    QVERIFY(mode.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(mode & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                     | QFile::ExeOther),
             QFile::Permissions());

    // A link planted at the path is not followed, and its target stays as it was.
    const QString target = dir.filePath(QStringLiteral("victim"));
    QFile victim(target);
    QVERIFY(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(target, path));
    QVERIFY(!log.open(path));
    log.writeLine(QStringLiteral("dropped"));
    QVERIFY(victim.open(QIODevice::ReadOnly));
    QCOMPARE(victim.readAll(), QByteArray("keep"));
}

QTEST_GUILESS_MAIN(TestPrintDocument)
#include "tst_printdocument.moc"
