// "Edit Outline Labels" driven through its table: what it opens with, what it
// hands back, the name rule, the row copy and the preview's order.

#include "formatting/dialogs/dialogoutlinelabels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QApplication>
#include <QTimer>

namespace {

// Row i gets id i, name "Level i+1" and indent 10 + i. Because each indent differs, a test can
// tell whether a row kept its own value or took another row's; row 3 starts at 13, for example.
QList<OutlineLabel> levels(int count)
{
    QList<OutlineLabel> out;
    for (int i = 0; i < count; ++i) {
        OutlineLabel l;
        l.id = i;
        l.name = QStringLiteral("Level %1").arg(i + 1);
        l.indentLevel = 10 + i;
        out.append(l);
    }
    return out;
}

// Gives null when the cell holds some other widget, and the callers use the result at once, so a
// changed column order ends the run here. The tests address prefix as column 1, text as 2, label
// as 3, suffix as 4 and font style as 5.
QComboBox *comboAt(const DialogOutlineLabels &d, int row, int column)
{
    return qobject_cast<QComboBox *>(d.table()->cellWidget(row, column));
}

} // namespace

class TestDialogOutlineLabels : public QObject
{
    Q_OBJECT

private slots:
    void fiveLevelsComeBackAsNineEvenAfterCancel()
    {
        QString name = QStringLiteral("Set");
        QList<OutlineLabel> five = levels(5);
        // Queued before the modal call on purpose: the timer only fires once the dialog's own
        // event loop runs. Without it the call below would wait for a user.
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        QVERIFY(!editOutlineLabelSet(nullptr, name, five, 1, false));
        // The caller's list is padded in place even though the dialog was rejected; only the
        // return value and the unchanged name show the cancel.
        QCOMPARE(five.size(), 9);
        QCOMPARE(five.at(8).name, QStringLiteral("Level 9"));
        // levels() would give index 8 an indent of 18, so 20 can only come from the padding.
        QCOMPARE(five.at(8).indentLevel, 20);
        QCOMPARE(name, QStringLiteral("Set"));
    }

    void unknownValuesOpenAtNoneAndSaveEmpty()
    {
        QList<OutlineLabel> in = levels(9);
        // Labels match by exact case, so "Greek" is unknown while "greek" in row 2 is kept. The
        // font style is looser: "bold" opens as "Bold" and is saved in that spelling.
        in[0].prefix = QStringLiteral("{");
        in[0].suffix = QStringLiteral("}");
        in[0].label = QStringLiteral("Greek");
        in[1].fontStyle = QStringLiteral("bold");
        in[2].label = QStringLiteral("greek");
        in[2].cumulative = true;
        DialogOutlineLabels d(QStringLiteral("S"), in, 0, false);
        QCOMPARE(comboAt(d, 0, 1)->currentText(), QStringLiteral("<none>"));
        QCOMPARE(comboAt(d, 0, 3)->currentText(), QStringLiteral("<none>"));
        QCOMPARE(comboAt(d, 1, 5)->currentText(), QStringLiteral("Bold"));
        const QList<OutlineLabel> out = d.levels();
        QCOMPARE(out.size(), 9);
        QVERIFY(out[0].prefix.isEmpty() && out[0].suffix.isEmpty() && out[0].label.isEmpty());
        QCOMPARE(out[1].fontStyle, QStringLiteral("Bold"));
        QCOMPARE(out[2].label, QStringLiteral("greek"));
        QVERIFY(out[2].cumulative);
        QCOMPARE(out[5].indentLevel, 15);
    }

    void nameRule()
    {
        // The third argument decides the id field: -1 leaves it out, while 0 shows it with the
        // text "0". The name is trimmed before it is judged, so three spaces count as empty and
        // disable OK.
        DialogOutlineLabels d(QStringLiteral("  Padded  "), levels(9), -1, false);
        QVERIFY(d.okButton()->isEnabled());
        QCOMPARE(d.name(), QStringLiteral("Padded"));
        QVERIFY(!d.idField());
        d.nameEdit()->setText(QStringLiteral("   "));
        QVERIFY(!d.okButton()->isEnabled());

        // With the last argument true the name can't be edited, but the dialog can still be
        // accepted.
        DialogOutlineLabels locked(QStringLiteral("PhoneBook"), levels(9), 0, true);
        QVERIFY(locked.nameEdit()->isReadOnly());
        QVERIFY(locked.okButton()->isEnabled());
        QVERIFY(locked.idField());
        QCOMPARE(locked.idField()->text(), QStringLiteral("0"));
    }

    void applyRowLeavesIndents()
    {
        DialogOutlineLabels d(QStringLiteral("S"), levels(9), 1, false);
        comboAt(d, 3, 3)->setCurrentIndex(4); // a,b,c
        comboAt(d, 3, 4)->setCurrentIndex(1); // )
        // The text column holds a plain line edit, so comboAt() can't reach it.
        qobject_cast<QLineEdit *>(d.table()->cellWidget(3, 2))->setText(QStringLiteral("Step"));
        d.applyRowToAllLevels(3);
        const QList<OutlineLabel> out = d.levels();
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(out[i].label, QStringLiteral("a,b,c"));
            QCOMPARE(out[i].suffix, QStringLiteral(")"));
            QCOMPARE(out[i].text, QStringLiteral("Step"));
            // Copying the whole row would have put row 3's indent of 13 on all nine levels.
            QCOMPARE(out[i].indentLevel, 10 + i);
        }
        // The preview joins text, label and suffix in that order, and the first level counts as
        // "a".
        QVERIFY(d.previewLabels().at(0)->text().startsWith(QStringLiteral("Step a)")));
    }

    void rightToLeftSchemesLabelAtTheEnd()
    {
        QList<OutlineLabel> in = levels(9);
        // The preview numbers a level by its row: row 0 shows one and row 1 shows two. In "arabic"
        // the one is U+0661, and it closes the line instead of opening it.
        in[0].label = QStringLiteral("arabic");
        in[1].label = QStringLiteral("1,2,3");
        DialogOutlineLabels d(QStringLiteral("S"), in, 1, false);
        const QString rtl = d.previewLabels().at(0)->text();
        QVERIFY(rtl.startsWith(QStringLiteral("<span")));
        QVERIFY(rtl.endsWith(QStringLiteral(u"\u0661")));
        // The left-to-right scheme keeps its number in front, before the image.
        QVERIFY(d.previewLabels().at(1)->text().startsWith(QStringLiteral("2 <img")));
    }
};

QTEST_MAIN(TestDialogOutlineLabels)
#include "tst_dialogoutlinelabels.moc"
