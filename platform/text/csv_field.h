#pragma once
// One field of a ';'-separated table: written as it stands, or quoted with its quotes doubled
// when it holds the separator, a quote or a line break, so that it stays one field.

#include <string_view>

#include "platform/text/ansi_string.h"

AnsiString CsvField(std::string_view text);
