// The "Import Wizard" driven through its buttons: the pages and their order,
// what page 0 shows of the file, the preview table's rows, columns and
// titles, and what Finish hands back.

#include "interchange/ui/csvbreakwidget.h"
#include "interchange/ui/csvimportwizard.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs CsvImportWizard on small files written for each test, moving through it with clicks and
// reading its widgets and public results. Page 0 holds the delimiter choice, page 1 the ruler for
// fixed widths and page 2 the preview, and a delimiter leads from 0 straight to 2. The headers and
// rows are already filled when the preview opens, so some tests read them there without finishing.
// One button serves as Next and as Finish, so what a click on it does depends on the page.
QStringList titles(const QTableWidget *table)
{
    QStringList out;
    // The header item is used without a null check, so the wizard has to have set a title item for
    // each column before this is called.
    for (int c = 0; c < table->columnCount(); ++c)
        out << table->horizontalHeaderItem(c)->text();
    return out;
}

QString cell(const QTableWidget *table, int row, int column)
{
    // A cell without an item reads as empty text, so a wrong position fails a comparison instead
    // of crashing the test.
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestCsvImportWizard : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Counts the files written so far, so that a test with two wizards gives each a file of its
    // own.
    int m_files = 0;

    QString file(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.csv").arg(++m_files));
        QFile f(path);
        // A helper that returns a value cannot use QVERIFY, which leaves the function with a plain
        // return, so a failed write ends the whole run instead.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        // The file is closed as the function returns, so its bytes are on disk before a wizard
        // opens the path.
        return path;
    }

private slots:
    void opensOnTheDelimiterPage();
    void delimitedGoesStraightToThePreview();
    void fixedWidthGoesThroughTheRuler();
    void changedChoicesRebuildTheTable();
    void previewShowsFiftyRowsAndHandsBackAll();
    void multiLineCellsStayWhole();
    void readsPastTenThousandLines();
    void columnTitles_data();
    void columnTitles();
    void cancelRejects();
    void unreadablePathOpensAnEmptyWizard();
};

void TestCsvImportWizard::opensOnTheDelimiterPage()
{
    // Eight lines of 206 characters are more than page 0 shows in either direction, so both of its
    // limits can be seen.
    QByteArray bytes;
    for (int i = 1; i <= 8; ++i)
        bytes += "line" + QByteArray::number(i) + ',' + QByteArray(200, 'x') + '\n';
    CsvImportWizard wizard(file(bytes));
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Import Wizard"));
    QCOMPARE(wizard.size(), QSize(540, 380));
    QCOMPARE(wizard.pageIndex(), 0);
    QVERIFY(wizard.delimiterButton(CsvImportWizard::Comma)->isChecked());
    QCOMPARE(wizard.delimiterButton(CsvImportWizard::Comma)->text(), QStringLiteral("Comma  ,"));
    QVERIFY(wizard.headerBox()->isChecked());
    QVERIFY(!wizard.backButton()->isEnabled());
    QCOMPARE(wizard.nextButton()->text(), QStringLiteral("&Next >"));
    const QStringList shown = wizard.filePreview()->text().split('\n');
    QCOMPARE(shown.size(), 5);
    // Each line is cut to 120 characters: the 6 of the prefix and 114 of the 200 that follow.
    QCOMPARE(shown.first(), QString::fromLatin1(QByteArray("line1,") + QByteArray(114, 'x')));
    QCOMPARE(shown.last().left(6), QStringLiteral("line5,"));
    for (QPushButton *b : {wizard.backButton(), wizard.nextButton(), wizard.cancelButton()}) {
        // Equal minimum and maximum widths mean the button has a fixed width, whatever its
        // caption.
        QCOMPARE(b->minimumWidth(), 70);
        QCOMPARE(b->maximumWidth(), 70);
    }
    // The ruler gets all eight lines, not just the five that page 0 shows.
    QCOMPARE(wizard.breakRuler()->lines().size(), 8);
    QCOMPARE(QString::fromLatin1(wizard.breakRuler()->metaObject()->className()), QStringLiteral("CsvBreakWidget"));
}

