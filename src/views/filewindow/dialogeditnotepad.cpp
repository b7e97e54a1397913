/*
 * Edits one notepad through widgets alone: the constructor fills them from the notepad and the
 * getters read them back on demand. A colour is kept on its swatch button, next to a "cleared"
 * flag held as a dynamic property. resultColor combines the two, and an invalid QColor from it
 * means that no colour is set. The four colours that can be cleared sit in rows built by
 * makeColorRow; their getters find a row by its fixed index and then its swatch through a pointer
 * stored on the row.
 */
#include "views/filewindow/dialogeditnotepad.h"

#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/viewhost.h"
#include "views/window/notepadgrid.h"
#include "widgets/colorswatch.h"
#include "widgets/dialogofficecolor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Set to true by Default and Clear, and back to false by a pick. The tab swatch shows the default
// colour after Default, so the swatch's own colour could not tell that state from a picked one.
const char *const ColorClearedProperty = "colorCleared";
const char *const SwatchProperty = "_swBtn";

QPushButton *makeSwatch(QWidget *parent)
{
    QPushButton *swatch = newSwatchButton(QSize(60, 20), parent);
    swatch->setAutoDefault(false);
    return swatch;
}

QIcon folderIcon()
{
    QPixmap pixmap(QStringLiteral(":/img/folder.bmp"));
    // Magenta marks the transparent parts of the bitmap, and the mask cuts them out. If the image
    // cannot be loaded the icon is empty and the rows show just their text.
    if (!pixmap.isNull())
        pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255)));
    return QIcon(pixmap);
}

void fillFolderList(QListWidget *list, const QList<quint64> &gids, const LarkModel &model, const QString &none)
{
    const QIcon icon = folderIcon();
    for (const quint64 gid : gids) {
        // A gid that the model does not know still gets a row, such as "GID 42", so the list keeps
        // one row for each gid.
        const LarkFolder *folder = model.folder(gid);
        list->addItem(new QListWidgetItem(icon, folder ? folder->name : DialogEditNotepad::tr("GID %1").arg(gid)));
    }
    if (gids.isEmpty()) {
        // The grey row carries the caller's words for an empty list: "(All Items)" for notepad
        // folders, "(None)" for columns.
        auto *item = new QListWidgetItem(none, list);
        item->setForeground(QColor(136, 136, 136));
    }
}

} // namespace

QColor DialogEditNotepad::pickColor(const QColor &initial, const QString &title)
{
    return m_host ? m_host->pickColor(initial, title, this) : pickOfficeColor(initial, this, title);
}

