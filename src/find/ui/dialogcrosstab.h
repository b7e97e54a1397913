#pragma once

#include "model/larkgid.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QTimer>

class LarkDocument;
class LarkFileWindow;
class QComboBox;
class QTableWidget;

// "Cross Tab": the items of one file window's document in a table, rows by
// their value in one folder and columns by another, with a TOTAL row and
// column that count the items or add up (or average) a number folder. It
// follows the document: a burst of edits recomputes it once, after a short
// pause; a change of folder or aggregate at once. It closes with its file
// window and deletes itself when closed.
class DialogCrossTab : public QDialog
{
    Q_OBJECT
public:
    // How long the table waits after an edit for the next one.
    static constexpr int RecomputeDelayMs = 100;

    DialogCrossTab(LarkFileWindow *window, QWidget *parent = nullptr);
    ~DialogCrossTab() override;

    QComboBox *rowCombo() const { return m_rows; }
    QComboBox *columnCombo() const { return m_columns; }
    QComboBox *valueCombo() const { return m_values; }
    QComboBox *aggregateCombo() const { return m_aggregate; }
    QTableWidget *table() const { return m_table; }
    // How many times the table was computed, for checking that edits coalesce.
    int computations() const { return m_computations; }
    bool recomputePending() const { return m_pending.isActive(); }

public slots:
    void recompute();

private:
    void fillFolders();
    void scheduleRecompute();
    void goToCell(int row, int column);

    QPointer<LarkFileWindow> m_window;
    QPointer<LarkDocument> m_document;
    QComboBox *m_rows = nullptr;
    QComboBox *m_columns = nullptr;
    QComboBox *m_values = nullptr;
    QComboBox *m_aggregate = nullptr;
    QTableWidget *m_table = nullptr;
    QHash<QPair<int, int>, QList<LarkGid>> m_cells;
    QTimer m_pending;
    int m_computations = 0;
};
