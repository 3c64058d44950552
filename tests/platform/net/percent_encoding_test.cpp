/*
 * Checks that percent encoding works on bytes, not characters: letters, digits and - . _ ~ stay,
 * and the rest become % with two upper-case hex digits.
 */
#include "platform/net/percent_encoding.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using namespace std::string_view_literals;

// A string_view carries its length, so an input may start with a zero byte.
struct TEncodingCase {
  std::string_view Input;
  std::string_view Encoded;
};

TEST(PercentEncodeTest, EncodesEveryByteOutsideTheUnreservedSet) {
  const TEncodingCase cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"&#?+", "%26%23%3F%2B"},
      {"=/%:;,", "%3D%2F%25%3A%3B%2C"},
      {"P\xF8\xED"
       "bram",
       "P%F8%EDbram"},                       // Windows-1250 "Příbram"
      {"\x8E\x9A\x9E\xE8", "%8E%9A%9E%E8"},  // "Žšžč"
      {"\0\x7F\xFF"sv, "%00%7F%FF"},
  };
  for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.Input), c.Encoded) << c.Encoded;
}

}  // namespace
