/*
 * Uses plain list widgets as the working data: each row's text is a path, and the accessors read
 * the rows back. The constructor takes its snapshots of the recent and active files first, builds
 * both tabs next and fills the lists last, because filling fires signals whose handlers touch
 * widgets of both file lists. Button handlers change a list and then have updateListButtons or
 * updateStartupTab bring the button states and the preview into line. The start-up mode is a
 * number from 0 to 3 that is also the row in the mode box.
 */
#include "app/dialogmrumanage.h"
#include "app/namedbutton.h"

#include "app/desktopservices.h"
#include "app/mainwindow.h"
#include "platform/dialogs/nativefiledialog.h"
#include "platform/settingstext.h"
#include "widgets/larktabwidget.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Row of "Open selected files" in the mode box; it must follow any change to the order of the
// entries added in buildStartupTab.
constexpr int kOpenSelectedFiles = 3;
// Qt's filter format: ";;" parts the choices, and the patterns stand in the brackets.
const QString kAddFilter = QStringLiteral("Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)");
const QString kOpenIcon = QStringLiteral(":/img/fileopen.png");
// The up and down icons serve both the reorder buttons and the two buttons that move a file
// between the lists.
const QString kUpIcon = QStringLiteral(":/img/taskup.png");
const QString kDownIcon = QStringLiteral(":/img/taskdown.png");

// The lists hold paths with native separators, while Qt's file classes expect forward slashes,
// hence the conversion. A folder counts as existing too, and an empty path does not.
bool fileExists(const QString &path)
{
    return QFileInfo::exists(QDir::fromNativeSeparators(path));
}

// Looks the text up in the "FileMruDialog" translation context, not in the one tr() uses for this
// class. Moving a string from one to the other makes it miss its translation and fall back to the
// source text.
QString formText(const char *text)
{
    return QCoreApplication::translate("FileMruDialog", text);
}

QPushButton *listButton(const QString &name, const QString &text, QWidget *parent)
{
    QPushButton *button = namedButton(name, text, parent);
    button->setFixedSize(92, 28);
    return button;
}

// Only the width may vary, from 28 to 44 pixels; the height is held at 28.
QPushButton *reorderButton(const QString &name, const QString &text, const QString &icon, QWidget *parent)
{
    QPushButton *button = namedButton(name, text, parent);
    button->setIcon(QIcon(icon));
    button->setMinimumSize(28, 28);
    button->setMaximumSize(44, 28);
    return button;
}

// Returns the rows in display order. The text is taken as the path, so a row must never show
// anything besides the path, such as a note or a number.
QStringList textsOf(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// A null mainWindow is allowed: the lists stay empty and the mode stays at its first entry.
// Without an explicit parent the dialog belongs to the main window.
DialogMruManage::DialogMruManage(MainWindow *mainWindow, QWidget *parent)
    : QDialog(parent ? parent : mainWindow)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("DialogMruManage"));
    setWindowTitle(tr("Manage Recent Files, Favorites and Startup"));
    setMinimumSize(613, 420);
    setSizeGripEnabled(true);
    // A snapshot for the start-up preview. It must be taken before the mode is set below, which
    // can already draw the preview, and it does not follow later edits of the list.
    if (m_mainWindow)
        m_recentAtOpen = m_mainWindow->recentFiles();
    readActiveFiles();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *tabs = new LarkTabWidget(this);
    tabs->setObjectName(QStringLiteral("manageTabs"));
    tabs->addTab(buildFileListsTab(), tr("Recent & Favorites"));
    tabs->addTab(buildStartupTab(), tr("Startup"));
    layout->addWidget(tabs, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton *ok = namedButton(QStringLiteral("btnOk"), tr("&OK"), this);
    ok->setMinimumSize(80, 28);
    ok->setDefault(true);
    QPushButton *cancel = namedButton(QStringLiteral("btnCancel"), tr("&Cancel"), this);
    cancel->setMinimumSize(80, 28);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    if (m_mainWindow) {
        fillList(m_mru, m_mainWindow->recentFiles());
        fillList(m_fav, m_mainWindow->favoriteFiles());
        // These rows are not checked for existence, and none is made current, so Remove, Up and
        // Down have no target yet.
        for (const QString &path : m_mainWindow->options().startupFiles)
            m_startup->addItem(path);
        // Holds the saved mode within the four entries: 7 becomes 3 and -1 becomes 0.
        m_mode->setCurrentIndex(qBound(0, m_mainWindow->options().startupMode, 3));
    }
    // Both refreshes are needed even after filling: empty lists change no current row, and a mode
    // of 0 does not change the box's index, so no signal may have come.
    updateListButtons();
    updateStartupTab();
}

