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

TEST(Encoding, AccentsWrittenAfterTheirLettersAreComposed) {
  struct Case {
    const char* utf8;
    const char* ansi;
  };
  const Case cases[] = {
      // "Česká Lípa" with each accent as a character of its own.
      {"C\xCC\x8C" "eska\xCC\x81 Li\xCC\x81pa", "\xC8" "esk\xE1 L\xEDpa"},
      {"u\xCC\x8A", "\xF9"},                     // ring above: u with ring
      {"x\xCC\x81", "x?"},                       // no x with acute: the accent alone is lost
      {"\xCC\x81" "a", "?a"},                    // an accent without a letter
      {"e\xCC\x8C\xCC\x81", "\xEC?"},           // one accent composes, the other stays apart
      {"a\xCC", "a?"},                            // a cut sequence after the letter
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
}

}  // namespace
