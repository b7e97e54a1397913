/*
 * Drives the folder search dialog through its own widgets: each test builds a fresh
 * DialogFindFolder, looks its controls up by type or caption, and sends key presses and clicks.
 * Results are read back from the widgets, the getters and a spy on findRequested. findNeedsText
 * runs once for each row of its _data function.
 */
#include "views/window/dialogfindfolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestDialogFindFolder : public QObject
{
    Q_OBJECT

private slots:
    void findNeedsText_data();
    void findNeedsText();
    void returnSearchesOnceAndStaysOpen();
    void gettersReadTheControls();
};

namespace {
// The caption is compared with its mnemonic ampersand included; a dialog without such a button
// gives null.
QPushButton *findButton(DialogFindFolder &dlg)
{
    for (QPushButton *b : dlg.findChildren<QPushButton *>()) {
        if (b->text() == QStringLiteral("&Find"))
            return b;
    }
    return nullptr;
}
} // namespace

void TestDialogFindFolder::findNeedsText_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("blanks only") << "" << "   " << false;
    QTest::newRow("initial text") << "Clients" << "" << true;
    // Blanks around a letter still enable the button, while three blanks alone leave it disabled.
    QTest::newRow("typed text") << "" << " a " << true;
}

void TestDialogFindFolder::findNeedsText()
{
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(bool, enabled);
    DialogFindFolder dlg(initial);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Find Folder"));
    QCOMPARE(dlg.size(), QSize(340, 80));
    auto *combo = dlg.findChild<QComboBox *>();
    QVERIFY(combo && combo->isEditable());
    QCOMPARE(combo->currentText(), initial);
    QTest::keyClicks(combo->lineEdit(), typed);
    QPushButton *find = findButton(dlg);
    QVERIFY(find && find->isDefault());
    QCOMPARE(find->isEnabled(), enabled);
}

void TestDialogFindFolder::returnSearchesOnceAndStaysOpen()
{
    DialogFindFolder dlg(QStringLiteral("Cli"));
    dlg.show();
    QSignalSpy requested(&dlg, &DialogFindFolder::findRequested);
    auto *edit = dlg.findChild<QComboBox *>()->lineEdit();
    edit->setFocus();
    // Return can act on both the line edit and the default button, so the count must be exactly 1.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(requested.size(), 1);
    QVERIFY(dlg.isVisible());
    findButton(dlg)->click();
    // The spy keeps counting: one signal from Return plus one from the click.
    QCOMPARE(requested.size(), 2);
    QVERIFY(dlg.isVisible());
    // Nothing to look for: Return does nothing.
    edit->clear();
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(requested.size(), 2);
}

void TestDialogFindFolder::gettersReadTheControls()
{
    DialogFindFolder dlg(QStringLiteral("x"));
    QVERIFY(!dlg.matchCase());
    QVERIFY(!dlg.wholeWords());
    for (QCheckBox *box : dlg.findChildren<QCheckBox *>())
        box->setChecked(true);
    // Typing continues after the initial "x", which gives "xyz".
    QTest::keyClicks(dlg.findChild<QComboBox *>()->lineEdit(), QStringLiteral("yz"));
    QCOMPARE(dlg.searchText(), QStringLiteral("xyz"));
    QVERIFY(dlg.matchCase());
    QVERIFY(dlg.wholeWords());
}

// Supplies main() with the QApplication that widgets need.
QTEST_MAIN(TestDialogFindFolder)
#include "tst_dialogfindfolder.moc"
