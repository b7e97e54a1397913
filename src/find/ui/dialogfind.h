#pragma once

#include <QDialog>

class LarkGridCore;
class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;

// Finds the next item of a view whose text holds the search text. The dialog
// stays open; each "Find" moves on to the next match. The options panel
// unfolds under ">>".
class DialogFind : public QDialog
{
    Q_OBJECT
public:
    DialogFind(LarkGridCore *view, QWidget *parent = nullptr);

    void doFind();
    void toggleMoreOptions();

    QComboBox *searchTextCombo() const { return searchText; }
    QCheckBox *matchCaseBox() const { return matchCase; }
    QCheckBox *regularExpressionBox() const { return regularExpression; }
    QCheckBox *highlightBox() const { return highlight; }
    QPushButton *moreOptionsButton() const { return moreButton; }
    QPushButton *findTextButton() const { return findButton; }
    QWidget *optionsPanelWidget() const { return optionsPanel; }
    bool isExpanded() const { return expanded; }
    // The height of the folded dialog: its first row and the margins.
    int collapsedHeight() const;

private:
    void onHighlightToggled(bool on);

    LarkGridCore *view;
    QComboBox *searchText;
    QCheckBox *matchCase;
    QCheckBox *regularExpression;
    QCheckBox *highlight;
    QPushButton *moreButton;
    QPushButton *findButton;
    QWidget *optionsPanel;
    bool expanded = false;
};
