/*
 * Lays out the sort dialog at fixed coordinates that give way to larger fonts, and answers for the
 * user's choices straight from the controls. The constructor fills both combos and m_keyFolders in
 * one pass, so a combo's row is also the index of its folder gid, which firstKey() and secondKey()
 * look up. Nothing is copied when the dialog is accepted, so the choices must be read while the
 * dialog object still exists.
 */
#include "items/dialogs/dialogsortitems.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The fixed layout, widened and heightened where the system font asks more
// of a control than its place gives, so that no caption is clipped. The
// right-most and lowest edges grow the dialog.
void sortDialogPlace(QWidget *widget, int x, int y, int width, int height, QSize *extent)
{
    // The given size is a minimum and the position never moves. A caption that asks for 180 in a
    // place 164 wide at x 7 gets 180, and the extent becomes at least 187 wide.
    const QSize hint = widget->sizeHint();
    const int w = qMax(width, hint.width());
    const int h = qMax(height, hint.height());
    widget->setGeometry(x, y, w, h);
    *extent = extent->expandedTo(QSize(x + w, y + h));
}

} // namespace

DialogSortItems::DialogSortItems(const QList<QPair<quint64, QString>> &keys, bool calendarMode,
                                 bool severalSelected, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Sort Items"));
    QSize extent(0, 0);

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *labelSort = new QLabel(tr("Sort:"), this);
    labelSort->setObjectName(QStringLiteral("labelSort"));
    m_entireView = new QRadioButton(tr("&Entire view"), this);
    m_entireView->setObjectName(QStringLiteral("radioEntireView"));
    m_subItems = new QRadioButton(tr("&Sub-items of selected items or folders"), this);
    m_subItems->setObjectName(QStringLiteral("radioSubItems"));
    // Radio buttons with the same parent exclude one another, so without groups the six here would
    // allow a single choice. One group each keeps the scope and the two directions independent.
    auto *scope = new QButtonGroup(this);
    scope->setObjectName(QStringLiteral("scopeGroup"));
    scope->addButton(m_entireView);
    scope->addButton(m_subItems);

    auto *label1 = new QLabel(tr("Sort key &1:"), this);
    label1->setObjectName(QStringLiteral("labelSortKey1"));
    m_key1 = new QComboBox(this);
    m_key1->setObjectName(QStringLiteral("comboSortKey1"));
    label1->setBuddy(m_key1);
    m_asc1 = new QRadioButton(tr("Ascending"), this);
    m_asc1->setObjectName(QStringLiteral("radioAsc1"));
    auto *desc1 = new QRadioButton(tr("Descending"), this);
    desc1->setObjectName(QStringLiteral("radioDesc1"));
    auto *dir1 = new QButtonGroup(this);
    dir1->setObjectName(QStringLiteral("dir1Group"));
    dir1->addButton(m_asc1);
    dir1->addButton(desc1);

    auto *label2 = new QLabel(tr("Sort key &2:"), this);
    label2->setObjectName(QStringLiteral("labelSortKey2"));
    m_key2 = new QComboBox(this);
    m_key2->setObjectName(QStringLiteral("comboSortKey2"));
    label2->setBuddy(m_key2);
    m_asc2 = new QRadioButton(tr("Ascending"), this);
    m_asc2->setObjectName(QStringLiteral("radioAsc2"));
    m_desc2 = new QRadioButton(tr("Descending"), this);
    m_desc2->setObjectName(QStringLiteral("radioDesc2"));
    auto *dir2 = new QButtonGroup(this);
    dir2->setObjectName(QStringLiteral("dir2Group"));
    dir2->addButton(m_asc2);
    dir2->addButton(m_desc2);

    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    auto *hint = new QLabel(tr("Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; "
                               "click the right mouse button in a column cell."),
                            this);
    hint->setObjectName(QStringLiteral("labelHint"));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_key1->addItem(tr("<Item Text>"));
    m_key2->addItem(tr("(none)"));
    // Holds the place of the fixed first row in both combos. With the keys 12 and 15 the list
    // becomes 0, 12, 15, so row 2 means folder 15 in either combo. An entry added to one of the
    // three must be added to all.
    m_keyFolders.append(0);
    for (const auto &[gid, name] : keys) {
        m_key1->addItem(name);
        m_key2->addItem(name);
        m_keyFolders.append(gid);
    }
    m_key1->setCurrentIndex(0);
    m_key2->setCurrentIndex(0);
    m_asc1->setChecked(true);
    m_asc2->setChecked(true);
    const auto followKey2 = [this](int row) {
        m_asc2->setEnabled(row > 0);
        m_desc2->setEnabled(row > 0);
    };
    // Row 0 is already current and the signal comes only with a change, so the second key's
    // direction buttons are disabled by hand for the start.
    followKey2(0);
    connect(m_key2, &QComboBox::currentIndexChanged, this, followKey2);

    // The combos and the wrapped hint keep their given widths.
    sortDialogPlace(labelSort, 7, 2, 32, 15, &extent);
    sortDialogPlace(m_entireView, 7, 19, 164, 19, &extent);
    sortDialogPlace(m_subItems, 7, 39, 238, 19, &extent);
    sortDialogPlace(label1, 7, 68, 116, 15, &extent);
    m_key1->setGeometry(7, 86, 145, qMax(24, m_key1->sizeHint().height()));
    sortDialogPlace(m_asc1, 7, 116, 122, 19, &extent);
    sortDialogPlace(desc1, 7, 137, 122, 19, &extent);
    int leftColumn = m_key1->geometry().right();
    for (QWidget *w : {static_cast<QWidget *>(label1), static_cast<QWidget *>(m_asc1), static_cast<QWidget *>(desc1)})
        leftColumn = qMax(leftColumn, w->geometry().right());
    // The second column keeps 20 clear of the widest control on the left. The first combo ends at
    // 151, which asks for 171 and leaves the column at 172; a radio button ending at 190 moves it
    // to 210.
    const int column2 = qMax(172, leftColumn + 20);
    sortDialogPlace(label2, column2, 68, 116, 15, &extent);
    m_key2->setGeometry(column2, 86, 145, qMax(24, m_key2->sizeHint().height()));
    // right() and bottom() of a QRect give the last pixel inside it, so 1 is added to match the
    // outer edges that sortDialogPlace() records.
    extent = extent.expandedTo(QSize(m_key2->geometry().right() + 1, m_key2->geometry().bottom() + 1));
    sortDialogPlace(m_asc2, column2, 116, 122, 19, &extent);
    sortDialogPlace(m_desc2, column2, 137, 122, 19, &extent);
    // Needs the extent of both columns, so the buttons are placed after them. With no control
    // widened the second combo ends at 317, the buttons run from 319 to 389 and the dialog is 398
    // wide.
    const int buttons = qMax(247, extent.width() + 2);
    sortDialogPlace(ok, buttons, 8, 70, 26, &extent);
    sortDialogPlace(cancel, buttons, 38, 70, 26, &extent);
    const int width = qMax(326, extent.width() + 9);
    separator->setGeometry(4, 167, width - 11, 2);
    // The wrapped text's height depends on its width, so the dialog's width must be settled first.
    // At the minimum height of 49 its bottom is 222, which makes the dialog 229 high.
    hint->setGeometry(5, 174, width - 8, qMax(49, hint->heightForWidth(width - 8)));
    setFixedSize(width, qMax(229, hint->geometry().bottom() + 7));

    // severalSelected counts only outside calendar mode; in calendar mode the sub-items button is
    // checked and stays enabled whatever it says.
    if (calendarMode) {
        m_subItems->setChecked(true);
    } else {
        m_entireView->setChecked(true);
        m_subItems->setEnabled(severalSelected);
    }
    (m_subItems->isChecked() ? m_subItems : m_entireView)->setFocus(Qt::OtherFocusReason);
}

DialogSortItems::~DialogSortItems() = default;

bool DialogSortItems::entireView() const
{
    return m_entireView->isChecked();
}

quint64 DialogSortItems::firstKey() const
{
    const int row = m_key1->currentIndex();
    // A combo without a current row reports -1, which gives 0 here, the same as the item text.
    return row >= 0 && row < m_keyFolders.size() ? m_keyFolders.at(row) : 0;
}

bool DialogSortItems::firstAscending() const
{
    return m_asc1->isChecked();
}

quint64 DialogSortItems::secondKey() const
{
    const int row = m_key2->currentIndex();
    // Row 0, "(none)", and a missing row both give 0, so 0 tells the caller that there is no
    // second key.
    return row > 0 && row < m_keyFolders.size() ? m_keyFolders.at(row) : 0;
}

bool DialogSortItems::secondAscending() const
{
    // The buttons keep their state while disabled, so this has a meaning only when secondKey() is
    // not 0.
    return m_asc2->isChecked();
}
