// Magic > Spellcheck Current Notepad and All Notepads in the running main window: the
// scan, the review dialog and its five choices, undo, and what stops a run.

#include "app/dialogspellcheck.h"
#include "app/mainwindow.h"
#include "app/spellcheckitems.h"
#include "filevalue.h"
#include "nextmodal.h"
#include "spellwindow.h"
#include "platform/settingspaths.h"
#include "spelling/larkspellchecker.h"
#include "spelling/larkspellscan.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "views/editor/larkcelleditor.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkgridcore.h"
#include "views/panel/larkviewpanel.h"
#include "views/window/larkstatusbar.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

constexpr int kSpellNotepad = 9098;
constexpr int kSpellAll = 9099;
constexpr int kUndoSpellCheckRun = 1151;

template<typename T>
T *byTextSpellCheckRun(QWidget *parent, const QString &text)
{
    for (T *w : parent->findChildren<T *>())
        if (w->text() == text)
            return w;
    return nullptr;
}

QString storedTextSpellCheckRun(const QString &path, LarkGid gid)
{
    return fileValue(path, QStringLiteral("SELECT text FROM items WHERE gid = %1").arg(gid));
}

} // namespace

class TestSpellCheckRun : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;
    SpellWindow m_spell;
    std::unique_ptr<MainWindow> &m_window = m_spell.window;
    const QString &m_path = m_spell.path;
    const QList<LarkGid> &m_gids = m_spell.gids;

    LarkDocument *doc() const { return m_spell.document(); }
    QString text(int i) const { return m_spell.text(i); }

    void open(const QStringList &texts)
    {
        QVERIFY(m_spell.open(m_dir.filePath(QStringLiteral("run%1.lkb").arg(++m_files)), texts));
    }

    // Runs the command and waits for the review; null when none came.
    DialogSpellCheck *review(int command = kSpellNotepad)
    {
        m_window->dispatchCommand(command);
        DialogSpellCheck *dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = m_window->findChild<DialogSpellCheck *>();
            return dialog && dialog->isVisible();
        }, 10000);
        Q_UNUSED(shown);
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    static QString counter(DialogSpellCheck *dialog)
    {
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->text().startsWith(QStringLiteral("Word ")))
                return label->text();
        return {};
    }

    static QString shownWord(DialogSpellCheck *dialog)
    {
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->font().bold() && label->textFormat() != Qt::RichText)
                return label->text();
        return {};
    }

    static void press(DialogSpellCheck *dialog, const char *caption)
    {
        QPushButton *button = byTextSpellCheckRun<QPushButton>(dialog, QString::fromUtf8(caption));
        QVERIFY2(button, caption);
        QVERIFY2(button->isEnabled(), caption);
        button->click();
    }

    static void pick(DialogSpellCheck *dialog, const QString &suggestion)
    {
        auto *list = dialog->findChild<QListWidget *>();
        const QList<QListWidgetItem *> found = list->findItems(suggestion, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(suggestion));
        list->setCurrentItem(found.first());
    }

    // The completion box of a run that finds nothing.
    QString completionOf(int command)
    {
        QString text;
        bool answered = false;
        answerNextModal(
            [&] {
                m_window->dispatchCommand(command);
                const bool seen = QTest::qWaitFor([&] { return answered; }, 10000);
                Q_UNUSED(seen);
            },
            [&](QWidget *modal) {
                answered = true;
                if (auto *browser = modal->findChild<QTextBrowser *>())
                    text = browser->toPlainText();
                // OK only, and it cannot be silenced.
                if (!modal->findChildren<QCheckBox *>().isEmpty() || modal->findChildren<QPushButton *>().size() != 1)
                    text = QStringLiteral("unexpected controls");
            });
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(startSpellTests("tst_spellcheckrun", m_dir.filePath(QStringLiteral("prog")),
                                "the 500\ntech 40\nbrown 70\nfox 80\nword 30\nquick 60\nalpha 20\nbeta 20\n"
                                "tea 10\none 50\ntwo 50\nthree 50\nend 40\n"));
    }

    void cleanup()
    {
        m_window.reset();
        LarkSpellChecker::instance().setEnabled(true);
    }

    void reviewShowsTheWholeRow()
    {
        // Hits far down a long notepad in a small window, the last one on a row of
        // several lines.
        QStringList texts;
        for (int i = 0; i < 60; ++i)
            texts.append(i == 35 || i == 59 ? QStringLiteral("one teh") + QStringLiteral(" two three").repeated(i == 59 ? 12 : 1)
                                            : QStringLiteral("one two"));
        open(texts);
        m_window->resize(700, 420);
        QTest::qWait(50);
        DialogSpellCheck *dialog = review();
        QVERIFY(dialog);
        LarkViewPanel *panel = m_spell.files()->currentViewPanel();
        LarkGridCore *view = panel->currentView();
        for (int hit : {35, 59}) {
            QTRY_COMPARE(view->currentItem(), m_gids.at(hit));
            // The row lies wholly inside the view, and the editor open on it stands on it.
            const QRect cell = view->cellRect(view->rowOf(m_gids.at(hit)), 0);
            QVERIFY(cell.top() >= view->headerHeight());
            QVERIFY(cell.bottom() < view->height());
            LarkCellEditor *editor = panel->cellEditor();
            if (editor->isEditing() && editor->editedItem() == m_gids.at(hit)) {
                QCOMPARE(editor->geometry().top(), view->cellTextRect(view->rowOf(m_gids.at(hit)), 0).top());
                QVERIFY(editor->geometry().bottom() < view->height());
            }
            press(dialog, "&Ignore");
        }
    }

    void changeAllKeepsEachCase()
    {
        open({QStringLiteral("teh one"), QStringLiteral("Teh two"), QStringLiteral("TEH three")});
        DialogSpellCheck *dialog = review();
        QVERIFY(dialog);
        QCOMPARE(counter(dialog), QStringLiteral("Word 1 of 3"));
        QCOMPARE(shownWord(dialog), QStringLiteral("teh"));
        QCOMPARE(dialog->replacementText(), QStringLiteral("the"));
        QTest::ignoreMessage(QtInfoMsg, "[spell-check] review finished at word 3 of 3");
        press(dialog, "Change &All");
        // The other two were never shown: the review is over.
        QTRY_VERIFY(!m_window->findChild<DialogSpellCheck *>());
        QCOMPARE(text(0), QStringLiteral("the one"));
        QCOMPARE(text(1), QStringLiteral("The two"));
        QCOMPARE(text(2), QStringLiteral("THE three"));
        QCOMPARE(storedTextSpellCheckRun(m_path, m_gids.at(2)), QStringLiteral("THE three"));
    }

    void laterHitMovesWithTheFirstAndUndoTakesBackOne()
    {
        open({QStringLiteral("teh brwon fox")});
        DialogSpellCheck *dialog = review();
        QVERIFY(dialog);
        pick(dialog, QStringLiteral("tech"));
        press(dialog, "&Change");
        QCOMPARE(text(0), QStringLiteral("tech brwon fox"));
        QCOMPARE(counter(dialog), QStringLiteral("Word 2 of 2"));
        QCOMPARE(shownWord(dialog), QStringLiteral("brwon"));
        const auto contextText = [&] {
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->textFormat() == Qt::RichText)
                    return label->text();
            return QString();
        };
        QCOMPARE(contextText(),
                 QStringLiteral("tech <span style=\"background:#ffe14d;color:#000;\"><b>brwon</b></span> fox"));
        QCOMPARE(dialog->replacementText(), QStringLiteral("brown"));
        press(dialog, "&Change");
        QTRY_VERIFY(!m_window->findChild<DialogSpellCheck *>());
        QCOMPARE(text(0), QStringLiteral("tech brown fox"));
        m_window->commandAction(kUndoSpellCheckRun)->trigger();
        QCOMPARE(text(0), QStringLiteral("tech brwon fox"));
        QCOMPARE(storedTextSpellCheckRun(m_path, m_gids.at(0)), QStringLiteral("tech brwon fox"));
    }

    void ignoringSkipsEveryCase_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("ignore all") << QByteArray("I&gnore All");
        QTest::newRow("add to dictionary") << QByteArray("A&dd to Dictionary");
    }

    void ignoringSkipsEveryCase()
    {
        QFETCH(QByteArray, button);
        const QString word = QStringLiteral("fooq%1").arg(QTest::currentDataTag()[0] == 'i' ? "i" : "a");
        open({word + QStringLiteral(" one"), word.toUpper() + QStringLiteral(" two"),
              word.at(0).toUpper() + word.mid(1) + QStringLiteral(" three"), QStringLiteral("brwon")});
        DialogSpellCheck *dialog = review();
        QVERIFY(dialog);
        QCOMPARE(shownWord(dialog), word);
        press(dialog, button.constData());
        QCOMPARE(counter(dialog), QStringLiteral("Word 4 of 4"));
        QCOMPARE(shownWord(dialog), QStringLiteral("brwon"));
        QVERIFY(LarkSpellChecker::instance().isCorrect(word));
        press(dialog, "&Ignore");
        QTRY_VERIFY(!m_window->findChild<DialogSpellCheck *>());
        QCOMPARE(text(1), word.toUpper() + QStringLiteral(" two"));
        QFile::remove(LarkSpellChecker::userDictionaryPath());
    }

    void hitsThatWentAwayAreSkipped()
    {
        open({QStringLiteral("teh a"), QStringLiteral("brwon b"), QStringLiteral("wrod c"), QStringLiteral("qiuck d")});
        DialogSpellCheck *dialog = review();
        QVERIFY(dialog);
        QCOMPARE(counter(dialog), QStringLiteral("Word 1 of 4"));
        // Meanwhile the second item goes and the third is rewritten under its word.
        QVERIFY(doc()->deleteItems({m_gids.at(1)}));
        QVERIFY(doc()->setItemText(m_gids.at(2), QStringLiteral("a wrod c")));
        // Change without a suggestion selected changes nothing and moves on.
        dialog->findChild<QListWidget *>()->setCurrentRow(-1);
        QCOMPARE(dialog->replacementText(), QString());
        press(dialog, "&Change");
        QCOMPARE(text(0), QStringLiteral("teh a"));
        QCOMPARE(counter(dialog), QStringLiteral("Word 4 of 4"));
        QCOMPARE(shownWord(dialog), QStringLiteral("qiuck"));
        QTest::ignoreMessage(QtInfoMsg, "[spell-check] review finished at word 3 of 4");
        press(dialog, "Cl&ose");
        QTRY_VERIFY(!m_window->findChild<DialogSpellCheck *>());
        QCOMPARE(text(2), QStringLiteral("a wrod c"));
    }

    void refusedWriteShowsWhatWasKept()
    {
        open({QStringLiteral("teh fox")});
        QVERIFY(execOnFile(m_path, "CREATE TRIGGER no_update BEFORE UPDATE ON items "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        DialogSpellCheck *dialog = review();
        QVERIFY(dialog);
        press(dialog, "&Change");
        QCOMPARE(m_window->statusBarWidget()->currentMessage(),
                 QStringLiteral("Could not replace the word. Nothing was changed."));
        QCOMPARE(text(0), QStringLiteral("teh fox"));
        QCOMPARE(storedTextSpellCheckRun(m_path, m_gids.at(0)), QStringLiteral("teh fox"));
        QTRY_VERIFY(!m_window->findChild<DialogSpellCheck *>());
    }

    void readOnlyViewAndLockedItemRefuse()
    {
        open({QStringLiteral("teh fox"), QStringLiteral("brwon")});
        LarkGridCore *view = m_window->activeFileWindow()->currentViewPanel()->currentView();
        LarkDocumentAccess::model(*doc()).mutableItem(m_gids.at(0))->locked = true;
        DialogSpellCheck *dialog = review();
        QVERIFY(dialog);
        press(dialog, "&Change");
        QCOMPARE(m_window->statusBarWidget()->currentMessage(), QStringLiteral("An affected item is locked — unlock it first"));
        QCOMPARE(text(0), QStringLiteral("teh fox"));
        view->setReadOnly(true);
        press(dialog, "&Change");
        QCOMPARE(m_window->statusBarWidget()->currentMessage(), QStringLiteral("Read-only mode — editing is disabled"));
        QCOMPARE(text(1), QStringLiteral("brwon"));
    }

    void contextShowsTheTextAsWritten()
    {
        open({QStringLiteral("a <b> & teh")});
        DialogSpellCheck *dialog = review();
        QVERIFY(dialog);
        QLabel *context = nullptr;
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->textFormat() == Qt::RichText)
                context = label;
        QVERIFY(context);
        QCOMPARE(context->text(), QStringLiteral("a &lt;b&gt; &amp; <span style=\"background:#ffe14d;color:#000;\">"
                                                 "<b>teh</b></span>"));
        keepPicture(dialog, QStringLiteral("spell-review"));
        dialog->reject();
    }

    void scopeOfTheRun()
    {
        // A collapsed parent hides its child from the view, not from the document.
        open({QStringLiteral("alpha"), QStringLiteral(">teh"), QStringLiteral("beta")});
        LarkGridCore *view = m_window->activeFileWindow()->currentViewPanel()->currentView();
        QVERIFY(view);
        LarkDocumentAccess::model(*doc()).mutableItem(m_gids.at(0))->collapsed = true;
        view->refresh();
        const QList<LarkGid> rows = collectSpellCheckItems(doc()->model(), m_window->activeFileWindow(), view, false);
        QVERIFY(!rows.contains(m_gids.at(1)));
        QVERIFY(rows.contains(m_gids.at(0)));
        const int shown = int(rows.size());
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("[spell-check] scope=current-notepad scanned %1 items, "
                                                                  "found 0 misspelt words").arg(shown)));
        QCOMPARE(completionOf(kSpellNotepad),
                 QStringLiteral("Spell check complete — no misspelt words found in %1 items.").arg(shown));
        // Every item of the document once, the hidden child among them.
        QHash<LarkGid, int> notepadOf;
        const QList<LarkGid> all =
            collectSpellCheckItems(doc()->model(), m_window->activeFileWindow(), nullptr, true, &notepadOf);
        QCOMPARE(all.size(), doc()->model().items.size());
        QCOMPARE(QSet<LarkGid>(all.cbegin(), all.cend()).size(), all.size());
        DialogSpellCheck *dialog = review(kSpellAll);
        QVERIFY(dialog);
        QCOMPARE(shownWord(dialog), QStringLiteral("teh"));
        QCOMPARE(counter(dialog), QStringLiteral("Word 1 of 1"));
        dialog->reject();
        // Without a view there is nothing to check.
        QVERIFY(collectSpellCheckItems(doc()->model(), m_window->activeFileWindow(), nullptr, false).isEmpty());
    }

    void commandDoesNothingWhenItCannotRun()
    {
        open({QStringLiteral("teh")});
        LarkSpellChecker &checker = LarkSpellChecker::instance();
        checker.setEnabled(false);
        m_window->dispatchCommand(kSpellNotepad);
        QVERIFY(!m_window->findChild<LarkSpellScan *>());
        QVERIFY(!m_window->findChild<QProgressDialog *>());
        checker.setEnabled(true);
        checker.setLanguage(QStringLiteral("off"));
        m_window->dispatchCommand(kSpellAll);
        QVERIFY(!m_window->findChild<LarkSpellScan *>());
        QSignalSpy ready(&checker, &LarkSpellChecker::ready);
        checker.setLanguage(QStringLiteral("en"));
        checker.requestLoad(); // choosing a language loads nothing by itself
        QVERIFY(checker.isLoaded() || ready.wait(10000));
        // A scan already running: a second command starts nothing.
        m_window->dispatchCommand(kSpellNotepad);
        m_window->dispatchCommand(kSpellAll);
        QCOMPARE(m_window->findChildren<LarkSpellScan *>().size(), 1);
        QProgressDialog *progress = m_window->findChild<QProgressDialog *>();
        QVERIFY(progress);
        QCOMPARE(progress->labelText(), QStringLiteral("Checking spelling…"));
        // An edit of the document stops the scan without a word.
        QVERIFY(doc()->setItemText(m_gids.at(0), QStringLiteral("tehh")));
        QTRY_VERIFY(!m_window->findChild<LarkSpellScan *>());
        QTest::qWait(100);
        QVERIFY(!m_window->findChild<DialogSpellCheck *>());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestSpellCheckRun)
#include "tst_spellcheckrun.moc"
