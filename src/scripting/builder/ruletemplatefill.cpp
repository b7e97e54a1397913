#include "scripting/builder/ruletemplatefill.h"

QString fillRuleTemplate(QLatin1String text, const QString *args, int count)
{
    QString out;
    out.reserve(text.size() + 16 * count);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i].toLatin1();
        if (c == '%' && i + 1 < n && text[i + 1] >= QLatin1Char('1') && text[i + 1] <= QLatin1Char('9')) {
            const int index = text[i + 1].toLatin1() - '1';
            if (index < count)
                out.append(args[index]);
            ++i;
            continue;
        }
        out.append(QLatin1Char(c));
    }
    return out;
}