// Builds both file lists with one local helper and copies the widgets it returns into the members.
// The page has no parent when returned; the caller has to place it.
QWidget *DialogMruManage::buildFileListsTab()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("FileMruDialog"));
    form->setWindowTitle(formText("Manage Recent Files & Favorites"));
    auto *main = new QVBoxLayout(form);
    main->setObjectName(QStringLiteral("mainLayout"));
    main->setSpacing(4);
    main->setContentsMargins(6, 6, 6, 6);

    // One list with its column of buttons; both lists of the tab are built alike.
    struct Column
    {
        QListWidget *list;
        QPushButton *remove;
        QPushButton *clean;
        QPushButton *up;
        QPushButton *down;
    };
    // The key makes the object names: "Mru" gives "listMRU", "mruRow" and "btnMruAdd". Captures by
    // reference are fine for this helper, which runs only within this method; the handlers it
    // connects outlive the call, so they capture the list pointer and the caption by value.
    const auto buildList = [&](const QString &key, const char *label, const char *addText, const char *removeText,
                               const char *cleanText, const QString &addCaption) {
        auto *title = new QLabel(formText(label), form);
        // The label names do not follow the key: "Mru" gives "lblMRU", but "Fav" gives "lblFave".
        title->setObjectName(QStringLiteral("lbl") + (key == QLatin1String("Mru") ? QStringLiteral("MRU")
                                                                                  : QStringLiteral("Fave")));
        main->addWidget(title);
        auto *row = new QHBoxLayout;
        row->setObjectName(key.toLower() + QStringLiteral("Row"));
        auto *list = new QListWidget(form);
        list->setObjectName(QStringLiteral("list") + key.toUpper());
        list->setMinimumHeight(100);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        // Makes the mnemonic in the label move the focus to the list.
        title->setBuddy(list);
        row->addWidget(list);

        auto *buttons = new QVBoxLayout;
        buttons->setObjectName(key.toLower() + QStringLiteral("Buttons"));
        QPushButton *add = listButton(QStringLiteral("btn%1Add").arg(key), formText(addText), form);
        // The form's mnemonic gives way to a plain caption with the open-file icon.
        add->setText(tr("Add..."));
        add->setIcon(QIcon(kOpenIcon));
        QPushButton *remove = listButton(QStringLiteral("btn%1Remove").arg(key), formText(removeText), form);
        QPushButton *clean = listButton(QStringLiteral("btn%1Clean").arg(key), formText(cleanText), form);
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addWidget(clean);
        // The stretching spacer pushes the reorder label and its buttons to the bottom of the
        // column.
        buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto *reorder = new QLabel(formText("Reorder"), form);
        reorder->setObjectName(QStringLiteral("lbl%1Reorder").arg(key));
        reorder->setAlignment(Qt::AlignCenter);
        buttons->addWidget(reorder);
        auto *reorderRow = new QHBoxLayout;
        reorderRow->setObjectName(key.toLower() + QStringLiteral("ReorderRow"));
        QPushButton *up = reorderButton(QStringLiteral("btn%1Up").arg(key), formText("Up"), kUpIcon, form);
        QPushButton *down = reorderButton(QStringLiteral("btn%1Down").arg(key), formText("Dn"), kDownIcon, form);
        reorderRow->addWidget(up);
        reorderRow->addWidget(down);
        buttons->addLayout(reorderRow);
        row->addLayout(buttons);
        main->addLayout(row);

        connect(add, &QPushButton::clicked, this, [this, list, addCaption] { addFileTo(list, addCaption); });
        // With no current item this deletes null, which does nothing. The refresh comes after the
        // deletion so that the buttons are set from the new row count.
        connect(remove, &QPushButton::clicked, this, [this, list] {
            delete list->currentItem();
            updateListButtons();
        });
        connect(clean, &QPushButton::clicked, this, [this, list] {
            removeMissing(list);
            updateListButtons();
        });
        connect(up, &QPushButton::clicked, this, [this, list] {
            moveCurrent(list, -1);
            updateListButtons();
        });
        connect(down, &QPushButton::clicked, this, [this, list] {
            moveCurrent(list, 1);
            updateListButtons();
        });
        // Selecting by mouse or keyboard refreshes the buttons too. The handler uses the members
        // of both lists, which are not set yet here; that holds because the lists are still empty
        // and no row can change until both are built.
        connect(list, &QListWidget::currentRowChanged, this, &DialogMruManage::updateListButtons);
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint &pos) { showContextMenu(list, pos); });
        // The Add button is left out because its state does not depend on the rows.
        return Column{list, remove, clean, up, down};
    };

    const Column mru = buildList(QStringLiteral("Mru"), "&Most Recently Used Files:", "&Add...", "&Remove",
                                 "Remove &Invalid", tr("Add to Recent"));
    m_mru = mru.list;
    m_mruRemove = mru.remove;
    m_mruClean = mru.clean;
    m_mruUp = mru.up;
    m_mruDown = mru.down;

    auto *arrows = new QHBoxLayout;
    arrows->setObjectName(QStringLiteral("arrowRow"));
    // Favorites lies below Recent on the page, so the move there carries the down icon and the
    // move back the up icon.
    m_toFavorites = namedButton(QStringLiteral("btnMoveDown"), formText("To &Favorites"), form);
    m_toFavorites->setToolTip(formText("Move to Favorites"));
    m_toFavorites->setIcon(QIcon(kDownIcon));
    m_toFavorites->setMinimumHeight(32);
    m_toRecent = namedButton(QStringLiteral("btnMoveUp"), formText("To &Recent"), form);
    m_toRecent->setToolTip(formText("Move to Recent"));
    m_toRecent->setIcon(QIcon(kUpIcon));
    m_toRecent->setMinimumHeight(32);
    arrows->addWidget(m_toFavorites);
    arrows->addWidget(m_toRecent);
    arrows->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    main->addLayout(arrows);

    const Column fav = buildList(QStringLiteral("Fav"), "Fa&vorites:", "A&dd...", "R&emove", "Remove In&valid",
                                 tr("Add to Favorites"));
    m_fav = fav.list;
    m_favRemove = fav.remove;
    m_favClean = fav.clean;
    m_favUp = fav.up;
    m_favDown = fav.down;

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("bottomRow"));
    bottom->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton *close = namedButton(QStringLiteral("btnClose"), formText("&Close"), form);
    close->setMinimumSize(80, 28);
    close->hide(); // the dialog's own OK and Cancel stand in for it
    bottom->addWidget(close);
    main->addLayout(bottom);

    connect(m_toFavorites, &QPushButton::clicked, this, [this] {
        moveItemTo(m_mru, m_fav);
        updateListButtons();
    });
    connect(m_toRecent, &QPushButton::clicked, this, [this] {
        moveItemTo(m_fav, m_mru);
        updateListButtons();
    });
    return form;
}

