#include "app/nextmodal.h"
#include "printing/pagesetup.h"
#include "printing/ui/dialogpagesetup.h"
#include "printing/ui/pagepreviewwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

using FieldTexts = QList<QPair<QString, QString>>; // field, text

namespace {

PageSetup named(const QString &name, double width = 8.5, double height = 11.0)
{
    PageSetup s;
    s.name = name;
    s.paperWidth = width;
    s.paperHeight = height;
    return s;
}

QLineEdit *field(const DialogPageSetup &d, const QString &which)
{
    const QHash<QString, QLineEdit *> fields{
        {"name", d.nameEdit()},           {"width", d.widthEdit()},          {"height", d.heightEdit()},
        {"top", d.marginTopEdit()},       {"bottom", d.marginBottomEdit()},  {"left", d.marginLeftEdit()},
        {"right", d.marginRightEdit()},   {"columns", d.spaceColumnsEdit()}, {"rows", d.spaceRowsEdit()},
        {"returnLeft", d.returnLeftEdit()}, {"returnTop", d.returnTopEdit()}, {"mailLeft", d.mailLeftEdit()},
        {"mailTop", d.mailTopEdit()},
    };
    return fields.value(which);
}

// Clicks OK and returns the text of the warning it shows, empty when none.
QString clickOk(DialogPageSetup &dialog, QString *title = nullptr)
{
    const ShownMessage message = nextMessage([&] { dialog.okButton()->click(); });
    if (title)
        *title = message.title;
    return message.text;
}

// Types into a field as a user does, then leaves it for another.
void retype(QLineEdit *edit, const QString &text, QWidget *next)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    next->setFocus();
}

} // namespace

class TestDialogPageSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okChecks_data();
    void okChecks();
    void applyWritesEveryField();
    void applyRefusesABlankName();
    void opening_data();
    void opening();
    void typedSizeSelectsTheFirstMatch();
    void presetFillsCountsAndSpacing();
    void envelopeChoices();
    void sectionShowsItsPage_data();
    void sectionShowsItsPage();
    void orientationTurnsThePicture();
};

void TestDialogPageSetup::okChecks_data()
{
    QTest::addColumn<FieldTexts>("texts");
    QTest::addColumn<QString>("message"); // empty: accepted

    const QString zero = QStringLiteral("Paper width and height must be greater than zero.");
    QTest::newRow("plain number") << FieldTexts{{"width", "8.5"}} << QString();
    QTest::newRow("unit joined") << FieldTexts{{"width", "8.5in"}} << QString();
    QTest::newRow("unit in capitals, blanks") << FieldTexts{{"width", " 8.5 IN "}} << QString();
    QTest::newRow("decimal comma") << FieldTexts{{"width", "8,5 in"}} << zero;
    QTest::newRow("unit spelt out") << FieldTexts{{"height", "8.5 inches"}} << zero;
    QTest::newRow("negative margin") << FieldTexts{{"bottom", "-0.1"}} << "Margins cannot be negative.";
    QTest::newRow("side margins fill the width")
        << FieldTexts{{"left", "4.25"}, {"right", "4.25"}} << "Left + right margins must be less than the paper width.";
    QTest::newRow("top and bottom margins fill the height")
        << FieldTexts{{"top", "6"}, {"bottom", "5 in"}} << "Top + bottom margins must be less than the paper height.";
    QTest::newRow("negative spacing in a disabled field")
        << FieldTexts{{"columns", "-0.1 in"}} << "Label spacing cannot be negative.";
    QTest::newRow("blank name") << FieldTexts{{"name", "   "}} << "Please enter a name for the page setup.";
    QTest::newRow("the first failing check speaks")
        << FieldTexts{{"name", ""}, {"width", "0"}, {"top", "-1"}} << zero;
}

void TestDialogPageSetup::okChecks()
{
    QFETCH(FieldTexts, texts);
    QFETCH(QString, message);

    DialogPageSetup dialog(named(QStringLiteral("Sheet")), true);
    QVERIFY(!dialog.spaceColumnsEdit()->isEnabled());
    for (const auto &[which, text] : texts)
        field(dialog, which)->setText(text);
    QString title;
    QCOMPARE(clickOk(dialog, &title), message);
    if (message.isEmpty()) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(title, QStringLiteral("Page Setup"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected)); // still open, nothing accepted
    }
}

