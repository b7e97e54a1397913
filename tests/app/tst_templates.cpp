#include "app/templategenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The starter-template texts shipped with the program and the block layout they use.
class TestTemplates : public QObject
{
    Q_OBJECT
private slots:
    void englishTextIsAsShipped();
    void everyLanguageHasThreeTranslatedBlocks_data();
    void everyLanguageHasThreeTranslatedBlocks();
    void missingResourceReadsEmpty();
    void blockLayout_data();
    void blockLayout();
    void unknownLanguageWritesNothing_data();
    void unknownLanguageWritesNothing();
};

void TestTemplates::englishTextIsAsShipped()
{
    const QList<QStringList> expected = {
        {"Welcome to your Larkspan Notepad", "Click any blank ruled line to start typing.",
         "Press Enter on the last line to add 20 more.", "Format > Character to change color, font, and size."},
        {"Welcome to your Larkspan To-Do list", "Buy groceries", "Schedule dentist appointment", "Call mom on Sunday",
         "Renew car registration"},
        {"Welcome to your Larkspan Diary", "Today: write your thoughts.", "Yesterday: what happened?",
         "Tomorrow: what's planned?"},
    };
    QCOMPARE(TemplateGenerator::readTemplateBlocks(QStringLiteral("en")), expected);
}

void TestTemplates::everyLanguageHasThreeTranslatedBlocks_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &code : TemplateGenerator::templateLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestTemplates::everyLanguageHasThreeTranslatedBlocks()
{
    QFETCH(QString, language);
    const QList<QStringList> blocks = TemplateGenerator::readTemplateBlocks(language);
    const QList<QStringList> english = TemplateGenerator::readTemplateBlocks(QStringLiteral("en"));
    QCOMPARE(blocks.size(), TemplateGenerator::templateFileNames().size());
    const QList<qsizetype> shape{blocks.value(0).size(), blocks.value(1).size(), blocks.value(2).size()};
    QCOMPARE(shape, (QList<qsizetype>{4, 5, 4}));
    for (int b = 0; b < blocks.size(); ++b) {
        // Each first line names the product; nothing is left as a replacement character.
        QVERIFY2(blocks[b].constFirst().contains(QStringLiteral("Larkspan")), qPrintable(blocks[b].constFirst()));
        for (int l = 0; l < blocks[b].size(); ++l) {
            const QString &line = blocks[b][l];
            QVERIFY2(!line.contains(QChar::ReplacementCharacter), qPrintable(line));
            if (language != QLatin1String("en") && l > 0)
                QVERIFY2(line != english[b][l], qPrintable(QStringLiteral("untranslated: ") + line));
        }
    }
}

void TestTemplates::missingResourceReadsEmpty()
{
    QVERIFY(TemplateGenerator::readTemplateBlocks(QStringLiteral("xx")).isEmpty());
    QVERIFY(TemplateGenerator::readTemplateBlocks(QStringLiteral("EN")).isEmpty());
}

void TestTemplates::blockLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("blocks");
    QTest::newRow("three blocks") << QStringLiteral("a\nb\n\nc\n\nd\ne") << QList<QStringList>{{"a", "b"}, {"c"}, {"d", "e"}};
    QTest::newRow("fourth block") << QStringLiteral("a\n\nb\n\nc\n\nd\n")
                                  << QList<QStringList>{{"a"}, {"b"}, {"c"}, {"d"}};
    QTest::newRow("no blank line merges") << QStringLiteral("a\nb\nc\n\nd") << QList<QStringList>{{"a", "b", "c"}, {"d"}};
    QTest::newRow("several blank lines are one separator")
        << QStringLiteral("a\n\n\n\nb\n \t \nc") << QList<QStringList>{{"a"}, {"b"}, {"c"}};
    QTest::newRow("indentation dropped") << QStringLiteral("  a\n\tb  \n\n    c")
                                         << QList<QStringList>{{"a", "b"}, {"c"}};
    QTest::newRow("carriage returns") << QStringLiteral("a\r\nb\r\n\r\nc\r\n") << QList<QStringList>{{"a", "b"}, {"c"}};
    QTest::newRow("blank lines around") << QStringLiteral("\n\n a \n\n\n") << QList<QStringList>{{"a"}};
    QTest::newRow("empty") << QString() << QList<QStringList>{};
}

void TestTemplates::blockLayout()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, blocks);
    QCOMPARE(TemplateGenerator::parseTemplateBlocks(text), blocks);
}

void TestTemplates::unknownLanguageWritesNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("unknown code") << QStringLiteral("xx");
    QTest::newRow("wrong case") << QStringLiteral("FR");
    QTest::newRow("ALL in capitals") << QStringLiteral("ALL");
}

void TestTemplates::unknownLanguageWritesNothing()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("gen-templates: unknown language '%1' (allowed: en de es fr pt uk he cn jp ko)")
                                        .arg(language)));
    QCOMPARE(TemplateGenerator::run(out, language), 1);
    QVERIFY(!QFileInfo::exists(out));
}

QTEST_GUILESS_MAIN(TestTemplates)
#include "tst_templates.moc"
