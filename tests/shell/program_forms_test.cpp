// The program's windows: each made once, after the main window, in the order the program
// depends on (the settings dialog before the windows that read the preferences).

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "diary/ui/diary_columns_dialog.h"
#include "diary/ui/diary_summary_window.h"
#include "diary/ui/diary_window.h"
#include "diary/ui/name_dialog.h"
#include "diary/ui/record_dialog.h"
#include "diary/ui/service_window.h"
#include "diary/ui/statistics_window.h"
#include "diary/ui/trip_dialog.h"
#include "diary/ui/trip_import_dialog.h"
#include "editing/ui/height_review_dialogs.h"
#include "editing/ui/media_detail_dialog.h"
#include "editing/ui/media_window.h"
#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/point_entry_dialog.h"
#include "editing/ui/region_checker_window.h"
#include "editing/ui/way_dialog.h"
#include "editing/ui/way_split_dialog.h"
#include "editing/ui/workbench_window.h"
#include "gps/gps_shape.h"
#include "gps/ui/export_gpx_dialog.h"
#include "gps/ui/geocaching_window.h"
#include "gps/ui/gps_window.h"
#include "gps/ui/import_objects_dialog.h"
#include "gps/ui/import_places_dialog.h"
#include "gps/ui/import_ways_dialog.h"
#include "gps/ui/track_window.h"
#include "gps/way_import.h"
#include "language/message_texts.h"
#include "mapview/ui/legend_window.h"
#include "mapview/ui/object_bubble_window.h"
#include "mapview/ui/place_bubble_window.h"
#include "mapview/ui/region_bubble_window.h"
#include "mapview/ui/ruler_window.h"
#include "mapview/ui/way_bubble_window.h"
#include "model/constants.h"
#include "model/ui/message_box.h"
#include "output/ui/batch_export_dialog.h"
#include "output/ui/email_dialog.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/export_image_dialog.h"
#include "output/ui/export_xml_dialog.h"
#include "output/ui/html_appearance_dialog.h"
#include "output/ui/itinerary_print_dialog.h"
#include "output/ui/login_dialog.h"
#include "output/ui/print_dialog.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/ui/join_dialog.h"
#include "regions/ui/open_map_dialog.h"
#include "regions/ui/seam_dialog.h"
#include "regions/ui/update_dialog.h"
#include "routing/ui/direct_way_dialog.h"
#include "routing/ui/route_detail_dialog.h"
#include "routing/ui/route_list_dialog.h"
#include "routing/ui/route_list_settings_dialog.h"
#include "routing/ui/route_ways_dialog.h"
#include "shell/about_box.h"
#include "shell/file_problem_texts.h"
#include "shell/gallery_window.h"
#include "shell/launcher_window.h"
#include "shell/main_window.h"
#include "shell/message_box_texts.h"
#include "shell/presentation_window.h"
#include "shell/program_forms.h"
#include "tests/preferences/settings_fixture.h"

