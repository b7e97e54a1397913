// Writes a synthetic document: gen_document OUT.lkb [ITEMS]

#include "syntheticdocument.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2 || argv[1][0] == '-') { // "--help" is a question, not a file name
        std::fprintf(stderr, "usage: %s OUT.lkb [ITEMS]\n", argv[0]);
        return 2;
    }
    SyntheticDocumentSize size;
    if (argc > 2) {
        bool ok = false;
        size.items = QString::fromLocal8Bit(argv[2]).toInt(&ok);
        if (!ok || size.items < 1) {
            std::fprintf(stderr, "ITEMS must be a positive number\n");
            return 2;
        }
    }
    QString error;
    if (!writeSyntheticDocument(QString::fromLocal8Bit(argv[1]), size, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
