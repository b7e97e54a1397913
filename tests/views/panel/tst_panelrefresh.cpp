// How a panel's views catch up with the document: several edits in one turn,
// edits made while the panel is hidden, and edits made while the calendar or
// the phone book stands in front of the outline, each end with the rows a
// fresh build of the outline gives.

#include "model/larkmodel.h"
#include "settings/uistrings.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QList<LarkRowId> rowsOf(const LarkGridCore &view)
{
    QList<LarkRowId> rows;
    for (int row = 0; row < view.rowCount(); ++row)
        rows.append(view.rowId(row));
    return rows;
}

// The rows a view that never saw any earlier state builds for the whole outline.
QList<LarkRowId> freshRows(LarkModel &model)
{
    LarkOutlineView view;
    view.setModel(&model);
    view.setShowAllWithoutFolder(true);
    view.refresh();
    return rowsOf(view);
}

} // namespace

class TestPanelRefresh : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<LarkDocument> m_doc;
    std::unique_ptr<LarkViewPanel> m_panel;
    QList<LarkGid> m_items;

    // A document of 30 top-level items (enough that no blank rows are added)
    // in a shown panel over the whole outline.
    void build(bool show)
    {
        m_panel.reset();
        m_doc = std::make_unique<LarkDocument>();
        const QString path = m_dir.filePath(QStringLiteral("refresh.lkb"));
        QFile::remove(path);
        QVERIFY(m_doc->createNew(path, QStringLiteral("en")));
        m_items.clear();
        LarkGid last = 0;
        for (int i = 0; i < 30; ++i) {
            last = m_doc->insertItem(last, LarkDocument::InsertPlace::After, QStringLiteral("item %1").arg(i));
            QVERIFY(last != 0);
            m_items.append(last);
        }
        m_panel = std::make_unique<LarkViewPanel>(m_doc.get());
        m_panel->resize(800, 700);
        m_panel->setShowAllWithoutFolder(true);
        m_panel->refreshAll();
        if (show) {
            m_panel->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        }
        QCoreApplication::processEvents();
        QCOMPARE(rowsOf(*m_panel->mainView()), freshRows(LarkDocumentAccess::model(*m_doc)));
    }

    // One edit of the outline, announced as the document announces its own.
    void edit(const QString &kind)
    {
        LarkDocument &doc = *m_doc;
        if (kind == QLatin1String("insert")) {
            QVERIFY(doc.insertItem(m_items.at(4), LarkDocument::InsertPlace::After, QStringLiteral("new")) != 0);
        } else if (kind == QLatin1String("child")) {
            QVERIFY(doc.insertItem(m_items.at(7), LarkDocument::InsertPlace::FirstChild, QStringLiteral("kid")) != 0);
        } else if (kind == QLatin1String("delete")) {
            QVERIFY(doc.deleteItems({m_items.at(10)}));
            emit doc.dataChanged();
        } else if (kind == QLatin1String("indent")) {
            QVERIFY(doc.indentItem(m_items.at(15)));
        } else if (kind == QLatin1String("text")) {
            QVERIFY(doc.setItemText(m_items.at(20), QStringLiteral("renamed")));
        } else if (kind == QLatin1String("direct")) {
            // Written behind the document's back: no record says what changed.
            QVERIFY(LarkDocumentAccess::model(doc).moveItem(m_items.at(25), m_items.at(2), false));
            emit doc.dataChanged();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown edit %1").arg(kind)));
        }
    }

    void addEditRows()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("one insert") << QStringList{QStringLiteral("insert")};
        QTest::newRow("one delete") << QStringList{QStringLiteral("delete")};
        QTest::newRow("insert, child, delete, indent")
            << QStringList{QStringLiteral("insert"), QStringLiteral("child"), QStringLiteral("delete"),
                           QStringLiteral("indent")};
        QTest::newRow("text then indent") << QStringList{QStringLiteral("text"), QStringLiteral("indent")};
        QTest::newRow("edit then direct write") << QStringList{QStringLiteral("insert"), QStringLiteral("direct")};
        QTest::newRow("direct write then edit") << QStringList{QStringLiteral("direct"), QStringLiteral("delete")};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        initUiStrings(QStringLiteral("en"));
    }

    void severalEditsInOneTurn_data() { addEditRows(); }
    void severalEditsInOneTurn()
    {
        QFETCH(QStringList, edits);
        build(true);
        for (const QString &kind : std::as_const(edits))
            edit(kind);
        QCoreApplication::processEvents();
        QCOMPARE(rowsOf(*m_panel->mainView()), freshRows(LarkDocumentAccess::model(*m_doc)));
    }

    void editsWhileThePanelIsHidden_data() { addEditRows(); }
    void editsWhileThePanelIsHidden()
    {
        QFETCH(QStringList, edits);
        build(true);
        m_panel->hide();
        for (const QString &kind : std::as_const(edits)) {
            edit(kind);
            QCoreApplication::processEvents();
        }
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
        QCoreApplication::processEvents();
        QCOMPARE(rowsOf(*m_panel->mainView()), freshRows(LarkDocumentAccess::model(*m_doc)));
    }

    // The outline behind the calendar or the phone book is brought up to date
    // when it comes back, in a shown panel and in one never shown.
    void editsBehindAnotherSurface_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("edits");
        const QStringList mixed{QStringLiteral("insert"), QStringLiteral("delete"), QStringLiteral("text")};
        QTest::newRow("calendar, shown") << int(PanelCalendar) << true << mixed;
        QTest::newRow("calendar, direct write") << int(PanelCalendar) << true
                                                << QStringList{QStringLiteral("child"), QStringLiteral("direct")};
        QTest::newRow("phone book, shown") << int(PanelPhonebook) << true << mixed;
        QTest::newRow("calendar, never shown") << int(PanelCalendar) << false << mixed;
    }
    void editsBehindAnotherSurface()
    {
        QFETCH(int, mode);
        QFETCH(bool, shown);
        QFETCH(QStringList, edits);
        build(shown);
        m_panel->setPanelMode(mode);
        QCoreApplication::processEvents();
        for (const QString &kind : std::as_const(edits)) {
            edit(kind);
            QCoreApplication::processEvents();
            if (!shown)
                m_panel->refreshAll();
        }
        m_panel->setPanelMode(PanelNotepad);
        QCoreApplication::processEvents();
        QCOMPARE(rowsOf(*m_panel->mainView()), freshRows(LarkDocumentAccess::model(*m_doc)));
    }

    // An item shown between two edits of one turn and gone after the second
    // leaves no row behind.
    void itemInsertedShownAndRemovedInOneTurn()
    {
        build(true);
        const LarkGid gid = m_doc->insertItem(m_items.at(3), LarkDocument::InsertPlace::After, QStringLiteral("brief"));
        QVERIFY(gid != 0);
        m_panel->mainView()->refresh();
        QVERIFY(m_panel->mainView()->rowOf(gid) >= 0);
        QVERIFY(m_doc->insertItem(m_items.at(8), LarkDocument::InsertPlace::After, QStringLiteral("other")) != 0);
        QVERIFY(m_doc->deleteItems({gid}));
        emit m_doc->dataChanged();
        QCoreApplication::processEvents();
        QCOMPARE(m_panel->mainView()->rowOf(gid), -1);
        QCOMPARE(rowsOf(*m_panel->mainView()), freshRows(LarkDocumentAccess::model(*m_doc)));
    }
};

QTEST_MAIN(TestPanelRefresh)
#include "tst_panelrefresh.moc"
