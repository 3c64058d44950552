// The program's windows after the main window, each once, in their order of creation.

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

// Form1 must already hold its StateSteps, Names, Messages and ILItinerar, since they are used or
// have their address taken here. A window is stored in its global before the lines that set it up,
// so those lines can go through the global. A new window belongs after those whose pointers it
// takes.
void CreateProgramForms(const TRegIniFile& store) {
  FAbout = new TFAbout(Form1);
  FAdmin = new TFAdmin(Form1);
  // The address of the main window's list is handed over, not a list of its own: ILItinerar must
  // stay in place while the windows given this address use it.
  FAdmin->ListImages = &Form1->ILItinerar;
  FAdmin->RegisterStateSteps(Form1->StateSteps);
  // Captures nothing: Form1 and its Messages are looked up when a file problem is reported, so
  // both must still be there at that time.
  FAdmin->FileProblem = [](const AnsiString& file, TRegionFileState state) {
    return FileProblemText(*Form1->Messages, file, state, "");
  };
  FMedia = new TFMedia(Form1);
  FMedia->RegisterStateSteps(Form1->StateSteps);
  FSev = new TFSev(Form1);
  FSpojenaOblast = new TFSpojenaOblast(Form1);
  FDetailMedia = new TFDetailMedia(Form1);
  FKontrolor = new TFKontrolor(Form1);
  FKontrolor->SetListImages(&Form1->ILItinerar);
  FKontrolor->RegisterStateSteps(Form1->StateSteps);
  FImportObj = new TFImportObj(Form1);
  FImportObj->RegisterStateSteps(Form1->StateSteps);
  FMisto = new TFMisto(Form1);
  FMisto->PlaceIcons = &Form1->ILItinerar;
  // The host the window was built with goes in as the default, so it stays when the settings hold
  // no entry; an entry in section FMisto replaces it.
  FMisto->CertificationHost = store.ReadString("FMisto", "HostCertifikace", FMisto->CertificationHost);
  FMisto->RegisterStateSteps(Form1->StateSteps);
  FObjekt = new TFObjekt(Form1);
  FObjekt->RegisterStateSteps(Form1->StateSteps);
  FOblast = new TFOblast(Form1);
  FDetailTrasy = new TFDetailTrasy(Form1);
  FExportObr = new TFExportObr(Form1);
  FExportObr->RegisterStateSteps(Form1->StateSteps);
  // Constructors of the windows made above run before FNast is set here, so they cannot read the
  // preferences through it; those below can. FormCreate is a separate call after the assignment,
  // so code it runs already finds FNast pointing to this dialog.
  FNast = new TFNast(Form1);
  FNast->FormCreate();
  FNast->SetListImages(&Form1->ILItinerar);
  FNastDeniku = new TFNastDeniku(Form1);
  FDenik = new TFDenik(Form1);
  FDenik->RegisterStateSteps(Form1->StateSteps);
  FVylet = new TFVylet(Form1);
  FVylet->RegisterStateSteps(Form1->StateSteps);
  FVysvetlivky = new TFVysvetlivky(Form1);
  FExportHtml = new TFExportHtml(Form1);
  FExportHtml->RegisterStateSteps(Form1->StateSteps, Form1->Names);
  FStatistika = new TFStatistika(Form1);
  FStatistika->RegisterStateSteps(Form1->StateSteps);
  FCesta = new TFCesta(Form1);
  FCesta->PlaceIcons = &Form1->ILItinerar;
  // The arguments pass through unchanged, ways by reference, so what the import does to it reaches
  // the caller's own object.
  FCesta->ReadWays = [](const AnsiString& extension, TUkazateleNaHrany& ways, const AnsiString& file,
                        double coefficient, int32_t firstId, bool profile) {
    ImportWaysByExtension(extension, ways, file, coefficient, firstId, profile);
  };
  // The last argument is fixed at true: the dialog gives just the points and the file, and has no
  // say in it.
  FCesta->ReadShapeFromGps = [](TBody& points, const AnsiString& file) { ImportShapeFromGps(points, file, true); };
  FCesta->RegisterStateSteps(Form1->StateSteps);
  FBublinaUzlu = new TFBublinaUzlu(Form1);
  FViceCest = new TFViceCest(Form1);
  FBublinaOblasti = new TFBublinaOblasti(Form1);
  FCesty = new TFCesty(Form1);
  FCesty->SetListImages(&Form1->ILItinerar);
  FRozdeleni = new TFRozdeleni(Form1);
  FGeocaching = new TFGeocaching(Form1);
  FGeocaching->SetIcons(&Form1->ILItinerar);
  FGeocaching->RegisterStateSteps(Form1->StateSteps);
  FImportCest = new TFImportCest(Form1);
  FImportCest->Icons = &Form1->ILItinerar;
  FImportCest->RegisterStateSteps(Form1->StateSteps);
  FPravitko = new TFPravitko(Form1);
  FServis = new TFServis(Form1);
  FServis->RegisterStateSteps(Form1->StateSteps);
  FZaznam = new TFZaznam(Form1);
  FGps = new TFGps(Form1);
  FGps->RegisterStateSteps(Form1->StateSteps);
  FStopa = new TFStopa(Form1);
  FStopa->RegisterStateSteps(Form1->StateSteps);
  // The address of the stored text is kept, not a copy. Messages must therefore keep these entries
  // in place for as long as FStopa may use them; replacing that object would leave both pointers
  // hanging.
  FStopa->NotSavedText = &Form1->Messages->Text("SouborNeulozen");
  FStopa->NotPrintedText = &Form1->Messages->Text("TiskNeprobehl");
  FExportGPX = new TFExportGPX(Form1);
  FExportGPX->RegisterStateSteps(Form1->StateSteps);
  FExport = new TFExport(Form1);
  FExport->RegisterStateSteps(Form1->StateSteps);
  FBublinaHrany = new TFBublinaHrany(Form1);
  FImportVyletu = new TFImportVyletu(Form1);
  FImportVyletu->RegisterStateSteps(Form1->StateSteps);
  FNastTras = new TFNastTras(Form1);
  FNastTras->RegisterState(Form1->StateSteps);
  // No addresses or folders are set here: PrepareUpdateDialog copies them from FNast before the
  // menu command and the start-up check use the dialog, so a preference changed during the run
  // reaches it.
  FAktualizace = new TFAktualizace(Form1);
  FAktualizace->RegisterStateSteps(Form1->StateSteps);
  FEmail = new TFEmail(Form1);
  FEmail->RegisterStateSteps(Form1->StateSteps);
  FLogin = new TFLogin(Form1);
  FLogin->RegisterStateSteps(Form1->StateSteps);
  FTiskItinerare = new TFTiskItinerare(Form1);
  FTiskItinerare->RegisterState(Form1->StateSteps);
  FHtml = new TFHtml(Form1);
  FHtml->RegisterStateSteps(Form1->StateSteps);
  FImportMist = new TFImportMist(Form1);
  FImportMist->Icons = &Form1->ILItinerar;
  FImportMist->RegisterStateSteps(Form1->StateSteps);
  FTisk = new TFTisk(Form1);
  FBublinaEntity = new TFBublinaEntity(Form1);
  FHromadnyExport = new TFHromadnyExport(Form1);
  FHromadnyExport->RegisterStateSteps(Form1->StateSteps);
  // A constructor above this line cannot count on the message box, which is not there yet. The
  // captions are bound at once, before the remaining windows are made.
  FZprava = new TFZprava(Form1);
  BindMessageBoxTexts(*FZprava);
  FSrtmHran = new TFSrtmHran(Form1);
  FSrtm = new TFSrtm(Form1);
  FSrtm->SetListImages(&Form1->ILItinerar);
  FSouhrnDeniku = new TFSouhrnDeniku(Form1);
  FProfilTvar = new TFProfilTvar(Form1);
  FProfilTvar->RegisterStateSteps(Form1->StateSteps);
  FUlozit = new TFUlozit(Form1);
  FRozcestnik = new TFRozcestnik(Form1);
  FFotogalerie = new TFFotogalerie(Form1);
  // Making the window starts no video: a new dialog is hidden, and playing waits for showEvent.
  FFilm = new TFFilm(Form1);
  FTrasa = new TFTrasa(Form1);
  // FTrasa copies the two pointers, so FNast and FNastTras have to be made before it; moved above
  // either, it would keep the value the global had before.
  FTrasa->Settings = FNast;
  FTrasa->RouteSettings = FNastTras;
  FTrasa->NotSavedText = &Form1->Messages->Text("SouborNeulozen");
  FTrasa->RegisterState(Form1->StateSteps);
}

