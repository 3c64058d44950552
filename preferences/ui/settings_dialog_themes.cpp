// Profile colour themes: the look of the elevation profile saved from, and loaded into, the
// settings dialog's controls.

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>

#include "language/message_texts.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "preferences/profile_theme_file.h"
#include "preferences/sample_font_size.h"
#include "preferences/ui/colour_panel.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// The file the dialog was confirmed with; false when it was cancelled.
bool ChosenFile(QFileDialog& dialog, AnsiString& fileName) {
  // Set before each showing, so the dialog opens in the themes folder even after the user has
  // wandered elsewhere.
  dialog.setDirectory(QString::fromStdString(NativePath(ThemesFolder())));
  dialog.selectFile(QStringLiteral("*.ini"));
  // An accepted dialog with no file selected counts as cancelled, which also keeps first() below
  // from being called on an empty list.
  if (ExecuteModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // A path that cannot be converted gives false too, so the callers treat it like a cancel.
  return TryFromNativePath(dialog.selectedFiles().first().toStdString(), fileName);
}

}  // namespace

// Takes the look from the controls and not from the preferences, so changes not yet taken over by
// ControlsToSettings are saved as well. The result is that of the write.
bool TFNast::SaveProfileTheme(const AnsiString& fileName) const {
  TProfileTheme theme;
  theme.Nebe = CBPNebe->isChecked();
  theme.Zeme = CBPZeme->isChecked();
  theme.Krivka = CBPKrivka->isChecked();
  theme.PodkladNazvu = CBPPodkladNazvu->isChecked();
  // One button of each pair is enough: unchecked stands for the single colour, and
  // LoadProfileTheme then checks the partner.
  theme.BarevnyPrechodNebe = RBPBarevnyPrechodNebe->isChecked();
  theme.BarevnyPrechodZeme = RBPBarevnyPrechodZeme->isChecked();
  theme.BarvaZeme1 = PPBarvaZeme1->Color();
  theme.BarvaZeme2 = PPBarvaZeme2->Color();
  theme.BarvaNebe1 = PPBarvaNebe1->Color();
  theme.BarvaNebe2 = PPBarvaNebe2->Color();
  theme.BarvaPodkladu = PPBarvaPodkladu->Color();
  theme.BarvaMrizek = PPBarvaMrizek->Color();
  theme.BarvaOs = PPBarvaOs->Color();
  theme.BarvaKrivky = PPBarvaKrivky->Color();
  theme.BarvaPodkladuNazvu = PPBarvaPodkladuNazvu->Color();
  theme.Font = ProfileSampleFont();
  return WriteProfileTheme(fileName, theme);
}

// Changes the controls only; the preferences follow when ControlsToSettings runs.
void TFNast::LoadProfileTheme(const AnsiString& fileName) {
  const TProfileTheme theme = ReadProfileTheme(fileName, ProfilBarvaNebe1);
  CBPNebe->setChecked(theme.Nebe);
  CBPZeme->setChecked(theme.Zeme);
  // Must be read before the next line overwrites it.
  const bool curveBefore = CBPKrivka->isChecked();
  CBPKrivka->setChecked(theme.Krivka);
  // A theme that switches the curve off switches CBPTypCesty on. If the curve was already off,
  // CBPTypCesty stays as the user left it.
  if (curveBefore && !theme.Krivka) CBPTypCesty->setChecked(true);
  CBPPodkladNazvu->setChecked(theme.PodkladNazvu);
  (theme.BarevnyPrechodNebe ? RBPBarevnyPrechodNebe : RBPJednaBarvaNebe)->setChecked(true);
  (theme.BarevnyPrechodZeme ? RBPBarevnyPrechodZeme : RBPJednaBarvaZeme)->setChecked(true);
  PPBarvaZeme1->SetColor(theme.BarvaZeme1);
  PPBarvaZeme2->SetColor(theme.BarvaZeme2);
  PPBarvaNebe1->SetColor(theme.BarvaNebe1);
  PPBarvaNebe2->SetColor(theme.BarvaNebe2);
  PPBarvaPodkladu->SetColor(theme.BarvaPodkladu);
  PPBarvaMrizek->SetColor(theme.BarvaMrizek);
  PPBarvaOs->SetColor(theme.BarvaOs);
  PPBarvaKrivky->SetColor(theme.BarvaKrivky);
  PPBarvaPodkladuNazvu->SetColor(theme.BarvaPodkladuNazvu);
  // The theme's size is shown as it is, and the stored size is derived from it. StoredSizeOf is
  // evaluated before the call, so it still sees the size that belonged to the previous sample.
  ShowSampleFont(*EPUkazkovyText, theme.Font, StoredFontSize(theme.Font.Size, PixelsPerInch(), StoredSizeOf(*EPUkazkovyText)));
}

// The folder is created first because ChosenFile opens the dialog in it. Cancelling ends without a
// message; a failed write is reported if there is a message box to do it.
void TFNast::PBUlozitClick() {
  ForceDirectories(ThemesFolder());
  AnsiString fileName;
  if (!ChosenFile(*SD, fileName)) return;
  fileName = WithThemeExtension(fileName);
  if (!SaveProfileTheme(fileName) && FZprava != nullptr)
    FZprava->Execute(Messages->Text("MotivNeulozen"), 2, 0);
}

// A cancelled dialog leaves the controls untouched.
void TFNast::PBOtevritClick() {
  ForceDirectories(ThemesFolder());
  AnsiString fileName;
  if (ChosenFile(*OD, fileName)) LoadProfileTheme(fileName);
}
