#include "printing/inches.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

double parseInches(const QString &text)
{
    static const QRegularExpression unit(QStringLiteral("\\s*in\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QString number = text.trimmed();
    number.remove(unit);
    bool ok = false;
    // QString's own conversion: the C locale, and no group separators.
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString inchesText(double value, int decimals)
{
    return QString::number(value, 'f', decimals) + QStringLiteral(" in");
}

QString exactInchesText(double value, int minimumDecimals)
{
    for (int decimals = minimumDecimals; decimals < 6; ++decimals) {
        const QString text = inchesText(value, decimals);
        if (parseInches(text) == value)
            return text;
    }
    return inchesText(value, std::max(minimumDecimals, 6));
}

int nearestPixel(double x)
{
    constexpr double kLimit = 1.0e7;
    if (std::isnan(x))
        return 0;
    return int(std::lround(std::clamp(x, -kLimit, kLimit)));
}
