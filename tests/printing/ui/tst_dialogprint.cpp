#include "app/nextmodal.h"
#include "formatting/dialogs/dialogcharacterformat.h"
#include "model/larkfolder.h"
#include "printing/pagesetup.h"
#include "printing/ui/dialogheaderfooter.h"
#include "printing/ui/dialogprint.h"
#include "storage/larkdocument.h"
#include "storage/larkdocumentaccess.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

using IniEntries = QList<QPair<QString, QString>>; // key, value

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSettings(const IniEntries &entries)
{
    QSettings file(DialogPrint::settingsPath(), QSettings::IniFormat);
    for (const auto &[key, value] : entries)
        file.setValue(key, value);
}

// The lines of one section of an INI text, header included.
QByteArray sectionOf(const QByteArray &text, const QByteArray &name)
{
    const qsizetype start = text.indexOf("[" + name + "]");
    if (start < 0)
        return QByteArray();
    const qsizetype end = text.indexOf("\n[", start + 1);
    return text.mid(start, end < 0 ? -1 : end - start);
}

// Clicks the dialog's button with that text.
void clickButton(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == text) {
            button->click();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no button %1").arg(text)));
}

DialogPrint::Host setupsHost()
{
    DialogPrint::Host host;
    host.pageSetups = [] { return builtInPageSetups(); };
    host.phoneOptions.limitLevel = true;
    host.phoneOptions.maxLevel = 4;
    host.phoneOptions.printIcons = true;
    return host;
}

} // namespace

// The print dialog's settings file, its three modes and its sub-dialogs.
class TestDialogPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void notepadPrintWritesOnlyItsGroups();
    void cancelWritesNothing();
    void storedCopiesAreClamped_data();
    void storedCopiesAreClamped();
    void storedNameBeatsIndex();
    void withoutPrinters();
    void calendarRange_data();
    void calendarRange();
    void rangeWithoutAnchorStays();
    void pagesByMode();
    void phoneOptionsOutsidePhoneMode();

    void headerFooterSizesAndFamilies();
    void returnAddressKeepsLines();
    void labelsAndColumnsDialogs();
    void fontBecomesThePrintFont();

private:
    QString m_path;
};

void TestDialogPrint::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
    QCoreApplication::setOrganizationName(QStringLiteral("tst_dialogprint"));
    m_path = DialogPrint::settingsPath();
}

void TestDialogPrint::init()
{
    QFile::remove(m_path);
}

void TestDialogPrint::notepadPrintWritesOnlyItsGroups()
{
    writeSettings({{"Calendar/Format", "2"}, {"Calendar/FromDate", "2024-01-02"}, {"Phone/Style", "1"},
                   {"Phone/ReturnAddress", "1 Lane\nTown"}, {"Notepad/PrintColumns", "true"}});
    const QByteArray before = bytesOf(m_path);
    {
        DialogPrint dialog(nullptr, DialogPrint::NotepadMode, nullptr, nullptr);
        QVERIFY(dialog.printColumns());
        dialog.pdfButton()->click();
        QCOMPARE(dialog.printResult(), DialogPrint::ExportPdf);
    }
    const QByteArray after = bytesOf(m_path);
    QCOMPARE(sectionOf(after, "Calendar"), sectionOf(before, "Calendar"));
    QCOMPARE(sectionOf(after, "Phone"), sectionOf(before, "Phone"));
    QSettings file(m_path, QSettings::IniFormat);
    QCOMPARE(file.value("Notepad/PrintAllItems").toString(), QStringLiteral("true"));
    QCOMPARE(file.value("HeaderFooter/HeaderFontFamily").toString(), QStringLiteral("Times New Roman"));
    QCOMPARE(file.value("Common/Copies").toInt(), 1);
    QVERIFY(!file.value("Common/PrintFont").toString().isEmpty());
}

