/*
 * Builds the web page of one route together with its pictures and downloadable files.
 * WriteRoutePage settles the folders and link prefix in a TTarget, writes the head and title, and
 * lets WriteSections go through the chosen order, drawing and saving each picture as its section
 * comes up. The page text stays in memory and is saved last, and only when nothing before it
 * failed. The member Image holds the picture just drawn until WritePicture saves it. Problems are
 * gathered in Failures, so one run can report several of them.
 */
#include "output/route_page.h"

#include <algorithm>

#include "mapview/map_view.h"
#include "model/place.h"
#include "output/export_map.h"
#include "output/html_table.h"
#include "output/page_head.h"
#include "output/page_images.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/graphics/image_list.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "routing/list_entries.h"
#include "routing/profile.h"
#include "routing/route.h"
#include "routing/route_profile_setup.h"

namespace {

// The profile's curve keeps this much room for its axes within the picture.
constexpr int kProfileFrame = 40;

// Keeps a picture from getting a tiny or negative side, whatever the options or FitPicturesToArea
// left there.
int PictureSide(int side) { return std::max(side, MinPictureSide); }

AnsiString LowerExt(const AnsiString& path) { return LowerCase(ExtractFileExt(path)); }

void WriteBackLink(THtmlPage& page, const AnsiString& href) {
  page.Put("<p>");
  // Link does not escape its caption, hence the ready-made reference for the "<" sign.
  page.Link(href, "&lt; Zpět");
  page.Put("</p>\n");
}

}  // namespace

// Accepts just a full permutation of the section codes, one digit each; anything else gives the
// default order as a whole, never a partly read one.
TSectionOrder SectionOrderFromText(std::string_view text) {
  TSectionOrder order{};
  if (text.size() != PageSectionCount) return DefaultSectionOrder;
  bool seen[PageSectionCount] = {};
  for (size_t i = 0; i < text.size(); ++i) {
    const int code = text[i] - '0';
    // With the length already checked, refusing repeats also proves that no code is missing. A
    // text starting "22" fails at its second character.
    if (code < 0 || code >= PageSectionCount || seen[code]) return DefaultSectionOrder;
    seen[code] = true;
    order[i] = code;
  }
  return order;
}

AnsiString SectionOrderText(const TSectionOrder& order) {
  AnsiString text;
  // One character per code, so this and SectionOrderFromText work for codes 0 to 9 only.
  for (int code : order) text += static_cast<char>('0' + code);
  return text;
}

// Narrows pictures that would stick out of a fixed-width area; the 20 pixels equal the 10px
// padding the style sheet gives the div on both sides. With an area of 600, a map of 590 becomes
// 580 while one of 580 stays. Heights are left alone, so the proportions change.
void FitPicturesToArea(TRoutePageOptions& options, int areaWidth) {
  if (areaWidth < options.MapWidth + 20) options.MapWidth = areaWidth - 20;
  if (areaWidth < options.ProfileWidth + 20) options.ProfileWidth = areaWidth - 20;
}

TRoutePageTexts::TRoutePageTexts()
    : ElevationProfile(Utf8ToAnsi("Výškový profil")),
      SpeedProfile(Utf8ToAnsi("Rychlostní profil")),
      Map("Mapa"),
      Statistics("Statistika"),
      Itinerary(Utf8ToAnsi("Itinerář")),
      Files("Soubory"),
      GpxFile(Utf8ToAnsi("Popis trasy ve formátu GPX")),
      KmlFile(Utf8ToAnsi("Popis trasy ve formátu KML")),
      PltFile(Utf8ToAnsi("Popis trasy ve formátu PLT")),
      RouteFile(Utf8ToAnsi("Popis trasy ve formátu T")) {}

void WriteFooter(THtmlPage& page, bool centred) {
  page.Put(centred ? "<p align='center'>" : "<p>");
  page.Literal("<strong>Vygenerováno počítačovým programem ");
  page.Put(EditionTitle + ", <a href=" + ProductWebUrl + ">" + ProductWebAddress + "</a></strong></p>\n");
}

// Where the page's pictures and files go and how the page links them.
struct TRoutePageWriter::TTarget {
  TPageFileName Page;
  AnsiString OutputFolder;  // ending with "/"
  AnsiString LinkPrefix;    // written before a file name in a link
  TTablePictograms Pictograms;
  // Takes the plain file name and escapes it here; LinkPrefix must already be fit for an
  // attribute.
  AnsiString Link(const AnsiString& name) const { return LinkPrefix + HtmlEscape(name); }
};

