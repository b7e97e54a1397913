#pragma once

#include "model/larkgid.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <functional>

class LarkCellEditor;
class LarkDocument;
class LarkFileWindow;
class LarkGridCore;
class LarkModel;
class LarkViewPanel;
class QMimeData;
class QWidget;
struct StructuredPasteItem;

// Where the last confirmed Cut took its items from, for the next Paste: the view it
// ran in, the document it cut from (gids repeat across documents), and the item rows
// just above and below the removed block (0 when there was none).
struct CutMemory
{
    QPointer<LarkGridCore> sourceView;
    QPointer<LarkDocument> document;
    LarkGid precedingItem = 0;
    LarkGid followingItem = 0;
};

// The Edit menu's Copy and Cut commands and the Extend Copy variants. Each works on
// a view of the panel given and the document of the file window given, and returns
// quietly when one it needs is missing. Every copy replaces the whole clipboard.
class ClipboardCommands
{
    Q_DECLARE_TR_FUNCTIONS(ClipboardCommands)
public:
    using StatusMessage = std::function<void(const QString &text, int timeoutMs)>;
    using TextBuilder = std::function<QString(const LarkModel &, const QList<LarkGid> &, const QList<qint64> &)>;
    enum class Page { Html, Rtf, Markdown };

    // The selected items with their subtrees as the item block, its fields document
    // and text; a text selection across items, or the selected text of an open cell,
    // is copied as that text instead.
    static void copy(LarkFileWindow *window, LarkViewPanel *panel);
    // The current item alone, without values and children.
    static void copyItemOnly(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status);
    // The items to copy of the panel's current view as the builder's text, given the
    // view's columns; the number of items, 0 when there were none.
    static int copySelectionAsText(LarkFileWindow *window, LarkViewPanel *panel, const TextBuilder &builder);
    static void copyAsCsv(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status);
    static void copyWithColumns(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status);
    // The items to copy as an HTML page, an RTF document or a Markdown list.
    static void copyAs(Page page, LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status);
    // The same text written whole into a file the user picks; the path written, empty
    // when nothing was (cancelled, no items, or the write failed and was reported).
    static QString saveSelectionAs(Page page, QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel);
    static void saveAs(Page page, QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel,
                       const StatusMessage &status);

    // Asks, copies, deletes the items through the view's delete path and remembers
    // where they stood; with a cell open and at most one item selected, cuts text.
    static void cut(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel, CutMemory &memory);

    // Paste: the copied items (or the clipboard's text as tab-levelled items) go
    // where the cut block stood, before selected blank items (which they replace),
    // or after the current item, as one undoable edit.
    static void paste(LarkFileWindow *window, LarkViewPanel *panel, CutMemory &memory, const StatusMessage &status);
    // The whole clipboard text as one item after the current one.
    static void pasteBlock(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status);
    // Tab-separated lines as items with values in the view's columns, or in the
    // folders an "ItemText" header names.
    static void pasteWithColumns(LarkFileWindow *window, LarkViewPanel *panel, const StatusMessage &status);
    static QString pasteFailedText();

    // Text that carries an outline (Markdown, OPML, RTF), read by reader and placed
    // after the current item of the focused view as one edit; false when nothing was
    // pasted (the reader gave up, saying why itself, or the edit failed, which is
    // reported in a warning). count gets the number of items made.
    using StructuredReader = std::function<bool(const QMimeData *, QList<StructuredPasteItem> *)>;
    static bool pasteStructured(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel,
                                const StructuredReader &reader, int *count = nullptr);
    static void pasteMarkdown(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel, bool withOutline);
    static void pasteRtf(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel, bool withOutline);
    static void pasteOpml(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel, bool withOutline,
                          const StatusMessage &status);

    // The editor exists and the focus widget is the editor or lies inside it.
    static bool isFocusInCellEditor(const LarkCellEditor *editor);
};
