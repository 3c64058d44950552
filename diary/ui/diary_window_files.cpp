// The diary window's files: a new diary, opening a diary archive or an older diary list,
// saving, and the prompt before the diary shown is dropped.

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <cstdio>

#include "diary/diary.h"
#include "diary/map_trip_routes.h"
#include "diary/ui/diary_window.h"
#include "language/message_texts.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// Replaces the diary held by the window with an empty one or one read from disk, and writes it
// back. The enabled state of BUlozit serves as the modified flag: MarkModified sets it, MarkSaved
// clears it and ConfirmSave reads it, so enabling that button for another reason would bring up
// the prompt. The menu commands ask ConfirmSave before dropping anything; OpenDiaryFile does not
// ask, so its caller has to. Both ways to a new diary end in ReplaceDiary, and the list is filled,
// sorted and counted after it.
const char* const kSection = "FDenik";

// A diary opened beside the one shown, so that a file that cannot be read leaves that one.
AnsiString CandidateWorkingCopyPath() { return TempFolder() + "temp_otevrit.dnz"; }

AnsiString PreferredMapsFolder() { return FNast != nullptr ? FNast->ProstrediSlozkaMap : AnsiString(); }

}  // namespace

// The order matters: CurrentTrip and the data of the list rows point to trips owned by the old
// diary, so they are dropped before the assignment destroys it.
void TFDenik::ReplaceDiary(std::unique_ptr<TDenik> diary) {
  CurrentTrip = nullptr;
  LVVylety->List().Clear();
  ClearRouteView();
  Diary = std::move(diary);
}

void TFDenik::MarkModified() {
  BUlozit->setEnabled(true);
  MUlozit->setEnabled(!DiaryFileName.empty());
}

void TFDenik::MarkSaved() {
  BUlozit->setEnabled(false);
  MUlozit->setEnabled(false);
}

// Counts rows, not trips of the diary, so it has to run after the list was filled.
void TFDenik::UpdateExportCommand() { MExport->setEnabled(LVVylety->List().Count() > 0); }

void TFDenik::MNovyClick() {
  if (!ConfirmSave()) return;
  ReplaceDiary(std::make_unique<TDenik>(DiaryWorkingCopyPath()));
  DiaryFileName.clear();
  MarkSaved();
  ShowCaption();
}

void TFDenik::MOtevrit() {
  if (!ConfirmSave()) return;
  OD->setWindowTitle(Utf8Text("Otevřít deník"));
  OD->setNameFilter(Utf8Text("Deník Kolostezek (*.dnk *.dnz)"));
  OD->selectFile(QString());
  AnsiString chosen;
  if (!ChosenFile(*OD, chosen)) return;
  // Compared in lower case, so "Denik.DNZ" is accepted; a name typed with another extension leaves
  // the window unchanged.
  const AnsiString extension = LowerCase(ExtractFileExt(chosen));
  if (extension != ".dnk" && extension != ".dnz") return;
  ClearRouteView();
  OpenDiaryFile(chosen);
  ShowCaption();
}

// Reads into a second diary with its own working copy and swaps it in only after reading,
// conversion and the move of the file have all succeeded.
bool TFDenik::OpenDiaryFile(const AnsiString& path) {
  const AnsiString extension = LowerCase(ExtractFileExt(path));
  if (extension != ".dnz" && extension != ".dnk") return true;
  const AnsiString candidatePath = CandidateWorkingCopyPath();
  auto candidate = std::make_unique<TDenik>(candidatePath);
  bool read = false;
  // Starts as true because an archive needs no conversion, and neither does a list read without a
  // catalogue; only a failed ConvertToArchive turns it false.
  bool converted = true;
  try {
    if (extension == ".dnz") {
      read = candidate->OpenArchive(path);
    } else if (candidate->ReadList(path)) {
      read = true;
      if (Catalogue != nullptr) {
        TMapTripRoutes files(*Catalogue, PreferredMapsFolder(), &Progress);
        converted = candidate->ConvertToArchive(files, candidatePath, &Progress);
      }
    }
  } catch (const EConvertError&) {
    // A conversion error thrown halfway counts as an unreadable file, even when ReadList had
    // already succeeded.
    read = false;
  }
  Progress.SetPosition(0);
  if (!read) {
    DeleteFile(candidatePath);
    ShowMessage(Messages->Text("DenikNelzeNacist") + "\n" + path, 2);
    return false;
  }
  // The new diary's working copy takes the place of the old one's in one step: a failure
  // leaves the open diary as it was, with the working copy that holds its routes.
  const AnsiString working = DiaryWorkingCopyPath();
  bool replaced = converted;
  if (replaced && FileExists(candidatePath)) {
    replaced = std::rename(NativePath(candidatePath).c_str(), NativePath(working).c_str()) == 0;
  } else if (replaced) {
    // The candidate has no file of its own here, so the old working copy is removed rather than
    // left for the new diary to use.
    DeleteFile(working);
  }
  if (!replaced) {
    DeleteFile(candidatePath);
    // Names the file that failed: the working copy when only the move went wrong, the candidate's
    // when the conversion did.
    ShowMessage(Messages->Text("DenikNelzeUlozit") + "\n" + (converted ? working : candidatePath), 2);
    return false;
  }
  // The candidate was built on the temporary path, which the rename has emptied; its path has to
  // follow the file.
  candidate->WorkingCopyPath = working;
  ReplaceDiary(std::move(candidate));
  // A list file becomes an unnamed diary, saved as an archive.
  DiaryFileName = extension == ".dnz" ? path : AnsiString();
  Diary->FillListView(LVVylety->List());
  SortTrips();
  MarkSaved();
  UpdateExportCommand();
  ShowCaption();
  return true;
}

