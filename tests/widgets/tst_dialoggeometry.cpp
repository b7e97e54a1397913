// A dialog's place and size kept in a group of an INI file.

#include "widgets/dialoggeometry.h"

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Restoring is checked against a file written by hand with QSettings, and saving is read back the
// same way, so an error shared by both functions cannot hide itself.
class TestDialogGeometry : public QObject
{
    Q_OBJECT
private slots:
    void restore_data();
    void restore();
    void saveWritesTheFourKeys();
};

void TestDialogGeometry::restore_data()
{
    // Holds the keys to write into the group; an empty map writes nothing, so the group does not
    // exist.
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QSize>("defaultSize");
    QTest::addColumn<QRect>("expected"); // from (50, 60, 400, 300), minimum 300 x 200

    // QSize(-1, -1) is Qt's invalid size and stands for no default. The stored 10 x 10 is raised
    // to the dialog's minimum.
    QTest::newRow("size below the minimum, no position")
        << QVariantMap{{"width", 10}, {"height", 10}} << QSize(-1, -1) << QRect(50, 60, 300, 200);
    QTest::newRow("no group, no default") << QVariantMap{} << QSize(-1, -1) << QRect(50, 60, 400, 300);
    QTest::newRow("no group, a default") << QVariantMap{} << QSize(500, 420) << QRect(50, 60, 500, 420);
    // Width and height fall back separately: 640 is stored, 420 comes from the default.
    QTest::newRow("width only, the default's height")
        << QVariantMap{{"width", 640}} << QSize(500, 420) << QRect(50, 60, 640, 420);
    // One coordinate is enough to move the dialog, and the missing y becomes 100 rather than the
    // current 60.
    QTest::newRow("x without y") << QVariantMap{{"x", 30}, {"width", 350}, {"height", 250}} << QSize(-1, -1)
                                 << QRect(30, 100, 350, 250);
    QTest::newRow("everything") << QVariantMap{{"x", 70}, {"y", 80}, {"width", 450}, {"height", 320}}
                                << QSize(500, 420) << QRect(70, 80, 450, 320);
}

void TestDialogGeometry::restore()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QSize, defaultSize);
    QFETCH(QRect, expected);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("larkspan.ini"));
    {
        // The inner scope matters: the QSettings destructor writes the file before the restore
        // reads it.
        QSettings settings(ini, QSettings::IniFormat);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(QStringLiteral("NewNameDialog/") + it.key(), it.value());
    }
    QDialog dialog;
    dialog.setMinimumSize(300, 200);
    // Place and size differ from the stored values, so a part that is left alone shows up as 50,
    // 60, 400 or 300.
    dialog.move(50, 60);
    dialog.resize(400, 300);
    restoreDialogGeometry(&dialog, ini, QStringLiteral("NewNameDialog"), defaultSize);
    QCOMPARE(dialog.pos(), expected.topLeft());
    QCOMPARE(dialog.size(), expected.size());
}

void TestDialogGeometry::saveWritesTheFourKeys()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("larkspan.ini"));
    QDialog dialog;
    dialog.move(40, 45);
    dialog.resize(510, 430);
    saveDialogGeometry(&dialog, ini, QStringLiteral("PhoneEditDialog"));
    saveDialogGeometry(&dialog, ini, QString()); // no group: nothing
    QSettings settings(ini, QSettings::IniFormat);
    // An exact comparison, so a group created by the call with the empty name would fail here.
    QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("PhoneEditDialog")});
    settings.beginGroup(QStringLiteral("PhoneEditDialog"));
    QCOMPARE(settings.value("x").toInt(), 40);
    QCOMPARE(settings.value("y").toInt(), 45);
    QCOMPARE(settings.value("width").toInt(), 510);
    QCOMPARE(settings.value("height").toInt(), 430);
}

QTEST_MAIN(TestDialogGeometry)
#include "tst_dialoggeometry.moc"
