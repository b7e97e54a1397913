#include "platform/dialogs/nativefiledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The file dialogs as a caller sees them: the file types made of a filter, the extra
// controls, and what the result holds after the user typed a name and confirmed.
class TestNativeFileDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setFileDialogRunner({}); }

    void parseFilter_data();
    void parseFilter();
    void openDialogCheckBox_data();
    void openDialogCheckBox();
    void openDialogCancelled();
    void saveDialogChoiceAndExtension_data();
    void saveDialogChoiceAndExtension();
    void chooseSaveFileNamePreselects();

private:
    QTemporaryDir m_dir;
};

using Types = QList<DialogFileType>;
Q_DECLARE_METATYPE(DialogFileType)

void TestNativeFileDialog::parseFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<Types>("types");
    QTest::newRow("new document") << "Larkspan Database(*.lkb);;All Files (*)"
                                  << Types{{"Larkspan Database", "*.lkb"}, {"All Files", "*.*"}};
    QTest::newRow("open") << "Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)"
                          << Types{{"Larkspan Database", "*.lkb"}, {"Larkspan Template", "*.lkt"}, {"All Files", "*.*"}};
    QTest::newRow("no parentheses") << "  Plain text  " << Types{{"Plain text", "*.*"}};
    QTest::newRow("parenthesis first") << "(*.txt)" << Types{{"(*.txt)", "*.txt"}};
    QTest::newRow("no closing parenthesis") << "Broken (*.x" << Types{{"Broken", "*.*"}};
    QTest::newRow("blanks between patterns kept") << "Images ( *.png *.jpg )" << Types{{"Images", "*.png *.jpg"}};
    QTest::newRow("empty parts dropped") << ";;Text (*.txt);;;;" << Types{{"Text", "*.txt"}};
    QTest::newRow("only separators") << ";;;;" << Types{};
    QTest::newRow("empty") << "" << Types{};
}

void TestNativeFileDialog::parseFilter()
{
    QFETCH(QString, filter);
    QFETCH(Types, types);
    QCOMPARE(parseDialogFilter(filter), types);
}

void TestNativeFileDialog::openDialogCheckBox_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("tick");
    QTest::newRow("ticked") << "Open Read-only" << true;
    QTest::newRow("left unticked") << "Open Read-only" << false;
    QTest::newRow("no label, no box") << "" << false;
}

void TestNativeFileDialog::openDialogCheckBox()
{
    QFETCH(QString, label);
    QFETCH(bool, tick);
    const QString file = m_dir.filePath(QStringLiteral("notes.lkb"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    bool ran = false;
    setFileDialogRunner([&](QFileDialog &dialog) {
        ran = true;
        [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Open File"));
            QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog.directory().absolutePath(), QDir(m_dir.path()).absolutePath());
            QCOMPARE(dialog.nameFilters(),
                     QStringList({QStringLiteral("Larkspan Database (*.lkb)"),
                                  QStringLiteral("Larkspan Template (*.lkt)"), QStringLiteral("All Files (*)")}));
            auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("DialogCheckButton"));
            QCOMPARE(box != nullptr, !label.isEmpty());
            if (box) {
                QCOMPARE(box->text(), label);
                QCOMPARE(box->property("controlId").toInt(), 1002);
                QVERIFY(!box->isChecked());
                if (tick)
                    QTest::mouseClick(box, Qt::LeftButton);
            }
        }();
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), QStringLiteral("notes.lkb"));
        static_cast<QDialog &>(dialog).accept(); // as the Open or Save button does
        return dialog.result();
    });
    const NativeFileDialogResult result =
        showNativeOpenDialog(nullptr, QStringLiteral("Open File"), m_dir.path(),
                             QStringLiteral("Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)"), label);
    QVERIFY(ran);
    QVERIFY(result.accepted);
    QCOMPARE(result.path, QDir::toNativeSeparators(file));
    QCOMPARE(result.checkBoxState, tick);
    QCOMPARE(result.selectedControlItem, -1);
}

