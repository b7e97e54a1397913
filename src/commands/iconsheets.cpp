/*
 * Cuts sprite sheets from the program's resources into icons and serves them by sheet name and
 * index. load() cuts each listed sheet into a hash, and the lookups read that hash, so before
 * load() has run they give null icons and a count of 0. Pixmaps are used throughout, so the
 * application object must exist first.
 */
#include "commands/iconsheets.h"

#include <QBitmap>
#include <QImageReader>
#include <QPixmap>

QList<QIcon> cutIconSheet(const QString &path, int w, int h)
{
    QList<QIcon> icons;
    // Also guards the divisions below against zero.
    if (w <= 0 || h <= 0)
        return icons;
    // The sheets hold PNG data under ".bmp" names: let the reader go by the content.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        return icons;
    const QPixmap sheet = QPixmap::fromImage(image);
    // Whole cells per row: a sheet 100 wide with 16-wide cells gives 6, and the last 4 pixels are
    // left out.
    const int columns = sheet.width() / w;
    const int rows = sheet.height() / h;
    icons.reserve(columns * rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            QPixmap cell = sheet.copy(c * w, r * h, w, h);
            // MaskInColor makes the pixels that match the colour exactly the transparent ones; a
            // near-magenta pixel stays visible.
            cell.setMask(cell.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
            icons.append(QIcon(cell));
        }
    }
    return icons;
}

const QList<IconSheets::Sheet> &IconSheets::sheets()
{
    static const QList<Sheet> list = {
        {"file", ":/img/gfx_file.bmp", 32},     {"edit", ":/img/gfx_edit.bmp", 16},
        {"view", ":/img/gfx_view.bmp", 8},      {"item", ":/img/gfx_items.bmp", 40},
        {"format", ":/img/gfx_format.bmp", 24}, {"tools", ":/img/gfx_tools.bmp", 24},
        {"magic", ":/img/gfx_magic.bmp", 8},    {"column", ":/img/gfx_column.bmp", 16},
        {"window", ":/img/gfx_window.bmp", 8},  {"calendar", ":/img/gfx_calendar.bmp", 16},
        {"phone", ":/img/gfx_phone.bmp", 16},   {"help", ":/img/gfx_help.bmp", 8},
        {"notepad", ":/img/gfx_notepad.bmp", 8},
    };
    return list;
}

void IconSheets::load()
{
    for (const Sheet &s : sheets())
        m_icons.insert(QString::fromLatin1(s.name), cutIconSheet(QString::fromLatin1(s.resource), 16, 16));
}

QIcon IconSheets::icon(const QString &sheet, int index) const
{
    if (sheet.isEmpty() || index < 0)
        return QIcon();
    const auto it = m_icons.constFind(sheet);
    // Checked against the icons really cut, so a sheet that failed to load gives a null icon for
    // every index.
    if (it == m_icons.constEnd() || index >= it->size())
        return QIcon();
    return it->at(index);
}

int IconSheets::iconCount(const QString &sheet) const
{
    // An unknown name yields an empty list, hence 0.
    return m_icons.value(sheet).size();
}
