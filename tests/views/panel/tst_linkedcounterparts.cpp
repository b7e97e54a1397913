// Linked counterparts: a child typed under an item with linked copies gets a
// linked child under each copy, an edited source passes its text on framed by
// each counterpart's prefix and date folder, and a refused write stops the
// pass with one message.

#include "model/larkfolder.h"
#include "storage/folderpersistence.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <sqlite3.h>

#include <memory>

namespace {

// The new document already has this folder: framedText sets a date in it without creating it.
constexpr LarkGid AppointmentsFolder = 4;

// Answers a modal message box that would otherwise block the test. Call arm() just before the call
// expected to show the box, then read title and texts after that call returns. One arm() handles
// one box, and the catcher must outlive the timer, which holds a pointer to it.
struct CounterpartsMessageCatcher
{
    QStringList texts;
    QString title;
    void arm()
    {
        // A zero timer fires only once an event loop runs, which here is the loop of the modal box
        // itself, so the box is already up when the lambda looks for it.
        QTimer::singleShot(0, [this] {
            QWidget *box = QApplication::activeModalWidget();
            // With no box up, title and texts stay empty and the test's comparisons fail.
            if (!box)
                return;
            title = box->windowTitle();
            if (auto *browser = box->findChild<QTextBrowser *>())
                texts.append(browser->toPlainText());
            // Closing the box ends its loop and lets the blocked call return to the test.
            box->close();
        });
    }
};

// Runs on the document's own connection, because a TEMP trigger exists only for the connection
// that created it. Any SQL error gives false.
bool execCounterparts(LarkDocument &doc, const char *sql)
{
    return sqlite3_exec(LarkDocumentAccess::db(doc).connection(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Reads the text from the database rather than the model, so a test can tell a stored change from
// one made only in memory. A gid without a row gives an empty string.
QString storedText(LarkDocument &doc, LarkGid gid)
{
    QString text;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(LarkDocumentAccess::db(doc).connection(), "SELECT text FROM items WHERE gid=?", -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, qint64(gid));
    if (sqlite3_step(st) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return text;
}

// The items linked to source, by a look at every item.
QList<LarkGid> scanLinkedTo(const LarkModel &model, LarkGid source)
{
    QList<LarkGid> found;
    for (auto it = model.items.cbegin(); it != model.items.cend(); ++it)
        if (it.value().linked_to == source && it.key() != source)
            found.append(it.key());
    // Sorting makes the result independent of the container's order. Callers compare it as a list,
    // so the panel's answer has to be in ascending gid order too.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

// Each test calls build() for an empty document with one text folder, fills it through add(), then
// drives the panel and checks the counterparts. Most results are checked twice, in the model and
// through storedText() in the file, since a sync has to change both.
class TestLinkedCounterparts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_fileNumber = 0;
    std::unique_ptr<LarkViewPanel> m_panel;
    std::unique_ptr<LarkDocument> m_doc;
    LarkGid m_folder = 0;
    // The item that the next add() goes after; 0 while the document is empty.
    LarkGid m_last = 0;

    void build()
    {
        m_panel.reset();
        m_doc = std::make_unique<LarkDocument>();
        QVERIFY(m_doc->createNew(m_dir.filePath(QStringLiteral("linked%1.lkb").arg(++m_fileNumber)),
                                 QStringLiteral("en")));
        // createFolder() changes only the model; persistNewFolder() then writes the folder to the
        // file.
        m_folder = LarkDocumentAccess::model(*m_doc).createFolder(QStringLiteral("Ideas"), LarkFolder::Text);
        QVERIFY(persistNewFolder(m_doc.get(), m_folder));
        // The old gid belonged to the previous document, so the insertion point starts over.
        m_last = 0;
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->setViewFolders({m_folder});
    }
    // Appends a top-level item, files it in m_folder and, with a nonzero linkedTo, makes it a
    // counterpart of that item. Failures end the program through qFatal, as QVERIFY returns
    // without a value and cannot be used in a function that returns a gid.
    LarkGid add(const QString &text, LarkGid linkedTo = 0)
    {
        const LarkGid gid = m_doc->insertItem(m_last, LarkDocument::InsertPlace::After, text);
        if (!gid || !m_doc->addTopLevelItemToFolder(gid, m_folder))
            qFatal("cannot add an item");
        if (linkedTo) {
            // The link is set in the model and in the file separately; setting one does not stand
            // in for the other.
            LarkDocumentAccess::model(*m_doc).mutableItem(gid)->linked_to = linkedTo;
            if (!LarkDocumentAccess::db(*m_doc).updateItemLinkedTo(gid, linkedTo))
                qFatal("cannot link an item");
        }
        m_last = gid;
        return gid;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void childUnderLinkedCopies()
    {
        build();
        const LarkGid parent = add(QStringLiteral("Parent"));
        const LarkGid copyA = add(QStringLiteral("Parent"), parent);
        const LarkGid copyB = add(QStringLiteral("Parent"), parent);
        m_panel->refreshAll();

        // The insert goes through the panel, not the document: by the time it returns, each copy
        // of the parent must have a child of its own linked to the new one.
        const LarkGid child = m_panel->insertItemInView(m_panel->mainView(), 0, parent, 0);
        QVERIFY(child);
        const QList<LarkGid> copies = m_panel->itemsLinkedTo(child);
        QCOMPARE(copies.size(), 2);
        // A set of parents catches two children placed under the same copy, which would collapse
        // into one entry, while the size check above catches a missing or extra child.
        QSet<LarkGid> parents;
        for (LarkGid g : copies)
            parents.insert(m_doc->model().item(g)->par);
        QCOMPARE(parents, (QSet<LarkGid>{copyA, copyB}));

        // The child's text, runs and images reach both copies once it is saved.
        FormatRun bold;
        bold.charPos = 0;
        bold.styleMask = 4;
        bold.styleFlags = 1;
        Attachment image;
        image.id = 1;
        image.data = QByteArray("png bytes");
        image.width = 3;
        image.height = 2;
        QVERIFY(m_doc->saveItemContent(child, QStringLiteral("Sub"), {bold}, {image}));
        QVERIFY(m_panel->syncLinkedCounterpartText(child));
        for (LarkGid g : copies) {
            const LarkNode *node = m_doc->model().item(g);
            QCOMPARE(node->text, QStringLiteral("Sub"));
            QCOMPARE(node->formatRuns, QList<FormatRun>{bold});
            QCOMPARE(node->attachments.size(), 1);
            QCOMPARE(node->attachments.first().data, image.data);
            QCOMPARE(node->linked_to, child);
            QCOMPARE(storedText(*m_doc, g), QStringLiteral("Sub"));
        }
        // The edit of a counterpart does not flow back to its source.
        QVERIFY(m_panel->syncLinkedCounterpartText(copies.first()));
        QCOMPARE(m_doc->model().item(child)->text, QStringLiteral("Sub"));
    }

    // The panel keeps who links to whom from one look to the next; after
    // each kind of write, linked through the document or straight into the
    // model, its answer is a look at every item's.
    void linkedItemsFollowEveryWrite()
    {
        build();
        const LarkGid source = add(QStringLiteral("source"));
        const LarkGid other = add(QStringLiteral("other"));
        const LarkGid a = add(QStringLiteral("a"), source);
        const LarkGid b = add(QStringLiteral("b"), source);
        // Compares the panel's answer with a full scan for all four items, including one that has
        // been deleted by then. It stops at the first difference and names the step and item,
        // which a bare QVERIFY would not show.
        const auto same = [&](const char *step) {
            for (LarkGid g : {source, other, a, b}) {
                const QList<LarkGid> scanned = scanLinkedTo(m_doc->model(), g);
                if (m_panel->itemsLinkedTo(g) != scanned) {
                    qWarning("after %s, item %llu", step, static_cast<unsigned long long>(g));
                    return false;
                }
            }
            return true;
        };
        QVERIFY(same("linking two"));
        QCOMPARE(m_panel->itemsLinkedTo(source), (QList<LarkGid>{a, b}));

        // This write bypasses the document's own methods, so the panel has to notice it without
        // being told. From here source keeps only a, and other has b.
        LarkDocumentAccess::model(*m_doc).mutableItem(b)->linked_to = other;
        QVERIFY(same("one linked elsewhere"));
        // A self-link does not count as a counterpart, so the answer for a must be empty, and
        // source now has none left.
        LarkDocumentAccess::model(*m_doc).mutableItem(a)->linked_to = a;
        QVERIFY(same("one linked to itself"));
        QVERIFY(m_doc->deleteItems({b}));
        QVERIFY(same("a linked item deleted"));
        QVERIFY(m_doc->performUndo());
        QVERIFY(same("the delete undone"));
        const LarkGid c = add(QStringLiteral("c"), other);
        QVERIFY(same("a linked item added"));
        // The restored b still counts as linked to other, and c joins it.
        QCOMPARE(m_panel->itemsLinkedTo(other), (QList<LarkGid>{b, c}));
        m_doc->close();
        // m_fileNumber has not moved since build(), so this opens the same file again. The check
        // is against a scan of the loaded model, whatever links the file gives back.
        QVERIFY(m_doc->open(m_dir.filePath(QStringLiteral("linked%1.lkb").arg(m_fileNumber))));
        QVERIFY(same("the file reloaded"));
    }

    void framedText_data()
    {
        QTest::addColumn<QString>("counterpart");
        QTest::addColumn<QString>("dateFolder"); // "" none, "4" Appointments, else a new date folder
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // The counterpart's "appt - " is matched without regard to case but written back as "Appt
        // - ". The source is trimmed to "New text" and the folder's name follows after a space.
        QTest::newRow("prefix in other case, Appointments")
            << "appt - old" << "4" << "  New text  " << "Appt - New text Appointments";
        // The source trims to nothing, leaving the prefix alone with its trailing space.
        QTest::newRow("source of spaces") << "Tickler - old" << "" << "    " << "Tickler - ";
        QTest::newRow("other date folder names the end") << "old" << "Due Dates" << " Pay " << "Pay Due Dates";
        // Without a prefix or date folder the source is not trimmed, so its outer spaces survive.
        QTest::newRow("no frame is an exact copy") << "old" << "" << "  as is  " << "  as is  ";
    }
    void framedText()
    {
        QFETCH(QString, counterpart);
        QFETCH(QString, dateFolder);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        build();
        const LarkGid from = add(source);
        const LarkGid to = add(counterpart, from);
        // Only the presence of a date matters to the expected text, which ends in the folder's
        // name and never shows the date.
        if (dateFolder == QLatin1String("4")) {
            QVERIFY(m_doc->setFolderValueText(to, AppointmentsFolder, QStringLiteral("2025-01-02")));
        } else if (!dateFolder.isEmpty()) {
            // The folder has to be in the file before the item gets a value in it.
            const LarkGid due = LarkDocumentAccess::model(*m_doc).createFolder(dateFolder, LarkFolder::Date);
            QVERIFY(persistNewFolder(m_doc.get(), due));
            QVERIFY(m_doc->setFolderValueText(to, due, QStringLiteral("2025-01-02")));
        }
        QVERIFY(m_panel->syncLinkedCounterpartText(from));
        QCOMPARE(m_doc->model().item(to)->text, expected);
        QCOMPARE(storedText(*m_doc, to), expected);
    }

    void refusedSecondStopsThePass()
    {
        build();
        const LarkGid source = add(QStringLiteral("new"));
        const LarkGid first = add(QStringLiteral("old"), source);
        const LarkGid second = add(QStringLiteral("old"), source);
        const LarkGid third = add(QStringLiteral("old"), source);
        // Refuses a text update for the second counterpart only; other rows and other columns stay
        // writable. ABORT makes the statement fail with an error, standing in for a failed save.
        const QByteArray trigger = QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF text ON items "
                                                  "WHEN new.gid = %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                                       .arg(second)
                                       .toUtf8();
        QVERIFY(execCounterparts(*m_doc, trigger.constData()));
        // The table yields the three in its own order; whichever fails second
        // or later, those after it keep their text.
        const QList<LarkGid> order = m_panel->itemsLinkedTo(source);
        QCOMPARE(order.size(), 3);
        CounterpartsMessageCatcher box;
        // Armed before the sync, because the sync does not return until its message box is closed.
        box.arm();
        QVERIFY(!m_panel->syncLinkedCounterpartText(source));
        QCOMPARE(box.title, QStringLiteral("Linked item"));
        // A single entry: the items left untouched after the refused one add no messages of their
        // own.
        QCOMPARE(box.texts, QStringList{QStringLiteral("Could not save the linked item's update. Please retry the edit.")});
        // Walks the counterparts in the panel's order and switches the expected text at the
        // refused one. With the order first, second, third, the texts are new, old, old: the
        // update already made is kept, and the refused item stays old in the model as in the file.
        bool reached = false;
        for (LarkGid g : order) {
            if (g == second)
                reached = true;
            const QString want = reached ? QStringLiteral("old") : QStringLiteral("new");
            QCOMPARE(m_doc->model().item(g)->text, want);
            QCOMPARE(storedText(*m_doc, g), want);
        }
        Q_UNUSED(first)
        Q_UNUSED(third)
    }
};

QTEST_MAIN(TestLinkedCounterparts)
#include "tst_linkedcounterparts.moc"