void TestNativeFileDialog::openDialogCancelled()
{
    setFileDialogRunner([](QFileDialog &dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), QStringLiteral("x"));
        if (auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("DialogCheckButton")))
            box->setChecked(true);
        static_cast<QDialog &>(dialog).reject();
        return dialog.result();
    });
    const NativeFileDialogResult result =
        showNativeOpenDialog(nullptr, QStringLiteral("Open"), QString(), QStringLiteral("All (*)"), QStringLiteral("Box"));
    QVERIFY(!result.accepted);
    QVERIFY(result.path.isEmpty());
    QVERIFY(!result.checkBoxState);
    QVERIFY(chooseOpenFileName(nullptr, QStringLiteral("Open"), QString(), QString()).isEmpty());
}

void TestNativeFileDialog::saveDialogChoiceAndExtension_data()
{
    QTest::addColumn<int>("initialId");
    QTest::addColumn<int>("initialIndex");
    QTest::addColumn<int>("pickIndex"); // -1: leave the list as it opened
    QTest::addColumn<int>("expectedId");
    QTest::newRow("default kept") << 5 << 2 << -1 << 5;
    QTest::newRow("another picked") << 5 << 2 << 1 << 1;
    QTest::newRow("unknown initial id, none picked") << 42 << -1 << -1 << -1;
}

void TestNativeFileDialog::saveDialogChoiceAndExtension()
{
    QFETCH(int, initialId);
    QFETCH(int, initialIndex);
    QFETCH(int, pickIndex);
    QFETCH(int, expectedId);
    setFileDialogRunner([&](QFileDialog &dialog) {
        [&] {
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog.defaultSuffix(), QStringLiteral("lkb"));
            auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("DialogControlGroup"));
            QVERIFY(group);
            QCOMPARE(group->title(), QStringLiteral("Localized Template:"));
            QCOMPARE(group->property("controlId").toInt(), 1000);
            auto *combo = group->findChild<QComboBox *>(QStringLiteral("DialogComboBox"));
            QVERIFY(combo);
            QCOMPARE(combo->property("controlId").toInt(), 1001);
            QCOMPARE(combo->count(), 3);
            QCOMPARE(combo->itemText(1), QStringLiteral("French"));
            QCOMPARE(combo->currentIndex(), initialIndex);
            if (pickIndex >= 0)
                combo->setCurrentIndex(pickIndex);
        }();
        QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), QStringLiteral("fresh"));
        static_cast<QDialog &>(dialog).accept(); // as the Open or Save button does
        return dialog.result();
    });
    const NativeFileDialogResult result = showNativeSaveDialog(
        nullptr, QStringLiteral("Create New File"), m_dir.path(), QStringLiteral("Larkspan Database(*.lkb);;All Files (*)"),
        QStringLiteral("lkb"), QStringLiteral("Localized Template:"),
        {{0, QStringLiteral("English")}, {1, QStringLiteral("French")}, {5, QStringLiteral("German")}}, initialId);
    QVERIFY(result.accepted);
    QCOMPARE(result.path, QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("fresh.lkb"))));
    QCOMPARE(result.selectedControlItem, expectedId);
    QVERIFY(!result.checkBoxState);
}

void TestNativeFileDialog::chooseSaveFileNamePreselects()
{
    const QString start = m_dir.filePath(QStringLiteral("export.csv"));
    setFileDialogRunner([&](QFileDialog &dialog) {
        [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Export"));
            QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text(),
                     QStringLiteral("export.csv"));
        }();
        static_cast<QDialog &>(dialog).accept(); // as the Open or Save button does
        return dialog.result();
    });
    QCOMPARE(chooseSaveFileName(nullptr, QStringLiteral("Export"), start, QStringLiteral("CSV (*.csv)")), start);
    setFileDialogRunner([](QFileDialog &dialog) {
        static_cast<QDialog &>(dialog).reject();
        return dialog.result();
    });
    QVERIFY(chooseSaveFileName(nullptr, QStringLiteral("Export"), start, QString()).isEmpty());
}

QTEST_MAIN(TestNativeFileDialog)
#include "tst_nativefiledialog.moc"
