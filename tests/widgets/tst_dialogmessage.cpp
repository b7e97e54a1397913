/*
 * Builds message boxes, answers them through their buttons or keys, and checks the code they
 * return and what they leave in the settings file. init() points settingsFilePath() at a fresh
 * temporary INI file before every test, so a remembered alert cannot leak into the next. Tests
 * that run a box modally must first arm onModal(), whose timer acts on the box from inside the
 * blocking call; the others work directly on a box they built. Answer codes are bits: OK 1, Cancel
 * 2, Yes 4, No 8.
 */
#include "platform/settingspaths.h"
#include "widgets/dialogmessage.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QPointer>
#include <QTimer>

#include <functional>

// The program's message box: its buttons and answers, the remembered "don't show
// again" choices, and how it shows plain, rich and outside text.
class TestDialogMessage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void alertSettingsKey_data();
    void alertSettingsKey();
    void tickAndAcceptRemembers_data();
    void tickAndAcceptRemembers();
    void tickAndRejectRemembersNothing_data();
    void tickAndRejectRemembersNothing();
    void suppressedAlertShowsNothing_data();
    void suppressedAlertShowsNothing();
    void unsuppressedAlertRunsAndAnswers();
    void emptyIdHasNoCheckBox();
    void buttonsInOrderWithDefault_data();
    void buttonsInOrderWithDefault();
    void escapeGivesCancel();
    void chosenDefaultAnswersEnter_data();
    void chosenDefaultAnswersEnter();
    void textAreaHeight_data();
    void textAreaHeight();
    void textAreaFitsLongLines_data();
    void textAreaFitsLongLines();
    void richTextShowsLinks();
    void escapedOutsideTextReadsLiterally_data();
    void escapedOutsideTextReadsLiterally();
    void restoringAlertsShowsThemAgain();

private:
    // Runs `action` on the modal dialog as soon as one is up; tells whether one came.
    void onModal(const std::function<void(DialogMessage *)> &action);
    QTextBrowser *browser(DialogMessage &dialog) const
    {
        return dialog.findChild<QTextBrowser *>(QStringLiteral("messageText"));
    }
    QPushButton *button(DialogMessage &dialog, const QString &text) const;
    QStringList suppressedKeys() const;

    // Owns the folder of the current test's settings file. Replacing it deletes the previous
    // folder and the file in it, so the folder lives on after cleanup() until the next init() or
    // the end of the test object.
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_modalSeen = false;
    // Timers started by onModal(). One that has fired deletes itself, which turns its QPointer
    // null, so cleanup() can delete the whole list without touching a timer twice.
    QList<QPointer<QTimer>> m_watchers;
};

void TestDialogMessage::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    settingsFilePath() = m_dir->filePath(QStringLiteral("larkspan.ini"));
    m_modalSeen = false;
}

void TestDialogMessage::cleanup()
{
    // A watcher whose dialog never came must not answer the next test's dialog.
    for (const QPointer<QTimer> &timer : std::as_const(m_watchers))
        delete timer.data();
    m_watchers.clear();
}

// Polls every 10 ms for the modal box. It must be called before the blocking call, because exec()
// does not return until the box is closed; the timer then fires in the event loop that exec()
// runs. Each call serves one box, and with no box the timer keeps polling until cleanup().
void TestDialogMessage::onModal(const std::function<void(DialogMessage *)> &action)
{
    auto *timer = new QTimer(this);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, [this, timer, action] {
        if (auto *dialog = qobject_cast<DialogMessage *>(QApplication::activeModalWidget())) {
            m_modalSeen = true;
            // Stopped before the action runs, because the action may itself spin the event loop
            // and a second tick would then answer the box twice. deleteLater() rather than delete:
            // the code is still inside this timer's own signal, and `action` is stored in that
            // connection.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
    m_watchers.append(timer);
}

// Matches the label exactly, ampersand included, so "&OK" finds the button and "OK" does not.
// Gives null when no button matches.
QPushButton *TestDialogMessage::button(DialogMessage &dialog, const QString &text) const
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QStringList TestDialogMessage::suppressedKeys() const
{
    // childKeys() lists the keys directly in the group and leaves out nested groups: a key stored
    // as x/y would count as group x and be missing here, while x|y is listed.
    QSettings settings(settingsFilePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("SuppressedAlerts"));
    return settings.childKeys();
}

void TestDialogMessage::alertSettingsKey_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    // QSettings treats a slash as a group separator, so an id must lose its slashes and
    // backslashes before it can be one key. Both turn into a bar, one for one: a\b/c has two
    // separators and gives a|b|c.
    QTest::newRow("slash") << "x/y" << "x|y";
    QTest::newRow("slash and backslash") << "a\\b/c" << "a|b|c";
    QTest::newRow("case kept") << "Notepad-Remove" << "Notepad-Remove";
    QTest::newRow("bar stays") << "x|y" << "x|y";
}

void TestDialogMessage::alertSettingsKey()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QCOMPARE(DialogMessage::alertSettingsKey(id), key);
}

