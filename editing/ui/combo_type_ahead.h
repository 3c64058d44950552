#pragma once
// The type-ahead of the editors' drop-down lists: each typed character, lower-cased, extends
// the search text, and the first item whose lower-cased caption begins with it is found. A
// list of places answers through its model's own search.

#include <QComboBox>

#include "platform/text/ansi_string.h"

// Appends the key to text; the row found, or -1 when none begins with the text.
int ComboTypeAhead(const QComboBox& box, AnsiString& text, char32_t key);
