/*
 * Pastes outline text in several formats through one routine, pasteStructured, which gets the
 * format's reader as a callback. Each command wraps its reader in a lambda that carries
 * withOutline; the routine checks the target, runs the reader, inserts the items as given and
 * moves the cursor to the item the insertion returns.
 */
#include "clipboard/ui/clipboardcommands.h"
#include "clipboard/ui/clipboardpasteview.h"

#include "clipboard/clipboardstructured.h"
#include "model/larkmodel.h"
#include "storage/larkdocument.h"
#include "views/filewindow/larkfilewindow.h"
#include "views/grid/larkoutlineview.h"
#include "views/panel/larkviewpanel.h"
#include "widgets/dialogmessage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool ClipboardCommands::pasteStructured(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel,
                                        const StructuredReader &reader, int *count)
{
    LarkDocument *document = window ? window->document() : nullptr;
    LarkGridCore *view = panel ? panel->focusedView() : nullptr;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // The target is checked before the reader runs, so a reader does not report on the clipboard
    // when there is nowhere to paste. These early returns leave count untouched, so the caller
    // must initialise it.
    if (!document || !view || view->isReadOnly() || !document->model().item(view->currentItem()) || !data)
        return false;
    QList<StructuredPasteItem> items;
    if (!reader(data, &items))
        return false;
    int made = 0;
    // Zero means the edit failed. The items are moved into the call and must not be used after it.
    const LarkGid last = pasteStructuredItems(*document, view->currentItem(), std::move(items), pasteHomeFolder(view),
                                              pasteViewFiling(panel, view), &made);
    // A failed edit reports 0, whatever made holds by then.
    if (count)
        *count = last ? made : 0;
    if (!last) {
        DialogMessage::warning(parent, tr("Paste"), pasteFailedText(), DialogMessage::Ok);
        return false;
    }
    pasteShowResult(view, last);
    return true;
}

void ClipboardCommands::pasteMarkdown(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel,
                                      bool withOutline)
{
    // The result can be dropped, since a failed edit has already shown its warning.
    pasteStructured(parent, window, panel, [withOutline](const QMimeData *data, QList<StructuredPasteItem> *items) {
        return readMarkdownFromClipboard(data, withOutline, items);
    });
}

void ClipboardCommands::pasteRtf(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel, bool withOutline)
{
    pasteStructured(parent, window, panel, [withOutline](const QMimeData *data, QList<StructuredPasteItem> *items) {
        return readRtfFromClipboard(data, withOutline, items);
    });
}

void ClipboardCommands::pasteOpml(QWidget *parent, LarkFileWindow *window, LarkViewPanel *panel, bool withOutline,
                                  const StatusMessage &status)
{
    int count = 0;
    // Capturing status by reference is enough, because the reader runs only within the
    // pasteStructured call below.
    const auto reader = [withOutline, &status](const QMimeData *data, QList<StructuredPasteItem> *items) {
        const OpmlRead result = readOpmlFromClipboard(data, withOutline, items);
        // The message is shown whenever there is one, apart from the result; only OpmlRead::Read
        // lets the paste go on.
        if (const QString message = opmlReadMessage(result); !message.isEmpty())
            status(message, 3000);
        return result == OpmlRead::Read;
    };
    if (pasteStructured(parent, window, panel, reader, &count))
        status(tr("Pasted %1 items from OPML").arg(count), 5000);
}
