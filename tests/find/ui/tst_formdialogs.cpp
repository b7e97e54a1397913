// The add-by-form dialog on a document without a view: where the item goes,
// and what a refused write leaves behind.

#include "app/nextmodal.h"
#include "find/formentry.h"
#include "find/ui/dialogaddbyform.h"
#include "model/larkmodel.h"
#include "model/larknode.h"
#include "model/treeintegrity.h"
#include "storage/savedfilter.h"
#include "widgets/dialogmessage.h"

#include "../findfixture.h"
#include "storage/larkdocumentaccess.h"

#include <QFile>
#include <QTextBrowser>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

namespace {

// A file that cannot be opened reads as empty, so a write-ahead log that exists neither before nor
// after a test compares equal.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test gets a freshly opened document with two folders from init(), and openDialog() puts the
// form dialog on it. The dialog works on the fixture's document, so cleanup() takes the dialog
// down first. The first two tests compare the document before and after a press of Add; queryLines
// calls the function that turns form rows into filter lines and needs no dialog.
class TestFormDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void withoutAViewTheItemEndsTheOutline();
    void refusedWriteChangesNothing();
    void queryLines_data();
    void queryLines();

private:
    // A dialog on the document's only form, Company and a check mark "VIP".
    DialogAddByForm *openDialog();
    // Declared before m_dialog, so that if cleanup() has not run the dialog is still destroyed
    // before the document.
    FindFixture m_fx;
    LarkGid m_company = 0;
    LarkGid m_vip = 0;
    std::unique_ptr<DialogAddByForm> m_dialog;
};

void TestFormDialogs::init()
{
    QVERIFY(m_fx.open());
    m_company = m_fx.folder(QStringLiteral("Company"), LarkFolder::Text);
    m_vip = m_fx.folder(QStringLiteral("VIP"), LarkFolder::Check);
    // A folder id of 0 means that the folder was not made.
    QVERIFY(m_company && m_vip);
}

void TestFormDialogs::cleanup()
{
    // The dialog was given a plain pointer to the document, so it has to go before the document
    // closes.
    m_dialog.reset();
    m_fx.close();
}

// The test class keeps ownership: the returned pointer is good until the next openDialog() or
// cleanup().
DialogAddByForm *TestFormDialogs::openDialog()
{
    m_dialog = std::make_unique<DialogAddByForm>();
    m_dialog->setDocument(m_fx.doc.get());
    // The table rows follow this order: Company is row 0, VIP row 1, and row 2 is an id that no
    // folder has.
    m_dialog->applyForm(PhoneForm{1, QStringLiteral("Firm"), {m_company, m_vip, 999999}});
    m_dialog->show();
    return m_dialog.get();
}

void TestFormDialogs::withoutAViewTheItemEndsTheOutline()
{
    // The last top-level item has a subtree: the new item follows all of it.
    const LarkGid a = m_fx.add(QStringLiteral("A"));
    // Builds A, then B with B1 below it and B1a below that. B is the last top-level item, but B1a
    // is the last in the outline.
    const LarkGid b = m_fx.add(QStringLiteral("B"));
    const LarkGid b1 = m_fx.add(QStringLiteral("B1"), b, LarkDocument::InsertPlace::FirstChild);
    const LarkGid b1a = m_fx.add(QStringLiteral("B1a"), b1, LarkDocument::InsertPlace::FirstChild);
    QVERIFY(a && b1a);
    DialogAddByForm *dialog = openDialog();
    // An id without a folder still gets a row, labelled with its number.
    QCOMPARE(dialog->table()->item(2, 0)->text(), QStringLiteral("Folder 999999"));
    dialog->nameEdit()->setText(QStringLiteral("Z"));
    dialog->table()->item(0, 1)->setText(QStringLiteral("Acme"));
    // Typed into the row of the missing folder; the checks at the end make sure that it is not
    // stored with the item.
    dialog->table()->item(2, 1)->setText(QStringLiteral("ignored"));
    QTest::mouseClick(dialog->addButton(), Qt::LeftButton);

    const LarkModel &model = m_fx.doc->model();
    const LarkGid z = dialog->lastItem();
    const LarkNode *node = model.item(z);
    QVERIFY(node);
    // Parent 0 and level 1 make it a top-level item.
    QCOMPARE(node->par, LarkGid(0));
    QCOMPARE(node->lvl, quint8(1));
    // The outline link and the sibling link differ here: Z comes after B1a in the outline, while
    // its sibling before it is B.
    QCOMPARE(node->prv, b1a);
    QCOMPARE(model.item(b)->sis, z);
    QCOMPARE(model.item(b1a)->nex, z);
    QCOMPARE(model.itemsInOutlineOrder(false).last(), z);
    QString problem;
    // Checks the links of the whole tree, beyond the few compared above.
    QVERIFY2(checkTreeIntegrity(model, &problem), qPrintable(problem));
    QCOMPARE(model.folderValue(z, m_company).toString(), QStringLiteral("Acme"));
    QVERIFY(!model.item(z)->folderValues.contains(999999));
    QVERIFY(!model.item(z)->folderValues.contains(m_vip)); // unticked: not in the folder
}

