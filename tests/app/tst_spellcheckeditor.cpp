// Misspelt words in a cell editor of the running main window: underlined once the
// dictionary is active, and gone when the Options dialog turns checking off.

#include "app/mainwindow.h"
#include "nextmodal.h"
#include "platform/settingspaths.h"
#include "settings/dialogs/dialogoptions.h"
#include "spelling/larkspellchecker.h"
#include "storage/larkdocument.h"
#include "views/editor/larkcelleditor.h"
#include "views/editor/larktexteditimpl.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/panel/larkviewpanel.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// The words of the editor that carry the red spell-check underline.
QStringList underlined(QTextEdit *edit)
{
    QStringList words;
    const QTextBlock block = edit->document()->firstBlock();
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline
            && range.format.underlineColor() == QColor(Qt::red))
            words.append(block.text().mid(range.start, range.length));
    }
    return words;
}

template<typename T>
T *byText(QWidget *parent, const QString &text)
{
    for (T *w : parent->findChildren<T *>())
        if (w->text() == text)
            return w;
    return nullptr;
}

} // namespace

class TestSpellCheckEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Larkspan"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_spellcheckeditor"));
        settingsFilePath() = MainWindow::settingsIniPath();
        QFile::remove(MainWindow::settingsIniPath());
        QFile::remove(LarkSpellChecker::userDictionaryPath());
        QVERIFY(m_dir.isValid());
        // The word files lie beside the program, not beside the test.
        LarkSpellChecker::instance().setProgramFolder(qEnvironmentVariable("LARK_BUILD_DIR") + QStringLiteral("/src/app"));
    }

    void typedMistakesAreUnderlinedUntilCheckingIsOff()
    {
        const QString path = m_dir.filePath(QStringLiteral("spell.lkb"));
        LarkGid gid = 0;
        {
            LarkDocument doc;
            QVERIFY(doc.createNew(path, QStringLiteral("en")));
            gid = doc.insertItem(0, LarkDocument::InsertPlace::After, QString());
        }
        MainWindow window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.openFile(path);
        LarkFileWindow *files = window.activeFileWindow();
        QVERIFY(files);
        LarkCellEditor *editor = files->currentViewPanel()->cellEditor();
        editor->beginEdit(gid, 0, 3, QString(), QRect(40, 60, 400, 20));
        auto *rich = qobject_cast<QTextEdit *>(editor->richTextEditor());
        QVERIFY(rich);
        rich->setFocus();

        LarkSpellChecker &checker = LarkSpellChecker::instance();
        QSignalSpy ready(&checker, &LarkSpellChecker::ready);
        QTest::keyClicks(rich, QStringLiteral("This sentense has a mispelled word"));
        QVERIFY(ready.size() > 0 || ready.wait(30000));
        QVERIFY(checker.dictionaryFound());
        QTRY_COMPARE(underlined(rich), (QStringList{"sentense", "mispelled"}));
        keepPicture(&window, QStringLiteral("spell-underlined"));

        whenOptionsShown([](DialogOptions *dialog) {
            QCheckBox *check = byText<QCheckBox>(dialog, QStringLiteral("Check spelling as you type"));
            QVERIFY(check && check->isChecked());
            check->click();
            byText<QPushButton>(dialog, QStringLiteral("&OK"))->click();
        }, [&window] { window.onOptions(DialogOptions::Spelling, -1); });
        QVERIFY(editor->isEditing());
        QCOMPARE(underlined(rich), QStringList());
        QVERIFY(!window.options().spellEnabled);
        QCOMPARE(checker.language(), QStringLiteral("off"));
    }

private:
    static void whenOptionsShown(const std::function<void(DialogOptions *)> &answer, const std::function<void()> &action)
    {
        const bool shown = answerNextModal(action, [&answer](QWidget *modal) {
            if (auto *dialog = qobject_cast<DialogOptions *>(modal))
                answer(dialog);
        });
        QVERIFY(shown);
    }
};

QTEST_MAIN(TestSpellCheckEditor)
#include "tst_spellcheckeditor.moc"
