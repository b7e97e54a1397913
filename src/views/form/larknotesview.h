#pragma once

#include "model/larkgid.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class LarkDocument;
class LarkGridCore;
class QComboBox;
class QLabel;
class QTextCharFormat;
class QTextEdit;

// A notes pane beside a notepad's grid: the value that the grid's selected item
// holds in one text column, as formatted text. The text and its character
// formatting are written back when the user leaves the editor, when the pane
// hides and before another item or column is shown. While the editor has the
// focus the main window's character-format commands apply to it.
class LarkNotesView : public QWidget
{
    Q_OBJECT

public:
    explicit LarkNotesView(QWidget *parent = nullptr);
    ~LarkNotesView() override;

    void setDocument(LarkDocument *document);
    void setGrid(LarkGridCore *grid);
    // Writes pending text and stops editing; the panel calls it before it
    // closes the pane.
    void commitPending();
    bool isEditorActive() const;
    // The grid's text columns, the previous choice kept while it is offered.
    void fillFolderChooser();

    LarkGid currentItem() const { return m_currentItem; }
    LarkGid currentFolder() const { return m_currentFolder; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QComboBox *folderChooser() const { return m_folderChooser; }
    QTextEdit *editor() const { return m_editor; }

    // Character formats from the main window's commands.
    void setTextColor(const QColor &color);
    void setFontFamily(const QString &family);
    void setFontSize(int pointSize);
    void applyCharacterFormat(bool bold, bool italic, bool underline, bool strikeout, bool superscript,
                              bool subscript);
    // 1 bold, 2 italic, 4 underline, 16 strikeout, 32 superscript, 64 subscript
    // (each toggled from the current format); 255 plain. Other flags do nothing.
    void toggleFormatFlag(int flag);

public slots:
    void setSelectedItem(LarkGid gid);

signals:
    // A write the file refused: the pane shows the text from before.
    void statusMessage(const QString &text, int timeoutMs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadNotes();
    void saveNotes();
    void updateTitle();
    void onDocumentChanged();
    void applyFormat(const QTextCharFormat &format);
    QFont baseFont() const;

    LarkDocument *m_document = nullptr;
    QMetaObject::Connection m_documentConnection;
    QPointer<LarkGridCore> m_grid;
    QList<QMetaObject::Connection> m_gridConnections;
    QLabel *m_titleLabel = nullptr;
    QComboBox *m_folderChooser = nullptr;
    QTextEdit *m_editor = nullptr;
    LarkGid m_currentItem = 0;
    LarkGid m_currentFolder = 0;
    bool m_loading = false;
    bool m_editing = false;
};
