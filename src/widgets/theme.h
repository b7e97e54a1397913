#pragma once

#include "settings/themecolors.h"

#include <QColor>
#include <QString>

// Installs the palette built from `colors` as the application palette and replaces the
// whole application style sheet with menuBarStyleSheet(colors). Callers that want the
// selection rules as well install the joined text afterwards.
void applyTheme(const ThemeColors &colors);

// The themed sheet (menu bar, menus, headers, splitters, editors, tool tips) with the
// record's colours filled in; ends with a line feed.
QString menuBarStyleSheet(const ThemeColors &colors);

// The editor and selection sheet with the three colours filled in.
QString selectionStyleSheet(const QColor &selectionBg, const QColor &selectionText, const QColor &disabledBg);

// The form in which a colour enters a style sheet: "#rrggbb", alpha dropped.
QString styleSheetColor(const QColor &color);