void TestDialogPrint::cancelWritesNothing()
{
    writeSettings({{"HeaderFooter/HeaderText", "Kept"}});
    const QByteArray before = bytesOf(m_path);
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    QCOMPARE(dialog.headerText(), QStringLiteral("Kept"));
    QVERIFY(answerNextModal([&] { clickButton(&dialog, QStringLiteral("Header/Footer...")); },
                            [](QWidget *modal) {
                                auto *hf = qobject_cast<DialogHeaderFooter *>(modal);
                                QVERIFY(hf);
                                hf->headerTextEdit()->setText(QStringLiteral("Changed"));
                                hf->accept();
                            }));
    QCOMPARE(dialog.headerText(), QStringLiteral("Changed"));
    dialog.cancelButton()->click();
    QCOMPARE(dialog.printResult(), DialogPrint::None);
    QCOMPARE(bytesOf(m_path), before);
}

void TestDialogPrint::storedCopiesAreClamped_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("too many") << "150" << 99;
    QTest::newRow("in range") << "7" << 7;
}

void TestDialogPrint::storedCopiesAreClamped()
{
    QFETCH(QString, stored);
    QFETCH(int, shown);
    writeSettings({{"Common/Copies", stored}});
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    QCOMPARE(dialog.copies(), shown);
}

void TestDialogPrint::storedNameBeatsIndex()
{
    const DialogPrint::Host host = setupsHost();
    writeSettings({{"Common/PageSetup", "A4, 210 x 297 mm"}, {"Common/PageSetupIndex", "2"}});
    {
        DialogPrint dialog(nullptr, DialogPrint::NotepadMode, nullptr, &host);
        QCOMPARE(dialog.pageList()->count(), 23);
        QCOMPARE(dialog.pageSetupIndex(), 6);
    }
    writeSettings({{"Common/PageSetup", "Gone"}, {"Common/PageSetupIndex", "2"}});
    {
        DialogPrint dialog(nullptr, DialogPrint::NotepadMode, nullptr, &host);
        QCOMPARE(dialog.pageSetupIndex(), 2);
    }
    // Without the main window's list: Letter alone, and "Setup..." does nothing.
    DialogPrint alone(nullptr, DialogPrint::NotepadMode);
    QCOMPARE(alone.pageList()->count(), 1);
    QCOMPARE(alone.pageList()->currentText(), QStringLiteral("Letter, 8.5 x 11 in."));
    QVERIFY(!answerNextModal([&] { alone.setupButton()->click(); }, [](QWidget *) {}));
}

void TestDialogPrint::withoutPrinters()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has printers");
    writeSettings({{"Common/Printer", "Old printer"}});
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    QCOMPARE(dialog.printerList()->currentText(), QStringLiteral("<no printers available>"));
    QCOMPARE(dialog.printerName(), QString());
    QVERIFY(!dialog.printButton()->isEnabled());
    QVERIFY(dialog.previewButton()->isEnabled());
    dialog.pdfButton()->click();
    QCOMPARE(dialog.printResult(), DialogPrint::ExportPdf);
    QSettings file(m_path, QSettings::IniFormat);
    QVERIFY(file.contains("Common/Printer"));
    QCOMPARE(file.value("Common/Printer").toString(), QString());
}

void TestDialogPrint::calendarRange_data()
{
    QTest::addColumn<QDate>("anchor");
    QTest::addColumn<int>("format");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");

    QTest::newRow("week from a Wednesday") << QDate(2026, 12, 16) << 1 << QDate(2026, 12, 14) << QDate(2026, 12, 20);
    QTest::newRow("week from a Sunday") << QDate(2026, 12, 20) << 1 << QDate(2026, 12, 14) << QDate(2026, 12, 20);
    QTest::newRow("leap February") << QDate(2028, 2, 10) << 2 << QDate(2028, 2, 1) << QDate(2028, 2, 29);
    QTest::newRow("year") << QDate(2026, 6, 3) << 3 << QDate(2026, 1, 1) << QDate(2026, 12, 31);
    QTest::newRow("day") << QDate(2026, 6, 3) << 0 << QDate(2026, 6, 3) << QDate(2026, 6, 3);
}

void TestDialogPrint::calendarRange()
{
    QFETCH(QDate, anchor);
    QFETCH(int, format);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    writeSettings({{"Calendar/Format", "3"}, {"Calendar/FromDate", "2020-01-01"}, {"Calendar/ToDate", "2020-01-02"}});
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Calendar View"));
    QCOMPARE(dialog.fromDate(), QDate(2020, 1, 1)); // loaded, until an anchor comes
    dialog.setCalendarAnchor(anchor, format);
    QCOMPARE(dialog.calendarFormat(), format);
    QCOMPARE(dialog.fromDate(), from);
    QCOMPARE(dialog.toDate(), to);
    // A later change of the format keeps the anchor.
    dialog.formatList()->setCurrentIndex(0);
    QCOMPARE(dialog.fromDate(), anchor);
}

