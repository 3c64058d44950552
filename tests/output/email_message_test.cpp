/*
 * Checks the building of an e-mail from its parts: header encoding, splitting of recipients, the
 * plain and HTML bodies, and the finished message with attachments. The small helpers are compared
 * with exact strings. Whole messages are written to a scratch folder beside a JSON file of
 * expected values, and a Python script that parses the mail compares the two. Boundary and date
 * are passed in, so the message does not depend on the clock or on chance.
 */
#include "output/email_message.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/text/encoding.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// Quotes a text for the JSON file, escaping quotes, backslashes, CR and LF. Other bytes pass
// through unchanged, so UTF-8 stays UTF-8, and the text must hold no other control characters.
std::string JsonText(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    if (c == '\r') {
      json += "\\r";
    } else if (c == '\n') {
      json += "\\n";
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// What Python's e-mail reader makes of the message, against what the test expects.
bool ReadsAsExpected(const TScratchFolder& dir, const std::string& message, const TEmailContent& content,
                     const std::string& body, const std::vector<std::string>& toNames = {}) {
  WriteNative(dir / "mail.eml", message);
  // The list starts as a lone "[", so a length above 1 means that an entry is already there and a
  // comma is needed.
  std::string attachments = "[";
  for (const TEmailAttachment& file : content.Attachments)
    attachments += (attachments.size() > 1 ? ", [" : "[") + JsonText(file.Name) + ", " + JsonText(file.ContentType) + "]";
  attachments += "]";
  // The to_names key is left out altogether when no names are given; the first name also brings
  // the key and the opening bracket.
  std::string names;
  for (const std::string& name : toNames) names += (names.empty() ? ", \"to_names\": [" : ", ") + JsonText(name);
  if (!names.empty()) names += "]";
  WriteNative(dir / "expected.json",
              "{\"subject\": " + JsonText(content.Subject) + ", \"body\": " + JsonText(body) +
                  ", \"html\": " + (content.Html ? "true" : "false") + ", \"from_name\": " +
                  JsonText(content.FromName) + ", \"receipt\": " + (content.ReadReceipt ? "true" : "false") +
                  ", \"attachments\": " + attachments + names + "}");
  const std::string command = "python3 " SNEHOSTOPY_TEST_DATA "/../output/check_email.py " + std::string(dir / "mail.eml") +
                              " " + std::string(dir / "expected.json");
  // The result is 0 just when the script ran and agreed, so a machine without python3 fails these
  // tests too.
  return std::system(command.c_str()) == 0;
}

TEST(EmailHeaders, EncodedWordsHoldWholeCharactersInAtMostSeventyFiveEach) {
  EXPECT_EQ(EncodedWords("Trasa"), "=?UTF-8?Q?Trasa?=");
  EXPECT_EQ(EncodedWords("Výlet na Sněžku"), "=?UTF-8?Q?V=C3=BDlet_na_Sn=C4=9B=C5=BEku?=");
  EXPECT_EQ(EncodedWords(""), "=?UTF-8?Q?" "?=");
  std::string longText;
  // One repeat takes 16 characters once encoded, so 30 take 480. A word has room for 75 - 12 = 63
  // of them beside its prefix and ending, so several words are needed.
  for (int i = 0; i < 30; ++i) longText += "žlutý ";
  const std::string words = EncodedWords(longText);
  size_t begin = 0;
  int count = 0;
  while (begin < words.size()) {
    // Words are joined by CR, LF and a space, three bytes to step over. The last word has no such
    // join, so its end is the end of the text and the step ends the loop.
    size_t end = words.find("\r\n ", begin);
    if (end == std::string::npos) end = words.size();
    const std::string word = words.substr(begin, end - begin);
    EXPECT_LE(word.size(), 75u) << word;
    EXPECT_EQ(word.rfind("=?UTF-8?Q?", 0), 0u);
    // A word never ends inside a two-byte letter: "=C5" is always followed by its second byte.
    EXPECT_NE(word.substr(word.size() - 5, 3), "=C5") << word;
    begin = end + 3;
    ++count;
  }
  EXPECT_GT(count, 3);
  EXPECT_EQ(HeaderText("Jana"), "Jana");
  // CR and LF each become a space, so a line break in a name cannot begin a new header line.
  EXPECT_EQ(HeaderText("Jana\r\nBcc: x"), "Jana  Bcc: x");
  EXPECT_EQ(HeaderText("Jana Nová"), "=?UTF-8?Q?Jana_Nov=C3=A1?=");
}

// Blanks around an address are trimmed and empty parts between commas are dropped; a display name
// stays with its address.
TEST(EmailHeaders, ARecipientLineSplitsAtCommas) {
  const struct {
    const char* line;
    std::vector<std::string> addresses;
  } cases[] = {
      {"a@x.cz", {"a@x.cz"}},
      {" a@x.cz , b@y.cz,c@z.cz ", {"a@x.cz", "b@y.cz", "c@z.cz"}},
      {"Jana <j@x.cz>, , ", {"Jana <j@x.cz>"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecipientAddresses(c.line), c.addresses) << c.line;
}

TEST(EmailBodies, TheGreetingNamesTheSenderOnlyWhenThereIsOne) {
  EXPECT_EQ(PlainEmailBody("Snehostopy", "Jana", "https://w/"),
            "Dobrý den,\r\nv příloze tohoto e-mailu najdete trasu vygenerovanou počítačovým programem Snehostopy, "
            "kterou Vám posílá Jana.\r\n\r\nS pozdravem\r\n  Snehostopy\r\n  https://w/\r\n");
  EXPECT_NE(PlainEmailBody("Snehostopy", "", "https://w/").find("programem Snehostopy.\r\n"), std::string::npos);
  // The bytes are converted to UTF-8 and the declared charset is changed with them; changing one
  // alone would garble the letters.
  EXPECT_EQ(HtmlEmailBody(Utf8ToAnsi("<meta content='text/html; charset=windows-1250'>Cíl")),
            "<meta content='text/html; charset=utf-8'>Cíl");
  const struct {
    const char* name;
    const char* type;
  } types[] = {{"trasa-profil.jpg", "image/jpeg"}, {"trasa-mapa.bmp", "image/bmp"}, {"trasa.t", "application/octet-stream"},
               {"trasa.kml", "application/xml"}, {"trasa.plt", "application/octet-stream"}, {"trasa.gpx", "application/xml"}};
  for (const auto& t : types) EXPECT_EQ(AttachmentContentType(t.name), t.type) << t.name;
}

TEST(EmailMessages, AMailProgramReadsTheSubjectBodyAndAttachmentsAsSent) {
  TScratchFolder dir;
  TEmailContent content;
  content.FromAddress = "jana@example.org";
  content.FromName = "Jana Nováková";
  content.Subject = "Okruh přes Černou horu, Pec pod Sněžkou a Luční boudu – zimní varianta po modré";
  content.ReadReceipt = true;
  content.Body = PlainEmailBody("Snehostopy", content.FromName, "https://example.net/");
  // The explicit length 8 keeps the zero byte and what follows it; without it the string would end
  // after three bytes.
  content.Attachments = {{"trasa-profil.jpg", "image/jpeg", std::string("\xFF\xD8\xFF\x00jpeg", 8)},
                         {"trasa-mapa.jpg", "image/jpeg", "map"},
                         {"trasa.t", "application/octet-stream", std::string(1000, '\x01')},
                         {"trasa.gpx", "application/xml", "<gpx/>"}};
  const std::string plain = EmailMessage(content, "a@example.org, Petr Černý <p@example.org>", "=_hranice_1",
                                         "Sun, 01 Dec 2024 10:00:00 +0100");
  EXPECT_TRUE(ReadsAsExpected(dir, plain, content, content.Body));
  // Just the display name is encoded; the address in angle brackets has to stay readable as it is.
  EXPECT_NE(plain.find("To: a@example.org, =?UTF-8?Q?Petr_=C4=8Cern=C3=BD?= <p@example.org>\r\n"), std::string::npos);

  content.Html = true;
  content.FromName.clear();
  content.Subject = "Trasa\r\nBcc: skryty@example.org";
  content.Body = HtmlEmailBody(Utf8ToAnsi("<html><head><meta content='text/html; charset=windows-1250'></head>"
                                          "<body><img src='cid:trasa-mapa.jpg'>Cíl</body></html>"));
  content.Attachments.resize(2);
  const std::string html = EmailMessage(content, "a@example.org", "=_hranice_2", "Sun, 01 Dec 2024 10:00:00 +0100");
  // The expected subject is changed after the message was built: the reader should see two spaces
  // where the line break stood.
  content.Subject = "Trasa  Bcc: skryty@example.org";
  EXPECT_TRUE(ReadsAsExpected(dir, html, content, content.Body));
  EXPECT_EQ(html.find("\r\nBcc:"), std::string::npos);
  EXPECT_NE(html.find("Disposition-Notification-To: \"\" <jana@example.org>\r\n"), std::string::npos);
}

// Names with quotes and backslashes, typed bare or as quoted strings, reach the mail program
// as they were meant.
TEST(EmailMessages, DisplayNamesWithQuotesAndBackslashesReadBackWhole) {
  TScratchFolder dir;
  const struct {
    const char* sender;
    const char* recipient;  // as typed
    const char* recipientName;
  } cases[] = {
      {"Jan \"Honza\" Novak", "Jan \"Honza\" Novak <j@x.cz>", "Jan \"Honza\" Novak"},
      {"C:\\Jana", "\"Petr \\\"Pet\\\" Cerny\" <p@x.cz>", "Petr \"Pet\" Cerny"},
      {"Jan \"Honza\" Nový", "\"back\\\\slash\" <b@x.cz>", "back\\slash"},
  };
  for (const auto& c : cases) {
    TEmailContent content;
    content.FromAddress = "jana@example.org";
    // The third sender mixes quotes with a Czech letter, so quoting and encoding meet in one name.
    content.FromName = c.sender;
    content.Subject = "Trasa";
    content.ReadReceipt = true;
    content.Body = "text";
    const std::string message = EmailMessage(content, c.recipient, "=_hranice_3", "Sun, 01 Dec 2024 10:00:00 +0100");
    EXPECT_TRUE(ReadsAsExpected(dir, message, content, content.Body, {c.recipientName})) << c.sender << " / " << c.recipient;
  }
}

}  // namespace
