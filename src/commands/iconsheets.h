#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

// Cuts the image at `path` into w x h cells, row by row (left to right, then the next
// row); cells that do not fit whole are dropped. Magenta (255, 0, 255) becomes
// transparent. An image that cannot be loaded gives an empty list.
QList<QIcon> cutIconSheet(const QString &path, int w, int h);

// The command icons: thirteen sheets of 16 x 16 cells, named as the menu tables name
// them in their SpriteSheet column.
class IconSheets
{
public:
    struct Sheet
    {
        const char *name;
        const char *resource;
        int cells;
    };
    static const QList<Sheet> &sheets();

    // Loads every sheet, replacing what an earlier load gave.
    void load();
    // The icon at `index` of the sheet, or a null icon when the name is empty or
    // unknown, or the index is negative or not below the sheet's icon count.
    QIcon icon(const QString &sheet, int index) const;
    int iconCount(const QString &sheet) const;

private:
    QHash<QString, QList<QIcon>> m_icons;
};