void TestDialogPrint::rangeWithoutAnchorStays()
{
    writeSettings({{"Calendar/FromDate", "2020-01-01"}, {"Calendar/ToDate", "bad"}, {"Calendar/Sections", "7"}});
    DialogPrint dialog(nullptr, DialogPrint::CalendarMode);
    QCOMPARE(dialog.toDate(), QDate::currentDate());
    QCOMPARE(dialog.calendarSections(), 0);
    dialog.formatList()->setCurrentIndex(2);
    QCOMPARE(dialog.fromDate(), QDate(2020, 1, 1));
    dialog.setCalendarAnchor(QDate(), 1); // an invalid anchor is ignored
    QCOMPARE(dialog.fromDate(), QDate(2020, 1, 1));
}

void TestDialogPrint::pagesByMode()
{
    const QStringList titles{"Print Notepad", "Print Calendar View", "Print PhoneBook View"};
    for (int mode : {0, 1, 2, 5}) {
        DialogPrint dialog(nullptr, mode);
        const int shown = mode == 5 ? 0 : mode;
        QCOMPARE(dialog.windowTitle(), titles.at(shown));
        QCOMPARE(dialog.notesColumnsButton() != nullptr, shown != DialogPrint::PhoneBookMode);
        QCOMPARE(dialog.formatList() != nullptr, shown == DialogPrint::CalendarMode);
        QCOMPARE(dialog.fromEdit() != nullptr, shown == DialogPrint::CalendarMode);
        QVERIFY(dialog.minimumSize() == QSize(370, 440));
    }
}

void TestDialogPrint::phoneOptionsOutsidePhoneMode()
{
    const DialogPrint::Host host = setupsHost();
    writeSettings({{"Phone/LimitLevel", "false"}, {"Phone/Style", "2"}});
    DialogPrint notepad(nullptr, DialogPrint::NotepadMode, nullptr, &host);
    QCOMPARE(notepad.phoneStyle(), 0);
    QVERIFY(notepad.phoneLimitLevel());
    QCOMPARE(notepad.phoneMaxLevel(), 4);
    QVERIFY(notepad.phonePrintIcons());
    // The phone book's own page: the stored values over the main options.
    DialogPrint phone(nullptr, DialogPrint::PhoneBookMode, nullptr, &host);
    QVERIFY(!phone.phoneLimitLevel());
    QCOMPARE(phone.phoneMaxLevel(), 4);
    QCOMPARE(phone.phoneStyle(), 2);
}

void TestDialogPrint::headerFooterSizesAndFamilies()
{
    writeSettings({{"HeaderFooter/FooterFontSize", "2"}, {"HeaderFooter/HeaderFontFamily", "No Such Family 123"}});
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    QCOMPARE(dialog.footerFontSize(), 2);
    auto open = [&](bool ok) {
        return answerNextModal([&] { clickButton(&dialog, QStringLiteral("Header/Footer...")); },
                               [ok](QWidget *modal) {
                                   auto *hf = qobject_cast<DialogHeaderFooter *>(modal);
                                   QVERIFY(hf);
                                   QCOMPARE(hf->footerSizeSpin()->value(), 4);
                                   QCOMPARE(hf->headerFontList()->currentText(), QStringLiteral("No Such Family 123"));
                                   ok ? hf->accept() : hf->reject();
                               });
    };
    QVERIFY(open(false));
    QCOMPARE(dialog.footerFontSize(), 2);
    QVERIFY(open(true));
    QCOMPARE(dialog.footerFontSize(), 4);
    // A family the system lacks is kept, for Qt to substitute when printing.
    QCOMPARE(dialog.headerFontFamily(), QStringLiteral("No Such Family 123"));
}

