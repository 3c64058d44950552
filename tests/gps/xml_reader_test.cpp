// The XML reading layer: encodings, names, texts and damaged files.

#include "gps/xml_reader.h"

#include <gtest/gtest.h>

#include "tests/gps/gps_test_files.h"

namespace {

// The expected text is windows-1250 whatever the input was: 8E, 9D, E8 and FD stand for Ž, ť, č
// and ý. ISO-8859-2 writes the first two as AE and BB, so that case fails if the bytes pass
// through unconverted.
TEST(XmlReader, DeclaredEncodingsAreReadAsTheyAreDeclared) {
  struct Case {
    const char* what;
    // A std::string, because the UTF-16 case holds zero bytes. Its length is given as 34: two for
    // the byte-order mark and two for each of 16 characters.
    std::string bytes;
  };
  // "Žluťoučký" in each encoding.
  const Case cases[] = {
      {"utf-8 without declaration", "<a>\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD</a>"},
      {"utf-8 with byte-order mark", "\xEF\xBB\xBF<a>\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD</a>"},
      {"windows-1250", "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>\x8Elu\x9Dou\xE8k\xFD</a>"},
      {"ISO-8859-2 in single quotes",
       "<?xml version='1.0' encoding='ISO-8859-2'?><a>\xAElu\xBBou\xE8k\xFD</a>"},
      {"UTF-16 little-endian",
       std::string("\xFF\xFE<\0a\0>\0}\x01l\0u\0e\x01o\0u\0\x0D\x01k\0\xFD\0<\0/\0a\0>\0", 34)},
  };
  for (const Case& c : cases) {
    TXmlFile xml;
    xml.Parse(c.bytes);
    EXPECT_FALSE(xml.Damaged()) << c.what;
    EXPECT_EQ(XmlText(XmlChild(xml.Document(), "a")), "\x8Elu\x9Dou\xE8k\xFD") << c.what;
  }
}

// Byte 81 has no character in windows-1250 and becomes a question mark without marking the file
// damaged. C5 BD under the unknown set is read as UTF-8 Ž, hence 8E.
TEST(XmlReader, BytesACharacterSetLacksAreSubstitutedAndAnUnknownSetIsTakenAsUtf8) {
  TXmlFile undefined;
  undefined.Parse("<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>x\x81y</a>");
  EXPECT_FALSE(undefined.Damaged());
  EXPECT_EQ(XmlText(XmlChild(undefined.Document(), "a")), "x?y");
  TXmlFile unknown;
  unknown.Parse("<?xml version=\"1.0\" encoding=\"x-no-such-set\"?><a>\xC5\xBD</a>");
  EXPECT_EQ(XmlText(XmlChild(unknown.Document(), "a")), "\x8E");
}

TEST(XmlReader, NamesIgnoreCaseAndPrefixes) {
  TXmlFile xml;
  xml.Parse("<gpx:GPX><Trk LAT=\"1\" gx:Lon=\"2\"/></gpx:GPX>");
  // Lookups pass lower-case names without a prefix, yet XmlLocalName below drops only the prefix
  // and keeps the case of the file.
  const pugi::xml_node trk = XmlChild(XmlChild(xml.Document(), "gpx"), "trk");
  ASSERT_TRUE(trk);
  EXPECT_EQ(XmlLocalName(trk), "Trk");
  EXPECT_STREQ(XmlAttribute(trk, "lat").value(), "1");
  EXPECT_STREQ(XmlAttribute(trk, "lon").value(), "2");
  EXPECT_FALSE(XmlAttribute(trk, "ele"));
}

TEST(XmlReader, EntitiesAndCdataAreDecodedAndWhatLacksACodePageCharacterIsSubstituted) {
  TXmlFile xml;
  // Hex 10D and decimal 269 are the same č, so both give E8. The ampersand inside CDATA stays as
  // it stands.
  xml.Parse("<a>A &amp; B &lt;&#x10D;&#269;&gt; <![CDATA[<x> & ]]>&#x263A;</a>");
  EXPECT_EQ(XmlText(XmlChild(xml.Document(), "a")), "A & B <\xE8\xE8> <x> & ?");
}

TEST(XmlReader, FirstAndLastChildOfAName) {
  TXmlFile xml;
  xml.Parse("<a><n>1</n><m/><N>2</N></a>");
  // The upper-case N must count as an n, otherwise the last child would be the first one.
  const pugi::xml_node a = XmlChild(xml.Document(), "a");
  EXPECT_EQ(XmlText(XmlChild(a, "n")), "1");
  EXPECT_EQ(XmlText(XmlLastChild(a, "n")), "2");
  EXPECT_FALSE(XmlChild(a, "x"));
}

TEST(XmlReader, AFileCutShortKeepsWhatWasReadAndIsDamaged) {
  TXmlFile xml;
  xml.Parse("<a><b>1</b><b>2</b><b>3");
  EXPECT_TRUE(xml.Damaged());
  const pugi::xml_node a = XmlChild(xml.Document(), "a");
  EXPECT_EQ(XmlText(XmlChild(a, "b")), "1");
  // Only the two closed elements are checked; what becomes of the unfinished third is left open.
  EXPECT_EQ(XmlText(XmlChild(a, "b").next_sibling()), "2");

  TXmlFile malformed;
  malformed.Parse("<a><b>1</c></a>");
  EXPECT_TRUE(malformed.Damaged());
  EXPECT_EQ(XmlText(XmlChild(XmlChild(malformed.Document(), "a"), "b")), "1");
}

TEST(XmlReader, AFileThatCannotBeOpenedIsNotLoaded) {
  TXmlFile xml;
  EXPECT_FALSE(xml.Load(PrivateTempFolder() + "no such file.gpx"));
  EXPECT_TRUE(xml.Load(WriteTestFile("a.xml", "<a/>")));
  EXPECT_FALSE(xml.Damaged());
}

}  // namespace
