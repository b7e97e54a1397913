// The Qt Gui headers that the document core and the views share, over those of
// qtcore.h. Used by libraries and programs that link Qt Gui but not Qt Widgets.
#pragma once

#include "qtcore.h"

#include <QAction>
#include <QClipboard>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
