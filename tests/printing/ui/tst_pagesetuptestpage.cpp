#include "app/nextmodal.h"
#include "printing/pagesetup.h"
#include "printing/pagesetuptestpage.h"
#include "printing/ui/dialogpagesetup.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextItem>

#include <memory>

namespace {

// A paint device that records what is drawn on it, as the painter hands it
// to the engine: every line, rectangle and text with the pen or font in force.
struct Stroke
{
    QString kind; // "line", "rect", "text"
    QRectF shape; // a line as the rectangle from its first to its second point
    QString text;
    int penWidth = 0;
    QColor color;
    Qt::PenStyle style = Qt::SolidLine;
    int pixelSize = 0;
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            record(QStringLiteral("line"), QRectF(lines[i].p1(), lines[i].p2()));
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            record(QStringLiteral("rect"), rects[i]);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        Stroke s;
        s.kind = QStringLiteral("text");
        s.shape = QRectF(p, p);
        s.text = item.text();
        s.pixelSize = item.font().pixelSize();
        s.color = m_pen.color();
        strokes.append(s);
    }

    QList<Stroke> strokes;

private:
    void record(const QString &kind, const QRectF &shape)
    {
        Stroke s;
        s.kind = kind;
        s.shape = shape;
        s.penWidth = int(m_pen.widthF());
        s.color = m_pen.color();
        s.style = m_pen.style();
        strokes.append(s);
    }
    QPen m_pen;
};

// A Letter sheet at 600 dots per inch.
class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<Stroke> strokes() const { return m_engine.strokes; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 5100;
        case PdmHeight: return 6600;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 600;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    mutable RecordingEngine m_engine;
};

// What the sheet draws on a Letter sheet at 600 dpi; false in *drawn when it
// painted nothing.
QList<Stroke> paintedStrokes(const PageSetupTestPage &page, bool *drawn)
{
    RecordingDevice device;
    QPainter painter(&device);
    *drawn = paintPageSetupTestPage(painter, 600, page);
    painter.end();
    return device.strokes();
}

QList<Stroke> strokesOf(const QList<Stroke> &all, const QString &kind)
{
    QList<Stroke> some;
    for (const Stroke &s : all)
        if (s.kind == kind)
            some.append(s);
    return some;
}

PageSetupTestPage letterPage(PageSetupTestPage::Section section)
{
    PageSetupTestPage page;
    page.name = QStringLiteral("Sheet");
    page.sizeName = QStringLiteral("Letter, 8.5 x 11 in.");
    page.width = 8.5;
    page.height = 11;
    page.marginTop = page.marginBottom = page.marginLeft = page.marginRight = 0.5;
    page.section = section;
    return page;
}

// A PDF printer writing to path.
std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// The rows or columns of the grey image, along a line, that are not white.
QList<int> inkAlong(const QImage &image, bool vertical, int at, int from, int to)
{
    QList<int> ink;
    for (int i = from; i < to; ++i) {
        const QPoint p = vertical ? QPoint(at, i) : QPoint(i, at);
        if (qGray(image.pixel(p)) < 250)
            ink.append(i);
    }
    return ink;
}

} // namespace

class TestPageSetupTestPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void pensTextAndRules();
    void printAreaCells();
    void envelopeBlocks();
    void noSizeNoSheet();
    void printedOnAPdfPrinter();
    void withoutAPrinter();
    void aFailingPrinterIsReported();
};

void TestPageSetupTestPage::cleanup()
{
    setTestPagePrinterSource({});
}

void TestPageSetupTestPage::pensTextAndRules()
{
    bool drawn = false;
    const QList<Stroke> all = paintedStrokes(letterPage(PageSetupTestPage::Section::PageMargins), &drawn);
    QVERIFY(drawn);

    // The margins: a dashed frame with 4-pixel pens from (300, 300) to (4799, 6299).
    const QList<Stroke> rects = strokesOf(all, QStringLiteral("rect"));
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.first().shape, QRectF(QPointF(300, 300), QPointF(4799, 6299)));
    QCOMPARE(rects.first().penWidth, 4);
    QCOMPARE(rects.first().style, Qt::DashLine);

    // Two lines of text, 50 pixels high: the sheet 75 pixels above the top margin,
    // the margins on it.
    const QList<Stroke> texts = strokesOf(all, QStringLiteral("text"));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(0).shape.topLeft(), QPointF(300, 225));
    QCOMPARE(texts.at(0).text, QStringLiteral("Sheet  (Letter, 8.5 x 11 in.)  8.50 x 11.00 in"));
    QCOMPARE(texts.at(1).shape.topLeft(), QPointF(300, 300));
    QCOMPARE(texts.at(1).text, QStringLiteral("Margins: L=0.50  T=0.50  R=0.50  B=0.50 in"));
    for (const Stroke &t : texts)
        QCOMPARE(t.pixelSize, 50);

    // Ruled lines 2 pixels wide every 150 pixels from 150 below the top margin,
    // 60 pixels inside both side margins, while they stay 75 above the bottom one.
    const QList<Stroke> lines = strokesOf(all, QStringLiteral("line"));
    QCOMPARE(lines.size(), 39);
    for (int i = 0; i < lines.size(); ++i) {
        const int y = 450 + 150 * i;
        QCOMPARE(lines.at(i).shape, QRectF(QPointF(360, y), QPointF(4740, y)));
        QCOMPARE(lines.at(i).penWidth, 2);
        QCOMPARE(lines.at(i).color, QColor(Qt::lightGray));
    }
}