TRoutePageWriter::TRoutePageWriter(const TRoutePageContext& context, const TRoutePageOptions& options,
                                   const THtmlAppearance& look, const TRoutePageTexts& texts,
                                   const TPageGpxOptions& gpx)
    : context_(context), options_(options), look_(look), texts_(texts), gpx_(gpx) {}

// False means that the page was not written and Failures says why. Pictures and files finished
// before the failure stay on disk, and an earlier page of the same name keeps its content.
bool TRoutePageWriter::WriteRoutePage(const AnsiString& path, const AnsiString& title, const AnsiString& backLink,
                                      const AnsiString& sourceFile, TDateTime start, double speed) {
  Failures.clear();
  const int images = (options_.Profile ? 1 : 0) + (options_.Map ? 1 : 0);
  // The part of the progress range one picture may use: 50 with both the elevation profile and the
  // map, 100 with one or neither.
  const int share = images > 0 ? 100 / images : 100;

  TTarget target;
  target.Page = PageFileName(path);
  // The folder carries the page's name when the settings ask for it or the page goes by e-mail; a
  // diary page keeps to the common folder of the settings. For "out/trasa.html" the first case
  // gives "out/trasa/".
  const AnsiString folderName =
      !context_.DiaryMode && (look_.FolderNamedAfterPage || context_.EmailMode) ? target.Page.Base : look_.Folder;
  // Diary pages have their pictures right beside them and take the pictograms from a folder next
  // to their own, so no folder is created here.
  if (context_.DiaryMode) {
    target.OutputFolder = target.Page.Folder;
    target.Pictograms.FolderPath = target.Page.Folder + "../" + folderName + "/";
  } else {
    target.OutputFolder = target.Page.Folder + folderName + "/";
    target.Pictograms.FolderPath = target.OutputFolder;
    // Without the folder no picture could be saved, so nothing is drawn at all.
    if (!ForceDirectories(target.OutputFolder)) {
      Failed(TExportFailure::Folder, target.OutputFolder);
      return false;
    }
  }
  // In an e-mail the pictures are parts of the message, addressed as "cid:" and the file name,
  // though they are still saved to the folder. Otherwise the link is relative to the page, such as
  // "trasa/trasa-mapa.jpg", or the bare name in the diary.
  target.LinkPrefix = context_.EmailMode ? AnsiString("cid:")
                      : context_.DiaryMode ? AnsiString()
                                           : HtmlEscape(folderName) + "/";
  target.Pictograms.FolderName = folderName;
  target.Pictograms.DiaryMode = context_.DiaryMode;
  target.Pictograms.EmailMode = context_.EmailMode;

  THtmlPage page;
  WritePageHead(page, look_, title);
  page.Put("<body>\n<div>\n");
  // The link above the content appears only when the caller gave an address; the one at the bottom
  // falls back on the browser's history. E-mails get neither.
  if (!backLink.empty() && !context_.EmailMode) WriteBackLink(page, backLink);
  if (look_.ShowTitle) {
    page.Put("  <h1>");
    page.Escaped(title);
    page.Put("</h1>\n");
  }
  if (options_.RouteLine && context_.Region != nullptr && context_.Route != nullptr) {
    page.Put("<p>\n");
    bool first = true;
    for (const TUzel* place : EntriesOf(*context_.Route->Places)) {
      // Unnamed places are passed over before the separator is written, so A, an unnamed junction
      // and B give "A | B" without a gap between two bars.
      if (place == nullptr || place->Name.empty()) continue;
      if (!first) page.Put(" | ");
      first = false;
      page.Escaped(place->Name);
      page.Put(" ");
    }
    page.Put("</p>\n");
  }
  WriteSections(page, target, sourceFile, start, speed, share);
  if (context_.Progress != nullptr) context_.Progress->SetPosition(0);
  WriteFooter(page, false);
  if (!context_.EmailMode) {
    WriteBackLink(page, backLink.empty() ? AnsiString("javascript:self.history.back();") : backLink);
  }
  page.Put("</div>\n</body>\n</html>\n");
  // Checked before saving, since the text may by now link pictures or files that could not be
  // written.
  if (!Failures.empty()) return false;
  if (!page.Save(target.Page.File)) {
    Failed(TExportFailure::Page, target.Page.File);
    return false;
  }
  return true;
}