void TestDialogPageSetup::applyWritesEveryField()
{
    PageSetup record = named(QStringLiteral("Old"));
    record.cutSheets = true;
    DialogPageSetup dialog(record, true);
    const FieldTexts texts{{"name", "  Index card  "}, {"width", "5 in"}, {"height", "3"},     {"top", "0.25"},
                           {"bottom", "0.3"},          {"left", "0.35"},  {"right", "0.4 in"}, {"columns", "0.1"},
                           {"rows", "0.2"},            {"returnLeft", "0.5"}, {"returnTop", "0.6"},
                           {"mailLeft", "1.5"},        {"mailTop", "1.25"}};
    for (const auto &[which, text] : texts)
        field(dialog, which)->setText(text);
    dialog.landscapeButton()->setChecked(true);
    dialog.envelopeCheck()->setChecked(true);
    dialog.acrossSpin()->setValue(2);
    dialog.downSpin()->setValue(4);
    QCOMPARE(clickOk(dialog), QString());

    PageSetup expected;
    expected.name = QStringLiteral("Index card");
    expected.paperWidth = 5;
    expected.paperHeight = 3;
    expected.landscape = true;
    expected.marginTop = 0.25;
    expected.marginBottom = 0.3;
    expected.marginLeft = 0.35;
    expected.marginRight = 0.4;
    expected.pagesAcross = 2;
    expected.pagesDown = 4;
    expected.spaceColumns = 0.1;
    expected.spaceRows = 0.2;
    expected.cutSheets = false;
    expected.isEnvelope = true;
    expected.returnOffLeft = 0.5;
    expected.returnOffTop = 0.6;
    expected.mailOffLeft = 1.5;
    expected.mailOffTop = 1.25;
    QVERIFY(dialog.applyTo(record));
    QCOMPARE(record, expected);
}

void TestDialogPageSetup::applyRefusesABlankName()
{
    PageSetup record = named(QStringLiteral("Kept"));
    DialogPageSetup dialog(record, true);
    dialog.nameEdit()->setText(QStringLiteral(" \t"));
    dialog.widthEdit()->setText(QStringLiteral("3"));
    const PageSetup before = record;
    QVERIFY(!dialog.applyTo(record));
    QCOMPARE(record, before);
}

void TestDialogPageSetup::opening_data()
{
    QTest::addColumn<PageSetup>("record");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("fields"); // width, height, top, column spacing
    QTest::addColumn<int>("across");
    QTest::addColumn<QString>("areaLabel");
    QTest::addColumn<QString>("preset");

    const QString custom = QStringLiteral("Custom");
    QTest::newRow("shared size opens on the last match")
        << named("Half", 5.5, 8.5) << "Half Letter, 5.5 x 8.5 in." << QStringList{"5.5 in", "8.5 in", "0.5 in", "0.0 in"}
        << 1 << "Width: 5.50 in    Height: 8.50 in" << "1 x 1 (Full page)";
    QTest::newRow("no list entry") << named("Wide", 11, 8.5) << custom
                                   << QStringList{"11.0 in", "8.5 in", "0.5 in", "0.0 in"} << 1
                                   << "Width: 11.00 in    Height: 8.50 in" << "1 x 1 (Full page)";
    QTest::newRow("stored values keep their decimals")
        << builtInPageSetups().at(17) << "Letter, 8.5 x 11 in." << QStringList{"8.5 in", "11.0 in", "0.125 in", "0.125 in"}
        << 3 << "Width: 2.83 in    Height: 1.10 in" << QString::fromUtf8("Avery 5160/5260 (1x2⅝\", 30/sht)");
    PageSetup seven = named("Seven");
    seven.pagesAcross = 7;
    QTest::newRow("more across than the box offers")
        << seven << "Letter, 8.5 x 11 in." << QStringList{"8.5 in", "11.0 in", "0.5 in", "0.0 in"} << 5
        << "Width: 1.21 in    Height: 11.00 in" << custom;
    PageSetup none = named("None", 0, -1);
    none.pagesAcross = 0;
    none.pagesDown = -2;
    QTest::newRow("hand-edited zero size and counts")
        << none << custom << QStringList{"0.0 in", "-1.0 in", "0.5 in", "0.0 in"} << 1
        << "Width: 0.00 in    Height: -1.00 in" << custom;
}

