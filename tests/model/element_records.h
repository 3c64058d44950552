#pragma once
// Writing an element's region-file record into bytes and reading such bytes back field by
// field, as the region reader will.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/tagged_field.h"
#include "model/tagged_field_splitter.h"

template <class Write>
std::string RecordBytes(Write write) {
  char* buffer = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&buffer, &size);
  write(stream);
  std::fclose(stream);
  std::string bytes(buffer, size);
  std::free(buffer);
  return bytes;
}

// Feeds every field value of the bare records in bytes to element.ReadField.
template <class Element>
void ReadRecordBytes(const std::string& bytes, Element& element) {
  TTaggedFieldSplitter splitter(bytes, TTaggedFieldSplitter::TStart::Tag);
  for (TTaggedFieldEvent event; splitter.Next(event);) {
    if (event.Kind == TTaggedFieldEventKind::Field) element.ReadField(event.Tag, event.Value);
  }
}

// The bytes of one field: tag, value, terminator; a list field with its values.
inline std::string FieldBytes(uint8_t tag, std::string_view value, uint8_t terminator) {
  return std::string(1, static_cast<char>(tag)) + std::string(value) + std::string(1, static_cast<char>(terminator));
}
inline std::string ListFieldBytes(uint8_t tag, std::initializer_list<std::string_view> values, uint8_t terminator) {
  std::string bytes(1, static_cast<char>(tag));
  size_t left = values.size();
  for (std::string_view value : values) {
    bytes += value;
    bytes += static_cast<char>(--left > 0 ? 3 : terminator);
  }
  return bytes;
}
