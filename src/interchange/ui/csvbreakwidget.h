#pragma once

#include "widgets/kwbreakwidget.h"

// The column-break ruler of the import wizard: the widget set's ruler under a
// class name of its own, so style sheets and tests can tell the two apart.
class CsvBreakWidget : public KwBreakWidget
{
    Q_OBJECT
public:
    using KwBreakWidget::KwBreakWidget;
};
