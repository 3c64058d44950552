/*
 * Adapts its own copy of the drawing sources, renders both pictures into one reused bitmap and
 * saves each as JPEG, then writes the document and the media files. A step that fails adds its
 * path to failed and the rest still runs; the result depends on the document alone.
 */
#include "output/route_xml_export.h"

#include "platform/files/atomic_file.h"
#include "platform/graphics/jpeg.h"
#include "platform/ui/progress_bar.h"

namespace {

constexpr int kProfileShare = 50;

}  // namespace

bool WriteRouteXml(const TRouteXmlFiles& files, const TRouteXmlSource& source, TImageExportSources drawing,
                   const TOblast* region, const TRouteXmlPictures& pictures, std::vector<AnsiString>& failed) {
  // drawing was passed by value, so the caller's track and speed route stay set.
  drawing.Track = nullptr;
  drawing.SpeedRoute = nullptr;
  drawing.RouteWaypoints = false;
  TImageExportScales scales;
  scales.MapMargin = RouteXmlMapMargin;
  const TImageExportRenderer renderer(drawing, scales);
  // image is a reference, read only after the rendering call in the argument list has finished. A
  // picture that was not drawn is not saved, but still reported.
  const auto picture = [&](const AnsiString& name, bool drawn, const TBitmap& image) {
    const AnsiString path = files.Folder + name;
    if (!drawn || !SaveJpegFile(image, path, pictures.Quality)) failed.push_back(path);
  };
  TBitmap image(pictures.ProfileWidth, pictures.ProfileHeight);
  picture(files.ProfilePicture(),
          renderer.RenderProfile(image, pictures.ProfileWidth, pictures.ProfileHeight, true, kProfileShare, true),
          image);
  picture(files.MapPicture(), renderer.RenderMap(image, 0, 0, pictures.MapWidth, pictures.MapHeight), image);
  const bool written = WriteFileAtomic(files.Document, RouteXmlDocument(source, files.Base));
  if (!written) failed.push_back(files.Document);
  if (region != nullptr && source.Route != nullptr)
    for (const AnsiString& name : WriteRouteMedia(*source.Route, *region, files.Folder))
      failed.push_back(files.Folder + name);
  if (drawing.Progress != nullptr) drawing.Progress->SetPosition(drawing.Progress->Min());
  return written;
}