// Builds the mode box, the preview and the editable start-up list. Both the preview and the editor
// are created here, and updateStartupTab later shows the one that suits the mode.
QWidget *DialogMruManage::buildStartupTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *group = new QGroupBox(tr("On Startup"), page);
    auto *inner = new QVBoxLayout(group);

    m_mode = new QComboBox(group);
    m_mode->setObjectName(QStringLiteral("comboStartupMode"));
    // The position of an entry is the mode number: 0 nothing, 1 last file, 2 active files, 3
    // selected files. A new order would change the meaning of saved modes and of the numbers
    // compared in updateStartupTab.
    m_mode->addItems({tr("Do nothing"), tr("Open last file"), tr("Restore all active files"),
                      tr("Open selected files")});
    inner->addWidget(m_mode);

    m_previewLabel = new QLabel(tr("Files that will open:"), group);
    m_previewLabel->setObjectName(QStringLiteral("lblPreview"));
    inner->addWidget(m_previewLabel);
    m_preview = new QListWidget(group);
    m_preview->setObjectName(QStringLiteral("listPreview"));
    m_preview->setAlternatingRowColors(true);
    m_preview->setMinimumHeight(60);
    m_preview->setMaximumHeight(100);
    // The preview is for reading only, so its rows cannot be selected.
    m_preview->setEnabled(false);
    inner->addWidget(m_preview);

    m_startupLabel = new QLabel(tr("Files to open on startup:"), group);
    m_startupLabel->setObjectName(QStringLiteral("lblStartupFiles"));
    inner->addWidget(m_startupLabel);
    auto *row = new QHBoxLayout;
    m_startup = new QListWidget(group);
    m_startup->setObjectName(QStringLiteral("listStartup"));
    m_startup->setAlternatingRowColors(true);
    m_startup->setMinimumHeight(120);
    m_startup->setContextMenuPolicy(Qt::CustomContextMenu);
    row->addWidget(m_startup, 1);
    auto *buttons = new QVBoxLayout;
    m_startupAdd = namedButton(QStringLiteral("btnStartupAdd"), tr("Add..."), group);
    m_startupAdd->setIcon(QIcon(kOpenIcon));
    m_startupAdd->setFixedSize(92, 28);
    m_startupRemove = namedButton(QStringLiteral("btnStartupRemove"), tr("Remove"), group);
    m_startupRemove->setFixedSize(92, 28);
    buttons->addWidget(m_startupAdd);
    buttons->addWidget(m_startupRemove);
    buttons->addStretch();
    m_startupReorder = new QLabel(tr("Reorder"), group);
    m_startupReorder->setObjectName(QStringLiteral("lblStartupReorder"));
    m_startupReorder->setAlignment(Qt::AlignCenter);
    buttons->addWidget(m_startupReorder);
    auto *reorder = new QHBoxLayout;
    m_startupUp = namedButton(QStringLiteral("btnStartupUp"), tr("Up"), group);
    m_startupUp->setIcon(QIcon(kUpIcon));
    m_startupUp->setFixedSize(52, 28);
    m_startupDown = namedButton(QStringLiteral("btnStartupDown"), tr("Dn"), group);
    m_startupDown->setIcon(QIcon(kDownIcon));
    m_startupDown->setFixedSize(52, 28);
    reorder->addWidget(m_startupUp);
    reorder->addWidget(m_startupDown);
    buttons->addLayout(reorder);
    row->addLayout(buttons);
    inner->addLayout(row);
    layout->addWidget(group);
    layout->addStretch();
    auto *note = new QLabel(tr("* Changes take effect on next startup"), page);
    note->setStyleSheet(QStringLiteral("color: gray; font-size: 10px;"));
    layout->addWidget(note);

    // Connected after the entries were added and all the tab's widgets exist: adding the first
    // entry changes the index, and the handler would otherwise run on null pointers.
    connect(m_mode, &QComboBox::currentIndexChanged, this, &DialogMruManage::updateStartupTab);
    connect(m_startup, &QListWidget::currentRowChanged, this, &DialogMruManage::updateStartupTab);
    // addFileTo refreshes only the buttons of the other tab, so this tab needs its own refresh.
    connect(m_startupAdd, &QPushButton::clicked, this, [this] {
        addFileTo(m_startup, tr("Add Startup File"));
        updateStartupTab();
    });
    connect(m_startupRemove, &QPushButton::clicked, this, [this] {
        delete m_startup->currentItem();
        updateStartupTab();
    });
    connect(m_startupUp, &QPushButton::clicked, this, [this] {
        moveCurrent(m_startup, -1);
        updateStartupTab();
    });
    connect(m_startupDown, &QPushButton::clicked, this, [this] {
        moveCurrent(m_startup, 1);
        updateStartupTab();
    });
    connect(m_startup, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { showContextMenu(m_startup, pos); });
    return page;
}

