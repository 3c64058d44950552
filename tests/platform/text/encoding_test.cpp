#include "platform/text/encoding.h"

#include <iconv.h>

#include <gtest/gtest.h>

namespace {

TEST(Encoding, TableAgreesWithIconvForEveryByte) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 1; b < 256; ++b) {
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* pin = in;
    char* pout = out;
    size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const size_t r = iconv(cd, &pin, &inLeft, &pout, &outLeft);
    const std::string ours = AnsiToUtf8(std::string(1, static_cast<char>(b)));
    if (r == static_cast<size_t>(-1)) {
      EXPECT_EQ(ours, "\xEF\xBF\xBD") << "byte " << b;
    } else {
      EXPECT_EQ(ours, std::string(out, sizeof out - outLeft)) << "byte " << b;
      EXPECT_EQ(Utf8ToAnsi(ours), std::string(1, static_cast<char>(b))) << "byte " << b;
    }
  }
  iconv_close(cd);
}

TEST(Encoding, CzechRoundTrip) {
  const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy °";
  const AnsiString ansi = Utf8ToAnsi(utf8);
  EXPECT_EQ(ansi.size(), 40u);
  EXPECT_EQ(static_cast<unsigned char>(ansi.back()), 0xB0);
  EXPECT_EQ(AnsiToUtf8(ansi), utf8);
}

TEST(Encoding, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToAnsi("a\xE2\x82\xAC" "b"), "a\x80" "b");   // euro sign exists
  EXPECT_EQ(Utf8ToAnsi("\xE6\x97\xA5"), "?");                 // CJK has no byte
  EXPECT_EQ(Utf8ToAnsi("a\xC3"), "a?");                       // truncated sequence
  EXPECT_EQ(Utf8ToAnsi("\xC0\xAF"), "??");                    // overlong
  EXPECT_EQ(Utf8ToAnsi(std::string("a\0b", 3)), std::string("a\0b", 3));
}

}  // namespace
