#pragma once

#include <QLatin1String>
#include <QString>

// Fills the placeholders %1 to %9 of a template with args in one pass: a
// placeholder inside an argument's own text stays as it is. A placeholder
// without an argument is left out.
QString fillRuleTemplate(QLatin1String text, const QString *args, int count);
