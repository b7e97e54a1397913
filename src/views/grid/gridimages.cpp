#include "views/grid/gridimages.h"

#include <QBitmap>
#include <QColor>
#include <QHash>

const QPixmap &gridKeyedPixmap(const QString &resource)
{
    // Painting runs on the GUI thread only, so the cache needs no lock.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(resource);
    if (it == cache.end()) {
        QPixmap pixmap(resource);
        if (!pixmap.isNull())
            pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
        it = cache.insert(resource, pixmap);
    }
    return it.value();
}
