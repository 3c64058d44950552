/*
 * Checks the two conversions between Windows-1250 byte strings and QString: round trips, known
 * Czech letters each way, replacement of what has no byte, and composition of separate accents.
 */
#include "platform/graphics/qt_string.h"

#include <gtest/gtest.h>

TEST(QtString, EveryDefinedWindows1250ByteRoundTrips) {
  AnsiString all;
  // Byte 0 and the five bytes Windows-1250 leaves undefined are skipped, so 250 bytes make the
  // trip.
  for (int b = 1; b < 256; ++b)
    if (b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98) all.push_back(static_cast<char>(b));
  EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(QtString, CzechLettersMeetTheirUnicode) {
  EXPECT_EQ(ToQString("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"), QString::fromUtf8("Žluťoučký kůň"));
  // The a is written \x61 because a plain a is a hex digit and would be read into \xE8.
  EXPECT_EQ(FromQString(QString::fromUtf8("Říčany")), "\xD8\xED\xE8\x61ny");
}

TEST(QtString, WhatWindows1250LacksBecomesAQuestionMark) {
  EXPECT_EQ(FromQString(QString::fromUtf8("a€b")), "a\x80" "b") << "the euro sign exists";
  EXPECT_EQ(FromQString(QString::fromUtf8("aжb")), "a?b");
  EXPECT_EQ(FromQString(QString::fromUtf8("a😀b")), "a?b") << "one mark for a surrogate pair";
  EXPECT_EQ(FromQString(QString(QChar(0))).size(), 1u);
}

TEST(QtString, AccentsTypedAfterTheirLettersAreComposed) {
  // "Česká Lípa" with each accent as a character of its own; x has no acute letter.
  EXPECT_EQ(FromQString(QString::fromUtf8("C\xCC\x8C" "eska\xCC\x81 Li\xCC\x81pa")), "\xC8" "esk\xE1 L\xEDpa");
  // The x stays and the accent left over becomes the question mark.
  EXPECT_EQ(FromQString(QString::fromUtf8("x\xCC\x81")), "x?");
}
