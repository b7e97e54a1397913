/*
 * Checks the starter-template generator from its text parser up to the files it writes. The
 * parsing tests compare blocks read from the bundled texts or from short strings with expected
 * lists, while the generating tests run the generator into temporary folders and open the results
 * as real documents. Two pieces of state are shared: a static list of captured log lines, cleared
 * before each use that compares it, and one output folder that a full run fills and the outline
 * checks read afterwards. That makes the declaration order of the slots matter, since Qt Test runs
 * them in that order.
 */
#include "app/templategenerator.h"
#include "model/treeintegrity.h"
#include "storage/larkdocument.h"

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
    // Must stay ahead of generatedTemplatesAreValidOutlines(), which opens the files this test
    // leaves in m_allOut.
    void allLanguagesInOrder();
    void generatedTemplatesAreValidOutlines_data();
    void generatedTemplatesAreValidOutlines();
    void oneLanguageOnly();
    void existingTemplateIsReplaced();
    void outputFolderThatCannotBeMade();

private:
    // The "wrote" lines the generator logs, in order.
    static QStringList s_written;
    // Static because qInstallMessageHandler() takes a plain function pointer; for the same reason
    // the list it fills is static.
    static void captureMessages(QtMsgType type, const QMessageLogContext &, const QString &message);
    QTemporaryDir m_allOut; // every language, generated once for the outline checks
};

QStringList TestTemplates::s_written;

void TestTemplates::captureMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Other info and debug messages are dropped. Warnings and worse still reach stderr, so a
    // failing run can be understood while this handler replaces the one of Qt Test.
    if (type == QtInfoMsg && message.startsWith(QStringLiteral("gen-templates: wrote ")))
        s_written.append(message);
    else if (type != QtInfoMsg && type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

void TestTemplates::englishTextIsAsShipped()
{
    // The outer order is that of templateFileNames(): block 0 becomes the Notepad template, block
    // 1 the to-do list and block 2 the diary.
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
    // One row per language, so that a failure names the language it belongs to.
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
    // value() gives an empty list for an index that does not exist, so a missing block shows up as
    // a size of 0 in the comparison instead of an out-of-range access.
    const QList<qsizetype> shape{blocks.value(0).size(), blocks.value(1).size(), blocks.value(2).size()};
    // The line counts have to be right before the loop below runs: constFirst() needs a block that
    // is not empty, and the lines are matched with the English ones by position.
    QCOMPARE(shape, (QList<qsizetype>{4, 5, 4}));
    for (int b = 0; b < blocks.size(); ++b) {
        // Each first line names the product; nothing is left as a replacement character.
        QVERIFY2(blocks[b].constFirst().contains(QStringLiteral("Larkspan")), qPrintable(blocks[b].constFirst()));
        for (int l = 0; l < blocks[b].size(); ++l) {
            const QString &line = blocks[b][l];
            QVERIFY2(!line.contains(QChar::ReplacementCharacter), qPrintable(line));
            // First lines are left out of this comparison, and so is the English row, where each
            // line would equal itself.
            if (language != QLatin1String("en") && l > 0)
                QVERIFY2(line != english[b][l], qPrintable(QStringLiteral("untranslated: ") + line));
        }
    }
}

void TestTemplates::missingResourceReadsEmpty()
{
    QVERIFY(TemplateGenerator::readTemplateBlocks(QStringLiteral("xx")).isEmpty());
    // Language codes are matched by case: "en" has a text, "EN" does not.
    QVERIFY(TemplateGenerator::readTemplateBlocks(QStringLiteral("EN")).isEmpty());
}

void TestTemplates::blockLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("blocks");
    QTest::newRow("three blocks") << QStringLiteral("a\nb\n\nc\n\nd\ne") << QList<QStringList>{{"a", "b"}, {"c"}, {"d", "e"}};
    // The parser itself sets no limit of three blocks; a fourth is returned like the others.
    QTest::newRow("fourth block") << QStringLiteral("a\n\nb\n\nc\n\nd\n")
                                  << QList<QStringList>{{"a"}, {"b"}, {"c"}, {"d"}};
    // Only a blank line separates blocks, so a, b and c on consecutive lines stay together and the
    // result has two blocks, not four.
    QTest::newRow("no blank line merges") << QStringLiteral("a\nb\nc\n\nd") << QList<QStringList>{{"a", "b", "c"}, {"d"}};
    // A line holding just spaces and a tab counts as blank, and a run of blank lines never
    // produces an empty block.
    QTest::newRow("several blank lines are one separator")
        << QStringLiteral("a\n\n\n\nb\n \t \nc") << QList<QStringList>{{"a"}, {"b"}, {"c"}};
    QTest::newRow("indentation dropped") << QStringLiteral("  a\n\tb  \n\n    c")
                                         << QList<QStringList>{{"a", "b"}, {"c"}};
    // The line that is blank apart from its carriage return must still separate, and no "\r" may
    // stay on the end of a or b.
    QTest::newRow("carriage returns") << QStringLiteral("a\r\nb\r\n\r\nc\r\n") << QList<QStringList>{{"a", "b"}, {"c"}};
    QTest::newRow("blank lines around") << QStringLiteral("\n\n a \n\n\n") << QList<QStringList>{{"a"}};
    // No text means no blocks at all, not one block without lines.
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
    // This spelling gets no special meaning: it is refused like any other unknown code.
    QTest::newRow("ALL in capitals") << QStringLiteral("ALL");
}

