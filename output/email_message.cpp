/*
 * Builds the text of an e-mail, with headers, a body and attachments, as one string with CRLF line
 * ends; sending it is left to the caller. Text for a header first has its control characters
 * blanked and is then quoted or turned into encoded words. The body and the attachments become
 * base64 parts between boundary lines. EmailMessage puts it all together, taking the boundary and
 * the date from its caller, while the functions at the end prepare a date, a body or a content
 * type for it.
 */
#include "output/email_message.h"

#include <ctime>

#include "platform/text/encoding.h"

namespace {

// The limit covers the whole word with its start and end marks, which take 10 and 2 characters and
// leave 63 for the text.
constexpr size_t kLongestEncodedWord = 75;
constexpr const char* kWordStart = "=?UTF-8?Q?";
constexpr const char* kWordEnd = "?=";
// One line holds 19 groups of four characters, which is 57 bytes of input.
constexpr size_t kBase64Line = 76;

// Characters a Q-encoded word may carry as they are anywhere in a header.
bool IsPlainInWord(unsigned char c) {
  // The characters "=", "?" and "_" are left out because they have a meaning of their own inside
  // an encoded word.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' || c == '*' ||
         c == '+' || c == '-' || c == '/';
}

// The encoded form of one character (a whole UTF-8 sequence).
std::string QCharacter(std::string_view sequence) {
  static const char* const kHex = "0123456789ABCDEF";
  // A space becomes "_". A real underscore is not in the plain set and becomes "=5F", so the two
  // stay distinct.
  if (sequence.size() == 1 && sequence[0] == ' ') return "_";
  if (sequence.size() == 1 && IsPlainInWord(static_cast<unsigned char>(sequence[0]))) return std::string(sequence);
  std::string encoded;
  // Each byte becomes "=" and two upper-case hex digits: "č", the bytes C4 8D, gives "=C4=8D".
  for (const char c : sequence) {
    const auto byte = static_cast<unsigned char>(c);
    encoded += '=';
    encoded += kHex[byte >> 4];
    encoded += kHex[byte & 15];
  }
  return encoded;
}

// Judges by the lead byte alone, testing the highest range first: 0xC4 gives 2. A stray
// continuation byte counts as 1, so the loop in EncodedWords moves on whatever the input.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Line breaks and other control characters never reach a header.
std::string HeaderSafe(std::string_view text) {
  std::string safe;
  // Each control character becomes one space, so a CRLF in a typed name cannot begin a new header
  // line. Bytes of UTF-8 sequences pass unchanged.
  for (const char c : text) safe += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
  return safe;
}

bool IsPrintableAscii(std::string_view text) {
  // The casts matter where char is signed: bytes from 0x80 up would otherwise be negative. Empty
  // text counts as printable.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  return true;
}

std::string Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(" \t");
  return std::string(text.substr(begin, end - begin + 1));
}

// Turns each three bytes into four characters. The result is empty or ends with a line break, so
// the boundary line that follows starts on a line of its own.
std::string Base64Lines(std::string_view bytes) {
  static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string encoded;
  size_t column = 0;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t block = 0;
    for (size_t k = 0; k < 3; ++k)
      block = (block << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // A group of n bytes gives n + 1 characters and is filled up with "=". The single byte 0x4D
    // makes the block 0x4D0000 and gives "TQ==".
    for (size_t k = 0; k < 4; ++k) encoded += k <= n ? kAlphabet[(block >> (18 - 6 * k)) & 63] : '=';
    column += 4;
    if (column >= kBase64Line) {
      encoded += "\r\n";
      column = 0;
    }
  }
  if (column > 0) encoded += "\r\n";
  return encoded;
}

// A display name: a quoted string with its quotes and backslashes escaped, or encoded words.
std::string DisplayName(const std::string& safeName) {
  // Encoded words must stand outside quotes, or a mail reader would show them as they are. The
  // name has to be free of control characters already.
  if (!IsPrintableAscii(safeName)) return EncodedWords(safeName);
  std::string quoted = "\"";
  for (const char c : safeName) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// A typed quoted string's text: the quotes gone, each escaped character as it stands.
std::string Unquoted(std::string_view quoted) {
  // Starts after the opening quote and stops before the closing one; the caller has checked that
  // both are there.
  std::string text;
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    // A backslash is dropped and the next character taken as it stands, unless that character is
    // the closing quote.
    if (quoted[i] == '\\' && i + 2 < quoted.size()) ++i;
    text += quoted[i];
  }
  return text;
}

