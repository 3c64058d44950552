#pragma once
// The route's e-mail as one MIME message: a UTF-8 body (the plain greeting or the route page)
// and the pictures and route files inline with their Content-IDs, which the page refers to.
// Header texts are UTF-8; a non-ASCII one goes out as RFC 2047 encoded words, and no line
// break ever reaches a header.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

struct TEmailAttachment {
  std::string Name;         // the file name and its Content-ID
  std::string ContentType;
  std::string Bytes;
};

struct TEmailContent {
  std::string FromAddress;
  std::string FromName;  // UTF-8; may be empty
  std::string Subject;   // UTF-8
  bool ReadReceipt = false;
  bool Html = false;
  std::string Body;  // UTF-8
  std::vector<TEmailAttachment> Attachments;
};

// "=?UTF-8?Q?...?=" words of at most 75 characters, joined by a folding break, each holding
// whole characters.
std::string EncodedWords(std::string_view utf8);
// The text as it stands when it is printable ASCII, else as encoded words.
std::string HeaderText(std::string_view utf8);
// A recipient line's addresses, split at the commas, each trimmed; blank ones left out.
std::vector<std::string> RecipientAddresses(std::string_view line);

// The whole message for one recipient line, CR LF line ends. boundary separates the parts,
// date is the RFC 5322 date.
std::string EmailMessage(const TEmailContent& content, std::string_view recipientLine, std::string_view boundary,
                         std::string_view date);
// The current local time as an RFC 5322 date.
std::string EmailDateNow();

// The plain-text greeting, UTF-8, CR LF line ends.
std::string PlainEmailBody(std::string_view applicationTitle, std::string_view senderName,
                           std::string_view webAddress);
// The route page (Windows-1250) as the UTF-8 body it is sent as, its charset declaration
// saying so.
std::string HtmlEmailBody(std::string_view page);

// The content type of an attached file by its name.
std::string AttachmentContentType(std::string_view name);