// Nothing is deleted here, so the order of the lines is free. Called while the windows still live,
// it would cut them off from code that reaches them through the globals; without it, code running
// after the main window's end would find stale addresses where it can now test for null.
void ForgetProgramForms() {
  FAbout = nullptr;
  FZprava = nullptr;
  FTrasa = nullptr;
  FSouhrnDeniku = nullptr;
  FProfilTvar = nullptr;
  FCesta = nullptr;
  FUlozit = nullptr;
  FRozcestnik = nullptr;
  FFotogalerie = nullptr;
  FFilm = nullptr;
  FImportVyletu = nullptr;
  FImportCest = nullptr;
  FGeocaching = nullptr;
  FImportMist = nullptr;
  FImportObj = nullptr;
  FMisto = nullptr;
  FObjekt = nullptr;
  FNastDeniku = nullptr;
  FDenik = nullptr;
  FStatistika = nullptr;
  FViceCest = nullptr;
  FStopa = nullptr;
  FCesty = nullptr;
  FRozdeleni = nullptr;
  FNastTras = nullptr;
  FDetailTrasy = nullptr;
  // MAktualizaceClick and CheckForMapUpdates test this pointer and return at once when it is null.
  FAktualizace = nullptr;
  FEmail = nullptr;
  FLogin = nullptr;
  FTiskItinerare = nullptr;
  FTisk = nullptr;
  FExportGPX = nullptr;
  FExport = nullptr;
  FExportObr = nullptr;
  FExportHtml = nullptr;
  FHtml = nullptr;
  // PrepareUpdateDialog reads FNast with no test of its own; its two callers have already stopped
  // at the null FAktualizace.
  FNast = nullptr;
  FVysvetlivky = nullptr;
  FBublinaUzlu = nullptr;
  FBublinaHrany = nullptr;
  FBublinaOblasti = nullptr;
  FPravitko = nullptr;
  FServis = nullptr;
  FZaznam = nullptr;
  FGps = nullptr;
  FBublinaEntity = nullptr;
  FHromadnyExport = nullptr;
  FVylet = nullptr;
  FOblast = nullptr;
  FSpojenaOblast = nullptr;
  FSev = nullptr;
  FMedia = nullptr;
  FDetailMedia = nullptr;
  FKontrolor = nullptr;
  FSrtmHran = nullptr;
  FSrtm = nullptr;
}
