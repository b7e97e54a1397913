#pragma once

#include "model/larkgid.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class LarkDocument;
class LarkGridCore;
class LarkOutlineView;
class QLineEdit;
class QScrollBar;

// One row of a form: a folder's name and the display text of the item's value
// there (not the stored value). Folder 0 is the row of the item's own text.
struct FormRow
{
    QString label;
    QString value;
    LarkGid folderGid = 0;
};

// The folder values of one item as a two-column form, label and value, one row
// per folder; the user types a new value into a row. The form follows a grid:
// whenever the grid selects another item the form shows that one. With a phone
// form chosen (and in a phone-book grid) the form shows the contact of the item,
// inherits the values a contact's lines lack, and renames the contact from its
// name or company field.
//
// Built with a parent the form is embedded (the phone book's contact form);
// without one it is a tool window with a heading band. It holds gids only and
// reads everything from the document's model.
class LarkFormView : public QWidget
{
    Q_OBJECT

public:
    explicit LarkFormView(QWidget *parent = nullptr);
    // A tool-window form owned by owner (it stays above it and goes with it),
    // deleted when the user closes it.
    static LarkFormView *createToolWindow(QWidget *owner);
    ~LarkFormView() override;

    void setDocument(LarkDocument *document);
    LarkDocument *document() const { return m_document; }
    void setGrid(LarkGridCore *grid);
    LarkGridCore *grid() const;
    // A gid the model lacks counts as 0; ignored while the keyboard moves the
    // editor between rows, so a selection change the commit causes leaves the form.
    void setCurrentItem(LarkGid gid);
    LarkGid currentItem() const { return m_currentItem; }
    // The phone form to show (-1 for none).
    void setFormFolder(int formId);
    int formFolder() const { return m_formId; }
    // The phone book's contact form shows the document's active phone form
    // and follows a change of that choice at once.
    void setFollowsActivePhoneForm(bool on);
    void refresh();
    // Closes the value editor without writing.
    void cancelEditor();
    // Writes what the value editor holds and closes it (as Return does).
    void commitOpenEditor() { commitEditor(); }
    // Puts an open editor back on its row's value cell after a layout change.
    void placeEditor();

    bool isEmbedded() const { return m_embedded; }
    const QList<FormRow> &rows() const { return m_rows; }
    int currentRow() const { return m_currentRow; }
    int topRow() const { return m_topRow; }
    int editRow() const { return m_editRow; }
    QLineEdit *editor() const;
    QScrollBar *scrollBar() const { return m_scrollBar; }
    bool isPhoneForm() const;
    // The grey note painted under the rows: why a current item shows no folder
    // rows; empty otherwise.
    QString noteText() const;

    // Geometry: the heading's height, the row pitch, the value column's left
    // edge and the rectangle of a row's value cell.
    int headingHeight() const { return m_embedded ? 0 : 23; }
    static constexpr int RowPitch = 22;
    int usableWidth() const;
    // Three tenths of the width, widened up to half of it where a label (a longer
    // language's field names) would otherwise be cut.
    int labelWidth() const;
    int visibleRowCount() const;
    int rowAt(int y) const;
    QRect valueCellRect(int row) const;

signals:
    // A write the file refused: the form shows the value from before.
    void statusMessage(const QString &text, int timeoutMs);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void dropVanishedItem();
    void commitAndRebuild();
    void openEditor(int row, int clickX);
    void commitEditor();
    void dropEditor();
    bool writeRow(LarkGid target, const FormRow &row, const QString &text);
    void makeRowVisible(int row);
    void setTopRow(int top);
    void updateScrollBar();
    void updateTitle();
    LarkOutlineView *outlineGrid() const;
    // The item whose values the rows show: the current item, or its contact.
    LarkGid shownItem() const;
    QString displayText(LarkGid item, LarkGid folder, const QVariant &value) const;

    LarkDocument *m_document = nullptr;
    QMetaObject::Connection m_documentConnection;
    QPointer<LarkGridCore> m_grid;
    QList<QMetaObject::Connection> m_gridConnections;
    LarkGid m_currentItem = 0;
    int m_formId = -1;
    bool m_embedded = false;
    bool m_followsActiveForm = false;
    QList<FormRow> m_rows;
    int m_widestLabel = 0; // the widest label with its padding, from the last rebuild
    int m_topRow = 0;
    int m_currentRow = -1;
    QScrollBar *m_scrollBar = nullptr;
    QPointer<QLineEdit> m_editor;
    int m_editRow = -1;
    bool m_committing = false;
    bool m_navigating = false;
    bool m_syncingScrollBar = false;
};