void TFDenik::BUlozitClick() {
  if (DiaryFileName.empty()) {
    SaveAs();
    return;
  }
  // A failed save returns before MarkSaved, so the diary still counts as modified and the prompt
  // will come again.
  if (!Diary->SaveArchive(DiaryFileName)) {
    ShowMessage(Messages->Text("DenikNelzeUlozit") + "\n" + DiaryFileName, 2);
    return;
  }
  MarkSaved();
}

bool TFDenik::SaveAs() {
  SD->setWindowTitle(Utf8Text("Uložit deník jako"));
  SD->setNameFilter(Utf8Text("Deníky (*.dnz)"));
  // A named diary is proposed without its extension, "2020.dnz" as "2020"; the extension is put
  // back after the choice.
  const AnsiString proposed =
      DiaryFileName.empty() ? AnsiString("denik.dnz") : ChangeFileExt(ExtractFileName(DiaryFileName), "");
  SD->selectFile(ToQString(proposed));
  AnsiString chosen;
  if (!ChosenFile(*SD, chosen)) return false;
  // Appended, not exchanged: "denik.txt" becomes "denik.txt.dnz", while "denik.DNZ" stays as
  // typed.
  if (LowerCase(ExtractFileExt(chosen)) != ".dnz") chosen += ".dnz";
  if (!Diary->SaveArchive(chosen)) {
    ShowMessage(Messages->Text("DenikNelzeUlozit") + "\n" + chosen, 2);
    return false;
  }
  // Taken over only after the file was written, so a failed save keeps the earlier name.
  DiaryFileName = chosen;
  MarkSaved();
  ShowCaption();
  return true;
}

// True means the caller may drop the diary: nothing was changed, the user declined to save, or the
// save succeeded. A cancelled file dialog or a failed save gives false and keeps it.
bool TFDenik::ConfirmSave() {
  if (!BUlozit->isEnabled()) return true;
  // Answer 0 saves, 1 goes on without saving and anything else stays with the diary. Without the
  // message box the answer is taken as 1.
  const int answer = FZprava != nullptr ? FZprava->Execute(Messages->Text("UlozitDenik"), 0, 1) : 1;
  if (answer == 1) return true;
  if (answer != 0) return false;
  if (DiaryFileName.empty()) return SaveAs();
  if (!Diary->SaveArchive(DiaryFileName)) {
    ShowMessage(Messages->Text("DenikNelzeUlozit") + "\n" + DiaryFileName, 2);
    return false;
  }
  MarkSaved();
  return true;
}

// Both steps capture this window, so they must not run after it is destroyed.
void TFDenik::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead(kSection, [this](const TRegIniFile& store) {
    AnsiString name = store.ReadString(kSection, "NazevDeniku", "Novy.dnz");
    // The stored name is tried as it stands, then inside the diary folder; when neither exists the
    // diary starts unnamed.
    if (!FileExists(name)) name = DiaryFolder() + name;
    DiaryFileName = FileExists(name) ? name : AnsiString();
    SortColumn = store.ReadInteger(kSection, "VyletyRaditSloupec", SortColumn);
    SortAscending = store.ReadBool(kSection, "VyletyRaditVzestupne", SortAscending);
    LowerPanelHeight = store.ReadInteger(kSection, "VyskaProfilu", LowerPanelHeight);
    const QList<int> sizes = SOddelovac->sizes();
    // The total height is kept: panels of 400 and 200 with a stored 180 become 420 and 180. The
    // upper one gets at least 1 when the stored height exceeds the total.
    SOddelovac->setSizes({std::max(1, sizes[0] + sizes[1] - LowerPanelHeight), LowerPanelHeight});
    OpenFolder = store.ReadString(kSection, "AdresarOtevreni", "");
    SaveFolder = store.ReadString(kSection, "AdresarUlozeni", "");
  });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) {
    store.WriteString(kSection, "NazevDeniku", DiaryFileName);
    store.WriteInteger(kSection, "VyletyRaditSloupec", SortColumn);
    store.WriteBool(kSection, "VyletyRaditVzestupne", SortAscending);
    store.WriteInteger(kSection, "VyskaProfilu", LowerPanelHeight);
    // Folders with a trailing "/", as the program keeps them; empty until a file was chosen.
    store.WriteString(kSection, "AdresarOtevreni", OpenFolder);
    store.WriteString(kSection, "AdresarUlozeni", SaveFolder);
  });
}
