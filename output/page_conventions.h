#pragma once
// What every exported web page shares: its file name, the text it is written in, escaped
// user text, colours as style-sheet digits and the addresses of the product's site.

#include <string>
#include <string_view>

#include "model/constants.h"
#include "platform/graphics/color.h"
#include "platform/text/ansi_string.h"

// The link of the footers; ProductWebAddress is its text.
inline const AnsiString ProductWebUrl = ProductHomePage;
// Where pages sent by e-mail find their pictograms.
inline const AnsiString PictogramBaseUrl = "https://" + ProductSiteHost + "/piktogramy/";

// The page file of a chosen path and its base name, from which the pictures and files beside
// it are named: "trasa" gives "trasa.htm" with base "trasa", "trasa.html" keeps its name
// with base "trasa", "a.html.bak" becomes "a.html.bak.htm" with base "a.html.bak".
struct TPageFileName {
  AnsiString File;    // the path written to
  AnsiString Folder;  // of File, ending with "/" (empty for a bare name)
  AnsiString Base;
};
TPageFileName PageFileName(std::string_view path);

// "&", "<", ">", '"' and "'" as character references; carriage returns dropped, since the
// page's own line ends carry them.
AnsiString HtmlEscape(std::string_view text);

// Red, green and blue as six upper-case hexadecimal digits; the top byte is ignored.
AnsiString ColourToHex(TColor colour);

// The name, without ".gif", of the pictogram on the product's site for an icon of a list
// of that component name ("LVStatistika" or an itinerary-like list).
AnsiString EmailPictogramName(std::string_view listName, int imageIndex);

// A page's text in Windows-1250 with CR LF line ends: "\n" in what is put becomes CR LF.
class THtmlPage {
 public:
  // Text already in Windows-1250 (the model's texts, escaped or the program's own).
  void Put(std::string_view ansi);
  // The program's own literal written in UTF-8 in the code.
  void Literal(std::string_view utf8);
  // User text, escaped.
  void Escaped(std::string_view ansi) { Put(HtmlEscape(ansi)); }
  // A link to an address in Windows-1250 (escaped here) with the program's own caption in UTF-8.
  void Link(std::string_view ansiHref, std::string_view utf8Caption);

  const std::string& Bytes() const { return bytes_; }
  // Written atomically; false, with an existing file unchanged, when that failed.
  bool Save(const AnsiString& path) const;

 private:
  std::string bytes_;
};
