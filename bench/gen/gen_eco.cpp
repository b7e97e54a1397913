// Writes a synthetic Ecco Pro file: gen_eco OUT.eco ITEMS

#include "support/ecosynthetic.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3 || argv[1][0] == '-') { // "--help" is a question, not a file name
        std::fprintf(stderr, "usage: %s OUT.eco ITEMS\n", argv[0]);
        return 2;
    }
    SyntheticEcoOptions options;
    bool ok = false;
    options.items = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok || options.items < 1) {
        std::fprintf(stderr, "ITEMS must be a positive number\n");
        return 2;
    }
    // Two values an item and one date for every five, as in a well-used file.
    options.dates = options.items / 5;
    QString error;
    if (!syntheticEcoFile(options).write(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
