#include "views/filewindow/larkfilewindow.h"

#include "settings/options.h"
#include "storage/larkdocument.h"
#include "views/window/larknotepadbar.h"

#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

LarkFileWindow::OptionsProvider &optionsProvider()
{
    static LarkFileWindow::OptionsProvider provider;
    return provider;
}

LarkFileWindow::CloseRulesRunner &closeRulesRunner()
{
    static LarkFileWindow::CloseRulesRunner runner;
    return runner;
}

} // namespace

void LarkFileWindow::setOptionsProvider(OptionsProvider provider)
{
    optionsProvider() = std::move(provider);
}

void LarkFileWindow::setCloseRulesRunner(CloseRulesRunner runner)
{
    closeRulesRunner() = std::move(runner);
}

const LarkOptions *LarkFileWindow::hostOptions() const
{
    const OptionsProvider &provider = optionsProvider();
    return provider ? provider(window()) : nullptr;
}

LarkFileWindow::LarkFileWindow(QWidget *parent)
    : QWidget(parent)
{
    m_document = new LarkDocument(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);
    m_bar = new LarkNotepadBar(this);
    m_bar->setTabs({});
    m_bar->hide();
    connect(m_bar, &LarkNotepadBar::tabAboutToChange, this, [this](int oldIndex, int) {
        if (LarkViewPanel *leaving = panelAt(oldIndex))
            emit viewAboutToChange(leaving);
    });
    connect(m_bar, &LarkNotepadBar::tabChanged, this, &LarkFileWindow::onNotepadTabChanged);
}

LarkFileWindow::~LarkFileWindow() = default;

// ---- opening, creating and closing -----------------------------------------------------

bool LarkFileWindow::openFile(const QString &path, QString *error)
{
    if (!m_document->open(path, error))
        return false;
    m_filePath = path;
    restoreFolderState();
    return true;
}

bool LarkFileWindow::newFile(const QString &path, const QString &languageCode, QString *error)
{
    if (!m_document->createNew(path, languageCode, error))
        return false;
    m_filePath = path;
    collapseNestedFolders(*m_document);
    saveFolderState();
    return true;
}

void LarkFileWindow::closeFile()
{
    saveFolderState();
    if (const CloseRulesRunner &runner = closeRulesRunner(); runner && m_document->isOpen())
        runner(*m_document);
    m_openNotepads.clear();
    m_bar->setTabs({});
    dropPanels();
    m_document->close();
    m_filePath.clear();
}

// ---- panels (built with the view panel) ---------------------------------------------------

LarkViewPanel *LarkFileWindow::panelAt(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels.at(index) : nullptr;
}

LarkViewPanel *LarkFileWindow::currentViewPanel() const
{
    return nullptr;
}

int LarkFileWindow::currentNotepadIndex() const
{
    return m_bar->currentIndex();
}

QString LarkFileWindow::notepadName(int index) const
{
    return index >= 0 && index < m_openNotepads.size() ? m_openNotepads.at(index).name : QString();
}

void LarkFileWindow::setCurrentNotepadIndex(int index)
{
    if (index < 0 || index >= m_openNotepads.size())
        return;
    m_bar->setCurrentIndex(index);
}

void LarkFileWindow::selectNotepadByName(const QString &name)
{
    for (int i = 0; i < m_openNotepads.size(); ++i) {
        if (m_openNotepads.at(i).name == name) {
            setCurrentNotepadIndex(i);
            return;
        }
    }
}

LarkViewPanel *LarkFileWindow::ensurePanel(int index, bool *created)
{
    if (created)
        *created = false;
    Q_UNUSED(index);
    return nullptr;
}

LarkViewPanel *LarkFileWindow::showDefaultPanel()
{
    return nullptr;
}

void LarkFileWindow::loadViewState()
{
}

void LarkFileWindow::reloadFromDocument()
{
    dropPanels();
    m_openNotepads.clear();
    loadViewState();
}

void LarkFileWindow::reloadAllPanels()
{
}

void LarkFileWindow::onNotepadTabChanged(int index)
{
    Q_UNUSED(index);
}

void LarkFileWindow::addNotepad(const QString &name, LarkGid firstFolder, const QColor &tabColor,
                                int outlineLabelSetId)
{
    LarkNotepad notepad(name, tabColor, outlineLabelSetId);
    notepad.id = nextNotepadId();
    if (firstFolder != 0)
        notepad.folderGids = {firstFolder};
    m_openNotepads.append(notepad);
    m_allNotepads.append(notepad);
    m_panels.append(nullptr);
    m_bar->setTabs(m_openNotepads);
    const int last = int(m_openNotepads.size()) - 1;
    m_bar->setCurrentIndex(last);
    onNotepadTabChanged(last);
    saveNotepads();
}

int LarkFileWindow::appendNotepad(const QString &name)
{
    LarkNotepad notepad(name, QColor(), -1);
    notepad.bgColor = QColor();
    notepad.id = nextNotepadId();
    m_openNotepads.append(notepad);
    m_allNotepads.append(notepad);
    m_panels.append(nullptr);
    return int(m_openNotepads.size()) - 1;
}

void LarkFileWindow::replaceNotepads(const QList<LarkNotepad> &newList, const QList<LarkViewPanel *> &panels)
{
    Q_UNUSED(panels);
    m_openNotepads = newList;
    m_panels = QList<LarkViewPanel *>(newList.size(), nullptr);
    m_bar->setTabs(m_openNotepads);
    saveNotepads();
}

void LarkFileWindow::showFolderInScratch(LarkGid folder)
{
    Q_UNUSED(folder);
}

bool LarkFileWindow::renameNotepad(LarkGid folder, const QString &newName)
{
    Q_UNUSED(folder);
    Q_UNUSED(newName);
    return false;
}

void LarkFileWindow::setNotepadPosition(int position)
{
    m_notepadPosition = position;
    m_bar->setSideMode(position == TabsSides);
    m_bar->setAtTop(position == TabsTop);
    writeMetadata(QStringLiteral("NotepadPosition"), QString::number(position));
}

void LarkFileWindow::setShowFolderWindow(bool on)
{
    m_showFolderWindow = on;
    writeMetadata(QStringLiteral("ShowFolderWindow"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void LarkFileWindow::setTicklerOnTop(bool on)
{
    m_ticklerOnTop = on;
    writeMetadata(QStringLiteral("TicklerOnTop"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void LarkFileWindow::detachNotepadBar()
{
    m_bar->setParent(this);
    m_bar->hide();
    if (NotepadStrip *s = m_bar->leadingStrip()) {
        s->setParent(this);
        s->hide();
    }
    if (NotepadStrip *s = m_bar->trailingStrip()) {
        s->setParent(this);
        s->hide();
    }
}

void LarkFileWindow::dropPanels()
{
    detachNotepadBar();
    m_panels.clear();
}
