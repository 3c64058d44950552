// The way readers of the small text formats: OziExplorer PLT and the GPS Utility text export.

#include <optional>
#include <string>

#include "gps/reader_support.h"
#include "gps/text_scan.h"
#include "gps/way_builder.h"
#include "gps/way_import.h"
#include "model/way_list.h"
#include "platform/files/file_io.h"

namespace {

constexpr int kPltHeaderLines = 6;
constexpr double kMetresPerFoot = 0.3048;

// Fields end at a tab or a comma, lines at a line feed; spaces are dropped. A field is handled
// when the separator behind it arrives, so the last field of a line never is.
template <class Reader>
void ScanFields(std::string_view bytes, Reader& reader) {
  std::string field;
  int number = 1;
  ForEachTextModeChar(bytes, [&](char c) {
    if (c == ',' || c == '\t') {
      reader.Field(number++, field);
      field.clear();
    } else if (c == '\n') {
      reader.LineEnd();
      number = 1;
      field.clear();
    } else if (c != ' ') {
      field += c;
    }
  });
}

class TPltWays {
 public:
  TPltWays(TWayBuilder& ways, const AnsiString& fileName) : ways_(ways), fileName_(fileName) {}

  void Field(int number, const std::string& text) {
    if (line_ <= kPltHeaderLines) return;
    switch (number) {
      case 1:
        latitude_ = FileNumber(text, fileName_, line_);
        break;
      case 2:
        longitude_ = FileNumber(text, fileName_, line_);
        break;
      case 3:
        // The first data line begins a way whatever its flag.
        if (text == "1" || ways_.Current() == nullptr) ways_.Begin();
        break;
      case 4: {
        const bool known = text != "-777.0";
        const double altitude = known ? FileNumber(text, fileName_, line_) * kMetresPerFoot : 0;
        ways_.AddPoint(longitude_, latitude_, altitude, known, false);
        break;
      }
      default:
        break;
    }
  }
  void LineEnd() { ++line_; }

 private:
  TWayBuilder& ways_;
  const AnsiString& fileName_;
  int line_ = 1;
  double latitude_ = 0;
  double longitude_ = 0;
};

// Degrees, minutes and seconds of one coordinate; the sign of the degrees applies to all.
double Degrees(const std::string& degreesText, double degrees, double minutes, double seconds) {
  const double rest = minutes / 60 + seconds / 3600;
  return !degreesText.empty() && degreesText[0] == '-' ? degrees - rest : degrees + rest;
}

class TTxtWays {
 public:
  TTxtWays(TWayBuilder& ways, const AnsiString& fileName) : ways_(ways), fileName_(fileName) {}

  void Field(int number, const std::string& text) {
    if (line_ == 1) return;
    if (number == 2) {
      if (text == "D") k_ = 0;
      if (text == "DMX") k_ = 2;
      if (text == "DMSX") k_ = 4;
      return;
    }
    const int coordinate = number - 3;  // 0 .. 2k+1: the latitude's parts, then the longitude's
    const int parts = k_ / 2 + 1;
    if (coordinate >= 0 && coordinate < 2 * parts) {
      const double value = FileNumber(text, fileName_, line_);
      const int part = coordinate % parts;
      if (part == 0) (coordinate < parts ? latitudeText_ : longitudeText_) = text;
      values_[coordinate] = value;
      if (coordinate == parts - 1) hasLatitude_ = true;
      if (coordinate == 2 * parts - 1) hasLongitude_ = true;
    } else if (number == k_ + 7) {
      newWay_ = text == "1";
    } else if (number == k_ + 8) {
      if (text != "-9999") altitude_ = RoundMetres(FileNumber(text, fileName_, line_));
    } else if (number == k_ + 10 && !text.empty()) {
      ways_.AddLength(FileNumber(text, fileName_, line_) / 1000);
    }
  }

  void LineEnd() {
    // A line without coordinates (a blank one, say) is no point.
    if (line_ > 1 && hasLatitude_ && hasLongitude_) Point();
    ++line_;
    altitude_ = 0;
    hasLatitude_ = hasLongitude_ = false;
    for (double& v : values_) v = 0;
  }

 private:
  void Point() {
    const int parts = k_ / 2 + 1;
    const double latitude = Degrees(latitudeText_, values_[0], parts > 1 ? values_[1] : 0, parts > 2 ? values_[2] : 0);
    const double longitude =
        Degrees(longitudeText_, values_[parts], parts > 1 ? values_[parts + 1] : 0, parts > 2 ? values_[parts + 2] : 0);
    if (newWay_ || ways_.Current() == nullptr) ways_.Begin();
    THrana* way = ways_.Current();
    if (altitude_ != 0 && !(ways_.InteriorProfile() && way->Shape->Count() == 0)) {
      ways_.AddProfilePoint(altitude_);
    } else {
      ways_.NoProfilePoint();
    }
    ways_.AddShapePoint(longitude, latitude);
  }

  TWayBuilder& ways_;
  const AnsiString& fileName_;
  int line_ = 1;
  int k_ = 0;  // 0 degrees, 2 degrees and minutes, 4 with seconds
  bool newWay_ = true;
  double values_[6] = {};
  std::string latitudeText_, longitudeText_;
  bool hasLatitude_ = false;
  bool hasLongitude_ = false;
  double altitude_ = 0;
};

template <class Reader>
void ReadWays(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
              bool interiorProfile, bool appendAtBegin) {
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return;
  TWayBuilder builder(ways, lengthCoefficient, firstId, interiorProfile, appendAtBegin);
  Reader reader(builder, fileName);
  try {
    ScanFields(*bytes, reader);
  } catch (const EImportError&) {
    builder.End();  // what was read before the fault is kept
    throw;
  }
  builder.End();
}

}  // namespace

void ImportWaysFromPlt(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile) {
  ReadWays<TPltWays>(ways, fileName, lengthCoefficient, firstId, interiorProfile, false);
}

void ImportWaysFromTxt(TUkazateleNaHrany& ways, const AnsiString& fileName, double lengthCoefficient, int firstId,
                       bool interiorProfile) {
  ReadWays<TTxtWays>(ways, fileName, lengthCoefficient, firstId, interiorProfile, true);
}
