// "Character": the size field, the style names, the effects, the lists it moves
// and the preview, driven through its widgets.

#include "formatting/dialogs/dialogcharacterformat.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QValidator>

// Sets the dialog's fields and lists, or hands it a whole CharacterFormat, and reads the outcome
// back through characterFormat() and the preview. Every test makes its own dialog, so no choice
// carries over. The family and size lists depend on the fonts of the machine, so the tests take
// names from the lists, add their own entries or skip when there are too few.
class TestDialogCharacterFormat : public QObject
{
    Q_OBJECT

private slots:
    void sizeField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        // Text that is no number, like an empty field, gives size 8, while numbers are brought
        // into the range 1 to 200: 0 becomes 1 and 300 becomes 200.
        QTest::newRow("text") << "abc" << 8;
        QTest::newRow("empty") << "" << 8;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("fourteen") << "14" << 14;
        QTest::newRow("above the top") << "300" << 200;
    }
    void sizeField()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        DialogCharacterFormat dialog;
        // setText() does not ask the validator, so text that could not be accepted from the
        // keyboard still reaches characterFormat().
        dialog.sizeEdit()->setText(text);
        QCOMPARE(dialog.characterFormat().font.pointSize(), size);
    }

    void validatorRefusesFiveHundred()
    {
        DialogCharacterFormat dialog;
        QString text = QStringLiteral("500");
        int pos = 3;
        QVERIFY(dialog.sizeEdit()->validator()->validate(text, pos) != QValidator::Acceptable);
        // Emptied first, so that the keys make up the whole text. All three digits have to stay in
        // the field for the last check: if the final 0 were refused it would hold 50.
        dialog.sizeEdit()->clear();
        QTest::keyClicks(dialog.sizeEdit(), QStringLiteral("500"));
        QVERIFY(!dialog.sizeEdit()->hasAcceptableInput());
    }

    void styleNames_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // Weights count as bold when the name merely contains the word, and Oblique counts as
        // italic.
        QTest::newRow("SemiBold") << "SemiBold" << true << false;
        QTest::newRow("ExtraBold Italic") << "ExtraBold Italic" << true << true;
        QTest::newRow("Oblique") << "Oblique" << false << true;
        QTest::newRow("Regular") << "Regular" << false << false;
    }
    void styleNames()
    {
        QFETCH(QString, style);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        DialogCharacterFormat dialog;
        // Adding the name by hand makes the test independent of the styles that installed fonts
        // offer. Selecting the last row picks this entry even if the list already had the same
        // name.
        dialog.styleList()->addItem(style);
        dialog.styleList()->setCurrentRow(dialog.styleList()->count() - 1);
        const CharacterFormat f = dialog.characterFormat();
        QCOMPARE(f.bold, bold);
        QCOMPARE(f.italic, italic);
        // The weight has to be set in the font as well as in the record's own flag.
        QCOMPARE(f.font.bold(), bold);
    }

    void noFamilyRowGivesArial()
    {
        DialogCharacterFormat dialog;
        // An empty list has no current row, so the family must come from the fallback.
        dialog.familyList()->clear();
        QCOMPARE(dialog.characterFormat().font.family(), QStringLiteral("Arial"));
    }

    void superscriptAndSubscriptExcludeEachOther()
    {
        DialogCharacterFormat dialog;
        // Shown so that the check boxes have their laid-out places when the mouse clicks arrive.
        dialog.show();
        QTest::mouseClick(dialog.subscriptBox(), Qt::LeftButton);
        QVERIFY(dialog.subscriptBox()->isChecked());
        QTest::mouseClick(dialog.superscriptBox(), Qt::LeftButton);
        QVERIFY(dialog.superscriptBox()->isChecked());
        QVERIFY(!dialog.subscriptBox()->isChecked());
        // The sample text follows a zero-width space, written as a character reference, and the
        // tag changes with the box that is ticked.
        QCOMPARE(dialog.preview()->text(), QStringLiteral("&#8203;<sup>AaBbYyZz</sup>"));
        // The same again the other way round, since each box has to clear the other.
        QTest::mouseClick(dialog.subscriptBox(), Qt::LeftButton);
        QVERIFY(!dialog.superscriptBox()->isChecked());
        QCOMPARE(dialog.preview()->text(), QStringLiteral("&#8203;<sub>AaBbYyZz</sub>"));
    }

    void unlistedFamilyLeavesTheList()
    {
        DialogCharacterFormat dialog;
        if (dialog.familyList()->count() < 2)
            QSKIP("fewer than two families installed");
        // Row 1 is chosen because a selection wrongly reset to the first row would then be
        // noticed.
        dialog.familyList()->setCurrentRow(1);
        CharacterFormat f;
        f.font.setFamily(QStringLiteral("No Such Family Here"));
        f.font.setPointSize(12);
        dialog.setCharacterFormat(f);
        // An unknown family leaves the selection alone, and the record read back names the
        // selected family instead of the unknown one.
        QCOMPARE(dialog.familyList()->currentRow(), 1);
        QCOMPARE(dialog.characterFormat().font.family(), dialog.familyList()->item(1)->text());
    }

    void sizeTheFamilyLacksBecomesItsFirst()
    {
        DialogCharacterFormat dialog;
        QListWidget *families = dialog.familyList();
        if (families->count() < 2)
            QSKIP("fewer than two families installed");
        dialog.sizeEdit()->setText(QStringLiteral("13"));
        // Moves to a row other than the current one, because selecting the same row again would
        // signal no change and the sizes would not be looked at.
        families->setCurrentRow(families->currentRow() == 0 ? 1 : 0);
        const QListWidget *sizes = dialog.sizeList();
        bool has13 = false;
        // Whether 13 is offered depends on the font, so the expected text is worked out from the
        // new list. If it holds 8, 9 and 10, the field must change from 13 to 8.
        for (int r = 0; r < sizes->count(); ++r)
            has13 = has13 || sizes->item(r)->text() == QLatin1String("13");
        QCOMPARE(dialog.sizeEdit()->text(), has13 ? QStringLiteral("13") : sizes->item(0)->text());
    }

    void recordComesBack()
    {
        DialogCharacterFormat dialog;
        CharacterFormat f;
        // Uses a family from the list itself, since one that is not listed would not be selected.
        f.font = QFont(dialog.familyList()->item(0)->text(), 14);
        f.underline = true;
        f.strikeOut = true;
        f.color = QColor(Qt::red);
        dialog.setCharacterFormat(f);
        const CharacterFormat back = dialog.characterFormat();
        QCOMPARE(back.font.family(), f.font.family());
        QVERIFY(back.underline && back.strikeOut && !back.superscript);
        QCOMPARE(back.color, QColor(Qt::red));
        QCOMPARE(dialog.preview()->palette().color(QPalette::WindowText), QColor(Qt::red));
        // A caller's invalid colour stays invalid until the user picks one.
        f.color = QColor();
        // The dialog still holds red from the first record, so this also shows that an invalid
        // colour replaces an earlier valid one.
        dialog.setCharacterFormat(f);
        QVERIFY(!dialog.characterFormat().color.isValid());
    }
};

QTEST_MAIN(TestDialogCharacterFormat)
#include "tst_dialogcharacterformat.moc"
