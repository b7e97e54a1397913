#pragma once

// Private to LarkDocument: loading a file into the document, shared by opening
// and creating.

#include <QString>

class LarkDocument;
struct sqlite3;

namespace larkdoc {

// Rebuilds the document's model and bookmarks from its open file and writes
// back the load-time repairs, all in one transaction. Returns false when SQLite
// reported the file damaged while it was read (damage then holds SQLite's
// message), or when the repairs could not be written (repairFailed is set and
// damage says so); the model then holds whatever could be read and the file
// is exactly as it was. A broken item tree is rebuilt from what the rows hold
// and written with the other repairs; notice then receives the sentence that
// tells the user so. A tree that cannot be rebuilt refuses the file.
bool loadDocument(LarkDocument &doc, QString *damage, bool *repairFailed = nullptr, QString *notice = nullptr);

// Why path cannot be opened as a document, or an empty text when it can. Looks
// at the file without writing anything to it or beside it.
QString probeDocumentFile(const QString &path);

// The first problem SQLite's whole-file check finds, or an empty text when the
// file passes it. Reads every page: kept for files a repair has written, and
// for files whose header gives no size. quick leaves out the indexes' match
// with their tables, which costs the most.
QString integrityProblem(sqlite3 *connection, bool quick = false);

} // namespace larkdoc
