#pragma once
// Windows-1250 text to and from QString, at the edge where our text meets Qt.

#include <QString>
#include <string_view>

#include "platform/text/ansi_string.h"

QString ToQString(std::string_view ansi);
// Characters Windows-1250 lacks become '?'.
AnsiString FromQString(const QString& text);
