/*
 * Finds the route names of a folder and draws two JPEG pictures for a route that is already loaded
 * in the sources. The names from RouteFileNames serve as file stems and also select the map
 * margin. The two pictures are independent: a failed profile is recorded and the map is still
 * attempted.
 */
#include "output/generators/route_pictures.h"

#include "platform/files/find_files.h"
#include "platform/graphics/bitmap.h"
#include "preferences/preference_values.h"

std::vector<AnsiString> RouteFileNames(const AnsiString& folder) {
  std::vector<AnsiString> names = FindFiles(folder, "*.t");
  // Cuts the two characters of ".t", which relies on each found name ending with it.
  for (AnsiString& name : names) name.resize(name.size() - 2);
  return names;
}

int RouteMapMargin(const AnsiString& name) { return name == "1" || name == "2" ? 250 : 50; }

TNastaveni PlainPictureSettings(const TNastaveni& preferences) {
  TNastaveni plain = preferences;
  plain.ProfilPesiZnaceni = false;
  plain.ProfilCykloZnaceni = false;
  plain.MapaPesiZnaceni = false;
  plain.MapaCykloZnaceni = false;
  plain.MapaMeritko = false;
  return plain;
}

void WriteRoutePictures(const TImageExportSources& sources, const AnsiString& folder, const AnsiString& name,
                        std::vector<AnsiString>& failed) {
  TImageExportScales scales;
  TBitmap picture;
  const AnsiString profileFile = folder + name + " - profil.jpg";
  if (!TImageExportRenderer(sources, scales)
           .RenderProfile(picture, RouteProfilePictureWidth, RouteProfilePictureHeight, true, 100, true) ||
      !WriteImageFile(ImageFileFor(profileFile), picture, RoutePictureQuality))
    failed.push_back(profileFile);
  // The renderer keeps its own copy of the scales, so the margin is set before a second renderer
  // is made for the map.
  scales.MapMargin = RouteMapMargin(name);
  const AnsiString mapFile = folder + name + " - mapa.jpg";
  if (!TImageExportRenderer(sources, scales).RenderMap(picture, 0, 0, RouteMapPictureWidth, RouteMapPictureHeight) ||
      !WriteImageFile(ImageFileFor(mapFile), picture, RoutePictureQuality))
    failed.push_back(mapFile);
}
