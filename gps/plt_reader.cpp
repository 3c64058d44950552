// The OziExplorer track reader: each segment of a PLT file as a track.

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "gps/gps_data.h"
#include "gps/reader_support.h"
#include "platform/files/file_io.h"
#include "platform/text/numbers.h"

namespace {

constexpr int kHeaderLines = 6;
constexpr double kMetresPerFoot = 0.3048;

class TPltReader {
 public:
  explicit TPltReader(TGpx& gpx) : gpx_(gpx) {}

  // Raises EConvertError at a field of a data line that does not convert.
  void Read(std::string_view bytes) {
    for (const char c : bytes) {
      if (c == ',' || c == '\t') {
        if (line_ > kHeaderLines) UseField();
        ++fieldNumber_;
        field_.clear();
      } else if (c == '\n') {
        ++line_;
        fieldNumber_ = 1;
        field_.clear();
      } else if (c != ' ') {
        field_ += c;
      }
    }
  }

  // The segment being read goes to the tracks.
  void Finish() {
    if (track_) gpx_.Tracks->Add(track_.release());
  }

  TPendingHeights& Pending() { return pending_; }

 private:
  void UseField() {
    switch (fieldNumber_) {
      case 1:
        latitude_ = StrToFloat(field_);
        break;
      case 2:
        longitude_ = StrToFloat(field_);
        break;
      case 3:
        // The first data line starts a track whatever its flag, also when blank lines come
        // before it.
        if (field_ == "1" || !track_) {
          Finish();
          track_ = std::make_unique<TTrack>();
        }
        break;
      case 4:
        altitude_ = field_ != "-777.0" ? StrToFloat(field_) * kMetresPerFoot : 0;
        break;
      case 5: {
        const double day = StrToFloat(field_);
        auto point = std::make_unique<TPlt>();
        point->Longitude = RoundCoordinate(longitude_);
        point->Latitude = RoundCoordinate(latitude_);
        point->Date = std::floor(day);
        point->Time = day - point->Date;
        if (altitude_ > 0) {
          point->Altitude = RoundMetres(altitude_);
        } else {
          pending_.Add(point.get());
        }
        track_->Add(point.release());  // field 3 has made the track
        break;
      }
      default:
        break;
    }
  }

  TGpx& gpx_;
  int line_ = 1;
  int fieldNumber_ = 1;
  std::string field_;
  double latitude_ = 0;
  double longitude_ = 0;
  double altitude_ = 0;
  std::unique_ptr<TTrack> track_;
  TPendingHeights pending_;
};

}  // namespace

bool TGpx::LoadPlt(const AnsiString& path, TElevationLookup* lookup) {
  if (RefuseTooLarge(*this, path)) return false;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  ResetLists();
  TPltReader reader(*this);
  try {
    reader.Read(*bytes);
  } catch (const EConvertError&) {
    Damaged = true;
  }
  reader.Finish();
  reader.Pending().LookUp(lookup);
  return true;
}
