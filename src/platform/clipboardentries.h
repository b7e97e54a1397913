#pragma once

#include <QByteArray>

class QMimeData;

// The entries only Windows' clipboard knows: the page in its "HTML Format" envelope
// and the RTF under "Rich Text Format" (an empty one is left out). Other systems read
// the portable entries, so there this adds nothing.
void addNativeClipboardEntries(QMimeData *data, const QByteArray &cfHtml, const QByteArray &rtf);
