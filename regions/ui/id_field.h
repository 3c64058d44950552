#pragma once
// The ID fields of the seam and join dialogs: empty keeps the record's value, anything else
// must be a whole number.

#include <QString>
#include <initializer_list>
#include <cstdint>
#include <optional>

// False when the text is neither empty nor a whole number; value is empty for an empty text.
bool ReadIdField(const QString& text, std::optional<int32_t>& value);