void TestDialogPageSetup::opening()
{
    QFETCH(PageSetup, record);
    QFETCH(QString, size);
    QFETCH(QStringList, fields);
    QFETCH(int, across);
    QFETCH(QString, areaLabel);
    QFETCH(QString, preset);

    DialogPageSetup dialog(record, true);
    QCOMPARE(dialog.paperSizeList()->currentText(), size);
    QCOMPARE((QStringList{dialog.widthEdit()->text(), dialog.heightEdit()->text(), dialog.marginTopEdit()->text(),
                          dialog.spaceColumnsEdit()->text()}),
             fields);
    QCOMPARE(dialog.acrossSpin()->value(), across);
    QCOMPARE(dialog.spaceColumnsEdit()->isEnabled(), across > 1);
    QCOMPARE(dialog.areaSizeLabel()->text(), areaLabel);
    QCOMPARE(dialog.presetList()->currentText(), preset);
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    QVERIFY(dialog.sectionButton(DialogPageSetup::PageSizeSection)->isChecked());
    // Opened and accepted unchanged, a valid record comes back as it was.
    if (record.paperWidth > 0 && record.pagesAcross <= 5 && record.pagesAcross >= 1) {
        QCOMPARE(clickOk(dialog), QString());
        PageSetup copy = record;
        QVERIFY(dialog.applyTo(copy));
        QCOMPARE(copy, record);
    }
}

void TestDialogPageSetup::typedSizeSelectsTheFirstMatch()
{
    DialogPageSetup dialog(named(QStringLiteral("Half"), 5.5, 8.5), true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.paperSizeList()->currentText(), QStringLiteral("Half Letter, 5.5 x 8.5 in."));
    retype(dialog.widthEdit(), QStringLiteral("5.5"), dialog.heightEdit());
    retype(dialog.heightEdit(), QStringLiteral("8.5"), dialog.nameEdit());
    QCOMPARE(dialog.paperSizeList()->currentText(), QStringLiteral("Statement, 5.5 x 8.5 in."));
    // Selecting it wrote nothing: the fields keep what was typed.
    QCOMPARE(dialog.widthEdit()->text(), QStringLiteral("5.5"));

    retype(dialog.widthEdit(), QStringLiteral("11"), dialog.heightEdit());
    QCOMPARE(dialog.paperSizeList()->currentText(), QStringLiteral("Custom"));
    dialog.paperSizeList()->setCurrentIndex(0);
    QCOMPARE(dialog.widthEdit()->text(), QStringLiteral("8.500 in"));
    QCOMPARE(dialog.heightEdit()->text(), QStringLiteral("11.000 in"));
    QCOMPARE(dialog.preview()->paperWidth(), 8.5);
    QCOMPARE(dialog.preview()->paperHeight(), 11.0);
    // "Custom" leaves the fields alone.
    dialog.paperSizeList()->setCurrentIndex(dialog.paperSizeList()->count() - 1);
    QCOMPARE(dialog.widthEdit()->text(), QStringLiteral("8.500 in"));
}

void TestDialogPageSetup::presetFillsCountsAndSpacing()
{
    DialogPageSetup dialog(named(QStringLiteral("Labels")), true);
    const QString label = dialog.areaSizeLabel()->text();
    dialog.presetList()->setCurrentIndex(3);
    QCOMPARE(dialog.presetList()->currentText(), QString::fromUtf8("Avery 5160/5260 (1x2⅝\", 30/sht)"));
    QCOMPARE(dialog.acrossSpin()->value(), 3);
    QCOMPARE(dialog.downSpin()->value(), 10);
    QCOMPARE(dialog.spaceColumnsEdit()->text(), QStringLiteral("0.125 in"));
    QCOMPARE(dialog.spaceRowsEdit()->text(), QStringLiteral("0.000 in"));
    QVERIFY(dialog.spaceColumnsEdit()->isEnabled());
    QVERIFY(dialog.spaceRowsEdit()->isEnabled());
    QCOMPARE(dialog.areaSizeLabel()->text(), label);
    dialog.acrossSpin()->setValue(1);
    QVERIFY(!dialog.spaceColumnsEdit()->isEnabled());
}