void TestDialogMessage::tickAndAcceptRemembers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("code");
    QTest::newRow("OK") << int(DialogMessage::Ok) << "&OK" << 1;
    QTest::newRow("Yes") << int(DialogMessage::Yes | DialogMessage::No) << "&Yes" << 4;
}

void TestDialogMessage::tickAndAcceptRemembers()
{
    QFETCH(int, buttons);
    QFETCH(QString, click);
    QFETCH(int, code);
    DialogMessage dialog(DialogMessage::Warning, QStringLiteral("Title"), QStringLiteral("Text"), buttons, nullptr,
                         QStringLiteral("x/y"));
    auto *box = dialog.findChild<QCheckBox *>();
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Don't show this alert again"));
    QVERIFY(!box->isChecked());
    box->setChecked(true);
    QVERIFY(button(dialog, click));
    button(dialog, click)->click();
    QCOMPARE(dialog.clickedButton(), code);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // All three spellings turn into the key x|y, so one tick covers them. X/y becomes X|y, which
    // was not stored.
    QVERIFY(DialogMessage::isSuppressed(QStringLiteral("x/y")));
    QVERIFY(DialogMessage::isSuppressed(QStringLiteral("x|y")));
    QVERIFY(DialogMessage::isSuppressed(QStringLiteral("x\\y")));
    QVERIFY(!DialogMessage::isSuppressed(QStringLiteral("X/y")));
    QCOMPARE(suppressedKeys(), QStringList{QStringLiteral("x|y")});
}

void TestDialogMessage::tickAndRejectRemembersNothing_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("code");
    // No (8) and Cancel (2) give different answers, but both close the box as rejected, and a
    // rejected box must not store its tick.
    QTest::newRow("No") << "&No" << 8;
    QTest::newRow("Cancel") << "&Cancel" << 2;
}

void TestDialogMessage::tickAndRejectRemembersNothing()
{
    QFETCH(QString, click);
    QFETCH(int, code);
    DialogMessage dialog(DialogMessage::Question, QStringLiteral("Title"), QStringLiteral("Delete?"),
                         DialogMessage::Yes | DialogMessage::No | DialogMessage::Cancel, nullptr,
                         QStringLiteral("delete/ask"));
    dialog.findChild<QCheckBox *>()->setChecked(true);
    button(dialog, click)->click();
    QCOMPARE(dialog.clickedButton(), code);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!DialogMessage::isSuppressed(QStringLiteral("delete/ask")));
    QVERIFY(suppressedKeys().isEmpty());
}

void TestDialogMessage::suppressedAlertShowsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("code");
    // `kind` is an index into the functions array of the test. A suppressed question answers Yes
    // (4) and the other kinds answer OK (1), whatever buttons were offered: the question with OK
    // and Cancel still gives 4, the critical box with just Cancel still gives 1.
    QTest::newRow("question") << 4 << int(DialogMessage::Yes | DialogMessage::No) << 4;
    QTest::newRow("question without Yes") << 4 << int(DialogMessage::Ok | DialogMessage::Cancel) << 4;
    QTest::newRow("warning asking Yes/No") << 2 << int(DialogMessage::Yes | DialogMessage::No) << 1;
    QTest::newRow("information") << 1 << int(DialogMessage::Ok) << 1;
    QTest::newRow("critical") << 3 << int(DialogMessage::Cancel) << 1;
}