void TestDialogPrint::returnAddressKeepsLines()
{
    DialogPrint dialog(nullptr, DialogPrint::PhoneBookMode);
    auto edit = [&](const QString &text, bool ok) {
        return answerNextModal([&] { clickButton(&dialog, QStringLiteral("Return Address...")); },
                               [&](QWidget *modal) {
                                   auto *editor = modal->findChild<QPlainTextEdit *>();
                                   QVERIFY(editor);
                                   editor->setPlainText(text);
                                   ok ? static_cast<QDialog *>(modal)->accept() : static_cast<QDialog *>(modal)->reject();
                               });
    };
    QVERIFY(edit(QStringLiteral("A. Writer\n1 Lane\nTown"), true));
    QCOMPARE(dialog.returnAddress(), QStringLiteral("A. Writer\n1 Lane\nTown"));
    QVERIFY(edit(QStringLiteral("dropped"), false));
    QCOMPARE(dialog.returnAddress().count(QLatin1Char('\n')), 2);
}

void TestDialogPrint::labelsAndColumnsDialogs()
{
    DialogPrint phone(nullptr, DialogPrint::PhoneBookMode);
    for (int round = 0; round < 2; ++round) {
        QList<int> values;
        QVERIFY(answerNextModal([&] { clickButton(&phone, QStringLiteral("Manage Custom Labels...")); },
                                [&](QWidget *modal) {
                                    QCOMPARE(modal->windowTitle(), QStringLiteral("Custom Label Settings"));
                                    const QList<QSpinBox *> spins = modal->findChildren<QSpinBox *>();
                                    for (QSpinBox *spin : spins) {
                                        values.append(spin->value());
                                        spin->setValue(spin->minimum()); // never kept
                                    }
                                    static_cast<QDialog *>(modal)->accept();
                                }));
        QCOMPARE(values, (QList<int>{89, 36, 3}));
    }

    DialogPrint noDocument(nullptr, DialogPrint::NotepadMode);
    QVERIFY(!answerNextModal([&] { noDocument.notesColumnsButton()->click(); }, [](QWidget *) {}));

    LarkDocument document;
    for (LarkGid gid = 10; gid < 22; ++gid) {
        LarkFolder f;
        f.gid = gid;
        f.name = QStringLiteral("Folder %1").arg(gid);
        LarkDocumentAccess::model(document).folders.insert(gid, f);
    }
    DialogPrint withDocument(&document, DialogPrint::NotepadMode);
    int checked = 0;
    QVERIFY(answerNextModal([&] { withDocument.notesColumnsButton()->click(); },
                            [&](QWidget *modal) {
                                QCOMPARE(modal->windowTitle(), QStringLiteral("Select Columns to Print"));
                                auto *list = modal->findChild<QListWidget *>();
                                QVERIFY(list);
                                for (int i = 0; i < list->count(); ++i)
                                    checked += list->item(i)->checkState() == Qt::Checked;
                            }));
    QCOMPARE(checked, 12);
}

void TestDialogPrint::fontBecomesThePrintFont()
{
    QString family;
    for (const QString &f : QFontDatabase::families())
        if (QFontDatabase::styles(f).contains(QStringLiteral("Bold"))) {
            family = f;
            break;
        }
    if (family.isEmpty())
        QSKIP("no font family with a bold style here");
    DialogPrint dialog(nullptr, DialogPrint::NotepadMode);
    const QFont wanted(family, 12, QFont::Bold);
    QVERIFY(answerNextModal([&] { clickButton(&dialog, QStringLiteral("Font...")); },
                            [&](QWidget *modal) {
                                auto *fonts = qobject_cast<DialogCharacterFormat *>(modal);
                                QVERIFY(fonts);
                                CharacterFormat format;
                                format.font = wanted;
                                format.bold = true;
                                fonts->setCharacterFormat(format);
                                fonts->accept();
                            }));
    QCOMPARE(dialog.printFont().pointSize(), 12);
    QVERIFY(dialog.printFont().bold());
    dialog.pdfButton()->click();
    QFont stored;
    QVERIFY(stored.fromString(QSettings(m_path, QSettings::IniFormat).value("Common/PrintFont").toString()));
    QCOMPARE(stored.pointSize(), 12);
    QVERIFY(stored.bold());
}

QTEST_MAIN(TestDialogPrint)
#include "tst_dialogprint.moc"
