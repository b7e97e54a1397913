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
class QTableWidgetItem;

// "Cross Tab": the items of one file window's document in a table, rows by
// their value in one folder and columns by another, with a TOTAL row and
// column that count the items or add up (or average) a number folder. It
// follows the document: a burst of edits recomputes it once, after a short
// pause, and edits made while it is hidden once it is shown again; a change
// of folder or aggregate at once. It closes with its file
// window and deletes itself when closed.
class DialogCrossTab : public QDialog
{
    Q_OBJECT
public:
    // How long the table waits after an edit for the next one.
    static constexpr int RecomputeDelayMs = 100;
    // How many rows (and columns) from the top the table measures when it
    // sizes its columns (and rows) to their contents.
    static constexpr int SizingSample = 200;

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The line counts of the cells and the longest lines of each column's
    // sample, gathered as the table fills.
    struct CrossTabSizing
    {
        static constexpr int LinesPerCell = 4;
        static constexpr int LinesPerColumn = 16;
        struct Line
        {
            QString text;
            bool bold = false;
        };
        CrossTabSizing(int rows, int columns);
        void note(int row, int column, QTableWidgetItem &item, bool isTotal);

        int rows;
        int columns;
        QList<int> lines;
        QList<bool> bold;
        QList<QList<Line>> widest;
    };

    void sizeToContents(const CrossTabSizing &sizing);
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
    // An edit came while the window was hidden.
    bool m_stale = false;
    int m_computations = 0;
};