void TestCsvImportWizard::delimitedGoesStraightToThePreview()
{
    CsvImportWizard wizard(file("Name;Phone\nAnn;555\nBob;556\n"));
    wizard.delimiterButton(CsvImportWizard::Semicolon)->click();
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.pageIndex(), 2);
    QVERIFY(wizard.backButton()->isEnabled());
    QCOMPARE(wizard.nextButton()->text(), QStringLiteral("&Finish"));
    QTableWidget *table = wizard.previewTable();
    QCOMPARE(titles(table), (QStringList{"Name", "Phone"}));
    // The first line went into the titles, so it is not counted as a row.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cell(table, 1, 1), QStringLiteral("556"));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(table->alternatingRowColors());
    // Back returns to the delimiter page for a delimiter.
    QTest::mouseClick(wizard.backButton(), Qt::LeftButton);
    QCOMPARE(wizard.pageIndex(), 0);
    // Back keeps the chosen delimiter, so the first click returns to the preview and the second,
    // on the same button, finishes.
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(wizard.headers, (QStringList{"Name", "Phone"}));
    QCOMPARE(wizard.rows, (QList<QStringList>{{"Ann", "555"}, {"Bob", "556"}}));
}

void TestCsvImportWizard::fixedWidthGoesThroughTheRuler()
{
    CsvImportWizard wizard(file("Name  Phone\nAnn   555  \n  Bob 556\n"));
    wizard.delimiterButton(CsvImportWizard::FixedWidth)->click();
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.pageIndex(), 1);
    QVERIFY(wizard.backButton()->isEnabled());
    QCOMPARE(wizard.hintLabel()->text(),
             QStringLiteral("Click to add break, double-click to delete, drag to move.  Right-click for auto-detect."));
    // Without breaks each line is one trimmed cell.
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.pageIndex(), 2);
    // The rows are filled on reaching the preview, before Finish. With no break set, the inner
    // spaces of the first line stay and only its ends are trimmed.
    QCOMPARE(wizard.rows, (QList<QStringList>{{"Ann   555"}, {"Bob 556"}}));
    // With fixed width chosen, Back leads from the preview to the ruler and not to the delimiter
    // page.
    QTest::mouseClick(wizard.backButton(), Qt::LeftButton);
    QCOMPARE(wizard.pageIndex(), 1);
    // A break at 6 splits after the sixth character: "  Bob 556" becomes "  Bob " and "556", and
    // trimming each part leaves the two cells.
    wizard.breakRuler()->setBreakPositions({6});
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.headers, (QStringList{"Name", "Phone"}));
    QCOMPARE(wizard.rows, (QList<QStringList>{{"Ann", "555"}, {"Bob", "556"}}));
    QCOMPARE(titles(wizard.previewTable()), (QStringList{"Name", "Phone"}));
}

void TestCsvImportWizard::changedChoicesRebuildTheTable()
{
    // Both delimiters give two columns, a and b|c or a,b and c, so the column count alone would
    // not show that the table was rebuilt; the cells do.
    CsvImportWizard wizard(file("a,b|c\nd,e|f\n"));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.previewTable()->columnCount(), 2);
    QTest::mouseClick(wizard.backButton(), Qt::LeftButton);
    wizard.delimiterButton(CsvImportWizard::Pipe)->click();
    // The box starts checked, so this click turns the header off and the first line becomes a row.
    wizard.headerBox()->click();
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    // The handed-back headers are empty without a header line. The numbered titles exist only in
    // the table.
    QCOMPARE(wizard.headers, QStringList());
    QCOMPARE(wizard.rows, (QList<QStringList>{{"a,b", "c"}, {"d,e", "f"}}));
    QCOMPARE(titles(wizard.previewTable()), (QStringList{"Column 1", "Column 2"}));
    QCOMPARE(wizard.previewTable()->rowCount(), 2);
}

void TestCsvImportWizard::previewShowsFiftyRowsAndHandsBackAll()
{
    QByteArray bytes = "H1,H2\n";
    // Row 150 is the only one with four cells, and it lies beyond the 50 rows the table shows.
    for (int i = 1; i <= 200; ++i)
        bytes += "r" + QByteArray::number(i) + (i == 150 ? ",x,y,z\n" : ",v\n");
    CsvImportWizard wizard(file(bytes));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QTableWidget *table = wizard.previewTable();
    QCOMPARE(table->rowCount(), 50);
    QCOMPARE(cell(table, 49, 0), QStringLiteral("r50"));
    // The columns are those of the longest row, shown or not.
    QCOMPARE(titles(table), (QStringList{"H1", "H2", "Column 3", "Column 4"}));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.rows.size(), 200);
    QCOMPARE(wizard.rows.at(149), (QStringList{"r150", "x", "y", "z"}));
}