void TestPageSetupTestPage::printAreaCells()
{
    PageSetupTestPage page = letterPage(PageSetupTestPage::Section::PrintAreas);
    page.across = 2;
    page.down = 3;
    page.spaceColumns = 0.5;
    page.spaceRows = 0.25;
    bool drawn = false;
    const QList<Stroke> all = paintedStrokes(page, &drawn);
    QVERIFY(drawn);

    // Cells of (7.5 - 0.5) / 2 = 3.5 by (10 - 0.5) / 3 inches, edges inclusive.
    const QList<Stroke> rects = strokesOf(all, QStringLiteral("rect"));
    QCOMPARE(rects.size(), 1 + 6);
    QCOMPARE(rects.at(1).shape, QRectF(QPointF(300, 300), QPointF(300 + 2100 - 1, 300 + 1900 - 1)));
    QCOMPARE(rects.at(6).shape.topLeft(), QPointF(300 + 2400, 300 + 2 * 2050));
    QCOMPARE(rects.at(6).penWidth, 4);
    QCOMPARE(rects.at(6).style, Qt::SolidLine);
    const QList<Stroke> texts = strokesOf(all, QStringLiteral("text"));
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(2).text, QStringLiteral("Print Areas: 2 across x 3 down  Cell: 3.50 x 3.17 in"));
    QCOMPARE(texts.at(2).shape.topLeft(), QPointF(300, 6600 - 75));
    QVERIFY(strokesOf(all, QStringLiteral("line")).isEmpty());

    // Areas that do not fit print neither cells nor their line.
    page.spaceColumns = 8;
    const QList<Stroke> crowded = paintedStrokes(page, &drawn);
    QVERIFY(drawn);
    QCOMPARE(strokesOf(crowded, QStringLiteral("rect")).size(), 1);
    QCOMPARE(strokesOf(crowded, QStringLiteral("text")).size(), 2);
}

void TestPageSetupTestPage::envelopeBlocks()
{
    PageSetupTestPage page = letterPage(PageSetupTestPage::Section::EnvelopeAddresses);
    page.returnOffLeft = 0.375;
    page.returnOffTop = 0.375;
    page.mailOffLeft = 3.75;
    page.mailOffTop = 1.625;
    bool drawn = false;
    const QList<Stroke> all = paintedStrokes(page, &drawn);
    QVERIFY(drawn);
    const QList<Stroke> rects = strokesOf(all, QStringLiteral("rect"));
    QCOMPARE(rects.size(), 3);
    // Measured from the sheet's corner, not from the margins.
    QCOMPARE(rects.at(1).shape, QRectF(QPointF(225, 225), QPointF(225 + 900 - 1, 225 + 450 - 1)));
    QCOMPARE(rects.at(2).shape, QRectF(QPointF(2250, 975), QPointF(2250 + 1500 - 1, 975 + 900 - 1)));
    const QList<Stroke> texts = strokesOf(all, QStringLiteral("text"));
    QCOMPARE(texts.size(), 4);
    QCOMPARE(texts.at(2).text, QStringLiteral("Return Address"));
    QCOMPARE(texts.at(2).shape.topLeft(), QPointF(225 + 30, 225 + 100));
    QCOMPARE(texts.at(3).text, QStringLiteral("Mailing Address"));
    QCOMPARE(texts.at(3).shape.topLeft(), QPointF(2250 + 30, 975 + 120));
}