DialogEditNotepad::DialogEditNotepad(const LarkNotepad &notepad, int /*index*/, const QList<OutlineLabelSet> &labelSets,
                                     const QColor &defaultTabColor, LarkFileWindow *fileWindow, QWidget *parent)
    : QDialog(parent)
    , m_defaultTabColor(defaultTabColor)
{
    // fileWindow may be null. The host is then null too, and pickColor takes its other branch.
    m_host = fileWindow ? fileWindow->viewHost() : nullptr;
    const bool system = isSystemNotepadName(notepad.name);
    setWindowTitle(tr("Edit Notepad: %1").arg(notepad.name));
    setMinimumSize(380, 400);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 4);
    layout->setSpacing(4);

    auto *form = new QFormLayout;
    m_name = new QLineEdit(notepad.name, this);
    if (system) {
        // Read-only rather than disabled, so the name can still be selected and copied; the window
        // colour behind it shows that it takes no typing.
        m_name->setReadOnly(true);
        QPalette pal = m_name->palette();
        pal.setColor(QPalette::All, QPalette::Base, palette().color(QPalette::Window));
        m_name->setPalette(pal);
        m_name->setToolTip(tr("System notepad — name cannot be changed."));
    }
    form->addRow(tr("Name:"), m_name);
    auto *id = new QLineEdit(QString::number(notepad.id), this);
    id->setReadOnly(true);
    id->setFrame(false);
    id->setStyleSheet(QStringLiteral("background: transparent; color: #666;"));
    form->addRow(tr("Internal ID:"), id);
    m_visible = new QCheckBox(tr("Show in tab bar"), this);
    m_visible->setChecked(notepad.visible);
    form->addRow(tr("Visible:"), m_visible);
    m_labelSets = new QComboBox(this);
    // Stays 0, the first set, when no set has the notepad's id. A match takes the row just added:
    // if the third set matches, the count is 3 and the selected row is 2.
    int selected = 0;
    for (const OutlineLabelSet &set : labelSets) {
        m_labelSets->addItem(set.system ? tr("%1 [System]").arg(set.name) : set.name, set.id);
        if (set.id == notepad.outlineLabelSetId)
            selected = m_labelSets->count() - 1;
    }
    if (m_labelSets->count() > 0)
        m_labelSets->setCurrentIndex(selected);
    if (system) {
        m_labelSets->setEnabled(false);
        m_labelSets->setToolTip(tr("System notepad — label set is fixed."));
    }
    form->addRow(tr("Outline Labels:"), m_labelSets);
    layout->addLayout(form);

    auto *colors = new QFormLayout;
    colors->setContentsMargins(0, 4, 0, 0);
    auto *tabRow = new QWidget(this);
    auto *tabLayout = new QHBoxLayout(tabRow);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabSwatch = makeSwatch(tabRow);
    setSwatchColor(m_tabSwatch, notepad.tabColor.isValid() ? notepad.tabColor : defaultTabColor);
    m_default = new QPushButton(tr("Default"), tabRow);
    m_default->setFixedWidth(50);
    m_default->setAutoDefault(false);
    tabLayout->addWidget(m_tabSwatch);
    tabLayout->addWidget(m_default);
    tabLayout->addStretch(1);
    colors->addRow(tr("Tab Color:"), tabRow);
    connect(m_default, &QPushButton::clicked, this, [this] {
        // The tab then follows the default colour rather than keeping one.
        setSwatchColor(m_tabSwatch, m_defaultTabColor);
        // resultColor looks at this flag before the colour, so tabColor returns an invalid colour
        // although the swatch shows the default one.
        m_tabSwatch->setProperty(ColorClearedProperty, true);
    });
    connect(m_tabSwatch, &QPushButton::clicked, this, [this] {
        const QColor start = swatchColor(m_tabSwatch);
        const QColor chosen = pickColor(start.isValid() ? start : QColor(Qt::white), tr("Choose Color"));
        if (!chosen.isValid())
            return;
        setSwatchColor(m_tabSwatch, chosen);
        m_tabSwatch->setProperty(ColorClearedProperty, false);
    });

    // values and labels share one order, which also fixes the index in m_rows that the getters and
    // colorRow use. Reordering one of them without the others would return a colour under the
    // wrong name.
    const QColor values[4] = {notepad.bgColor, notepad.gridColor, notepad.labelBgColor, notepad.labelLineColor};
    const QString labels[4] = {tr("Background Color:"), tr("Grid Color:"), tr("Label Area Color:"),
                               tr("Vertical Line Color:")};
    for (int i = 0; i < 4; ++i) {
        m_rows[i] = makeColorRow(values[i]);
        colors->addRow(labels[i], m_rows[i]);
    }
    layout->addLayout(colors);

    LarkDocument *document = fileWindow ? fileWindow->document() : nullptr;
    // Folder names come from the document's model, so the lists are built just for an open
    // document. Otherwise folderList and columnList return null.
    if (document && document->isOpen()) {
        layout->addSpacing(4);
        auto *lists = new QHBoxLayout;
        // Takes the list pointer by reference, so calling it sets the member itself; both calls
        // must come before fillFolderList uses those members.
        auto column = [this, lists](const QString &title, QListWidget *&list) {
            auto *box = new QVBoxLayout;
            auto *label = new QLabel(title, this);
            label->setStyleSheet(QStringLiteral("font-weight: bold;"));
            list = new QListWidget(this);
            list->setSelectionMode(QAbstractItemView::NoSelection);
            list->setAlternatingRowColors(true);
            box->addWidget(label);
            box->addWidget(list);
            lists->addLayout(box);
        };
        column(tr("Notepad Folders:"), m_folderList);
        column(tr("Column Folders:"), m_columnList);
        fillFolderList(m_folderList, notepad.folderGids, document->model(), tr("(All Items)"));
        QList<quint64> columnGids;
        for (const NotepadColumn &c : notepad.columns)
            columnGids.append(c.folderGid);
        fillFolderList(m_columnList, columnGids, document->model(), tr("(None)"));
        layout->addLayout(lists);
    }

    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(tr("&OK"), this);
    // The dialog's default button: Return in the name field accepts. The other buttons give up
    // auto-default, so moving the focus to one of them does not make it the default.
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DialogEditNotepad::~DialogEditNotepad() = default;

