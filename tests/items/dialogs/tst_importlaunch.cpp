// The import of the legacy launch tools from the two places the earlier outliner
// kept them, written here by the test, through "Import Launch Tools from Registry".

#include "app/nextmodal.h"
#include "items/dialogs/dialogimportlaunch.h"
#include "settings/options.h"
#include "widgets/dialogmessage.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

namespace {

// Opens one of the two places in the user's own settings; only the application name tells them
// apart. The caller owns the returned object, which is why the callers wrap it in a unique_ptr.
QSettings *legacyPlace(const char *application)
{
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("NetManage"),
                         QLatin1String(application));
}

void writeTools(const char *application, const QList<QPair<QString, QString>> &values)
{
    std::unique_ptr<QSettings> settings(legacyPlace(application));
    // Drops what an earlier run may have left, so the place holds exactly the given tools.
    settings->clear();
    for (const auto &[name, data] : values)
        settings->setValue(QStringLiteral("Tools/") + name, data);
    // Writes the values out before returning, so the import finds them however it reads the place.
    settings->sync();
}

// Asks QSettings where each place is stored and removes that file. A file that is not there is no
// error, so this can be called at any time.
void removePlaces()
{
    for (const char *application : {"EccoPro", "Ecco"}) {
        std::unique_ptr<QSettings> settings(legacyPlace(application));
        QFile::remove(settings->fileName());
    }
}

// Sets only the name and command. The other fields keep their defaults, so comparing with such an
// entry also checks flags and icon.
LaunchEntry tool(const QString &name, const QString &command)
{
    LaunchEntry e;
    e.name = name;
    e.command = command;
    return e;
}

// Returns the row texts and appends the check states under the same index. The states are added to
// what the list already holds, so callers pass an empty one.
QStringList rowsOf(const QListWidget *list, QList<bool> *checked)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows.append(list->item(i)->text());
        checked->append(list->item(i)->checkState() == Qt::Checked);
    }
    return rows;
}

} // namespace

// Each test prepares the stored places, starts the import through answerNextModal() and answers
// the dialog it opens. The results are then read from two sides: the returned count, and the tool
// list that the import changes in place.
class TestImportLaunch : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { removePlaces(); }
    void importsTheCheckedToolsByName();
    void nothingChosenImportsNothing_data();
    void nothingChosenImportsNothing();
    void nothingFoundSaysWhereItLooked();
};

// Four rows are offered and imported into a list of two tools. Web is overwritten in place, "dial"
// is left alone, and Dial and Old are added at the end, which makes four.
void TestImportLaunch::importsTheCheckedToolsByName()
{
    // The sixth comma-separated field becomes the command, so "0,1,2,3,4,firefox" gives "firefox".
    // The entries named "." and "Default" must not appear as rows.
    writeTools("EccoPro", {{"Dial", "a,b,c,d,e,\"/usr/bin/x, y\",g,Phone,tel:,,call"},
                           {"Web", "0,1,2,3,4,firefox"},
                           {".", "skipped"},
                           {"Default", "skipped"}});
    writeTools("Ecco", {{"Dial", "0,1,2,3,4,legacy dial"}, {"Old", "0,1,2,3,4"}});

    LaunchEntry web = tool(QStringLiteral("Web"), QStringLiteral("mine"));
    // Values that differ from a new tool's defaults, so that an overwrite which kept old flags
    // would show.
    web.launchAsProgram = true;
    web.useDefaultIcons = false;
    web.iconFile = QStringLiteral("/w.png");
    const LaunchEntry dial = tool(QStringLiteral("dial"), QStringLiteral("kept"));
    QList<LaunchEntry> tools{web, dial};

    QStringList rows;
    QList<bool> checked;
    // Minus one cannot be mistaken for the 0 of an import that took nothing.
    int count = -1;
    // The import stays inside its dialog until the second function has answered it, so the count
    // is set only after that.
    QVERIFY(answerNextModal([&] { count = importRegistryLaunchTools(nullptr, tools); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogImportLaunch *>(modal);
                                QVERIFY(dialog);
                                QCOMPARE(dialog->windowTitle(), QStringLiteral("Import Launch Tools from Registry"));
                                // Rows and states are copied out here because the dialog is out of
                                // reach once the import has returned.
                                rows = rowsOf(dialog->listWidget(), &checked);
                                keepPicture(dialog, QStringLiteral("dialogimportlaunch"));
                                // The button is looked up by its standard role, as its text is
                                // "&Import" rather than the usual one.
                                QPushButton *import = dialog->buttonBox()->button(QDialogButtonBox::Ok);
                                QCOMPARE(import->text(), QStringLiteral("&Import"));
                                QTest::mouseClick(import, Qt::LeftButton);
                            }));
    // Rows of the first place come before those of the second, and a name held in both is listed
    // twice.
    QCOMPARE(rows, QStringList({"Dial", "Web", "Dial", "Old"}));
    QCOMPARE(checked, QList<bool>({true, true, true, true}));
    // Counts imported rows, not different names: Dial counts twice, so three names give four.
    QCOMPARE(count, 4);

    QCOMPARE(tools.size(), 4);
    // Same case: overwritten whole, flags and icon those of a new tool.
    QCOMPARE(tools.at(0), tool(QStringLiteral("Web"), QStringLiteral("firefox")));
    // Other case: a tool of its own.
    QCOMPARE(tools.at(1), dial);
    // Listed twice, one tool in the end, holding what the second place held.
    QCOMPARE(tools.at(2), tool(QStringLiteral("Dial"), QStringLiteral("legacy dial")));
    // This value has only five fields, so there is no command; the tool is still imported, with an
    // empty one.
    QCOMPARE(tools.at(3), tool(QStringLiteral("Old"), QString()));
}