void TestDialogMessage::suppressedAlertShowsNothing()
{
    QFETCH(int, kind);
    QFETCH(int, buttons);
    QFETCH(int, code);
    {
        // The inner block destroys the QSettings object, which writes the file before the alert
        // function looks up its id.
        QSettings settings(settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("SuppressedAlerts/files|gone"), true);
    }
    // Should a window come after all, answer it with something the test can tell apart.
    onModal([](DialogMessage *dialog) { dialog->done(QDialog::Rejected); });
    using Fn = int (*)(QWidget *, const QString &, const QString &, int, const QString &);
    // The null entry fills index 0 so that `kind` can be used unshifted, 1 to 4. No row uses 0,
    // which would call a null pointer.
    const Fn functions[] = {nullptr, &DialogMessage::information, &DialogMessage::warning, &DialogMessage::critical,
                            &DialogMessage::question};
    const int result = functions[kind](nullptr, QStringLiteral("T"), QStringLiteral("X"), buttons,
                                       QStringLiteral("files/gone"));
    QCOMPARE(result, code);
    QVERIFY(!m_modalSeen);
}

void TestDialogMessage::unsuppressedAlertRunsAndAnswers()
{
    // Armed before question(), which blocks until the box is answered. Without the click made from
    // the timer the call would not return.
    onModal([this](DialogMessage *dialog) { button(*dialog, QStringLiteral("&No"))->click(); });
    const int result = DialogMessage::question(nullptr, QStringLiteral("T"), QStringLiteral("Go on?"),
                                               DialogMessage::Yes | DialogMessage::No, QStringLiteral("go-on"));
    QVERIFY(m_modalSeen);
    QCOMPARE(result, 8);
}

void TestDialogMessage::emptyIdHasNoCheckBox()
{
    // With no id given there is nothing to store a choice under, so the box offers no tick, and a
    // null id counts as not suppressed.
    DialogMessage dialog(DialogMessage::Information, QStringLiteral("T"), QStringLiteral("X"), DialogMessage::Ok);
    QVERIFY(!dialog.findChild<QCheckBox *>());
    QVERIFY(!DialogMessage::isSuppressed(QString()));
}

void TestDialogMessage::buttonsInOrderWithDefault_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("defaultText");
    // 15 is 1 + 2 + 4 + 8, all four buttons. The order on screen is fixed as OK, Yes, No, Cancel,
    // and the first of them is the default.
    QTest::newRow("all four") << 15 << QStringList{"&OK", "&Yes", "&No", "&Cancel"} << "&OK";
    QTest::newRow("yes no") << int(DialogMessage::No | DialogMessage::Yes) << QStringList{"&Yes", "&No"} << "&Yes";
    // Cancel on its own is not made the default, so the joined text of default buttons stays
    // empty.
    QTest::newRow("cancel only") << int(DialogMessage::Cancel) << QStringList{"&Cancel"} << "";
    QTest::newRow("ok cancel") << int(DialogMessage::Cancel | DialogMessage::Ok) << QStringList{"&OK", "&Cancel"} << "&OK";
}

void TestDialogMessage::buttonsInOrderWithDefault()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, defaultText);
    DialogMessage dialog(DialogMessage::Question, QStringLiteral("T"), QStringLiteral("X"), buttons);
    // Shown because the layout gives the buttons their positions and widths; the checks below read
    // both.
    dialog.show();
    QList<QPushButton *> shown = dialog.findChildren<QPushButton *>();
    // findChildren() returns buttons in the order of the object tree, so they are sorted by x to
    // get the order the user sees.
    std::sort(shown.begin(), shown.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList order;
    QString defaults;
    for (QPushButton *b : shown) {
        order.append(b->text());
        QCOMPARE(b->width(), 75);
        // Labels of default buttons are joined, so two defaults would give a text such as
        // "&OK&Yes" and fail the comparison.
        if (b->isDefault())
            defaults += b->text();
    }
    QCOMPARE(order, texts);
    QCOMPARE(defaults, defaultText);
}