// A quoted cell with line breaks is one cell of one row, in the table (all of
// its lines shown) and in what Finish hands back; fixed width reads by line.
void TestCsvImportWizard::multiLineCellsStayWhole()
{
    CsvImportWizard wizard(file("Title,A,B\r\n\"Once upon\r\na time\",5,6\r\nEnd,7,8\r\n"));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QTableWidget *table = wizard.previewTable();
    QCOMPARE(table->rowCount(), 2);
    // The line break inside the quotes was a carriage return and a line feed in the file and comes
    // back as a single line feed.
    QCOMPARE(cell(table, 0, 0), QStringLiteral("Once upon\na time"));
    QCOMPARE(cell(table, 0, 2), QStringLiteral("6"));
    QVERIFY(table->rowHeight(0) > table->rowHeight(1));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.rows, (QList<QStringList>{{"Once upon\na time", "5", "6"}, {"End", "7", "8"}}));

    CsvImportWizard fixed(file("Name\n\"Once upon\na time\"\n"));
    fixed.delimiterButton(CsvImportWizard::FixedWidth)->click();
    QTest::mouseClick(fixed.nextButton(), Qt::LeftButton);
    QTest::mouseClick(fixed.nextButton(), Qt::LeftButton);
    // In fixed width the quotes have no meaning: they stay in the text as ordinary characters, and
    // the cell becomes two rows.
    QCOMPARE(fixed.rows, (QList<QStringList>{{"\"Once upon"}, {"a time\""}}));
}

void TestCsvImportWizard::readsPastTenThousandLines()
{
    QByteArray bytes = "Name,N\n";
    for (int i = 1; i <= 12000; ++i)
        bytes += "r" + QByteArray::number(i) + "," + QByteArray::number(i) + "\n";
    CsvImportWizard wizard(file(bytes));
    // The header makes one more than the 12,000 rows, and the final line break does not add an
    // empty line.
    QCOMPARE(wizard.lines().size(), 12001);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.previewTable()->rowCount(), 50);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.rows.size(), 12000);
    QCOMPARE(wizard.rows.last(), (QStringList{"r12000", "12000"}));
}

void TestCsvImportWizard::columnTitles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("empty second header cell") << QByteArray("Name,,Mail\na,b,c\n") << true
                                              << QStringList{"Name", "Column 2", "Mail"};
    // The width is the larger of header and rows: the only row has one cell, yet all three titles
    // appear.
    QTest::newRow("header longer than the rows") << QByteArray("A,B,C\nx\n") << true << QStringList{"A", "B", "C"};
    QTest::newRow("one line, header only") << QByteArray("A,B\n") << true << QStringList{"A", "B"};
    // With the header off, the first line is a row of two cells, and the second with its three
    // sets the width.
    QTest::newRow("without header") << QByteArray("A,B\nx,y,z\n") << false
                                    << QStringList{"Column 1", "Column 2", "Column 3"};
}

void TestCsvImportWizard::columnTitles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, header);
    QFETCH(QStringList, titles);
    CsvImportWizard wizard(file(bytes));
    wizard.headerBox()->setChecked(header);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    // The leading colons are needed because the fetched variable of the same name hides the helper
    // function here.
    QCOMPARE(::titles(wizard.previewTable()), titles);
}

void TestCsvImportWizard::cancelRejects()
{
    CsvImportWizard wizard(file("a,b\n"));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QTest::mouseClick(wizard.cancelButton(), Qt::LeftButton);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
}

void TestCsvImportWizard::unreadablePathOpensAnEmptyWizard()
{
    // A folder stands in for a file that cannot be read: the path exists, but it cannot be opened
    // as a file.
    CsvImportWizard wizard(m_dir.path());
    QCOMPARE(wizard.filePreview()->text(), QString());
    QCOMPARE(wizard.breakRuler()->lines(), QStringList());
    // The wizard can still be walked through to Finish; without lines, the preview has no rows and
    // none are handed back.
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.previewTable()->rowCount(), 0);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QVERIFY(wizard.rows.isEmpty());
}

QTEST_MAIN(TestCsvImportWizard)
#include "tst_csvimportwizard.moc"