void TRoutePageWriter::Heading(THtmlPage& page, const AnsiString& text) {
  if (!look_.ShowSectionNames) return;
  page.Put("  <h2>");
  page.Escaped(text);
  page.Put("</h2>\n");
}

// Saves whatever Image holds, so the matching draw method must run just before it. The tag is
// written even after a failed save; the recorded failure then keeps the page from being saved.
void TRoutePageWriter::WritePicture(THtmlPage& page, const TTarget& target, const AnsiString& name, bool withSize) {
  // Overwrites, so that a new export does not show the picture of an earlier one.
  if (!SaveImage(target.OutputFolder + name, Image, true, look_)) Failed(TExportFailure::File, target.OutputFolder + name);
  page.Put("  <img style='border-width: 1px; border-style: solid; border-color: #" + ColourToHex(look_.BorderColour) +
           ";");
  if (withSize)
    page.Put(" width:" + IntToStr(Image.Width()) + "px; height:" + IntToStr(Image.Height()) + "px;");
  page.Put("' src='" + target.Link(name) + "'>\n\n");
}

// Each case checks its option and its data before the heading, so a section that cannot be filled
// leaves no trace on the page and is not counted as a failure.
void TRoutePageWriter::WriteSections(THtmlPage& page, const TTarget& target, const AnsiString& sourceFile,
                                     TDateTime start, double speed, int share) {
  const AnsiString ext = PictureExtension(look_);
  const AnsiString& base = target.Page.Base;
  for (int code : options_.SectionOrder) {
    switch (code) {
      case psElevationProfile:
        if (!options_.Profile || context_.Route == nullptr) break;
        Heading(page, texts_.ElevationProfile);
        DrawProfileImage(context_.Route, share);
        WritePicture(page, target, base + "-profil" + ext, true);
        break;
      case psItinerary:
        if (!options_.Itinerary || context_.Region == nullptr || context_.ItineraryView == nullptr) break;
        Heading(page, texts_.Itinerary);
        WriteTable(page, *context_.ItineraryView, ItineraryListName, options_.ItineraryColumns, target.Pictograms,
                   context_.ItineraryIcons, look_, failedFiles_);
        break;
      case psFiles:
        // The route is checked here because WriteFiles dereferences it at once; which formats are
        // wanted is decided there.
        if (context_.Route != nullptr) WriteFiles(page, target, sourceFile, start, speed);
        break;
      case psMap:
        if (!options_.Map || context_.Region == nullptr || context_.Route == nullptr) break;
        Heading(page, texts_.Map);
        DrawMapImage();
        WritePicture(page, target, base + "-mapa" + ext, true);
        break;
      case psStatistics:
        if (!options_.Statistics || context_.StatisticsView == nullptr) break;
        Heading(page, texts_.Statistics);
        WriteTable(page, *context_.StatisticsView, "LVStatistika", {}, target.Pictograms, context_.StatisticsIcons,
                   look_, failedFiles_);
        break;
      case psSpeedProfile:
        // This section draws a route of its own, SpeedRoute, with the same method as the elevation
        // profile, and can appear without the main route.
        if (!options_.SpeedProfile || context_.SpeedRoute == nullptr) break;
        Heading(page, texts_.SpeedProfile);
        DrawProfileImage(context_.SpeedRoute, share);
        WritePicture(page, target, base + "-profil-rychlosti" + ext, false);
        break;
      default:
        break;
    }
    // WriteTable reports its unsaved files through this list. They are moved over after each
    // section and the list emptied, so that none is reported twice.
    for (const AnsiString& file : failedFiles_) Failed(TExportFailure::File, file);
    failedFiles_.clear();
  }
}

