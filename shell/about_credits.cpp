/*
 * Collects the credit lines in catalogue order, after a fixed block for the program.
 */
#include "shell/about_credits.h"

#include "regions/region_header.h"
#include "regions/region_header_list.h"

#ifndef SNEHOSTOPY_AUTHOR_NAME
// A build that overrides these must define them as string literals, since they are returned as
// text.
#define SNEHOSTOPY_AUTHOR_NAME "Autor programu"
#endif
#ifndef SNEHOSTOPY_AUTHOR_EMAIL
#define SNEHOSTOPY_AUTHOR_EMAIL "autor@example.net"
#endif

AnsiString ProgramAuthorName() { return SNEHOSTOPY_AUTHOR_NAME; }
AnsiString ProgramAuthorEmail() { return SNEHOSTOPY_AUTHOR_EMAIL; }

std::vector<AnsiString> AboutCredits(const THlavicky& headers) {
  std::vector<AnsiString> lines = {"Program", ProgramAuthorName(), "(" + ProgramAuthorEmail() + ")", "---"};
  const int32_t count = headers.Count();
  for (int32_t i = 0; i < count; ++i) {
    const THlavickaOblasti* header = headers.Item(i);
    if (header == nullptr || header->ID == 0) continue;
    lines.push_back(header->Name);
    lines.push_back(header->AdminName);
    lines.push_back("(" + header->AdminEmail + ")");
    // The position in the catalogue decides: with IDs 7 and 0, map 7 still gets its separator.
    if (i + 1 < count) lines.push_back("---");
  }
  return lines;
}