namespace {

// Turns a window pointer of any class into the QObject pointer that the main window's child list
// holds, so the two can be compared. The conversion to a base class needs the full definition of
// the window's class, so the header of each listed window has to be included.
template <class T>
QObject* FormPointer(T* form) {
  return form;
}

// Adds nothing to the settings fixture except a name of its own for the suite.
class ProgramForms : public SettingsTest {};

// Makes the main window and then the others, and compares the order of the main window's children
// with the list below. A window added to the program belongs in that list at the place where it is
// made. Moving an entry means that the order of creation has changed, which matters to windows
// that rely on one made earlier.
TEST_F(ProgramForms, EveryWindowIsMadeOnceInItsOrderAfterTheMainWindow) {
  // Held by a pointer and not as a plain local, so that it can be destroyed in the middle of the
  // test, before the program's window pointers are cleared.
  auto main = std::make_unique<TForm1>();
  // The program reaches its main window through this pointer, so it is set before the other
  // windows are made.
  Form1 = main.get();
  CreateProgramForms(TRegIniFile(RegistryKeyPath));
  // Built only after the windows exist, because each entry copies the current value of its
  // pointer. Built earlier, it would hold the values from before the creation.
  const std::vector<std::pair<std::string, QObject*>> expected = {
      {"FAbout", FormPointer(FAbout)},
      {"FAdmin", FormPointer(FAdmin)},
      {"FMedia", FormPointer(FMedia)},
      {"FSev", FormPointer(FSev)},
      {"FSpojenaOblast", FormPointer(FSpojenaOblast)},
      {"FDetailMedia", FormPointer(FDetailMedia)},
      {"FKontrolor", FormPointer(FKontrolor)},
      {"FImportObj", FormPointer(FImportObj)},
      {"FMisto", FormPointer(FMisto)},
      {"FObjekt", FormPointer(FObjekt)},
      {"FOblast", FormPointer(FOblast)},
      {"FDetailTrasy", FormPointer(FDetailTrasy)},
      {"FExportObr", FormPointer(FExportObr)},
      {"FNast", FormPointer(FNast)},
      {"FNastDeniku", FormPointer(FNastDeniku)},
      {"FDenik", FormPointer(FDenik)},
      {"FVylet", FormPointer(FVylet)},
      {"FVysvetlivky", FormPointer(FVysvetlivky)},
      {"FExportHtml", FormPointer(FExportHtml)},
      {"FStatistika", FormPointer(FStatistika)},
      {"FCesta", FormPointer(FCesta)},
      {"FBublinaUzlu", FormPointer(FBublinaUzlu)},
      {"FViceCest", FormPointer(FViceCest)},
      {"FBublinaOblasti", FormPointer(FBublinaOblasti)},
      {"FCesty", FormPointer(FCesty)},
      {"FRozdeleni", FormPointer(FRozdeleni)},
      {"FGeocaching", FormPointer(FGeocaching)},
      {"FImportCest", FormPointer(FImportCest)},
      {"FPravitko", FormPointer(FPravitko)},
      {"FServis", FormPointer(FServis)},
      {"FZaznam", FormPointer(FZaznam)},
      {"FGps", FormPointer(FGps)},
      {"FStopa", FormPointer(FStopa)},
      {"FExportGPX", FormPointer(FExportGPX)},
      {"FExport", FormPointer(FExport)},
      {"FBublinaHrany", FormPointer(FBublinaHrany)},
      {"FImportVyletu", FormPointer(FImportVyletu)},
      {"FNastTras", FormPointer(FNastTras)},
      {"FAktualizace", FormPointer(FAktualizace)},
      {"FEmail", FormPointer(FEmail)},
      {"FLogin", FormPointer(FLogin)},
      {"FTiskItinerare", FormPointer(FTiskItinerare)},
      {"FHtml", FormPointer(FHtml)},
      {"FImportMist", FormPointer(FImportMist)},
      {"FTisk", FormPointer(FTisk)},
      {"FBublinaEntity", FormPointer(FBublinaEntity)},
      {"FHromadnyExport", FormPointer(FHromadnyExport)},
      {"FZprava", FormPointer(FZprava)},
      {"FSrtmHran", FormPointer(FSrtmHran)},
      {"FSrtm", FormPointer(FSrtm)},
      {"FSouhrnDeniku", FormPointer(FSouhrnDeniku)},
      {"FProfilTvar", FormPointer(FProfilTvar)},
      {"FUlozit", FormPointer(FUlozit)},
      {"FRozcestnik", FormPointer(FRozcestnik)},
      {"FFotogalerie", FormPointer(FFotogalerie)},
      {"FFilm", FormPointer(FFilm)},
      {"FTrasa", FormPointer(FTrasa)},
  };
  // The main window owns them, in the order they were made.
  std::vector<std::string> made;
  // Qt keeps children in the order in which they were added, so walking through them gives the
  // order of creation. The main window also has children of its own, such as layouts and controls;
  // they match no entry and are passed over.
  for (QObject* child : main->children()) {
    for (const auto& [name, form] : expected) {
      // A pointer left null equals no child, so its name would be missing from the result. The
      // same happens to a window made without the main window as its parent.
      if (form == child) made.push_back(name);
    }
  }
  // The names alone, in the expected order, so that a failure prints two readable lists and not
  // addresses.
  std::vector<std::string> names;
  for (const auto& entry : expected) names.push_back(entry.first);
  // Equal vectors mean the same length, the same names and the same order. If FTisk were not made,
  // the result would be one name short; if it were made before FHtml, the lists would differ from
  // that place on.
  EXPECT_EQ(made, names);
  // Deleting the main window deletes its children too, so from here on the window pointers refer
  // to destroyed objects. They must not be used before ForgetProgramForms() has cleared them.
  main.reset();
  Form1 = nullptr;
  ForgetProgramForms();
  // One pointer from the middle of the list and the last one stand for the rest.
  EXPECT_EQ(FNast, nullptr);
  EXPECT_EQ(FTrasa, nullptr);
}

}  // namespace
