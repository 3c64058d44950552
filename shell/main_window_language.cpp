// The language file: loading the chosen language into the program's forms, and the hidden
// command that writes the texts shown now into a new language file for a translator.

#include <QFileDialog>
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
#include "gps/ui/export_gpx_dialog.h"
#include "gps/ui/geocaching_window.h"
#include "gps/ui/gps_window.h"
#include "gps/ui/import_objects_dialog.h"
#include "gps/ui/import_places_dialog.h"
#include "gps/ui/import_ways_dialog.h"
#include "gps/ui/track_window.h"
#include "language/language_commands.h"
#include "language/qt_translations.h"
#include "mapview/ui/legend_window.h"
#include "mapview/ui/object_bubble_window.h"
#include "mapview/ui/place_bubble_window.h"
#include "mapview/ui/region_bubble_window.h"
#include "mapview/ui/ruler_window.h"
#include "mapview/ui/way_bubble_window.h"
#include "model/program_folders.h"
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
#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "preferences/ui/settings_dialog.h"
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
#include "shell/gallery_window.h"
#include "shell/launcher_window.h"
#include "shell/main_window.h"
#include "shell/presentation_window.h"

namespace {

// The program's forms in their order of creation, the main window first.
std::vector<QWidget*> ProgramForms(TForm1* mainWindow) {
  // The main window goes in without a null check, so the list is never empty.
  std::vector<QWidget*> forms{mainWindow};
  // The casts give the braced list a single element type, as the pointers are of different form
  // classes, and they need each class's full definition, hence the many dialog headers. A new form
  // has to be added here to take part in both loading a language and writing a language file,
  // since both commands get their forms from this function.
  for (QWidget* form : {static_cast<QWidget*>(FAdmin), static_cast<QWidget*>(FMedia),
                        static_cast<QWidget*>(FSev), static_cast<QWidget*>(FSpojenaOblast),
                        static_cast<QWidget*>(FDetailMedia),
                        static_cast<QWidget*>(FKontrolor),
                        static_cast<QWidget*>(FImportObj), static_cast<QWidget*>(FMisto), static_cast<QWidget*>(FObjekt),
                        static_cast<QWidget*>(FOblast), static_cast<QWidget*>(FDetailTrasy),
                        static_cast<QWidget*>(FExportObr), static_cast<QWidget*>(FNast),
                        static_cast<QWidget*>(FNastDeniku),
                        static_cast<QWidget*>(FDenik), static_cast<QWidget*>(FVylet),
                        static_cast<QWidget*>(FVysvetlivky), static_cast<QWidget*>(FExportHtml),
                        static_cast<QWidget*>(FStatistika), static_cast<QWidget*>(FCesta),
                        static_cast<QWidget*>(FBublinaUzlu),
                        static_cast<QWidget*>(FViceCest), static_cast<QWidget*>(FBublinaOblasti),
                        static_cast<QWidget*>(FCesty),
                        static_cast<QWidget*>(FRozdeleni),
                        static_cast<QWidget*>(FGeocaching),
                        static_cast<QWidget*>(FImportCest),
                        static_cast<QWidget*>(FPravitko),
                        static_cast<QWidget*>(FServis), static_cast<QWidget*>(FZaznam), static_cast<QWidget*>(FGps),
                        static_cast<QWidget*>(FStopa),
                        static_cast<QWidget*>(FExportGPX), static_cast<QWidget*>(FExport),
                        static_cast<QWidget*>(FBublinaHrany),
                        static_cast<QWidget*>(FImportVyletu), static_cast<QWidget*>(FNastTras),
                        static_cast<QWidget*>(FAktualizace),
                        static_cast<QWidget*>(FEmail), static_cast<QWidget*>(FLogin),
                        static_cast<QWidget*>(FTiskItinerare),
                        static_cast<QWidget*>(FHtml), static_cast<QWidget*>(FImportMist),
                        static_cast<QWidget*>(FTisk), static_cast<QWidget*>(FBublinaEntity),
                        static_cast<QWidget*>(FHromadnyExport),
                        static_cast<QWidget*>(FZprava),
                        static_cast<QWidget*>(FSrtmHran), static_cast<QWidget*>(FSrtm),
                        static_cast<QWidget*>(FSouhrnDeniku),
                        static_cast<QWidget*>(FProfilTvar), static_cast<QWidget*>(FUlozit),
                        static_cast<QWidget*>(FRozcestnik), static_cast<QWidget*>(FFotogalerie),
                        static_cast<QWidget*>(FFilm), static_cast<QWidget*>(FTrasa)}) {
    // A form that has not been created yet is left out, so the callers can use every pointer in
    // the list without checking it.
    if (form != nullptr) forms.push_back(form);
  }
  // The pointers are borrowed: the vector owns no form. It shows which forms exist at this moment,
  // so it should be built again for each use and not stored.
  return forms;
}

}  // namespace

void TForm1::LoadLanguage() {
  // Gathered on each call, so a form created since the last language load is now included.
  const std::vector<QWidget*> forms = ProgramForms(this);
  // FNast is dereferenced here, so the settings dialog must exist before the first language load,
  // although the form list itself would accept a null one.
  LoadCurrentLanguage(forms, IgnoreSelection, *FNast, Names);
  // Qt's own dialogs speak the program's language too.
  LoadQtTranslations(FNast->ProstrediJazyk);
}

// The order matters: the dialog gets its folder, suggested name and filter, the user picks a file,
// and only then are the forms gathered and written.
void TForm1::MJazykClick() {
  // The same dialog object serves each call, so folder, name and filter are set afresh and do not
  // depend on where the user went last time. QString::fromStdString reads its input as UTF-8, so
  // that is what NativePath has to deliver here.
  SDJazyk->setDirectory(QString::fromStdString(NativePath(LanguagesFolder())));
  SDJazyk->selectFile(QString::fromStdString(NativePath(NewLanguageFileName())));
  // The filter's description names its mask already.
  const AnsiString filter = LanguageFileFilter();
  // Qt wants only the description with its mask in parentheses, so the text is cut at the first
  // bar: "Texts (*.txt)|*.txt" has the bar at index 13, and the first 13 characters, "Texts
  // (*.txt)", remain. A filter without a bar is passed on whole, because find then returns the
  // largest possible length.
  SDJazyk->setNameFilter(ToQString(filter.substr(0, filter.find('|'))));
  AnsiString fileName;
  // A false result ends the command before anything is written and without a message; fileName is
  // used only after a true one.
  if (!ChosenFile(*SDJazyk, fileName)) return;
  // Taken after the file dialog has closed, so the pointers are not held across the time in which
  // the user was choosing.
  const std::vector<QWidget*> forms = ProgramForms(this);
  // Success is silent; only a failed write is reported to the user, through the message stored
  // under this key.
  if (!WriteLanguageFile(fileName, forms, Names)) AskMessage("SouborNeulozen", 2, 0);
}
