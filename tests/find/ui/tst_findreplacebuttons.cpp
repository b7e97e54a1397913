// The Find and Replace dialog's three buttons under a translation: each shows
// its whole caption however long the language makes it, and the three stay
// one width so they line up in their column.

#include "find/ui/dialogfindreplace.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

namespace {

// Stands in for a language's catalogue: gives each button the caption the
// test asks for, and leaves every other text as it is.
class ButtonCaptions : public QTranslator
{
public:
    QHash<QString, QString> captions;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "DialogFindReplace") != 0)
            return {};
        return captions.value(QString::fromUtf8(sourceText));
    }
};

} // namespace

class TestFindReplaceButtons : public QObject
{
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
};

void TestFindReplaceButtons::captionsFit_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("replaceAll");
    QTest::newRow("untranslated") << QString() << QString() << QString();
    QTest::newRow("long replace all") << QStringLiteral("&Buscar") << QStringLiteral("&Reemplazar")
                                      << QStringLiteral("Reemplazar &todo");
    QTest::newRow("long find") << QStringLiteral("&Rechercher le suivant") << QStringLiteral("&Remplacer")
                               << QStringLiteral("Remplacer &tout");
    QTest::newRow("long replace") << QStringLiteral("&Suchen") << QStringLiteral("&Ersetzen und weitersuchen")
                                  << QStringLiteral("&Alle ersetzen");
}

void TestFindReplaceButtons::captionsFit()
{
    QFETCH(QString, find);
    QFETCH(QString, replace);
    QFETCH(QString, replaceAll);
    ButtonCaptions translator;
    if (!find.isEmpty()) {
        translator.captions.insert(QStringLiteral("&Find"), find);
        translator.captions.insert(QStringLiteral("&Replace"), replace);
        translator.captions.insert(QStringLiteral("Repl &All"), replaceAll);
    }
    QCoreApplication::installTranslator(&translator);
    DialogFindReplace dialog(nullptr, nullptr);
    QCoreApplication::removeTranslator(&translator);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QList<QPushButton *> buttons = {dialog.findButton(), dialog.replaceButton(), dialog.replaceAllButton()};
    if (!find.isEmpty()) {
        QCOMPARE(dialog.findButton()->text(), find);
        QCOMPARE(dialog.replaceAllButton()->text(), replaceAll);
    }
    for (QPushButton *button : buttons) {
        // The caption and the margins the style keeps around it.
        QStyleOptionButton option;
        option.initFrom(button);
        const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
            + button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        QVERIFY2(button->width() >= needed, qPrintable(button->text()));
        QCOMPARE(button->width(), buttons.first()->width());
    }
    // The English captions fit the dialog's own width.
    if (find.isEmpty())
        QCOMPARE(dialog.findButton()->width(), 65);
}

QTEST_MAIN(TestFindReplaceButtons)
#include "tst_findreplacebuttons.moc"
