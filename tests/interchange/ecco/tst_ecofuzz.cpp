#include "ecotestsupport.h"

#include "support/ecosynthetic.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

// Damaged files: builder files mutated at random (fixed seeds, so a failure
// repeats) must give one of the reader's errors or a clean result, never a
// crash or undefined behaviour. Run the tests under the address and
// undefined-behaviour sanitizers to see the latter; LARK_ECO_FUZZ_ROUNDS sets
// a longer run.
class TestEcoFuzz : public QObject
{
    Q_OBJECT
private slots:
    void mutatedFilesParse_data();
    void mutatedFilesParse();
};

namespace {

QList<QByteArray> seedFiles()
{
    QList<QByteArray> seeds;
    SyntheticEcoOptions small;
    small.items = 60;
    small.folders = 16;
    small.dates = 12;
    small.notepads = 6;
    seeds.append(syntheticEcoFile(small).build());
    small.items = 5;
    small.folders = 3;
    small.notepads = 5;
    seeds.append(syntheticEcoFile(small).build());

    EcoFileBuilder settings;
    settings.setGeneral(7, EcoBytes(600).u16(541, 9));
    settings.setGeneral(9, EcoBinaryImport::makePasswordBlock(QStringLiteral("x")));
    settings.setStringList(300, 301, {QStringLiteral("a"), QStringLiteral("b")});
    settings.segmentsPerBlock = 2;
    seeds.append(settings.build());
    seeds.append(everyKindFixture().build());
    EcoFileBuilder blocks = everyKindFixture();
    blocks.segmentsPerBlock = 3;
    seeds.append(blocks.build());
    return seeds;
}

const quint32 Interesting[] = {0, 1, 2, 7, 36, 37, 200, 201, 0x7F, 0x80, 0xFF, 0x7FFF, 0xFFFF, 0x10000,
                               0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};

QByteArray mutate(QByteArray file, QRandomGenerator &random)
{
    const int steps = 1 + int(random.bounded(4));
    for (int s = 0; s < steps && !file.isEmpty(); ++s) {
        const qsizetype at = qsizetype(random.bounded(quint32(file.size())));
        switch (random.bounded(6)) {
        case 0: // flip bits
            file[at] = char(file[at] ^ char(1 << random.bounded(8)));
            break;
        case 1: { // a value that crosses a boundary
            const quint32 value = Interesting[random.bounded(int(sizeof(Interesting) / sizeof(Interesting[0])))];
            const int width = random.bounded(2) ? 2 : 4;
            for (int b = 0; b < width && at + b < file.size(); ++b)
                file[at + b] = char((value >> (8 * b)) & 0xFF);
            break;
        }
        case 2: // cut the file
            file.truncate(at);
            break;
        case 3: // zeros or ones over a stretch
            file.replace(at, qMin<qsizetype>(file.size() - at, random.bounded(64)),
                         QByteArray(random.bounded(64), random.bounded(2) ? '\0' : '\xff'));
            break;
        case 4: // a stretch repeated elsewhere
            file.insert(qsizetype(random.bounded(quint32(file.size()))), file.mid(at, random.bounded(128)));
            break;
        default: // a random byte
            file[at] = char(random.bounded(256));
            break;
        }
    }
    return file;
}

} // namespace

void TestEcoFuzz::mutatedFilesParse_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestEcoFuzz::mutatedFilesParse()
{
    QFETCH(quint32, seed);
    const int rounds = qEnvironmentVariableIsSet("LARK_ECO_FUZZ_ROUNDS")
        ? qEnvironmentVariableIntValue("LARK_ECO_FUZZ_ROUNDS")
        : 600;
    const QList<QByteArray> seeds = seedFiles();
    QRandomGenerator random(seed);
    // The passes' diagnostic lines would flood the log; anything else still shows.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.startsWith(QLatin1String("[import]")))
            previous(type, context, text);
    });
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
    EcoBinaryImport reader;
    for (int round = 0; round < rounds; ++round) {
        const QByteArray &base = seeds.at(round % seeds.size());
        const QByteArray file = mutate(base, random);
        const bool ok = parseBytes(reader, file);
        // A refused file says why; an accepted one says nothing.
        QVERIFY2(ok == reader.errorText().isEmpty(), qPrintable(reader.errorText()));
        if (!ok)
            continue;
        reader.canVerifyPassword();
        reader.checkPassword(QStringLiteral("x"));
        // Whatever the damage, each item and each folder comes out once.
        QSet<int> items;
        for (const EcoItem &item : reader.ecoItems()) {
            QVERIFY(!items.contains(item.number));
            QVERIFY(item.depth >= 0);
            items.insert(item.number);
        }
        QSet<int> folders;
        for (const EcoFolder &folder : reader.ecoFolders()) {
            QVERIFY(!folders.contains(folder.number));
            folders.insert(folder.number);
        }
    }
}

QTEST_GUILESS_MAIN(TestEcoFuzz)
#include "tst_ecofuzz.moc"
