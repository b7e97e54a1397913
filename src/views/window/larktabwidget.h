#pragma once

#include <QTabBar>
#include <QTabWidget>

class LarkTabWidget;

// The tab bar of the program's tabbed dialogs.
class LarkTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit LarkTabBar(LarkTabWidget *parent);
};

// A tab widget that carries a LarkTabBar (the About box, the options dialog, the
// manage dialogs).
class LarkTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit LarkTabWidget(QWidget *parent = nullptr);
};
