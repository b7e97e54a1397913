#pragma once

#include <QPixmap>
#include <QString>

// A picture of the grid's resources with its pure magenta (255, 0, 255) pixels
// made transparent, loaded once for the program and shared by every view.
const QPixmap &gridKeyedPixmap(const QString &resource);
