// "Outline Styles": what a level opens with, the size field's steps, and the
// preview's colours.

#include "formatting/dialogs/dialogoutlinestyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {

// Sets nothing but the level number, so whatever the dialog shows for such a list is its treatment
// of default values.
QList<OutlineLevelStyle> plain()
{
    QList<OutlineLevelStyle> out;
    for (int i = 0; i < 9; ++i) {
        OutlineLevelStyle s;
        s.level = i;
        out.append(s);
    }
    return out;
}

// A text cursor reports the format of the character before it, so it first steps over one
// character to read the line's own format and not depend on the block start.
QColor lineColor(const DialogOutlineStyles &d, int line)
{
    const QTextBlock block = d.preview()->document()->findBlockByNumber(line);
    QTextCursor c(block);
    c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat().foreground().color();
}

// Column 2 holds the size. The tests below also use column 1 for the family, 3 for bold and 6 for
// the colour button.
QSpinBox *sizeAt(const DialogOutlineStyles &d, int row)
{
    return qobject_cast<QSpinBox *>(d.table()->cellWidget(row, 2));
}

} // namespace

class TestDialogOutlineStyles : public QObject
{
    Q_OBJECT

private slots:
    void defaultsFollowThePalette()
    {
        QPalette dark;
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        DialogOutlineStyles d(plain());
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(qobject_cast<QComboBox *>(d.table()->cellWidget(i, 1))->currentText(),
                     QStringLiteral("(default)"));
            QCOMPARE(sizeAt(d, i)->text(), QStringLiteral("(default)"));
            QVERIFY(!qobject_cast<QCheckBox *>(d.table()->cellWidget(i, 3))->isChecked());
            // The button shows black for an untouched level, although the preview draws that level
            // in the palette's text colour, as checked after the loop.
            QVERIFY(qobject_cast<QPushButton *>(d.table()->cellWidget(i, 6))->styleSheet().contains("#000000"));
        }
        QCOMPARE(lineColor(d, 0), d.preview()->palette().color(QPalette::Text));
        d.preview()->setPalette(dark);
        d.updatePreview();
        QCOMPARE(lineColor(d, 4), QColor(230, 230, 230));
        // Bold on a black level draws it in black.
        qobject_cast<QCheckBox *>(d.table()->cellWidget(4, 3))->setChecked(true);
        // The level's stored colour was black all along. Once bold makes the level differ from the
        // defaults, that black is used in place of the palette's light grey, and the check box
        // refreshes the preview by itself.
        QCOMPARE(lineColor(d, 4), QColor(Qt::black));
        QCOMPARE(d.preview()->document()->findBlockByNumber(4).text(),
                 QStringLiteral("                1.1.1.1.1. North America"));
    }

    void sizeSteps()
    {
        DialogOutlineStyles d(plain());
        QSpinBox *size = sizeAt(d, 0);
        // Sizes 1 to 7 are skipped: one step up from 0, the default, lands on 8, and one step down
        // from 8 returns to 0. Above that the steps are ordinary, 8 to 9.
        size->stepBy(1);
        QCOMPARE(size->value(), 8);
        size->stepBy(-1);
        QCOMPARE(size->value(), 0);
        size->setValue(8);
        size->stepBy(1);
        QCOMPARE(size->value(), 9);
        d.show();
        size->setFocus();
        // Selecting first makes the typed "5" replace the 9 left by the last step. Return then
        // commits the entry, and 5, lying in the skipped range, becomes 8.
        size->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(size, QStringLiteral("5"));
        QTest::keyClick(size, Qt::Key_Return);
        QCOMPARE(size->value(), 8);
    }

    void familiesAndColoursComeBack()
    {
        QList<OutlineLevelStyle> in = plain();
        // A family that is not installed must still be shown and handed back, or opening and
        // accepting the dialog would lose it.
        in[0].font = QStringLiteral("No Such Family Installed");
        // A component of -1 means no colour is set; it shows as black and comes back as 0, not as
        // -1.
        in[1].colorR = -1;
        in[2].colorR = 200;
        DialogOutlineStyles d(in);
        QCOMPARE(qobject_cast<QComboBox *>(d.table()->cellWidget(0, 1))->currentText(), in[0].font);
        QVERIFY(qobject_cast<QPushButton *>(d.table()->cellWidget(1, 6))->styleSheet().contains("#000000"));
        // Cancelling the colour dialog changes nothing.
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        // This call blocks in the modal colour dialog, so the rejecting timer has to be queued
        // before it. Level 2 then keeps its red of 200.
        d.pickLevelColor(2);
        const QList<OutlineLevelStyle> out = d.styles();
        QCOMPARE(out[0].font, in[0].font);
        QCOMPARE(out[1].colorR, 0);
        QCOMPARE(out[2].colorR, 200);
        // A level left at "(default)" gives back an empty family, not the words shown in the combo
        // box.
        QVERIFY(out[3].font.isEmpty());
    }
};

QTEST_MAIN(TestDialogOutlineStyles)
#include "tst_dialogoutlinestyles.moc"
