#pragma once

#include "model/larknotepad.h"
#include "storage/outlinelabelset.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class LarkFileWindow;
class ViewHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Shows and edits one notepad's name, tab visibility, numbering and five
// colours, and lists its folders read-only. It writes nothing: the notepad
// manager copies the results into its working copy after OK.
class DialogEditNotepad : public QDialog
{
    Q_OBJECT
public:
    DialogEditNotepad(const LarkNotepad &notepad, int index, const QList<OutlineLabelSet> &labelSets,
                      const QColor &defaultTabColor, LarkFileWindow *fileWindow, QWidget *parent = nullptr);
    ~DialogEditNotepad() override;

    QString name() const;
    bool isVisibleChecked() const;
    int labelSetId() const;
    QColor tabColor() const;
    QColor backgroundColor() const;
    QColor gridColor() const;
    QColor labelAreaColor() const;
    QColor verticalLineColor() const;

    // ---- widgets, for tests ----
    QLineEdit *nameEdit() const { return m_name; }
    QComboBox *labelSetBox() const { return m_labelSets; }
    QPushButton *tabSwatch() const { return m_tabSwatch; }
    QPushButton *defaultButton() const { return m_default; }
    // 0 background, 1 grid, 2 label area, 3 vertical line.
    QWidget *colorRow(int which) const { return m_rows[which]; }
    QListWidget *folderList() const { return m_folderList; }
    QListWidget *columnList() const { return m_columnList; }

private:
    QWidget *makeColorRow(const QColor &color);
    void pickInto(QPushButton *swatch, QLabel *notSet, QPushButton *clear);
    static QColor resultColor(const QPushButton *swatch);
    // The colour chooser the swatches open: the program's, else the standard one.
    QColor pickColor(const QColor &initial, const QString &title);

    ViewHost *m_host = nullptr;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_visible = nullptr;
    QComboBox *m_labelSets = nullptr;
    QPushButton *m_tabSwatch = nullptr;
    QPushButton *m_default = nullptr;
    QWidget *m_rows[4] = {};
    QListWidget *m_folderList = nullptr;
    QListWidget *m_columnList = nullptr;
    QColor m_defaultTabColor;
};
