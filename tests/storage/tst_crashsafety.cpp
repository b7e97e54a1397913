// A document must survive its process being killed at any moment: the file
// opens again, its tree is sound and every edit that had been committed is in
// it. The test program runs itself as a child process that makes random edits
// and reports each committed one over its standard output; the parent kills it
// with SIGKILL at a random moment and checks the file.
//
// To know exactly what the file may hold, the child runs every edit twice: first
// on a shadow copy of the document, whose resulting state it sends as the edit's
// expected outcome, then on the real document, after whose commit it reports
// the edit done. The killed file must then be in the state of the last edit
// reported done, or, when the kill fell while the next edit was being written,
// in that edit's expected state: nothing lost, nothing half written.

#include "documentfixture.h"

#include "model/treeintegrity.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace fixture;

namespace {

// Set in the environment of the child; its arguments are the file, the seed
// and the number of edits.
const char *const kChildVariable = "LARK_CRASH_SAFETY_CHILD";

constexpr int kEdits = 400;
constexpr int kMaxItems = 90;

// The folders the edits give values in: a check-mark and a text folder of a
// new document.
constexpr LarkGid kCheckFolder = 34;
constexpr LarkGid kTextFolder = 39;
constexpr LarkGid kFolders[] = {kCheckFolder, kTextFolder};

QString encoded(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString gidList(const QList<LarkGid> &gids)
{
    QStringList parts;
    for (const LarkGid gid : gids)
        parts << QString::number(gid);
    return parts.join(QLatin1Char(','));
}

// What the file must give back, keyed so that an edit can be reported by the
// entries it changed: one entry per item (parent, level, text, values in the
// two folders), the outline order, and the two folders' members and top-level
// lists. Texts are percent-encoded, so no value holds a tab or a line break.
using State = QMap<QString, QString>;

State documentState(const LarkModel &model)
{
    State state;
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    for (const LarkGid gid : order) {
        const LarkNode *n = model.item(gid);
        QString entry = QStringLiteral("par=%1 lvl=%2 text=%3").arg(n->par).arg(n->lvl).arg(encoded(n->text));
        for (const LarkGid folder : kFolders) {
            entry += QStringLiteral(" f%1").arg(folder);
            entry += n->folderValues.contains(folder)
                         ? QLatin1Char('=') + encoded(n->folderValues.value(folder).toString())
                         : QStringLiteral("~");
        }
        state.insert(QStringLiteral("item %1").arg(gid), entry);
    }
    state.insert(QStringLiteral("outline"), gidList(order));
    for (const LarkGid folder : kFolders) {
        // A folder's members are kept by their values; the order of its item
        // list is not part of what a file must give back.
        QList<LarkGid> members = model.folderItems(folder);
        std::sort(members.begin(), members.end());
        state.insert(QStringLiteral("members of %1").arg(folder), gidList(members));
        state.insert(QStringLiteral("top of %1").arg(folder), gidList(model.tliItems(folder)));
    }
    return state;
}

// ---- the child -----------------------------------------------------------------

// One edit, run the same way on the shadow and on the real document.
struct Edit
{
    QString description;
    std::function<bool(LarkDocument &)> run;
};

QString randomText(QRandomGenerator &rng)
{
    static const char *const words[] = {"alpha", "beta", "gamma", "delta", "Grüße", "naïve", "日本語", "x",
                                        "omega", "a'b", "50%", "zeta"};
    const int count = int(rng.bounded(5)); // sometimes empty
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::fromUtf8(words[rng.bounded(int(sizeof words / sizeof words[0]))]);
    return parts.join(QLatin1Char(' '));
}

// An edit that changes the tree through the model and writes the structure.
Edit treeEdit(const QString &description, const std::function<bool(LarkModel &)> &change)
{
    return {description, [change](LarkDocument &doc) {
                return LarkDocumentAccess::runUndoableEdit(doc, [&] { return change(LarkDocumentAccess::model(doc)) && LarkDocumentAccess::db(doc).saveStructure(LarkDocumentAccess::model(doc)); });
            }};
}

Edit newItem(LarkGid anchor, bool asChild, const QString &text)
{
    return {QStringLiteral("new item %1 %2").arg(asChild ? "under" : "after").arg(anchor),
            [=](LarkDocument &doc) {
                return LarkDocumentAccess::runUndoableEdit(doc, [&] {
                    const LarkGid gid = asChild ? LarkDocumentAccess::model(doc).createChildItem(anchor, text)
                                                : LarkDocumentAccess::model(doc).createSiblingItem(anchor, text);
                    const LarkNode *n = doc.model().item(gid);
                    return n && LarkDocumentAccess::db(doc).insertItem(gid, n->nex, n->prv, n->par, n->sis, n->lvl, text, 0, 0, 0)
                           && LarkDocumentAccess::db(doc).saveStructure(doc.model());
                });
            }};
}

Edit setValue(LarkGid item, LarkGid folder, const QVariant &value)
{
    return {QStringLiteral("value of %1 in %2").arg(item).arg(folder), [=](LarkDocument &doc) {
                return LarkDocumentAccess::runUndoableEdit(doc, [&] {
                    LarkDocumentAccess::model(doc).setFolderValue(item, folder, value);
                    return LarkDocumentAccess::db(doc).saveFolderValueText(item, folder, value.toString())
                           && LarkDocumentAccess::db(doc).saveStructure(doc.model());
                });
            }};
}

Edit clearValue(LarkGid item, LarkGid folder)
{
    return {QStringLiteral("no value of %1 in %2").arg(item).arg(folder), [=](LarkDocument &doc) {
                return LarkDocumentAccess::runUndoableEdit(doc, [&] {
                    LarkDocumentAccess::model(doc).clearFolderValue(item, folder);
                    return LarkDocumentAccess::db(doc).deleteFolderValue(item, folder) && LarkDocumentAccess::db(doc).saveStructure(doc.model());
                });
            }};
}

Edit randomEdit(const LarkModel &model, QRandomGenerator &rng)
{
    const QList<LarkGid> order = model.itemsInOutlineOrder(false);
    const LarkGid item = order.at(rng.bounded(int(order.size())));
    const LarkNode *n = model.item(item);
    const LarkGid other = order.at(rng.bounded(int(order.size())));
    const LarkGid folder = kFolders[rng.bounded(2)];

    int roll = int(rng.bounded(100));
    if (order.size() >= kMaxItems && roll < 30)
        roll = 42; // a deletion instead of a new item, so the outline stays small
    if (roll < 30)
        return newItem(item, rng.bounded(3) == 0, randomText(rng));
    if (roll < 42) {
        const QString text = randomText(rng);
        return {QStringLiteral("text of %1").arg(item),
                [=](LarkDocument &doc) { return doc.saveItemContent(item, text, {}, {}); }};
    }
    if (roll < 47) {
        // Never the first item: the outline must keep an item to add next to.
        const LarkGid victim = item == model.firstItemGid ? other : item;
        if (victim == model.firstItemGid)
            return newItem(item, false, randomText(rng));
        return {QStringLiteral("delete %1").arg(victim),
                [=](LarkDocument &doc) { return doc.deleteItems({victim}); }};
    }
    if (roll < 53)
        return treeEdit(QStringLiteral("indent %1").arg(item), [=](LarkModel &m) { return m.indentItem(item); });
    if (roll < 57)
        return treeEdit(QStringLiteral("outdent %1").arg(item), [=](LarkModel &m) { return m.outdentItem(item); });
    if (roll < 60)
        return treeEdit(QStringLiteral("up %1").arg(item), [=](LarkModel &m) { return m.moveItemUp(item); });
    if (roll < 63)
        return treeEdit(QStringLiteral("down %1").arg(item), [=](LarkModel &m) { return m.moveItemDown(item); });
    if (roll < 67) {
        const bool asFirstChild = rng.bounded(2) == 0;
        return treeEdit(QStringLiteral("move %1 to %2").arg(item).arg(other),
                        [=](LarkModel &m) { return m.moveItem(item, other, asFirstChild); });
    }
    if (roll < 72) {
        const QString text = randomText(rng);
        return setValue(item, kTextFolder, text);
    }
    if (roll < 76)
        return setValue(item, kCheckFolder, !LarkModel::isTrueValue(model.folderValue(item, kCheckFolder)));
    if (roll < 79) {
        if (!n->folderValues.contains(folder))
            return setValue(item, folder, folder == kCheckFolder ? QVariant(true) : QVariant(randomText(rng)));
        return clearValue(item, folder);
    }
    if (roll < 82) {
        const bool toTop = rng.bounded(2) == 0;
        return {QStringLiteral("assign %1 to %2").arg(item).arg(folder),
                [=](LarkDocument &doc) { return doc.assignItemsToFolder(folder, {item}, toTop); }};
    }
    if (roll < 85) {
        const LarkGid to = folder == kCheckFolder ? kTextFolder : kCheckFolder;
        return {QStringLiteral("move %1 from %2 to %3").arg(item).arg(folder).arg(to),
                [=](LarkDocument &doc) { return doc.moveItemsToFolder(folder, to, {item}, 0); }};
    }
    if (roll < 91) {
        // Mostly at a space, between two words; sometimes anywhere.
        QList<int> spaces;
        for (int i = 0; i < n->text.size(); ++i) {
            if (n->text.at(i) == QLatin1Char(' '))
                spaces << i;
        }
        const int position = !spaces.isEmpty() && rng.bounded(4) != 0 ? spaces.at(rng.bounded(int(spaces.size())))
                                                                       : int(rng.bounded(int(n->text.size()) + 1));
        return {QStringLiteral("split %1 at %2").arg(item).arg(position),
                [=](LarkDocument &doc) { return doc.splitItem(item, position); }};
    }
    if (roll < 95) {
        const LarkGid next = n->sis != 0 ? n->sis : other;
        return {QStringLiteral("join %1 and %2").arg(item).arg(next),
                [=](LarkDocument &doc) { return doc.joinItems({item, next}); }};
    }
    return {QStringLiteral("undo"), [](LarkDocument &doc) { return doc.performUndo(); }};
}

// Each report is written whole and flushed at once, so the parent never waits
// for a line the child has finished.
void send(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// An edit's expected state, as the entries that differ from the last state
// reported done: "set KEY<tab>VALUE" and "unset KEY", closed by "expected N".
void sendExpected(int number, const QString &description, const State &before, const State &after)
{
    QString block = QStringLiteral("edit %1 %2\n").arg(number).arg(description);
    for (auto i = after.constBegin(); i != after.constEnd(); ++i) {
        const auto was = before.constFind(i.key());
        if (was == before.constEnd() || was.value() != i.value())
            block += QStringLiteral("set %1\t%2\n").arg(i.key(), i.value());
    }
    for (auto i = before.constBegin(); i != before.constEnd(); ++i) {
        if (!after.contains(i.key()))
            block += QStringLiteral("unset %1\n").arg(i.key());
    }
    block += QStringLiteral("expected %1\n").arg(number);
    send(block);
}

int runChild(const QStringList &arguments)
{
    if (arguments.size() != 4) {
        send(QStringLiteral("error the child needs a file, a seed and a number of edits\n"));
        return 2;
    }
    const QString path = arguments.at(1);
    const quint32 seed = arguments.at(2).toUInt();
    const int edits = arguments.at(3).toInt();
    const QString shadowPath = path + QStringLiteral(".shadow");
    QFile::remove(shadowPath);
    LarkDocument doc;
    LarkDocument shadow;
    QString error;
    if (!QFile::copy(path, shadowPath) || !shadow.open(shadowPath, &error) || !doc.open(path, &error)) {
        send(QStringLiteral("error cannot open the document: %1\n").arg(error));
        return 2;
    }

    State reported = documentState(doc.model());
    sendExpected(0, QStringLiteral("open"), State(), reported);
    send(QStringLiteral("done 0\n"));
    QRandomGenerator rng(seed);
    for (int number = 1; number <= edits; ++number) {
        const Edit edit = randomEdit(doc.model(), rng);
        if (!edit.run(shadow)) {
            // Refused: the real document must refuse it too and stay as it was.
            if (edit.run(doc) || documentState(doc.model()) != reported) {
                send(QStringLiteral("mismatch %1 %2: refused on the shadow only\n").arg(number).arg(edit.description));
                return 1;
            }
            continue;
        }
        const State expected = documentState(shadow.model());
        sendExpected(number, edit.description, reported, expected);
        if (!edit.run(doc)) {
            send(QStringLiteral("mismatch %1 %2: refused by the document\n").arg(number).arg(edit.description));
            return 1;
        }
        if (documentState(doc.model()) != expected) {
            send(QStringLiteral("mismatch %1 %2: the document differs from its shadow\n")
                     .arg(number)
                     .arg(edit.description));
            return 1;
        }
        send(QStringLiteral("done %1\n").arg(number));
        reported = expected;
    }
    send(QStringLiteral("finished\n"));
    // Wait for the kill; an ended parent closes the pipe.
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// The entries of one state that differ from another, for a failure message.
QString difference(const State &actual, const State &wanted)
{
    QStringList out;
    for (auto i = wanted.constBegin(); i != wanted.constEnd(); ++i) {
        if (!actual.contains(i.key()))
            out << QStringLiteral("  missing %1: %2").arg(i.key(), i.value());
        else if (actual.value(i.key()) != i.value())
            out << QStringLiteral("  %1: %2 instead of %3").arg(i.key(), actual.value(i.key()), i.value());
    }
    for (auto i = actual.constBegin(); i != actual.constEnd(); ++i) {
        if (!wanted.contains(i.key()))
            out << QStringLiteral("  extra %1: %2").arg(i.key(), i.value());
    }
    return out.mid(0, 12).join(QLatin1Char('\n'));
}

// What the parent learns from the child's reports.
struct Reports
{
    State building;
    State expected;
    QString expectedEdit;
    int expectedNumber = -1; // the edit under way, -1 for none
    State committed;
    int committedNumber = -1;
    int doneCount = 0;
    bool finished = false; // the child made all its edits
    QString failure;

    void handle(const QByteArray &raw)
    {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        if (line.startsWith(QLatin1String("set "))) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            building.insert(line.mid(4, tab - 4), line.mid(tab + 1));
        } else if (line.startsWith(QLatin1String("unset "))) {
            building.remove(line.mid(6));
        } else if (line.startsWith(QLatin1String("edit "))) {
            building = committed;
            expectedEdit = line.mid(5);
        } else if (line.startsWith(QLatin1String("expected "))) {
            expected = building;
            expectedNumber = line.mid(9).toInt();
        } else if (line.startsWith(QLatin1String("done "))) {
            const int number = line.mid(5).toInt();
            if (number != expectedNumber && failure.isEmpty())
                failure = QStringLiteral("edit %1 reported done without its expected state").arg(number);
            committed = expected;
            committedNumber = number;
            expectedNumber = -1;
            ++doneCount;
        } else if (line == QLatin1String("finished")) {
            finished = true;
        } else if ((line.startsWith(QLatin1String("mismatch ")) || line.startsWith(QLatin1String("error ")))
                   && failure.isEmpty()) {
            failure = line;
        }
    }
};

} // namespace

class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedDuringEditsKeepsEveryCommittedEdit_data();
    void killedDuringEditsKeepsEveryCommittedEdit();
};

void TestCrashSafety::killedDuringEditsKeepsEveryCommittedEdit_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 1") << quint32(1);
    QTest::newRow("seed 7") << quint32(7);
    QTest::newRow("seed 4242") << quint32(4242);
    QTest::newRow("seed 900001") << quint32(900001);
}

