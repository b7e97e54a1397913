/*
 * Collects the date range, the two date folders and the bar colour of a Gantt column. The
 * constructor sets defaults, guessing the folders from their names, and setValues() may then put
 * known settings over them. OK leads to validateRange(), which accepts the dialog only for a
 * forward range. The getters read the controls directly, so they also give values before the
 * dialog is accepted.
 */
#include "items/dialogs/dialognewgantt.h"

#include "model/larkfolder.h"
#include "model/larkmodel.h"
#include "widgets/dialogmessage.h"
#include "widgets/kwcalendar.h"
#include "widgets/kwdateedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QList<GanttBarColor> &ganttBarColors()
{
    // The macro only marks the names for translation. The constructor translates them with tr(),
    // which looks in the class's own context, so the context given here must remain the class
    // name.
    static const QList<GanttBarColor> colors{
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Dk Red"), QColor(128, 0, 0)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Red"), QColor(255, 0, 0)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Dk Blue"), QColor(0, 0, 128)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Blue"), QColor(0, 0, 255)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Dk Green"), QColor(0, 128, 0)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Green"), QColor(0, 255, 0)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Dk Cyan"), QColor(0, 128, 128)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Cyan"), QColor(0, 255, 255)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Dk Magenta"), QColor(128, 0, 128)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Magenta"), QColor(255, 0, 255)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Dk Yellow"), QColor(128, 128, 0)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Yellow"), QColor(255, 255, 0)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Black"), QColor(0, 0, 0)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Dk Gray"), QColor(128, 128, 128)},
        {QT_TRANSLATE_NOOP("DialogNewGantt", "Lt Gray"), QColor(192, 192, 192)},
    };
    return colors;
}

namespace {

// A one pixel pen makes the 14 by 14 rectangle cover 15 by 15 pixels, leaving the last row and
// column of the pixmap transparent.
QIcon colorSwatch(const QColor &color)
{
    QPixmap swatch(16, 16);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    painter.drawRect(0, 0, 14, 14);
    return QIcon(swatch);
}

} // namespace