// "Name <address>" with the name encoded as needed; the bare address without a name.
std::string Mailbox(std::string_view name, std::string_view address) {
  // Both parts are trimmed and made fit for a header here, so callers may pass them as typed.
  const std::string safeAddress = HeaderSafe(Trimmed(address));
  const std::string safeName = HeaderSafe(Trimmed(name));
  if (safeName.empty()) return safeAddress;
  return DisplayName(safeName) + " <" + safeAddress + ">";
}

// A recipient as typed: its name part encoded when it needs to be.
std::string Recipient(const std::string& typed) {
  // Takes the last "<", so one inside the name does not start the address. Without any, the whole
  // text is the address.
  const size_t open = typed.rfind('<');
  if (open == std::string::npos) return HeaderSafe(typed);
  std::string name = Trimmed(std::string_view(typed).substr(0, open));
  // Typed quotes are removed because DisplayName adds its own; kept, they would be escaped and
  // become part of the name.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = Unquoted(name);
  const size_t close = typed.find('>', open);
  // When ">" is missing, the address runs to the end of the text.
  return Mailbox(name, std::string_view(typed).substr(open + 1, close == std::string::npos ? std::string::npos
                                                                                           : close - open - 1));
}

}  // namespace

std::string EncodedWords(std::string_view utf8) {
  const size_t room = kLongestEncodedWord - std::char_traits<char>::length(kWordStart) -
                      std::char_traits<char>::length(kWordEnd);
  std::string words;
  std::string word;
  const auto flush = [&] {
    // Words after the first go on a new line that starts with a space, which makes it a
    // continuation of the same header.
    if (!words.empty()) words += "\r\n ";
    words += kWordStart + word + kWordEnd;
    word.clear();
  };
  for (size_t i = 0; i < utf8.size();) {
    // The limit keeps a sequence cut short at the end of the text from reaching past it.
    const size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string encoded = QCharacter(utf8.substr(i, length));
    // A word is closed before a character that would not fit, so no character is split between two
    // words. With 63 places, ten two-byte characters take 60 and the eleventh opens a new word.
    if (word.size() + encoded.size() > room) flush();
    word += encoded;
    i += length;
  }
  // Empty text still gives one empty word, so the result is never empty.
  if (!word.empty() || words.empty()) flush();
  return words;
}

// Control characters are blanked before the test, so a tab alone does not cause ASCII text to be
// encoded.
std::string HeaderText(std::string_view utf8) {
  const std::string safe = HeaderSafe(utf8);
  return IsPrintableAscii(safe) ? safe : EncodedWords(safe);
}

std::vector<std::string> RecipientAddresses(std::string_view line) {
  std::vector<std::string> addresses;
  size_t begin = 0;
  // An empty line takes one round and yields nothing, and blank pieces are dropped: "a, ,b" gives
  // two addresses. Stepping past the end position finishes the loop.
  while (begin <= line.size()) {
    size_t end = line.find(',', begin);
    if (end == std::string_view::npos) end = line.size();
    std::string address = Trimmed(line.substr(begin, end - begin));
    if (!address.empty()) addresses.push_back(std::move(address));
    begin = end + 1;
  }
  return addresses;
}

