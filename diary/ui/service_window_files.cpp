// The service records window's files: the book opened and saved, the table export, the km
// from a diary and the window's saved state.

#include <QFileDialog>
#include <QLabel>
#include <QWidget>

#include "diary/diary.h"
#include "diary/service_book.h"
#include "diary/service_distances.h"
#include "diary/service_table.h"
#include "diary/ui/service_window.h"
#include "language/message_texts.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "output/html_table.h"
#include "output/page_head.h"
#include "output/ui/html_appearance_dialog.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"

namespace {

const AnsiString Section = "FServis";

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The folder of the book's file when it exists, else the dialog's own.
QString StartFolder(const AnsiString& fileName, const AnsiString& folder) {
  // An empty file name gives an empty own, so callers that pass "" get the dialog's folder.
  const AnsiString own = ExtractFilePath(fileName);
  return QString::fromStdString(NativePath(!own.empty() && DirectoryExists(own) ? own : folder));
}

// Both dialogs serve several commands: SD saves the book, the table and the web page, OD opens the
// book and the diary. Title, filter and suggested name are therefore set again before each use; an
// empty folder leaves the dialog where it was last.
void Prepare(QFileDialog& dialog, const char* title, const char* filter, const QString& folder, const AnsiString& name) {
  dialog.setWindowTitle(Text(title));
  dialog.setNameFilter(Text(filter));
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  dialog.selectFile(QString::fromStdString(NativePath(name)));
}

// A stored name of a file that is not there is looked for in the diary folder.
AnsiString ExistingBookName(const AnsiString& stored) {
  if (stored.empty() || FileExists(stored)) return stored;
  const AnsiString inDiaryFolder = DiaryFolder() + stored;
  // A name found in neither place comes back empty, which marks a book never saved, so Save then
  // asks for a name.
  return FileExists(inDiaryFolder) ? inDiaryFolder : AnsiString();
}

}  // namespace

bool TFServis::ChosenFile(QFileDialog& dialog, AnsiString& path) {
  if (ExecuteModal(dialog) != QDialog::Accepted) return false;
  const QStringList files = dialog.selectedFiles();
  return !files.isEmpty() && TryFromNativePath(files.first().toUtf8().toStdString(), path);
}

void TFServis::ShowError(const AnsiString& key, const AnsiString& path) {
  if (FZprava != nullptr) FZprava->Execute(Messages->Text(key) + "\n" + path, 2, 0);
}

// Reads the book named by FileName, which the caller sets first, and refills the list and the
// totals from it. The old book is dropped before reading, so unsaved changes must have been asked
// about through QuerySave.
void TFServis::OpenFile() {
  List().Clear();
  Book = std::make_unique<TServis>();
  bool whole = false;
  try {
    whole = Book->LoadFromFile(FileName);
  } catch (const EConvertError&) {
    whole = false;
  }
  if (!whole) {
    // Saving what was read under the same name would cut the file short.
    ShowError("ServisNeprecten", FileName);
    FileName.clear();
  }
  TServiceFilter range = Filter();
  // The date range stays, but the bike and component chosen for the previous book must not narrow
  // the new one.
  range.Bike.clear();
  range.Component.clear();
  Book->FillList(range, List());
  LCena2->setText(ToQString(Book->PriceTotals(range)));
  // LPocet1 may still name the distance column; it goes back before the row count is written
  // beside it.
  ShowCountCaption();
  LPocet2->setText(QString::number(List().Count()));
  SortRows();
  // The panel hides only when both texts are "0": a total of "0" with "3" rows keeps it visible.
  PAgregace->setVisible(!(LCena2->text() == "0" && LPocet2->text() == "0"));
  SetCaption();
  // After a failed read too the book counts as unmodified, so the part that was read raises no
  // question on closing.
  SetSaved();
  LVZaznamySelectItem();
}

bool TFServis::WriteBook() {
  if (Book->SaveToFile(FileName)) return true;
  ShowError("ServisNeulozen", FileName);
  return false;
}

void TFServis::Save() {
  if (FileName.empty()) {
    // The result is not needed here: a cancelled or failed SaveAs returns before SetSaved, so the
    // book stays modified.
    SaveAs();
  } else if (WriteBook()) {
    SetSaved();
  }
}

bool TFServis::QuerySave() {
  if (!Modified()) return true;
  // 0 is Yes and 1 is No; any other answer cancels. Without the message window the answer is taken
  // as 2, so a modified book is not given up unasked.
  const int answer = FZprava != nullptr ? FZprava->Execute(SaveQuestion, 0, 1) : 2;
  if (answer == 0) {
    if (FileName.empty()) return SaveAs();
    // Yes lets the caller go on only once the book is written; a cancelled SaveAs or a failed
    // write holds it back.
    if (!WriteBook()) return false;
    SetSaved();
    return true;
  }
  return answer == 1;
}

bool TFServis::SaveAs() {
  Prepare(*SD, "Uložit servis", "Servisní záznamy (*.svs)", StartFolder(FileName, SaveFolder),
          ExtractFileStem(FileName));
  AnsiString path;
  if (!ChosenFile(*SD, path)) return false;
  SaveFolder = ExtractFilePath(path);
  // "jaro.SVS" stays as it is, while "jaro.txt" becomes "jaro.txt.svs".
  if (LowerCase(ExtractFileExt(path)) != ".svs") path += ".svs";
  const AnsiString previous = FileName;
  // WriteBook writes to FileName, so the new name goes in first. On failure the previous one
  // returns, or the next Save would go to a file that was not written.
  FileName = path;
  if (!WriteBook()) {
    FileName = previous;
    return false;
  }
  SetSaved();
  SetCaption();
  return true;
}