void TestImportLaunch::nothingChosenImportsNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("every row unchecked") << false;
    QTest::newRow("cancelled") << true;
}

void TestImportLaunch::nothingChosenImportsNothing()
{
    QFETCH(bool, cancel);
    writeTools("Ecco", {{"Dial", "0,1,2,3,4,x"}, {"Web", "0,1,2,3,4,y"}});
    // Dial is in the stored place too, with another command, so an unwanted import would change
    // "mine" to "x".
    const QList<LaunchEntry> before{tool(QStringLiteral("Dial"), QStringLiteral("mine"))};
    QList<LaunchEntry> tools = before;
    int count = -1;
    QVERIFY(answerNextModal([&] { count = importRegistryLaunchTools(nullptr, tools); },
                            [&](QWidget *modal) {
                                auto *dialog = qobject_cast<DialogImportLaunch *>(modal);
                                QVERIFY(dialog);
                                for (int i = 0; i < dialog->listWidget()->count(); ++i)
                                    dialog->listWidget()->item(i)->setCheckState(Qt::Unchecked);
                                QVERIFY(dialog->checkedRows().isEmpty());
                                // OK with nothing checked must end just like Cancel: a count of 0
                                // and an untouched list.
                                QTest::mouseClick(dialog->buttonBox()->button(cancel ? QDialogButtonBox::Cancel
                                                                                      : QDialogButtonBox::Ok),
                                                  Qt::LeftButton);
                            }));
    QCOMPARE(count, 0);
    QCOMPARE(tools, before);
}

void TestImportLaunch::nothingFoundSaysWhereItLooked()
{
    // Also needed at the start, because cleanup() only runs after a test and files may remain from
    // an interrupted run.
    removePlaces();
    // These two objects only supply the file names for the checks below; creating them writes
    // nothing.
    std::unique_ptr<QSettings> first(legacyPlace("EccoPro"));
    std::unique_ptr<QSettings> second(legacyPlace("Ecco"));
    QList<LaunchEntry> tools{tool(QStringLiteral("A"), QStringLiteral("a"))};
    QString title, text;
    int count = -1;
    QVERIFY(answerNextModal([&] { count = importRegistryLaunchTools(nullptr, tools); },
                            [&](QWidget *modal) {
                                title = modal->windowTitle();
                                text = modal->findChild<QTextBrowser *>()->toPlainText();
                            }));
    QCOMPARE(count, 0);
    QCOMPARE(title, QStringLiteral("Import from Registry"));
    QVERIFY2(text.startsWith(QStringLiteral("No Ecco Pro launch tools found in the registry.")), qPrintable(text));
    // The message has to name both places, so the user can see where tools were expected.
    QVERIFY2(text.contains(first->fileName()) && text.contains(second->fileName()), qPrintable(text));
    QCOMPARE(tools.size(), 1);
    // Reading never writes either place.
    QVERIFY(!QFile::exists(first->fileName()) && !QFile::exists(second->fileName()));
}

QTEST_MAIN(TestImportLaunch)
#include "tst_importlaunch.moc"
