#pragma once

#include "find/textreplace.h"

#include <QDialog>

#include <functional>

class LarkDocument;
class LarkGridCore;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// Finds items of a view by their text (never by case) and replaces the text in
// the current item or in every item of the view or the file: in the item text,
// in the selected column's value, or in the item text and every column's value.
// Each replacement is one undoable edit; a read-only view only finds.
class DialogFindReplace : public QDialog
{
    Q_OBJECT
public:
    DialogFindReplace(LarkGridCore *view, LarkDocument *document, QWidget *parent = nullptr);

    // Ends a cell edit open in the view before a replacement reads the texts.
    void setCommitOpenEditor(std::function<void()> commit) { commitOpenEditor = std::move(commit); }

    void doFind();
    void doReplace();
    void doReplaceAll();
    bool buildReplaceTarget(const QString &find, ReplaceTarget &target);

    QComboBox *findTextCombo() const { return findText; }
    QComboBox *replaceTextCombo() const { return replaceText; }
    QCheckBox *regularExpressionBox() const { return regularExpression; }
    QRadioButton *scopeCurrentViewButton() const { return scopeCurrentView; }
    QRadioButton *scopeEntireFileButton() const { return scopeEntireFile; }
    QRadioButton *matchItemTextButton() const { return matchItemText; }
    QRadioButton *matchSelectedColumnButton() const { return matchSelectedColumn; }
    QRadioButton *matchItemTextAndColumnsButton() const { return matchItemTextAndColumns; }
    QPushButton *findButton() const { return findBtn; }
    QPushButton *replaceButton() const { return replaceBtn; }
    QPushButton *replaceAllButton() const { return replaceAllBtn; }

private:
    // The folders of the view's columns that show a folder, in column order.
    QList<LarkGid> columnFolders() const;
    // True when the replacement may go on (the edit or the file refused nothing).
    bool runReplacement(const QList<LarkGid> &items, const ReplaceTarget &target, const QString &find,
                        const QString &replacement, int *count,
                        bool wholeFile = false);
    bool canReplace() const;
    // The texts of both combos; false when there is nothing to replace or the
    // view may not be changed. Ends a cell edit open in the view.
    bool prepareReplacement(QString &find, QString &replacement);

    LarkGridCore *view;
    LarkDocument *document;
    QComboBox *findText;
    QComboBox *replaceText;
    QCheckBox *regularExpression;
    QRadioButton *scopeCurrentView;
    QRadioButton *scopeEntireFile;
    QRadioButton *matchItemText;
    QRadioButton *matchSelectedColumn;
    QRadioButton *matchItemTextAndColumns;
    QPushButton *findBtn;
    QPushButton *replaceBtn;
    QPushButton *replaceAllBtn;
    std::function<void()> commitOpenEditor;
};