void TestCrashSafety::killedDuringEditsKeepsEveryCommittedEdit()
{
    QFETCH(quint32, seed);
    const QString where = QStringLiteral("seed %1: ").arg(seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("crash.lkb"));
    {
        LarkDocument doc;
        QVERIFY(doc.createNew(path, QStringLiteral("en")));
    }

    // Where the kill falls: after a number of reported edits fixed by the
    // seed, then a moment later that timing alone decides.
    QRandomGenerator rng(seed ^ 0x5eedu);
    const int killAfter = kEdits / 10 + int(rng.bounded(kEdits / 2));
    const qint64 delayNanoseconds = qint64(rng.bounded(4000)) * 1000;

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {path, QString::number(seed), QString::number(kEdits)});
    QVERIFY2(child.waitForStarted(), qPrintable(where + child.errorString()));

    Reports reports;
    QElapsedTimer clock;
    clock.start();
    constexpr qint64 timeout = 20000;
    bool killed = false;
    while (!killed && reports.failure.isEmpty()) {
        if (!child.canReadLine() && !child.waitForReadyRead(int(qMax<qint64>(1, timeout - clock.elapsed())))) {
            if (child.state() == QProcess::NotRunning)
                reports.failure = QStringLiteral("the child ended by itself with code %1").arg(child.exitCode());
            else if (clock.elapsed() >= timeout)
                reports.failure = QStringLiteral("the child made only %1 edits in 20 s").arg(reports.doneCount);
            continue;
        }
        while (child.canReadLine() && reports.doneCount <= killAfter && !reports.finished)
            reports.handle(child.readLine());
        if (reports.doneCount > killAfter || reports.finished) {
            // Keep draining the pipe meanwhile, so that the child is never
            // held up writing and the kill falls wherever it happens to be.
            QElapsedTimer delay;
            delay.start();
            while (delay.nsecsElapsed() < delayNanoseconds && child.state() == QProcess::Running)
                child.waitForReadyRead(0);
            child.kill();
            killed = true;
        }
    }
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        QVERIFY2(child.waitForFinished(5000), qPrintable(where + QStringLiteral("the killed child did not end")));
    }
    QVERIFY2(reports.failure.isEmpty(), qPrintable(where + reports.failure));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // Reports written before the kill still count: those edits were committed.
    // A line cut off by the kill is not a report.
    const QList<QByteArray> rest = child.readAllStandardOutput().split('\n');
    for (qsizetype i = 0; i + 1 < rest.size(); ++i)
        reports.handle(rest.at(i));
    QVERIFY2(reports.failure.isEmpty(), qPrintable(where + reports.failure));
    QVERIFY2(reports.committedNumber > 0, qPrintable(where + QStringLiteral("no edit was reported")));

    LarkDocument reopened;
    QString error;
    QVERIFY2(reopened.open(path, &error), qPrintable(where + error));
    QString problem;
    QVERIFY2(checkTreeIntegrity(reopened.model(), &problem), qPrintable(where + problem));
    QCOMPARE(rows(reopened, QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("'ok'")});
    const State state = documentState(reopened.model());
    const bool atCommitted = state == reports.committed;
    const bool atExpected = reports.expectedNumber >= 0 && state == reports.expected;
    QVERIFY2(atCommitted || atExpected,
             qPrintable(where
                        + QStringLiteral("the file is not in the state of edit %1, the last reported done:\n%2")
                              .arg(reports.committedNumber)
                              .arg(difference(state, reports.committed))
                        + (reports.expectedNumber >= 0
                               ? QStringLiteral("\nnor in that of edit %1, under way at the kill:\n%2")
                                     .arg(reports.expectedEdit, difference(state, reports.expected))
                               : QString())));

    // The recovered file takes edits again.
    const LarkGid first = reopened.model().firstItemGid;
    QVERIFY(reopened.saveItemContent(first, QStringLiteral("after the crash"), {}, {}));
    reopened.close();
    QVERIFY(reopened.open(path, &error));
    QCOMPARE(reopened.model().item(first)->text, QStringLiteral("after the crash"));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildVariable))
        return runChild(app.arguments());
    TestCrashSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
