#pragma once
// The look of every exported web page: colours, fonts, the content block and the pictures.
// The appearance dialog holds these values in its controls; the writers get them as one
// record. The initial values are those of a first run.

#include "platform/graphics/color.h"
#include "platform/text/ansi_string.h"

struct THtmlFontStyle {
  AnsiString Name;
  int Size = 10;  // points
  TColor Colour = clBlack;
};

struct THtmlAppearance {
  TColor PageBackground = 0x826606;
  TColor AreaBackground = 0xF8EBBC;
  TColor BorderColour = 0x000000;
  TColor TableBackground = 0xFFFCF1;
  TColor HeaderBackground = 0xE8CB4C;
  bool FixedWidth = true;
  int AreaWidth = 770;  // pixels
  bool CentreArea = true;  // only with a fixed width
  bool CentreContent = true;
  bool ShowTitle = true;         // h1
  bool ShowSectionNames = true;  // h2
  THtmlFontStyle Title{"verdana", 16, clBlack};
  THtmlFontStyle SectionName{"verdana", 12, clBlack};
  THtmlFontStyle Text{"arial", 8, clBlack};
  THtmlFontStyle TripName{"verdana", 10, clBlack};  // h3 of the diary
  TColor Link = 0x826606;
  TColor VisitedLink = 0x826606;
  TColor HoveredLink = 0x000000;
  bool Jpeg = true;  // else Windows bitmaps
  int JpegQuality = 80;
  bool FolderNamedAfterPage = false;  // else Folder for every export
  AnsiString Folder = "Obrazky";
};

// The extension of saved pictures: ".jpg" or ".bmp".
inline AnsiString PictureExtension(const THtmlAppearance& look) { return look.Jpeg ? ".jpg" : ".bmp"; }
