#pragma once
// The KML document of a KMZ archive: its member "doc.kml", read into memory.

#include <optional>
#include <string>

#include "platform/text/ansi_string.h"

// Nothing when the archive cannot be opened, lacks the member or holds one over the size cap.
std::optional<std::string> ReadKmzDocument(const AnsiString& path);