void TestDialogMessage::escapeGivesCancel()
{
    DialogMessage dialog(DialogMessage::Critical, QStringLiteral("T"), QStringLiteral("X"), DialogMessage::Cancel);
    onModal([](DialogMessage *d) { QTest::keyClick(d, Qt::Key_Escape); });
    dialog.exec();
    QVERIFY(m_modalSeen);
    QCOMPARE(dialog.clickedButton(), 2);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Closed by the title bar, a dialog with Yes and No still answers Cancel.
    DialogMessage other(DialogMessage::Question, QStringLiteral("T"), QStringLiteral("X"),
                        DialogMessage::Yes | DialogMessage::No);
    // show() does not block, so close() can be called directly. The mask 12 has no Cancel bit, yet
    // the answer is 2, so callers must expect Cancel even from a box that does not offer it.
    other.show();
    other.close();
    QCOMPARE(other.clickedButton(), 2);
}

void TestDialogMessage::chosenDefaultAnswersEnter_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << int(DialogMessage::No) << int(DialogMessage::No);
    // Cancel is not in the box, so the request is ignored and Yes, the first button, keeps the
    // default.
    QTest::newRow("not a button of the box") << int(DialogMessage::Cancel) << int(DialogMessage::Yes);
}

void TestDialogMessage::chosenDefaultAnswersEnter()
{
    QFETCH(int, chosen);
    QFETCH(int, answer);
    DialogMessage dialog(DialogMessage::Warning, QStringLiteral("T"), QStringLiteral("X"),
                         DialogMessage::Yes | DialogMessage::No);
    dialog.setDefaultButton(chosen);
    int defaults = 0;
    // Choosing a new default must also take the mark off the old one, leaving exactly one.
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        defaults += b->isDefault() ? 1 : 0;
    QCOMPARE(defaults, 1);
    onModal([](DialogMessage *d) { QTest::keyClick(d, Qt::Key_Return); });
    dialog.exec();
    QVERIFY(m_modalSeen);
    QCOMPARE(dialog.clickedButton(), answer);
}

void TestDialogMessage::textAreaHeight_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("maxHeight");
    QTest::addColumn<bool>("scrolls");
    // Heights in pixels. No text and one line both land between 30 and 40, and a hundred lines
    // stop at exactly 300, where the rest is reached by scrolling.
    QTest::newRow("empty") << 0 << 30 << 40 << false;
    QTest::newRow("short") << 1 << 30 << 40 << false;
    QTest::newRow("hundred lines") << 100 << 300 << 300 << true;
}

