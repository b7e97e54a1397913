/*
 * Gives the tab widget its LarkTabBar before any page exists.
 */
#include "views/window/larktabwidget.h"

LarkTabBar::LarkTabBar(LarkTabWidget *parent)
    : QTabBar(parent)
{
}

LarkTabWidget::LarkTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new LarkTabBar(this));
}
