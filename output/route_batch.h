#pragma once
// The conversion of stand-alone route files into pictures: for each file the maps it was
// planned on are opened in a catalogue of the batch's own (kept from file to file while the
// map list stays the same), the route is read and the chosen pictures are rendered and
// written by the image export.

#include <functional>
#include <memory>
#include <vector>

#include "platform/text/ansi_string.h"

class TOblast;
class TProgressBar;
class TStat;
class TTrasa;

// The picture kinds in their order, with the image export's page and the name's suffix.
struct TBatchPicture {
  int Page;
  const char* Suffix;
};
inline constexpr TBatchPicture BatchPictures[] = {{0, " - profil"}, {1, " - mapa"}, {2, " - mapa a profil"}};

class TRouteBatch {
 public:
  // Renders the image export's page from the sources and writes it under the name; false
  // when nothing was written.
  using TSavePicture = std::function<bool(TStat& catalogue, TOblast& map, TTrasa& route, const AnsiString& fileName,
                                          int page)>;

  // The catalogue is scanned once from the maps folder; maps installed later are not in it.
  TRouteBatch(const AnsiString& mapsFolder, TProgressBar* progress);
  ~TRouteBatch();

  // Every file in turn: output folder (used as it stands) + the file's name without folder
  // and extension + each ticked kind's suffix + extension (".jpg" or ".bmp"). A file that is
  // missing, names a map not installed or not in the catalogue, has no usable map list or no
  // route is skipped. The number of pictures written.
  int Run(const std::vector<AnsiString>& files, const AnsiString& outputFolder, const AnsiString& extension,
          const bool kinds[3], const TSavePicture& save);

  std::unique_ptr<TStat> Catalogue;
  std::unique_ptr<TOblast> Map;
  std::unique_ptr<TTrasa> Route;
  int MapBuilds = 0;  // how often a working map was built

 private:
  bool OpenMaps(const AnsiString& mapList);
  AnsiString mapsFolder_;
  TProgressBar* progress_;
};