void TestDialogMessage::textAreaHeight()
{
    QFETCH(int, lines);
    QFETCH(int, minHeight);
    QFETCH(int, maxHeight);
    QFETCH(bool, scrolls);
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text.append(QStringLiteral("line %1").arg(i + 1));
    DialogMessage dialog(DialogMessage::NoIcon, QStringLiteral("T"), text.join(QLatin1Char('\n')), DialogMessage::Ok);
    dialog.show();
    QTextBrowser *area = browser(dialog);
    QVERIFY(area->height() >= minHeight);
    QVERIFY(area->height() <= maxHeight);
    QCOMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
    QVERIFY(area->width() >= 340);
    // The user cannot resize the box.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void TestDialogMessage::textAreaFitsLongLines_data()
{
    QTest::addColumn<QString>("text");
    const QString sentence = QStringLiteral("The document could not be saved because the disk is full; "
                                            "everything typed so far is kept in the open window. ");
    QTest::newRow("long first line") << sentence.repeated(3) + QStringLiteral("\nSecond line.");
    QTest::newRow("long path") << QStringLiteral("/home/someone/Documents/") + QStringLiteral("folder/").repeated(20) +
                                      QStringLiteral("Notes.lkb is open in another Larkspan.");
    QTest::newRow("several paragraphs") << (sentence.repeated(2) + QStringLiteral("\n\n")).repeated(3);
}

void TestDialogMessage::textAreaFitsLongLines()
{
    // The box is as tall as its text laid out at the width it shows it, not at the
    // width it guessed before the layout placed it.
    QFETCH(QString, text);
    DialogMessage dialog(DialogMessage::Warning, QStringLiteral("T"), text, DialogMessage::Ok);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTextBrowser *area = browser(dialog);
    // The document is laid out at the area's current width, so its height is the height the text
    // needs. The area may be at most 8 pixels taller; the scroll bar check below covers the other
    // side, an area that is too short.
    const int textHeight = int(area->document()->size().height());
    QVERIFY2(area->height() - textHeight <= 8,
             qPrintable(QStringLiteral("area %1, text %2").arg(area->height()).arg(textHeight)));
    QVERIFY2(area->verticalScrollBar()->maximum() == 0,
             qPrintable(QStringLiteral("area %1x%2, viewport %3, text %4, scrolls %5")
                            .arg(area->width()).arg(area->height()).arg(area->viewport()->width())
                            .arg(textHeight).arg(area->verticalScrollBar()->maximum())));
}

void TestDialogMessage::richTextShowsLinks()
{
    DialogMessage dialog(DialogMessage::Information, QStringLiteral("T"),
                         QStringLiteral("<p>See <a href=\"https://example.org/help\">the help</a>.</p>"),
                         DialogMessage::Ok);
    QTextBrowser *area = browser(dialog);
    QVERIFY(area->openExternalLinks());
    QCOMPARE(area->toPlainText(), QStringLiteral("See the help."));
    QVERIFY(area->toHtml().contains(QLatin1String("https://example.org/help")));
}

void TestDialogMessage::escapedOutsideTextReadsLiterally_data()
{
    QTest::addColumn<QString>("outside");
    QTest::newRow("markup in a file name") << "<b>report</b>.lkb";
    QTest::newRow("ampersand only") << "Tom & Jerry.lkb";
    QTest::newRow("quotes") << "say \"hi\" 'there'";
    QTest::newRow("server error html") << "<html><body><h1>502</h1></body></html>";
    QTest::newRow("plain") << "notes.lkb";
    // Shown as rich text for the entities, the spacing of the text stays.
    QTest::newRow("runs of spaces beside markup") << "a  b   <c>";
}

void TestDialogMessage::escapedOutsideTextReadsLiterally()
{
    QFETCH(QString, outside);
    // Just the outside part is escaped; the sentence and its line break are the program's own
    // text. The comparison puts the raw name in the same sentence, so both the name and the line
    // break must survive the box.
    const QString message =
        QStringLiteral("Cannot open %1.\nThe file was kept as it was.").arg(DialogMessage::escaped(outside));
    DialogMessage dialog(DialogMessage::Critical, QStringLiteral("Open"), message, DialogMessage::Ok);
    QCOMPARE(browser(dialog)->toPlainText(),
             QStringLiteral("Cannot open %1.\nThe file was kept as it was.").arg(outside));
}

void TestDialogMessage::restoringAlertsShowsThemAgain()
{
    DialogMessage dialog(DialogMessage::Warning, QStringLiteral("T"), QStringLiteral("X"), DialogMessage::Ok, nullptr,
                         QStringLiteral("a"));
    dialog.findChild<QCheckBox *>()->setChecked(true);
    // accept() is called without any button click, so it is accepting the box, not pressing a
    // certain button, that stores the tick.
    dialog.accept();
    QVERIFY(DialogMessage::isSuppressed(QStringLiteral("a")));
    {
        QSettings settings(settingsFilePath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Options/Language"), QStringLiteral("de"));
    }
    QVERIFY(DialogMessage::restoreAllAlerts());
    QVERIFY(!DialogMessage::isSuppressed(QStringLiteral("a")));
    // Only the alerts go; the rest of the file stays.
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Options/Language")).toString(), QStringLiteral("de"));
    QVERIFY(!settings.childGroups().contains(QStringLiteral("SuppressedAlerts")));
}

QTEST_MAIN(TestDialogMessage)
#include "tst_dialogmessage.moc"
