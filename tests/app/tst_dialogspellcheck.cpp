// The review window of the spell-check run on its own: what it shows and what each
// button reports.

#include "app/dialogspellcheck.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Callers pass the caption with its ampersand, since text() returns the mnemonic marker too;
// "Change" would not find "&Change". The first exact match wins, and no match gives null.
QPushButton *button(QWidget *dialog, const QString &caption)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

} // namespace

class TestDialogSpellCheck : public QObject
{
    Q_OBJECT

private slots:
    void showsTheWord()
    {
        DialogSpellCheck dialog;
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Spell Check"));
        dialog.showWord(QStringLiteral("teh"), {QStringLiteral("the"), QStringLiteral("tea")},
                        QStringLiteral("a <b>teh</b>"), 3, 12);
        QStringList texts;
        // The labels are searched by content, not by object name, so the test holds however they
        // are laid out.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            texts.append(label->text());
        QVERIFY2(texts.contains(QStringLiteral("Word 3 of 12")), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("teh")));
        // The tags must come back unchanged: the context line is handed over as ready markup and
        // kept as it is.
        QVERIFY(texts.contains(QStringLiteral("a <b>teh</b>")));
        // The first suggestion is preselected, so Change works without touching the list.
        QCOMPARE(dialog.replacementText(), QStringLiteral("the"));
        QVERIFY(button(&dialog, QStringLiteral("&Change"))->isDefault());
    }

    // The numbers are what choiceMade carries and lastChoice() returns, 0 to 4 in this order.
    void buttonsReportTheirChoice_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("choice");
        QTest::newRow("change") << "&Change" << 0;
        QTest::newRow("change all") << "Change &All" << 1;
        QTest::newRow("ignore") << "&Ignore" << 2;
        QTest::newRow("ignore all") << "I&gnore All" << 3;
        QTest::newRow("add") << "A&dd to Dictionary" << 4;
    }

    void buttonsReportTheirChoice()
    {
        QFETCH(QString, caption);
        QFETCH(int, choice);
        DialogSpellCheck dialog;
        dialog.showWord(QStringLiteral("teh"), {QStringLiteral("the")}, QString(), 1, 1);
        // The spy is attached after showWord(), so what it counts comes from the click alone.
        QSignalSpy made(&dialog, &DialogSpellCheck::choiceMade);
        button(&dialog, caption)->click();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.first().first().toInt(), choice);
        QCOMPARE(dialog.lastChoice(), choice);
    }

    void noSuggestionsDisableChanging()
    {
        DialogSpellCheck dialog;
        dialog.showWord(QStringLiteral("qzx"), {}, QString(), 1, 2);
        QVERIFY(!button(&dialog, QStringLiteral("&Change"))->isEnabled());
        QVERIFY(!button(&dialog, QStringLiteral("Change &All"))->isEnabled());
        QVERIFY(button(&dialog, QStringLiteral("&Ignore"))->isEnabled());
        // With no suggestions the replacement is empty; the misspelt word itself is not offered.
        QCOMPARE(dialog.replacementText(), QString());
        QCOMPARE(dialog.findChild<QListWidget *>()->count(), 0);
        // The next word with suggestions enables them again.
        dialog.showWord(QStringLiteral("teh"), {QStringLiteral("the")}, QString(), 2, 2);
        QVERIFY(button(&dialog, QStringLiteral("&Change"))->isEnabled());
    }

    void doubleClickChangesToThatSuggestion()
    {
        DialogSpellCheck dialog;
        dialog.resize(400, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.showWord(QStringLiteral("teh"), {QStringLiteral("the"), QStringLiteral("tea")}, QString(), 1, 1);
        QSignalSpy made(&dialog, &DialogSpellCheck::choiceMade);
        auto *list = dialog.findChild<QListWidget *>();
        // Row 1 is "tea", not the preselected "the", so the final check can tell a changed
        // selection from the default. The rectangle is in viewport coordinates, which is why the
        // clicks go to the viewport.
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        // A plain click comes first, yet one choice is counted in all: the click selects and the
        // double click reports.
        QCOMPARE(made.size(), 1);
        // 0 is the number the Change button reports, so a double click equals selecting the row
        // and pressing Change.
        QCOMPARE(made.first().first().toInt(), 0);
        QCOMPARE(dialog.replacementText(), QStringLiteral("tea"));
    }

    void closeRejectsWithoutAChoice()
    {
        DialogSpellCheck dialog;
        dialog.show();
        QSignalSpy made(&dialog, &DialogSpellCheck::choiceMade);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        button(&dialog, QStringLiteral("Cl&ose"))->click();
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(made.size(), 0);
        // Closing leaves lastChoice() at NoChoice, so a caller can tell it from Change, which is
        // 0.
        QCOMPARE(dialog.lastChoice(), int(DialogSpellCheck::NoChoice));
    }
};

QTEST_MAIN(TestDialogSpellCheck)
#include "tst_dialogspellcheck.moc"