// The model is needed only while the folder lists are filled; no reference to it is kept.
DialogNewGantt::DialogNewGantt(const LarkModel &model, int firstDayOfWeek, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Create New Gantt Column"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(450, 200);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(6);
    // Qt counts Monday as 1 and Sunday as 7. So 3 stays Wednesday, while 0, 7 or -1 become 7.
    const int weekStart = firstDayOfWeek >= 1 && firstDayOfWeek <= 6 ? firstDayOfWeek : 7;
    m_start = new KwDateEdit(this);
    m_end = new KwDateEdit(this);
    const QDate today = QDate::currentDate();
    for (KwDateEdit *edit : {m_start, m_end}) {
        edit->firstDayOfWeek = weekStart;
    }
    m_start->setDate(today);
    // addMonths() falls back to the last day of a shorter month: from 30 November the range ends
    // on 28 or 29 February.
    m_end->setDate(today.addMonths(3));
    m_start->updateText();
    m_end->updateText();

    grid->addWidget(new QLabel(tr("Chart Range:"), this), 0, 0);
    grid->addWidget(m_start, 0, 1);
    grid->addWidget(new QLabel(tr("to"), this), 0, 2, Qt::AlignCenter);
    grid->addWidget(m_end, 0, 3);
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setDefault(true);
    grid->addWidget(m_ok, 0, 4);
    grid->addWidget(new QLabel(tr("Choose folders which best describe start and end of each\nGantt bar:"), this), 1, 0,
                    1, 4);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    grid->addWidget(cancel, 1, 4, Qt::AlignTop);
    m_startFolder = new QComboBox(this);
    m_endFolder = new QComboBox(this);
    grid->addWidget(new QLabel(tr("Start:"), this), 2, 0);
    grid->addWidget(m_startFolder, 2, 1, 1, 3);
    grid->addWidget(new QLabel(tr("End:"), this), 3, 0);
    grid->addWidget(m_endFolder, 3, 1, 1, 3);
    m_color = new QComboBox(this);
    // The colour travels as item data, so barColor() and setValues() do not depend on the
    // translated name.
    for (const GanttBarColor &entry : ganttBarColors())
        m_color->addItem(colorSwatch(entry.color), tr(entry.name), entry.color);
    grid->addWidget(new QLabel(tr("Bar Color:"), this), 4, 0);
    grid->addWidget(m_color, 4, 1, 1, 2);

    fillFolderLists(model);
    // Not connected to accept(), so that a bad range can keep the dialog open.
    connect(m_ok, &QPushButton::clicked, this, &DialogNewGantt::validateRange);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DialogNewGantt::~DialogNewGantt() = default;

// Both boxes get the same date folders in the same order; with no date folder in the model they
// stay empty and the getters give 0.
void DialogNewGantt::fillFolderLists(const LarkModel &model)
{
    for (LarkGid gid : model.foldersInOutlineOrder()) {
        const LarkFolder *f = model.folder(gid);
        if (!f || f->type != LarkFolder::Date)
            continue;
        for (QComboBox *box : {m_startFolder, m_endFolder})
            box->addItem(f->name, QVariant::fromValue(qulonglong(gid)));
    }
    // The folders whose names say what they hold, else the first ones.
    for (int row = 0; row < m_startFolder->count(); ++row) {
        // Ignores case and takes the first hit in outline order. Without one, row 0 stays current.
        if (m_startFolder->itemText(row).toLower().contains(QLatin1String("start"))) {
            m_startFolder->setCurrentIndex(row);
            break;
        }
    }
    for (int row = 0; row < m_endFolder->count(); ++row) {
        const QString name = m_endFolder->itemText(row).toLower();
        // Either word will do, and the order of the rows decides: with Created, Due Date and End
        // Date the box shows Due Date.
        if (name.contains(QLatin1String("due")) || name.contains(QLatin1String("end"))) {
            m_endFolder->setCurrentIndex(row);
            break;
        }
    }
}

// An id of 0 stands for no folder and keeps the current choice, as does one that is not listed,
// such as a folder of another type.
void DialogNewGantt::selectFolder(QComboBox *box, LarkGid gid)
{
    if (gid == 0)
        return;
    // Wrapped in the same integer type as in fillFolderLists(), so that the search can match.
    const int row = box->findData(QVariant::fromValue(qulonglong(gid)));
    if (row >= 0)
        box->setCurrentIndex(row);
}

// Treats each value on its own, so one that is not valid leaves that default in place. The two
// dates are not compared here; that waits until OK is pressed.
void DialogNewGantt::setValues(const QDate &chartStart, const QDate &chartEnd, LarkGid startFolder, LarkGid endFolder,
                               const QColor &barColor)
{
    if (chartStart.isValid())
        m_start->setDate(chartStart);
    if (chartEnd.isValid())
        m_end->setDate(chartEnd);
    selectFolder(m_startFolder, startFolder);
    selectFolder(m_endFolder, endFolder);
    if (barColor.isValid()) {
        for (int row = 0; row < m_color->count(); ++row) {
            // The colour must match exactly, alpha included: 255, 0, 0 selects Red, but a half
            // transparent red finds no row and the choice stays as it was.
            if (m_color->itemData(row).value<QColor>() == barColor) {
                m_color->setCurrentIndex(row);
                break;
            }
        }
    }
}

LarkGid DialogNewGantt::startFolder() const
{
    // The current data of an empty box is an invalid variant, which converts to 0.
    return LarkGid(m_startFolder->currentData().toULongLong());
}

LarkGid DialogNewGantt::endFolder() const
{
    return LarkGid(m_endFolder->currentData().toULongLong());
}

QDate DialogNewGantt::chartStart() const
{
    return m_start->date();
}

QDate DialogNewGantt::chartEnd() const
{
    return m_end->date();
}

QColor DialogNewGantt::barColor() const
{
    return m_color->currentData().value<QColor>();
}

void DialogNewGantt::validateRange()
{
    // What is typed counts, also when the field still has the focus.
    m_start->commitText();
    m_end->commitText();
    const QDate start = m_start->date();
    const QDate end = m_end->date();
    // Comes before the comparison, which says nothing useful about an invalid date. Returning
    // without accept() leaves the dialog open for a correction.
    if (!start.isValid() || !end.isValid()) {
        DialogMessage::warning(this, tr("Invalid Chart Range"), tr("Please enter a valid start and end date."));
        return;
    }
    // Strictly earlier: a range from 1 March to 1 March is refused as well.
    if (start < end) {
        accept();
        return;
    }
    // A fixed pattern, so the message does not follow the locale: 5 March 2024 shows as 3/5/2024.
    const QString format = QStringLiteral("M/d/yyyy");
    DialogMessage::warning(this, tr("Invalid Chart Range"),
                           tr("The end date must be later than the start date.\n\nStart: %1\nEnd: %2")
                               .arg(start.toString(format), end.toString(format)));
}