// Puts each chosen format beside the pictures and adds a paragraph linking it. Start and speed
// matter only for a GPX file that is generated, not for a copied one.
void TRoutePageWriter::WriteFiles(THtmlPage& page, const TTarget& target, const AnsiString& sourceFile,
                                  TDateTime start, double speed) {
  const AnsiString sourceExt = LowerExt(sourceFile);
  // A ".t" source can be copied without a map, but writing a route file needs the region. Without
  // this condition the writer below would use a null region.
  const bool routeFile = options_.RouteFile && (sourceExt == ".t" || context_.Region != nullptr);
  if (options_.Gpx || options_.Kml || options_.Plt || routeFile) Heading(page, texts_.Files);
  const AnsiString stem = target.OutputFolder + target.Page.Base;
  TTrasa& route = *context_.Route;
  // A source file of the format is copied as it is; otherwise the route is written.
  const auto written = [&](const char* ext, const auto& write) {
    const AnsiString file = stem + ext;
    // The source extension was lower-cased, so "Trasa.GPX" counts as ".gpx" and is copied, while a
    // KML file asked for in the same run is generated from the route. An empty source name matches
    // no format, and everything is generated.
    const bool ok = sourceExt == ext ? CopyFile(sourceFile, file, true) : write(file);
    if (!ok) Failed(TExportFailure::File, file);
  };
  const auto link = [&](const AnsiString& text, const char* ext) {
    page.Put("<p>" + HtmlEscape(text) + " <a href='" + target.Link(target.Page.Base + ext) + "'>zde</a>.</p>\n");
  };
  if (options_.Gpx) {
    written(".gpx", [&](const AnsiString& file) {
      // A speed of zero or less means none was given, and the average from the GPX options takes
      // its place. Names must be set whenever this writer runs.
      return route.ExportGpx(file, gpx_.Modes, gpx_.ExportNames, gpx_.KeepDiacritics, gpx_.NameJunctions, start,
                             speed > 0 ? speed : gpx_.AverageSpeed, *context_.Names, context_.Lookup);
    });
    link(texts_.GpxFile, ".gpx");
  }
  if (routeFile) {
    written(".t", [&](const AnsiString& file) { return context_.Region->SaveRouteFile(file, route); });
    link(texts_.RouteFile, ".t");
  }
  if (options_.Kml) {
    written(".kml", [&](const AnsiString& file) { return route.ExportKml(file); });
    link(texts_.KmlFile, ".kml");
  }
  if (options_.Plt) {
    written(".plt", [&](const AnsiString& file) { return route.ExportPlt(file); });
    link(texts_.PltFile, ".plt");
  }
}

// Leaves the drawn profile in Image, replacing the previous picture. Settings must not be null; it
// is used unchecked, as in DrawProfileImage's counterpart for the map.
void TRoutePageWriter::DrawProfileImage(TTrasa* route, int share) {
  const int width = PictureSide(options_.ProfileWidth);
  const int height = PictureSide(options_.ProfileHeight);
  // The bitmap is made first because the set-up takes the address of its canvas.
  Image = TBitmap(width, height);
  const TNastaveni& settings = *context_.Settings;
  // Declared before the profile, which is set up with its address, and so destroyed after it.
  const TFont font = CanvasFontOf(settings.ProfilFont);
  TProfil profile;
  SetUpRouteProfile(profile, settings, &font, false, &Image.Canvas(), nullptr, {}, 1.0, context_.Progress);
  profile.ShowMedia = false;
  profile.ShowWebAddress = true;
  profile.FitWidth = true;
  profile.FitHeight = true;
  // The curve is computed for the picture less the frame, while Draw gets the full size: a picture
  // of 900 by 250 has a curve area of 860 by 210.
  profile.Compute(route, width - kProfileFrame, height - kProfileFrame, settings.ProfilHodnotaMinY,
                  settings.ProfilHodnotaMaxY);
  profile.Draw(context_.ItineraryIcons, width, height, 0, share);
}

// Leaves the map in Image, replacing the previous picture.
void TRoutePageWriter::DrawMapImage() {
  const int width = PictureSide(options_.MapWidth);
  const int height = PictureSide(options_.MapHeight);
  Image = TBitmap(width, height);
  const TNastaveni& p = *context_.Settings;
  const TFont font = CanvasFontOf(p.MapaFont);
  TMapa map;
  SetUpExportMap(map, p, &font);
  map.Attach(context_.Region, context_.Catalogue, &Image.Canvas(), context_.ItineraryIcons, 0, 0, width, height,
             options_.MapMargin, 1.0, nullptr, nullptr, nullptr, nullptr, nullptr, context_.Progress);
  // Zooming has to come between Attach, which hands over the region, canvas, size and margin, and
  // Draw, which paints the resulting view.
  map.ZoomToRoute(context_.Route);
  map.Draw(context_.Route, nullptr, true, 0);
}
