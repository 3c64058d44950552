// The place reader of OziExplorer waypoint files.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gps/place_import.h"
#include "gps/place_sink.h"
#include "gps/reader_support.h"
#include "gps/text_scan.h"
#include "model/name_tables.h"
#include "model/number_functions.h"
#include "platform/files/file_io.h"

namespace {

constexpr int kHeaderLines = 4;
// Fields are numbered from 1, as in fieldNumber_.
constexpr int kDescriptionField = 11;
constexpr double kMetresPerFoot = 0.3048;
constexpr int32_t kJunctionKind = 21;  // what a description without a kind gives
// The character OziExplorer writes for a comma inside a text.
constexpr char kTextComma = '\xD1';

// prefix must be in lower case, since only text is lowered.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() && LowerCase(text.substr(0, prefix.size())) == prefix;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Tells which kinds get SpareFlag and ShowHeight in MakePlace.
bool IsPeakKind(int32_t kind) { return kind == 2 || kind == 30 || kind == 39 || kind == 43; }

// Reads the file one character at a time. Char gathers a field, Field stores its value when the
// separator behind it arrives, and the newline makes the place and resets the line's state. The
// sink and the file name are held by reference and must outlive the reader.
class TWptPlaces {
 public:
  TWptPlaces(TPlaceSink& sink, const AnsiString& fileName) : sink_(sink), fileName_(fileName) { ResetLine(); }

  void Char(char c) {
    if (c == ',' || c == '\t') {
      // Field reads field_ and fieldNumber_, so it must run before both move on to the next field.
      if (line_ > kHeaderLines) Field();
      ++fieldNumber_;
      field_.clear();
    } else if (c == '\n') {
      // A line without both coordinates, such as a blank one, gives no place.
      if (line_ > kHeaderLines && hasLatitude_ && hasLongitude_) MakePlace();
      // Header and skipped lines count too, so that an error names the line of the file itself.
      ++line_;
      ResetLine();
    } else if (c == ' ' && field_.empty()) {
      // leading blanks of a field are padding
    } else if (c == ';') {
      // In the description a semicolon opens the next part; in other fields it is dropped.
      if (fieldNumber_ == kDescriptionField) subFields_.emplace_back();
    } else {
      // The separator test above saw the original character, so a comma made here becomes text and
      // does not end the field.
      const char taken = c == kTextComma ? ',' : c;
      field_ += taken;
      if (fieldNumber_ == kDescriptionField) subFields_.back() += taken;
    }
  }

 private:
  void ResetLine() {
    fieldNumber_ = 1;
    field_.clear();
    // One part is there from the start, so back() in Char has an element to add to.
    subFields_.assign(1, std::string());
    name_.clear();
    // The coordinates keep their old values; these flags stop a line from taking over those of the
    // line before.
    hasLatitude_ = hasLongitude_ = false;
    fileAltitude_ = 0;
    descriptionAltitude_ = 0;
    descriptionName_.clear();
    descriptionNote_.clear();
    importance_ = 5;
    kind_ = kJunctionKind;
  }

  void Field() {
    switch (fieldNumber_) {
      case 2:
        // For a field without text find_last_not_of gives npos, and npos + 1 wraps to 0, which
        // leaves the name empty.
        name_ = field_.substr(0, field_.find_last_not_of(' ') + 1);
        break;
      case 3:
        latitude_ = FileNumber(field_, fileName_, line_);
        hasLatitude_ = true;
        break;
      case 4:
        longitude_ = FileNumber(field_, fileName_, line_);
        hasLongitude_ = true;
        break;
      case kDescriptionField:
        Description();
        break;
      case 15:
        // 0 stands for no altitude in MakePlace, and -777 is mapped to it. Other values are feet:
        // 1000 becomes 304.8 before rounding.
        fileAltitude_ = field_ == "-777" ? 0 : RoundMetres(FileNumber(field_, fileName_, line_) * kMetresPerFoot);
        break;
      default:
        break;
    }
  }