void TestPageSetupTestPage::noSizeNoSheet()
{
    PageSetupTestPage page = letterPage(PageSetupTestPage::Section::PageSize);
    page.height = 0;
    bool drawn = true;
    QVERIFY(paintedStrokes(page, &drawn).isEmpty());
    QVERIFY(!drawn);
}

void TestPageSetupTestPage::printedOnAPdfPrinter()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("test page.pdf"));
    setTestPagePrinterSource([pdf] {
        auto printer = pdfPrinter(pdf);
        printer->setResolution(600);
        printer->setPageSize(QPageSize(QPageSize::Letter));
        printer->setPageOrientation(QPageLayout::Landscape); // the dialog prints portrait
        return printer;
    });
    PageSetup setup;
    setup.name = QStringLiteral("Ruled");
    setup.marginTop = 1.0;
    DialogPageSetup dialog(setup, true);
    const ShownMessage message = nextMessage([&] { dialog.testButton()->click(); });
    QCOMPARE(message.title, QStringLiteral("Page Setup"));
    QCOMPARE(message.text, QStringLiteral("Test page sent to %1.").arg(pdf));

    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"),
                                              QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                              QStringLiteral("no"), pdf, dir.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.pgm")});
    QCOMPARE(pages.size(), 1);
    QImageReader reader(dir.filePath(pages.first()));
    reader.setAllocationLimit(0); // a sheet at 600 dpi is larger than a reader takes by default
    const QImage sheet = reader.read();
    QVERIFY2(!sheet.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(sheet.size(), QSize(5100, 6600)); // portrait, from the sheet's corner

    const int L = 300, T = 600, R = 4800, B = 6300;
    // The rasteriser may put an edge one pixel either way.
    auto near = [](int measured, int expected) { return qAbs(measured - expected) <= 1; };
    // The ruled lines: 2 pixels thick, every 150 pixels from 150 below the top margin.
    const QList<int> rows = inkAlong(sheet, true, 2000, T + 20, B - 20);
    QVERIFY(!rows.isEmpty());
    QVERIFY2(near(rows.first(), T + 150 - 1), qPrintable(QString::number(rows.first())));
    QCOMPARE(rows.size() % 2, 0);
    for (int i = 0; i + 1 < rows.size(); i += 2) {
        QCOMPARE(rows.at(i + 1), rows.at(i) + 1);
        if (i + 2 < rows.size())
            QVERIFY(near(rows.at(i + 2), rows.at(i) + 150));
    }
    // Each runs from 60 pixels inside the left margin to 60 inside the right one.
    const QList<int> across = inkAlong(sheet, false, rows.first(), L + 10, R - 10);
    QVERIFY2(near(across.first(), L + 60), qPrintable(QString::number(across.first())));
    QVERIFY2(near(across.last(), R - 60 - 1), qPrintable(QString::number(across.last())));
    QCOMPARE(across.size(), across.last() - across.first() + 1); // unbroken
    // The dashed frame is 4 pixels wide wherever a dash crosses its left edge.
    int widest = 0;
    for (int y = T + 100; y < T + 400; ++y)
        widest = std::max(widest, int(inkAlong(sheet, false, y, L - 20, L + 20).size()));
    QCOMPARE(widest, 4);
}

void TestPageSetupTestPage::withoutAPrinter()
{
    setTestPagePrinterSource([] { return std::unique_ptr<QPrinter>(); });
    PageSetup setup;
    setup.name = QStringLiteral("Any");
    DialogPageSetup dialog(setup, true);
    const ShownMessage message = nextMessage([&] { dialog.testButton()->click(); });
    QCOMPARE(message.text, QStringLiteral("No printer. Please set up a printer prior to printing a test page."));
    QCOMPARE(message.title, QStringLiteral("Page Setup"));
}

void TestPageSetupTestPage::aFailingPrinterIsReported()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("missing/folder/sheet.pdf"));
    setTestPagePrinterSource([pdf] { return pdfPrinter(pdf); });
    PageSetup setup;
    setup.name = QStringLiteral("Any");
    DialogPageSetup dialog(setup, true);
    const ShownMessage message = nextMessage([&] { dialog.testButton()->click(); });
    QCOMPARE(message.text, QStringLiteral("Could not print the test page on %1.").arg(pdf));
    QVERIFY(!QFile::exists(pdf));

    // A width of 0 prints nothing and says nothing.
    dialog.widthEdit()->setText(QStringLiteral("0"));
    QVERIFY(!answerNextModal([&] { dialog.testButton()->click(); }, [](QWidget *) {}));
}

QTEST_MAIN(TestPageSetupTestPage)
#include "tst_pagesetuptestpage.moc"