// The boundary and date go in exactly as given. Base64 has no "-" in its alphabet, so no line of
// encoded content can be taken for a boundary line.
std::string EmailMessage(const TEmailContent& content, std::string_view recipientLine, std::string_view boundary,
                         std::string_view date) {
  std::string to;
  for (const std::string& address : RecipientAddresses(recipientLine)) to += (to.empty() ? "" : ", ") + Recipient(address);
  const std::string from = Mailbox(content.FromName, content.FromAddress);
  std::string message = "From: " + from + "\r\n";
  message += "To: " + to + "\r\n";
  // The subject is always written as encoded words, even when plain ASCII, unlike the names, which
  // are encoded only when they need it.
  message += "Subject: " + EncodedWords(HeaderSafe(content.Subject)) + "\r\n";
  message += "Date: " + std::string(date) + "\r\n";
  if (content.ReadReceipt) {
    const std::string name = HeaderSafe(Trimmed(content.FromName));
    message += "Disposition-Notification-To: " + DisplayName(name) + " <" +
               HeaderSafe(Trimmed(content.FromAddress)) + ">\r\n";
  }
  message += "MIME-Version: 1.0\r\n";
  // The empty line ends the headers. The sentence after it stands before the first boundary, where
  // mail programs that know MIME ignore it.
  message += "Content-Type: multipart/mixed; charset=utf-8; boundary=\"" + std::string(boundary) + "\"\r\n\r\n";
  message += "This is a multi-part message in MIME format.\r\n";
  const std::string separator = "--" + std::string(boundary) + "\r\n";
  message += separator;
  message += std::string("Content-Type: ") + (content.Html ? "text/html" : "text/plain") + "; charset=utf-8\r\n";
  message += "Content-Transfer-Encoding: base64\r\n\r\n";
  message += Base64Lines(content.Body);
  for (const TEmailAttachment& file : content.Attachments) {
    const std::string name = HeaderSafe(file.Name);
    message += separator;
    message += "Content-Type: " + file.ContentType + "; name=\"" + name + "\"\r\n";
    message += "Content-Transfer-Encoding: base64\r\n";
    message += "Content-Disposition: inline; filename=\"" + name + "\"\r\n";
    // The file name serves as the content ID, so an HTML body can show the attachment through a
    // "cid:" reference to that name.
    message += "Content-ID: <" + name + ">\r\n\r\n";
    message += Base64Lines(file.Bytes);
  }
  // The two hyphens after the boundary mark the end of the last part.
  message += "--" + std::string(boundary) + "--\r\n";
  return message;
}

std::string EmailDateNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  // The names of days and months are English whatever the locale says.
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char zone[8];
  // The zone comes out as digits, such as +0200, and so does not depend on the locale either.
  std::strftime(zone, sizeof zone, "%z", &local);
  // The day and month fields count from 0 and the year from 1900. The result looks like "Sun, 07
  // May 2023 14:05:09 +0200".
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %s", kDays[local.tm_wday], local.tm_mday,
                kMonths[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec, zone);
  return text;
}

std::string PlainEmailBody(std::string_view applicationTitle, std::string_view senderName,
                           std::string_view webAddress) {
  // The clause about the sender brings its own comma and space, so the sentence still reads well
  // when the name is empty.
  const std::string sender = senderName.empty() ? std::string() : ", kterou Vám posílá " + std::string(senderName);
  return "Dobrý den,\r\nv příloze tohoto e-mailu najdete trasu vygenerovanou počítačovým programem " +
         std::string(applicationTitle) + sender + ".\r\n\r\nS pozdravem\r\n  " + std::string(applicationTitle) +
         "\r\n  " + std::string(webAddress) + "\r\n";
}

// The page is converted to UTF-8, so the character set it declares has to change with it, or the
// mail reader would decode the text wrongly.
std::string HtmlEmailBody(std::string_view page) {
  std::string body = AnsiToUtf8(page);
  const std::string declared = "charset=windows-1250";
  for (size_t at = 0; (at = body.find(declared, at)) != std::string::npos;) {
    body.replace(at, declared.size(), "charset=utf-8");
    // Steps over the 13 characters just put in and goes on searching behind them.
    at += 13;
  }
  return body;
}

// Goes by the text from the last dot, compared exactly in lower case. A name without a dot or with
// another extension gets the general binary type.
std::string AttachmentContentType(std::string_view name) {
  const size_t dot = name.rfind('.');
  const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
  if (extension == ".jpg") return "image/jpeg";
  if (extension == ".bmp") return "image/bmp";
  if (extension == ".kml" || extension == ".gpx") return "application/xml";
  return "application/octet-stream";
}