  // Sorts each part by its form, whatever its position; of two parts of the same form the later
  // one wins. "n=Hut; v=850; 2" gives the name Hut, 850 metres and importance 2.
  void Description() {
    for (const std::string& raw : subFields_) {
      const std::string sub = Trimmed(raw);
      if (sub.size() == 1 && sub[0] >= '1' && sub[0] <= '5') {
        importance_ = sub[0] - '0';
      } else if (StartsWithNoCase(sub, "n=")) {
        descriptionName_ = sub.substr(2);
      } else if (StartsWithNoCase(sub, "v=")) {
        // The value is already in metres. A decimal comma, which Char let through as text, becomes
        // a point: "12,5" is read as 12.5.
        descriptionAltitude_ = FileNumber(ReplaceFirst(sub.substr(2), ",", "."), fileName_, line_);
      } else if (StartsWithNoCase(sub, "p=")) {
        descriptionNote_ = sub.substr(2);
      } else if (!sub.empty()) {
        const AnsiString lower = AnsiLowerCase(sub);
        const auto& kinds = sink_.Names.PlaceTypeNames;
        for (size_t i = 0; i < kinds.size(); ++i) {
          // rfind from position 0 tests for a beginning only. The first kind in table order wins,
          // and a part that fits none leaves kind_ as it was.
          if (AnsiLowerCase(kinds[i]).rfind(lower, 0) == 0) {
            kind_ = static_cast<int32_t>(i);
            break;
          }
        }
      }
    }
  }

  void MakePlace() {
    std::unique_ptr<TUzel> place = sink_.NewPlace();
    place->Longitude = longitude_;
    place->Latitude = latitude_;
    // kJunctionKind counts as "no kind given", even when the description names it. With a default
    // of 5, kind 21 becomes 5 and kind 2 stays 2; with a negative default 21 stays.
    place->PlaceType = kind_ != kJunctionKind || sink_.DefaultKind < 0 ? kind_ : sink_.DefaultKind;
    // The description's altitude goes before the file's field, and the default comes last; 0
    // counts as not given in the first two.
    if (descriptionAltitude_ != 0) {
      place->Altitude = descriptionAltitude_;
    } else if (fileAltitude_ != 0) {
      place->Altitude = fileAltitude_;
    } else if (sink_.HasDefaultAltitude) {
      place->Altitude = sink_.DefaultAltitude;
    }
    place->Name = !descriptionName_.empty() ? descriptionName_ : !name_.empty() ? name_ : sink_.DefaultName;
    place->Note = !descriptionNote_.empty() ? descriptionNote_ : sink_.DefaultNote;
    place->Importance = importance_;
    // Tests the final PlaceType, so it must follow the choice of the default kind.
    place->SpareFlag = place->ShowHeight = IsPeakKind(place->PlaceType);
    sink_.Add(std::move(place));
  }

  TPlaceSink& sink_;
  const AnsiString& fileName_;
  int line_ = 1;
  int fieldNumber_ = 1;
  std::string field_;
  std::vector<std::string> subFields_;
  std::string name_;
  double latitude_ = 0;
  double longitude_ = 0;
  bool hasLatitude_ = false;
  bool hasLongitude_ = false;
  double fileAltitude_ = 0;
  double descriptionAltitude_ = 0;
  std::string descriptionName_;
  std::string descriptionNote_;
  int32_t importance_ = 5;
  int32_t kind_ = kJunctionKind;
};

}  // namespace

void ImportPlacesFromWpt(TUkazateleNaUzly& places, const AnsiString& fileName, TListView* listView, int defaultKind,
                         const AnsiString& defaultName, const AnsiString& defaultNote,
                         const AnsiString& defaultAltitude, TStringList* journalLines, const TNazvyKonstant& names) {
  // Made before the file is read, so that a bad default altitude raises first.
  TPlaceSink sink(places, listView, defaultKind, defaultName, defaultNote, defaultAltitude, journalLines, names);
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return;
  TWptPlaces reader(sink, fileName);
  // An exception from Char ends the loop here; the places already handed to the sink stay.
  ForEachTextModeChar(*bytes, [&](char c) { reader.Char(c); });
}