// Entries are numbered from 1: a count of 2 reads File1 and File2. A missing or non-numeric count
// reads as 0 and gives an empty list, and empty entries are skipped. It needs no main window,
// since the path comes from a static method.
void DialogMruManage::readActiveFiles()
{
    const QSettings list(MainWindow::mruIniPath(), QSettings::IniFormat);
    const int count = list.value(QStringLiteral("ActiveFiles/Count"), 0).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString path =
            unquotedSettingText(list.value(QStringLiteral("ActiveFiles/File%1").arg(i)).toString());
        if (!path.isEmpty())
            m_activeFiles.append(path);
    }
}

// Shows paths that do not exist in grey. The check is made once, while filling, so the colour does
// not follow files that appear or vanish while the dialog is open.
void DialogMruManage::fillList(QListWidget *list, const QStringList &paths)
{
    for (const QString &path : paths) {
        // Passing the list to the constructor appends the item and gives the list ownership.
        auto *item = new QListWidgetItem(path, list);
        if (!fileExists(path))
            item->setForeground(QColor(153, 153, 153));
    }
    // Gives the buttons a target at once; an empty list keeps its current row at -1.
    if (list->count() > 0)
        list->setCurrentRow(0);
}

// Sets the buttons of both lists on every call, since the two transfer buttons depend on one list
// each. With three rows, row 0 allows only Down, row 1 both and row 2 only Up.
void DialogMruManage::updateListButtons()
{
    const auto update = [](QListWidget *list, QPushButton *remove, QPushButton *clean, QPushButton *up,
                           QPushButton *down) {
        const int row = list->currentRow();
        const int count = list->count();
        remove->setEnabled(count > 0 && row >= 0);
        up->setEnabled(row > 0);
        // The test for row >= 0 matters: without a current row the value is -1, which would pass
        // the second test in any list that has rows.
        down->setEnabled(row >= 0 && row < count - 1);
        clean->setEnabled(count > 0);
    };
    update(m_mru, m_mruRemove, m_mruClean, m_mruUp, m_mruDown);
    update(m_fav, m_favRemove, m_favClean, m_favUp, m_favDown);
    m_toFavorites->setEnabled(m_mru->currentRow() >= 0);
    m_toRecent->setEnabled(m_fav->currentRow() >= 0);
}