void TestFormDialogs::refusedWriteChangesNothing()
{
    const LarkGid a = m_fx.add(QStringLiteral("A"));
    QVERIFY(a);
    LarkDocument *doc = m_fx.doc.get();
    // The values are written after the item: the refusal comes half-way.
    QCOMPARE(sqlite3_exec(LarkDocumentAccess::db(*doc).connection(),
                          "CREATE TEMP TRIGGER refuse BEFORE INSERT ON item_folder_values "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    const QString path = m_fx.dir->filePath(QStringLiteral("analysis.lkb"));
    // Taken after the trigger is in place. The log is compared as well, because in write-ahead
    // mode a commit can reach it without touching the main file.
    const QByteArray fileBefore = fileBytes(path);
    const QByteArray walBefore = fileBytes(path + QStringLiteral("-wal"));
    const qsizetype itemsBefore = doc->model().items.size();
    const LarkGid lastBefore = doc->model().item(a)->sis;

    DialogAddByForm *dialog = openDialog();
    dialog->nameEdit()->setText(QStringLiteral("Smith, Ann"));
    dialog->table()->item(0, 1)->setText(QStringLiteral("Acme"));
    QString warned;
    // Title and text are joined by a bar into one string, so the checks below can tell them apart.
    // The box has to be closed in here for the click on Add to return.
    answerModals([&] { QTest::mouseClick(dialog->addButton(), Qt::LeftButton); },
                 {[&](QWidget *box) {
                     warned = box->windowTitle() + QLatin1Char('|');
                     if (auto *text = box->findChild<QTextBrowser *>(QStringLiteral("messageText")))
                         warned += text->toPlainText();
                     if (auto *ok = box->findChild<QPushButton *>())
                         ok->click();
                 }});
    QVERIFY2(warned.startsWith(QStringLiteral("Add by Form: Firm|")), qPrintable(warned));
    QVERIFY2(warned.contains(QStringLiteral("Could not add the item. Nothing was changed.")), qPrintable(warned));
    // The model in memory must be as untouched as the file: no extra item, and no link from A to
    // one.
    QCOMPARE(doc->model().items.size(), itemsBefore);
    QCOMPARE(doc->model().item(a)->sis, lastBefore);
    QCOMPARE(fileBytes(path), fileBefore);
    QCOMPARE(fileBytes(path + QStringLiteral("-wal")), walBefore);
    // The typed entries stay in the dialog, so the user can try again.
    QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Smith, Ann"));
    QCOMPARE(dialog->table()->item(0, 1)->text(), QStringLiteral("Acme"));
}

void TestFormDialogs::queryLines_data()
{
    QTest::addColumn<QStringList>("own"); // per row: the item text, then folders 7 and 8
    QTest::addColumn<QString>("every");
    QTest::addColumn<QList<quint64>>("folders");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("every field") << QStringList{"", "", ""} << "sm" << QList<quint64>{0, 7, 8}
                                 << QStringList{"sm", "sm", "sm"};
    // The text for every field fills the blank rows alone; "Paris" is not replaced.
    QTest::newRow("a row keeps its own text") << QStringList{"", "Paris", ""} << "sm" << QList<quint64>{0, 7, 8}
                                              << QStringList{"sm", "Paris", "sm"};
    // A single space is not empty, so it still makes a line for each field and is not trimmed.
    QTest::newRow("blank every text is typed text") << QStringList{"", "", ""} << " " << QList<quint64>{0, 7, 8}
                                                    << QStringList{" ", " ", " "};
    // With no text anywhere there are no lines at all, not three empty ones.
    QTest::newRow("nothing") << QStringList{"", "", ""} << "" << QList<quint64>{} << QStringList{};
}

void TestFormDialogs::queryLines()
{
    QFETCH(QStringList, own);
    QFETCH(QString, every);
    QFETCH(QList<quint64>, folders);
    QFETCH(QStringList, values);
    const QList<QPair<LarkGid, QString>> rows{{0, own[0]}, {7, own[1]}, {8, own[2]}};
    const QList<FilterLine> lines = queryLinesFromForm(rows, every, false, true);
    // A failed QCOMPARE leaves the test, so the loop below cannot index past the expected lists.
    QCOMPARE(lines.size(), folders.size());
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QCOMPARE(lines[k].folderGid, folders[k]);
        QCOMPARE(lines[k].value, values[k]);
        QCOMPARE(lines[k].op, 0); // Contains
        QCOMPARE(lines[k].connector, 0);
        QVERIFY(lines[k].extraFlag); // the contacts' lines are searched too
    }
}

QTEST_MAIN(TestFormDialogs)
#include "tst_formdialogs.moc"