void TestTemplates::unknownLanguageWritesNothing()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    // The expectation has to be set before run() logs. The text must match exactly, including the
    // order of the allowed codes, and the test also fails if the message never comes.
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("gen-templates: unknown language '%1' (allowed: en de es fr pt uk he cn jp ko)")
                                        .arg(language)));
    QCOMPARE(TemplateGenerator::run(out, language), 1);
    // The folder did not exist before the call, so its absence shows that the language is refused
    // before anything is created.
    QVERIFY(!QFileInfo::exists(out));
}

void TestTemplates::allLanguagesInOrder()
{
    // The list is static and would otherwise still hold lines captured by another test.
    s_written.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    const int result = TemplateGenerator::run(m_allOut.path(), QString());
    // Put back before the first QCOMPARE: a failing check returns from the function at once and
    // would leave the capturing handler installed for the tests that follow.
    qInstallMessageHandler(previous);
    QCOMPARE(result, 0);

    QStringList expected;
    const QList<int> lineCounts{4, 5, 4};
    for (const QString &language : TemplateGenerator::templateLanguages()) {
        for (int i = 0; i < 3; ++i) {
            const QString path = m_allOut.path() + QLatin1Char('/') + language + QLatin1Char('/')
                + TemplateGenerator::templateFileNames().at(i);
            // The logged count is that of the text lines. A Notepad template is reported with 4
            // items although its outline holds 5, the empty first item included.
            expected.append(QStringLiteral("gen-templates: wrote %1 (%2 items)").arg(path).arg(lineCounts.at(i)));
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        }
    }
    QCOMPARE(s_written, expected);
    // Sorted by name, unlike the generator's own order, so this checks only which folders exist
    // and that there are no extra ones.
    QCOMPARE(QDir(m_allOut.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"cn", "de", "en", "es", "fr", "he", "jp", "ko", "pt", "uk"}));
}

void TestTemplates::generatedTemplatesAreValidOutlines_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("block");
    // Ten languages with three templates each give 30 rows, named like "de/Notepad.lkt".
    for (const QString &code : TemplateGenerator::templateLanguages())
        for (int b = 0; b < 3; ++b)
            QTest::addRow("%s/%s", qPrintable(code), qPrintable(TemplateGenerator::templateFileNames().at(b))) << code << b;
}