// Shows the editor in mode 3, the preview in modes 1 and 2, and neither in mode 0. Hiding the
// editor leaves its rows in place, so they are back when the user returns to mode 3.
void DialogMruManage::updateStartupTab()
{
    const int mode = m_mode->currentIndex();
    const bool selected = mode == kOpenSelectedFiles;
    for (QWidget *widget : std::initializer_list<QWidget *>{m_startupLabel, m_startup, m_startupAdd, m_startupRemove,
                                                            m_startupReorder, m_startupUp, m_startupDown})
        widget->setVisible(selected);
    const int row = m_startup->currentRow();
    m_startupRemove->setEnabled(selected && row >= 0);
    m_startupUp->setEnabled(selected && row >= 1);
    m_startupDown->setEnabled(selected && row >= 0 && row < m_startup->count() - 1);
    m_startupAdd->setEnabled(true);

    // The preview shows what would open from the lists as they were when the
    // dialog opened: the edits here only count once they are saved.
    m_preview->clear();
    if (mode == 1) {
        m_preview->addItem(m_recentAtOpen.isEmpty() ? tr("(no recent files)") : m_recentAtOpen.first());
    } else if (mode == 2) {
        if (m_activeFiles.isEmpty())
            m_preview->addItem(tr("(no active files saved yet)"));
        else
            m_preview->addItems(m_activeFiles);
    }
    m_previewLabel->setVisible(mode == 1 || mode == 2);
    m_preview->setVisible(mode == 1 || mode == 2);
}

