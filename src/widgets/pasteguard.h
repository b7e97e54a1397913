#pragma once

class QMimeData;

// Qt 6.4's text controls read the first format of the clipboard's data without
// checking there is one, so a paste into any QTextEdit or QPlainTextEdit crashes
// when the clipboard holds no formats at all, which is what X gives while no
// program owns the clipboard (or the selection, for a middle click). The guard,
// installed once on the application, swallows such a paste before the text
// control sees it: there is nothing to paste anyway.
void installEmptyClipboardPasteGuard();

// Whether data is worth handing to a text control's paste: there, with a format.
bool clipboardDataCanPaste(const QMimeData *data);