void TestTemplates::generatedTemplatesAreValidOutlines()
{
    QFETCH(QString, language);
    QFETCH(int, block);
    const QString path = m_allOut.path() + QLatin1Char('/') + language + QLatin1Char('/')
        + TemplateGenerator::templateFileNames().at(block);
    // Happens when this function is run by itself; a skip then says why, where a failure would
    // blame the templates.
    if (!QFileInfo::exists(path))
        QSKIP("allLanguagesInOrder did not write the templates");
    LarkDocument document;
    QString error;
    QVERIFY2(document.open(path, &error), qPrintable(error));
    QString problem;
    // The links are checked as a whole before the loop below starts to follow them.
    QVERIFY2(checkTreeIntegrity(document.model(), &problem), qPrintable(problem));

    // The empty first item, then the block's lines in order, all at the top level
    // and linked as siblings.
    const QStringList lines = TemplateGenerator::readTemplateBlocks(language).at(block);
    QStringList texts;
    LarkGid gid = document.model().firstItemGid;
    const LarkNode *first = document.model().item(gid);
    QVERIFY(first);
    QCOMPARE(first->text, QString());
    // Follows sis until item() has no node to give. In a flat outline nex must agree with sis on
    // each node, the last one included.
    for (const LarkNode *node = first; node; node = document.model().item(node->sis)) {
        QCOMPARE(int(node->lvl), 1);
        QCOMPARE(node->par, LarkGid(0));
        QCOMPARE(node->nex, node->sis);
        if (node != first)
            texts.append(node->text);
    }
    QCOMPARE(texts, lines);
    document.close();
}

void TestTemplates::oneLanguageOnly()
{
    QTemporaryDir out;
    s_written.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    const int result = TemplateGenerator::run(out.path(), QStringLiteral("fr"));
    qInstallMessageHandler(previous);
    QCOMPARE(result, 0);
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"fr"});
    // Nothing else: no temporary the templates were built under, no lock.
    QCOMPARE(QDir(out.filePath(QStringLiteral("fr"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"Diary.lkt", "Notepad.lkt", "ToDo.lkt"}));
}

void TestTemplates::existingTemplateIsReplaced()
{
    QTemporaryDir out;
    const QString notepad = out.filePath(QStringLiteral("de/Notepad.lkt"));
    // The folder has to exist already, because QFile creates the junk file but not the directories
    // above it.
    QDir().mkpath(out.filePath(QStringLiteral("de")));
    {
        // Not even a database: the generator must replace it, not open it.
        QFile junk(notepad);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("left over from somewhere else");
    }
    const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
    const int first = TemplateGenerator::run(out.path(), QStringLiteral("de"));
    // The first run meets junk and the second a finished template; both must be replaced without
    // an error.
    const int second = TemplateGenerator::run(out.path(), QStringLiteral("de"));
    qInstallMessageHandler(previous);
    QCOMPARE(first, 0);
    QCOMPARE(second, 0);

    LarkDocument document;
    QString error;
    QVERIFY2(document.open(notepad, &error), qPrintable(error));
    QStringList texts;
    // This walk goes along nex and stops at gid 0, so it would also pick up items below the top
    // level.
    for (LarkGid gid = document.model().firstItemGid; gid; gid = document.model().item(gid)->nex)
        texts.append(document.model().item(gid)->text);
    // The empty first item plus the four lines of block 0, five texts in all. Items left from the
    // first run would make the list longer.
    QCOMPARE(texts, QStringList{QString()} + TemplateGenerator::readTemplateBlocks(QStringLiteral("de")).at(0));
}

void TestTemplates::outputFolderThatCannotBeMade()
{
    // The output "folder" is a file: the language folder cannot be made under it.
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // English is the first language generated, which is why the message names the "en" folder.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("gen-templates: cannot create dir: ") + blocker
                                                   + QStringLiteral("/en")));
    QCOMPARE(TemplateGenerator::run(blocker, QString()), 1);
    QVERIFY(QFileInfo(blocker).isFile());
}

// The guiless main creates a QCoreApplication only, so these tests run without a display.
QTEST_GUILESS_MAIN(TestTemplates)
#include "tst_templates.moc"