void TestDialogPageSetup::envelopeChoices()
{
    {
        DialogPageSetup dialog(builtInPageSetups().at(12), false);
        QVERIFY(!dialog.sectionButton(DialogPageSetup::PrintAreasSection)->isEnabled());
        QVERIFY(!dialog.sectionButton(DialogPageSetup::EnvelopeSection)->isEnabled());
        QVERIFY(!dialog.envelopeCheck()->isEnabled());
        QVERIFY(dialog.envelopeCheck()->isChecked());
    }
    DialogPageSetup dialog(named(QStringLiteral("Plain")), true);
    QRadioButton *envelope = dialog.sectionButton(DialogPageSetup::EnvelopeSection);
    QVERIFY(dialog.sectionButton(DialogPageSetup::PrintAreasSection)->isEnabled());
    QVERIFY(!envelope->isEnabled());
    dialog.envelopeCheck()->click();
    QVERIFY(envelope->isEnabled());
    envelope->click();
    QCOMPARE(dialog.pages()->currentIndex(), 3);
    dialog.envelopeCheck()->click();
    QVERIFY(!envelope->isEnabled());
    QVERIFY(dialog.sectionButton(DialogPageSetup::PageSizeSection)->isChecked());
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    QVERIFY(!dialog.preview()->showsEnvelopeBlocks());
}

void TestDialogPageSetup::sectionShowsItsPage_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QList<bool>>("flags"); // margins, print areas, envelope blocks

    QTest::newRow("page size") << int(DialogPageSetup::PageSizeSection) << QList<bool>{false, false, false};
    QTest::newRow("margins") << int(DialogPageSetup::MarginsSection) << QList<bool>{true, false, false};
    QTest::newRow("print areas") << int(DialogPageSetup::PrintAreasSection) << QList<bool>{false, true, false};
    QTest::newRow("envelope") << int(DialogPageSetup::EnvelopeSection) << QList<bool>{false, false, true};
}

void TestDialogPageSetup::sectionShowsItsPage()
{
    QFETCH(int, section);
    QFETCH(QList<bool>, flags);

    DialogPageSetup dialog(builtInPageSetups().at(12), true);
    dialog.sectionButton(DialogPageSetup::MarginsSection)->click(); // away from the first one
    dialog.sectionButton(section)->click();
    QCOMPARE(dialog.pages()->currentIndex(), section);
    const PagePreviewWidget *p = dialog.preview();
    QCOMPARE((QList<bool>{p->showsMargins(), p->showsPrintAreas(), p->showsEnvelopeBlocks()}), flags);
}

void TestDialogPageSetup::orientationTurnsThePicture()
{
    DialogPageSetup dialog(builtInPageSetups().at(12), true); // #10 envelope, 9.5 x 4.125, landscape
    const PagePreviewWidget *p = dialog.preview();
    auto shown = [p] { return QPair<double, double>(p->paperWidth(), p->paperHeight()); };
    QCOMPARE(shown(), qMakePair(9.5, 4.125));
    dialog.portraitButton()->click();
    QCOMPARE(shown(), qMakePair(4.125, 9.5));
    dialog.landscapeButton()->click();
    QCOMPARE(shown(), qMakePair(9.5, 4.125));
    QCOMPARE(dialog.widthEdit()->text(), QStringLiteral("9.5 in")); // the fields keep their text
    dialog.portraitButton()->click();
    dialog.widthEdit()->setText(QStringLiteral("9"));
    QCOMPARE(shown(), qMakePair(9.0, 4.125));
}

QTEST_MAIN(TestDialogPageSetup)
#include "tst_dialogpagesetup.moc"
