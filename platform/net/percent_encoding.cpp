/*
 * Encodes a string byte by byte, so a UTF-8 letter of two bytes becomes two escapes.
 */
#include "platform/net/percent_encoding.h"

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view bytes) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    // A plain char may be signed; a byte above 127 would then give a negative index into hex.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // The high four bits come first: "&" is 0x26 and becomes "%26".
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}