// An empty result means that no file was chosen, and the list stays as it was. The refresh is
// needed although the current row stays: with row 1 of two current, a third row turns Down on.
void DialogMruManage::addFileTo(QListWidget *list, const QString &caption)
{
    const QString chosen = chooseOpenFileName(this, caption, QString(), kAddFilter);
    if (chosen.isEmpty())
        return;
    list->addItem(QDir::toNativeSeparators(chosen));
    updateListButtons();
}

// Moves the current row by step and keeps it current. At either end nothing happens: in a list of
// three, row 2 with step 1 gives 3, which is not below the count.
void DialogMruManage::moveCurrent(QListWidget *list, int step)
{
    const int row = list->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= list->count())
        return;
    // takeItem hands over ownership and insertItem gives it back, so nothing may return between
    // them. The same item moves, so its colour goes with it.
    QListWidgetItem *item = list->takeItem(row);
    list->insertItem(to, item);
    // Taking the item out shifted the current row to another one; without this a second click on
    // Up or Down would move the wrong file.
    list->setCurrentRow(to);
}

// Appends to the target and makes the new row current there: moving a from [a, b] to [c] leaves
// [b] and [c, a]. The caller refreshes the buttons.
void DialogMruManage::moveItemTo(QListWidget *from, QListWidget *to)
{
    QListWidgetItem *item = from->currentItem();
    if (!item)
        return;
    // A new item with the path alone: the grey of a missing file stays behind.
    const QString path = item->text();
    delete item;
    to->addItem(path);
    to->setCurrentRow(to->count() - 1);
}

void DialogMruManage::removeMissing(QListWidget *list)
{
    // Runs from the end because each deletion shifts the later rows up; going forward would skip
    // the row after a deleted one.
    for (int i = list->count() - 1; i >= 0; --i)
        if (!fileExists(list->item(i)->text()))
            delete list->item(i);
}

// The entries capture the path by value, so they stay valid if the item is deleted while the menu
// exists. The dialog is the menu's parent and would delete it at the latest with itself.
QMenu *DialogMruManage::createContextMenu(QListWidget *list, QListWidgetItem *item)
{
    if (!item)
        return nullptr;
    const QString path = item->text();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("fileListMenu"));
    menu->addAction(QStringLiteral("Copy full path to clipboard"), this,
                    [path] { QApplication::clipboard()->setText(path); });
    menu->addAction(QStringLiteral("Copy filename to clipboard"), this,
                    [path] { QApplication::clipboard()->setText(QFileInfo(QDir::fromNativeSeparators(path)).fileName()); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Show in Explorer"), this, [path] { showFileInFileManager(path); });
    // Pinning a folder to the quick-access list exists on Windows only; this desktop
    // has nothing of the kind, so the entry is not offered.
    if (list != m_startup) {
        menu->addSeparator();
        // List items are no QObjects: the row is checked again when the entry runs.
        const int row = list->row(item);
        // The path always goes to the start-up list, but the source row is deleted only if it
        // still holds the same path. Both tabs changed, so both are refreshed.
        menu->addAction(QStringLiteral("Move to Startup"), this, [this, list, row, path] {
            m_startup->addItem(path);
            if (row >= 0 && row < list->count() && list->item(row)->text() == path)
                delete list->item(row);
            updateListButtons();
            updateStartupTab();
        });
    }
    return menu;
}

// The position is relative to the list's viewport, which suits itemAt and is why the viewport does
// the mapping to the screen. exec returns once the menu has closed, so the menu can be deleted
// right after it.
void DialogMruManage::showContextMenu(QListWidget *list, const QPoint &pos)
{
    QMenu *menu = createContextMenu(list, list->itemAt(pos));
    if (!menu)
        return;
    menu->exec(list->viewport()->mapToGlobal(pos));
    delete menu;
}

QStringList DialogMruManage::recentPaths() const
{
    return textsOf(m_mru);
}

QStringList DialogMruManage::favoritePaths() const
{
    return textsOf(m_fav);
}

// Gives the rows in any mode, also when the list is hidden.
QStringList DialogMruManage::startupPaths() const
{
    return textsOf(m_startup);
}

// The row in the mode box, numbered as in the options read by the constructor.
int DialogMruManage::startupMode() const
{
    return m_mode->currentIndex();
}