void TFServis::BNovyDenikClick() {
  if (!QuerySave()) return;
  List().Clear();
  Book = std::make_unique<TServis>();
  FileName.clear();
  SetSaved();
  SetCaption();
  PAgregace->hide();
  LVZaznamySelectItem();
}

void TFServis::BOtevritClick() {
  if (!QuerySave()) return;
  Prepare(*OD, "Otevřít servis", "Servisní záznamy (*.svs)", StartFolder(FileName, OpenFolder), "");
  AnsiString path;
  if (!ChosenFile(*OD, path)) return;
  // Reached only with a file chosen, so cancelling keeps the loaded diary. Its km were taken for
  // the old book, and OpenFile lists the new one with a row count.
  Diary.reset();
  OpenFolder = ExtractFilePath(path);
  FileName = path;
  OpenFile();
}

void TFServis::BUlozitClick() { Save(); }

void TFServis::BUlozitJakoClick() { SaveAs(); }

void TFServis::Exportdotabulky1Click() {
  Prepare(*SD, "Export servisu do tabulky", "CSV soubor (*.csv)", StartFolder("", SaveFolder),
          ExtractFileStem(FileName));
  AnsiString path;
  if (!ChosenFile(*SD, path)) return;
  SaveFolder = ExtractFilePath(path);
  path = ServiceTableFileName(path);
  if (!WriteServiceTable(path, List())) return ShowError("ExportNeulozen", path);
  if (FZprava != nullptr) FZprava->Execute(ExportDone, 3, 0);
}

void TFServis::Webovstrnka1Click() {
  if (FHtml == nullptr || !FHtml->Execute(true, false)) return;
  Prepare(*SD, "Export servisu do webové stránky", "Webová stránka (*.html *.htm)", StartFolder("", SaveFolder),
          ExtractFileStem(FileName));
  AnsiString path;
  if (!ChosenFile(*SD, path)) return;
  SaveFolder = ExtractFilePath(path);
  const TPageFileName file = PageFileName(path);
  const THtmlAppearance look = FHtml->Appearance();
  const AnsiString title = FromQString(windowTitle());
  THtmlPage page;
  WritePageHead(page, look, title);
  page.Put("<body>\n<div>\n  <h1>");
  // The window title is plain text; escaping keeps a & or < in it from being read as markup.
  page.Escaped(title);
  page.Put("</h1>\n");
  std::vector<AnsiString> failures;  // no pictograms, so nothing to fail
  WriteTable(page, List(), "LVZaznamy", {}, {}, nullptr, look, failures);
  page.Put("</div>\n</body>\n</html>\n");
  // A page that cannot be written is said, as a table that cannot be.
  if (!page.Save(file.File)) return ShowError("ExportNeulozen", file.File);
  if (FZprava != nullptr) FZprava->Execute(ExportDone, 3, 0);
}

void TFServis::MNacistKmClick() {
  Prepare(*OD, "Otevřít deník", "Deník Kolostezek (*.dnk *.dnz)", StartFolder("", OpenFolder), "");
  AnsiString path;
  if (!ChosenFile(*OD, path)) return;
  OpenFolder = ExtractFilePath(path);
  const AnsiString extension = LowerCase(ExtractFileExt(path));
  // A name typed with another extension ends here without a message, and the present diary stays.
  if (extension != ".dnz" && extension != ".dnk") return;
  // The diary held so far stays until another has been read whole.
  std::unique_ptr<TDenik> diary;
  bool read = false;
  try {
    if (extension == ".dnz") {
      diary = std::make_unique<TDenik>(DiaryCopyPath);
      read = diary->OpenArchive(path);
    } else {
      diary = std::make_unique<TDenik>("");
      read = diary->ReadList(path);
    }
  } catch (const EConvertError&) {
    read = false;
  }
  if (!read) return ShowError("DenikNeprecten", path);
  Diary = std::move(diary);
  // Column 5 is the distance column; it gets its width back only when LoadServiceDistances reports
  // true.
  if (LoadServiceDistances(*Book, *Diary)) List().SetColumnWidth(5, DistanceWidth);
  // The rows show the new km, or none, and the totals the km sum.
  DTDoChange();
}

void TFServis::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead(Section, [this](const TRegIniFile& store) {
    FileName = ExistingBookName(store.ReadString(Section, "NazevServisu", "Novy.svs"));
    LastBike = store.ReadString(Section, "VychoziKolo", "");
    LastCurrency = store.ReadString(Section, "VychoziMena", "");
    const int column = store.ReadInteger(Section, "ZaznamyRaditSloupec", 0);
    // With six columns 0 to 5 are taken; a stored 6 or -1 falls back to 0, so the sort does not
    // start on a column the list lacks.
    SortColumn = column >= 0 && column < List().ColumnCount() ? column : 0;
    SortAscending = store.ReadBool(Section, "ZaznamyRaditVzestupne", true);
    OpenFolder = store.ReadString(Section, "AdresarOtevreni", "");
    SaveFolder = store.ReadString(Section, "AdresarUlozeni", "");
  });
  steps.RegisterWrite(Section, [this](TRegIniFile& store) {
    store.WriteString(Section, "NazevServisu", FileName);
    store.WriteString(Section, "VychoziKolo", LastBike);
    store.WriteString(Section, "VychoziMena", LastCurrency);
    store.WriteInteger(Section, "ZaznamyRaditSloupec", SortColumn);
    store.WriteBool(Section, "ZaznamyRaditVzestupne", SortAscending);
    store.WriteString(Section, "AdresarOtevreni", OpenFolder);
    store.WriteString(Section, "AdresarUlozeni", SaveFolder);
  });
}
