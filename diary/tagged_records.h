#pragma once
// The record files of the diary and the service book: per record a tag byte and its text
// for each field, fields separated by 0x02, the record ended by 0x01; no header, nothing
// after the last record. Texts are raw bytes without escaping.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Appends the field: 0x02 before every tag but 0 (which opens a record), then the tag and
// the text without the separator bytes, which would split the record when read back.
void AppendTaggedField(std::string& out, uint8_t tag, std::string_view text);
void EndTaggedRecord(std::string& out);

// Reads the bytes: startRecord for the first byte of each record (which is its first tag),
// field for each field closed by 0x02 or 0x01, endRecord after each 0x01. A field not
// closed at the end is dropped. What the handlers throw ends the reading.
void ReadTaggedRecords(std::string_view bytes, const std::function<void()>& startRecord,
                       const std::function<void(uint8_t tag, std::string_view text)>& field,
                       const std::function<void()>& endRecord);
