// Writes the seed inputs that come from the program's own writers into the corpus folders
// given as argument (the tests/fuzz/corpus folder); run it again when a format changes:
//   fuzz_seed_writer tests/fuzz/corpus

#include <cstdio>
#include <memory>
#include <string>

#include "diary/diary.h"
#include "diary/service_book.h"
#include "diary/service_record.h"
#include "diary/trip.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/date_time.h"
#include "preferences/preference_values.h"
#include "preferences/profile_theme_file.h"
#include "preferences/speed_model_store.h"
#include "regions/journal_lines.h"
#include "regions/list_walk.h"
#include "regions/region.h"
#include "tests/fuzz/journal_map.h"

namespace {

AnsiString corpus;

void Write(const char* target, const char* name, const std::string& bytes) {
  const AnsiString folder = corpus + "/" + target + "/";
  ForceDirectories(folder);
  if (!WriteFileAtomic(folder + name, bytes)) std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name);
}

std::string Lines(std::initializer_list<AnsiString> lines) {
  std::string text;
  for (const AnsiString& line : lines) text += line + "\r\n";
  return text;
}

void DiarySeeds() {
  TDenik diary{AnsiString()};
  for (int i = 0; i < 3; ++i) {
    auto* trip = new TVylet;
    trip->ID = i + 1;
    trip->Date = EncodeDate(2024, 5, 10 + i);
    trip->Name = i == 0 ? "Okruh kolem P\xF8" "ehrady" : "V\xFDlet";
    trip->Distance = 42.5 + i;
    trip->StartTime = EncodeTime(8, 5, 0, 0);
    trip->RideTime = EncodeTime(1, 30, 0, 0);
    trip->Bike = "Kolo";
    trip->ArchiveMember = i == 1 ? "2.gpx" : "";
    trip->Note = "Pozn\xE1mka";
    diary.Add(trip);
  }
  Write("diary_list_fuzz", "three_trips.dnk", diary.ListBytes());

  TServis book;
  for (int i = 0; i < 3; ++i) {
    auto record = std::make_unique<TZaznam>();
    record->Date = EncodeDate(2024, 1, 1 + i);
    record->Bike = "Favorit";
    record->Component = i == 0 ? "\xD8" "et\xECz" : "Pl\xE1\x9A\xEC";
    record->Price = 349.9 + i;
    record->Currency = "K\xE8";
    book.Add(std::move(record));
  }
  Write("service_file_fuzz", "three_records.svs", book.FileBytes());
}

void SettingsSeeds() {
  const AnsiString path = corpus + "/settings_fuzz/defaults.ini";
  ForceDirectories(corpus + "/settings_fuzz/");
  std::remove(path.c_str());
  {
    TRegIniFile store("Software\\Fuzz\\Nastaveni", path);
    TNastaveni settings;
    settings.WriteSettings(store);
    WriteSpeedModel(store, TSpeedModel());
    store.Flush();
  }
  WriteProfileTheme(corpus + "/settings_fuzz/theme.ini", DefaultProfileTheme());
}

void RecordSeeds() {
  std::unique_ptr<TOblast> map = JournalFuzzMap();
  TUzel* place = map->Places->First();
  THrana* way = map->Ways->First();
  TEntita* object = map->Objects->First();
  TData* media = map->Media->Item(0);
  Write("element_record_fuzz", "place.txt", place->ToText());
  Write("element_record_fuzz", "way.txt", way->ToText());
  if (object) Write("element_record_fuzz", "object.txt", object->ToText());
  if (media) Write("element_record_fuzz", "media.txt", media->ToText());

  // A journal of each kind of line, against a map the replay target builds the same way.
  const AnsiString created = [&] {
    auto copy = place->Clone();
    copy->ID = 900;
    copy->Name = "Nov\xE9 m\xEDsto";
    copy->Longitude += 0.001;
    return copy->ToText();
  }();
  auto renamed = place->Clone();
  renamed->Name = "P\xF8" "ejmenov\xE1no";
  const AnsiString change = AnsiString(JournalChangePrefix) + place->ToText() + AnsiString(JournalChangeSeparator) +
                            renamed->ToText();
  Write("journal_replay_fuzz", "edits.txt",
        Lines({AnsiString(JournalGroupStart), AnsiString(JournalCreatePrefix) + created, change,
               AnsiString(JournalGroupEnd), AnsiString(JournalDeletePrefix) + way->ToText()}));
}

void JpegSeeds() {
  TBitmap picture;
  picture.SetSize(17, 9);
  picture.Canvas().Brush.Color = 0x3366CC;
  picture.Canvas().Ellipse(2, 1, 15, 8);
  Write("jpeg_fuzz", "small.jpg", EncodeJpeg(picture, 75));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_writer CORPUS-FOLDER\n");
    return 2;
  }
  corpus = argv[1];
  DiarySeeds();
  SettingsSeeds();
  RecordSeeds();
  JpegSeeds();
  return 0;
}