QWidget *DialogEditNotepad::makeColorRow(const QColor &color)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *swatch = makeSwatch(row);
    auto *notSet = new QLabel(tr("Not Set"), row);
    notSet->setStyleSheet(QStringLiteral("color: #888; font-style: italic;"));
    auto *clear = new QPushButton(tr("Clear"), row);
    clear->setFixedWidth(50);
    clear->setAutoDefault(false);
    layout->addWidget(swatch);
    layout->addWidget(notSet);
    layout->addWidget(clear);
    layout->addStretch(1);
    // Callers get a plain QWidget, so the row carries its swatch as a QObject pointer for
    // swatchOfRow to cast back. The swatch is a child of the row, so the pointer stays good as
    // long as the row lives.
    row->setProperty(SwatchProperty, QVariant::fromValue<QObject *>(swatch));

    setSwatchColor(swatch, color);
    // "Not Set" shows exactly when Clear is disabled. The start state here, the Clear handler and
    // pickInto all keep that pairing.
    notSet->setVisible(!color.isValid());
    clear->setEnabled(color.isValid());
    connect(clear, &QPushButton::clicked, this, [swatch, notSet, clear] {
        setSwatchColor(swatch, QColor());
        swatch->setProperty(ColorClearedProperty, true);
        notSet->setVisible(true);
        clear->setEnabled(false);
    });
    connect(swatch, &QPushButton::clicked, this, [this, swatch, notSet, clear] { pickInto(swatch, notSet, clear); });
    return row;
}

void DialogEditNotepad::pickInto(QPushButton *swatch, QLabel *notSet, QPushButton *clear)
{
    const QColor start = swatchColor(swatch);
    // A swatch without a colour gives the chooser nothing to start from, so it opens on white.
    const QColor chosen = pickColor(start.isValid() ? start : QColor(Qt::white), tr("Choose Color"));
    // An invalid colour means nothing was chosen. Leaving before the first change keeps the
    // swatch, the flag, the label and the Clear button consistent.
    if (!chosen.isValid())
        return;
    setSwatchColor(swatch, chosen);
    swatch->setProperty(ColorClearedProperty, false);
    notSet->setVisible(false);
    clear->setEnabled(true);
}

QColor DialogEditNotepad::resultColor(const QPushButton *swatch)
{
    // The flag wins over the colour on the swatch. A swatch never cleared or picked has no such
    // property, which reads as false, so its starting colour is returned.
    if (!swatch || swatch->property(ColorClearedProperty).toBool())
        return QColor();
    return swatchColor(swatch);
}

QString DialogEditNotepad::name() const
{
    // Can be empty, since OK closes the dialog whatever the field holds.
    return m_name->text().trimmed();
}

bool DialogEditNotepad::isVisibleChecked() const
{
    return m_visible->isChecked();
}

int DialogEditNotepad::labelSetId() const
{
    // The id stored with the item, not its row; 0 when the box has no label sets.
    return m_labelSets->count() > 0 ? m_labelSets->currentData().toInt() : 0;
}

QColor DialogEditNotepad::tabColor() const
{
    return resultColor(m_tabSwatch);
}

namespace {
QPushButton *swatchOfRow(const QWidget *row)
{
    // Null for a null row, a missing property or an object that is not a push button; resultColor
    // accepts that null and answers with an invalid colour.
    return row ? qobject_cast<QPushButton *>(row->property(SwatchProperty).value<QObject *>()) : nullptr;
}
} // namespace

QColor DialogEditNotepad::backgroundColor() const
{
    return resultColor(swatchOfRow(m_rows[0]));
}

QColor DialogEditNotepad::gridColor() const
{
    return resultColor(swatchOfRow(m_rows[1]));
}

QColor DialogEditNotepad::labelAreaColor() const
{
    return resultColor(swatchOfRow(m_rows[2]));
}

QColor DialogEditNotepad::verticalLineColor() const
{
    return resultColor(swatchOfRow(m_rows[3]));
}
