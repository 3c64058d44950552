#pragma once
// The route XML export as one step: the profile and map pictures, the document and the
// media files of its places, each file written whole or not at all.

#include <vector>

#include "output/image_export.h"
#include "output/route_xml.h"

// The picture sizes and JPEG quality of the export.
struct TRouteXmlPictures {
  int ProfileWidth = 750;
  int ProfileHeight = 250;
  int MapWidth = 750;
  int MapHeight = 500;
  int Quality = 80;
};

// The margin of the exported map.
inline constexpr int RouteXmlMapMargin = 10;

// The pictures first, then the document, then the media files. True when the document was
// written; every file that could not be written is added to failed. Sizes below
// MinImageSide are the caller's to refuse.
bool WriteRouteXml(const TRouteXmlFiles& files, const TRouteXmlSource& source, TImageExportSources drawing,
                   const TOblast* region, const TRouteXmlPictures& pictures, std::vector<AnsiString>& failed);
