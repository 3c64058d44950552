#pragma once
// Test items whose bytes are appended to a media stream straight from memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "model/media_item.h"
#include "model/media_stream.h"

inline TData AppendItem(TMediaStream& stream, int32_t kind, std::string_view bytes) {
  TData item;
  item.Kind = kind;
  item.Offset = stream.Size();
  FILE* in = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  EXPECT_NE(in, nullptr);
  if (in == nullptr) return item;
  item.Size = stream.AppendFrom(in);
  std::fclose(in);
  EXPECT_EQ(item.Size, static_cast<int64_t>(bytes.size()));
  return item;
}
