// The page appearance dialog: the first run's look, colours chosen through the colour
// dialog, the size boxes' key filter, and every setting through the store.

#include "output/ui/html_appearance_dialog.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QApplication>

#include "platform/settings/reg_ini_file.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/colour_panel.h"
#include "tests/output/ui/dialog_answers.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The form's three reading steps in their order, without the export dialog's between them.
void ReadAll(TFHtml& dialog, const TRegIniFile& store) {
  dialog.ReadFontsAndSizes(store);
  dialog.ReadHeadings(store);
  dialog.ReadPicturesColoursAndLayout(store);
}

// The literal values pin the defaults down, while the three backgrounds compared with a
// default-built THtmlAppearance follow that type if its defaults change.
TEST(HtmlAppearanceDialog, AnEmptyStoreGivesTheFirstRunLook) {
  TScratchFolder dir;
  TFHtml dialog;
  ReadAll(dialog, TRegIniFile("Test", dir / "empty.ini"));
  const THtmlAppearance look = dialog.Appearance();
  const THtmlAppearance first;
  // Red sits in the lowest byte: 0x826606 is red 0x06, green 0x66 and blue 0x82, as the colour
  // dialog shows it in a later test. Both link colours come out the same because a missing link
  // key falls back to the background.
  EXPECT_EQ(look.PageBackground, 0x826606);
  EXPECT_EQ(look.Link, 0x826606);
  EXPECT_EQ(look.VisitedLink, 0x826606);
  EXPECT_EQ(look.HoveredLink, 0);
  EXPECT_EQ(look.AreaBackground, first.AreaBackground);
  EXPECT_EQ(look.TableBackground, first.TableBackground);
  EXPECT_EQ(look.HeaderBackground, first.HeaderBackground);
  EXPECT_EQ(look.Title.Name, "verdana");
  EXPECT_EQ(look.Text.Name, "arial");
  EXPECT_EQ(look.Title.Size, 16);
  EXPECT_EQ(look.SectionName.Size, 12);
  EXPECT_EQ(look.Text.Size, 8);
  EXPECT_EQ(look.TripName.Size, 10);
  EXPECT_EQ(look.AreaWidth, 770);
  EXPECT_EQ(look.JpegQuality, 80);
  EXPECT_TRUE(look.Jpeg && look.FixedWidth && look.CentreArea && look.CentreContent && look.ShowTitle &&
              look.ShowSectionNames);
  EXPECT_FALSE(look.FolderNamedAfterPage);
  EXPECT_EQ(look.Folder, "Obrazky");
}

TEST(HtmlAppearanceDialog, LinksMissingFromTheStoreTakeTheStoredBackground) {
  TScratchFolder dir;
  TRegIniFile store("Test", dir / "s.ini");
  // The keys of the plain and the visited link are left out, so both must follow this background
  // and not the first run's 0x826606. The hovered link does not follow it: it is 0 with an empty
  // store and takes its own key here.
  store.WriteInteger("FHtml", "BarvaPozadi", 0x123456);
  store.WriteInteger("FHtml", "OdkazyVysvicene", 0x00FF00);
  TFHtml dialog;
  ReadAll(dialog, store);
  EXPECT_EQ(dialog.POdkazy->Color(), 0x123456);
  EXPECT_EQ(dialog.POdkazyNavstivene->Color(), 0x123456);
  EXPECT_EQ(dialog.POdkazyVysvicene->Color(), 0x00FF00);
}

TEST(HtmlAppearanceDialog, EveryKeyIsSavedAndReadBack) {
  TScratchFolder dir;
  TFHtml written;
  // The colour is raised before it is set, so the twelve panels run from 0x020304 to 0x0D0E0F
  // without a repeat. Two keys swapped between panels would then show up in the comparison below.
  int colour = 0x010203;
  for (TColourPanel* panel :
       {written.PBarva1, written.PBarva2, written.PBarva3, written.PBarva4, written.POdkazy, written.POdkazyVysvicene,
        written.POdkazyNavstivene, written.PBarvaPlochy, written.PBarvaOhraniceni, written.PBarvaPozadi,
        written.PBarvaTabulek, written.PBarvaHlavicek})
    panel->SetColor(colour += 0x010101);
  // The sizes become 4, 5, 6 and 7, none of them a first-run size, so a value that was not read
  // back cannot pass.
  int size = 3;
  for (QSpinBox* spin : {written.SEVelikost1, written.SEVelikost2, written.SEVelikost3, written.SEVelikost4})
    spin->setValue(++size);
  written.SEKomprese->setValue(55);
  written.SESirkaPlochy->setValue(900);
  written.EFont1->setText("georgia");
  written.EFont2->setText("tahoma");
  written.EFont3->setText("courier");
  written.EFont4->setText("times");
  written.EAdresar->setText("Pics");
  written.RBBmp->setChecked(true);
  written.RBStejnyNazev->setChecked(true);
  // These settings are on in the first run's look, so they have to be off here to prove that the
  // store was read.
  for (QCheckBox* box : {written.CBPevnaSirka, written.CBCentrovatPlochu, written.CBCentrovatObsah,
                         written.CBNazevTrasy, written.CBNazvyCasti})
    box->setChecked(false);
  TFormStateSteps writes;
  written.RegisterStateSteps(writes);
  TRegIniFile store("Test", dir / "s.ini");
  writes.WriteAll(store);

  // A second dialog starts from its own defaults, so what matches the first one has come through
  // the store.
  TFHtml read;
  TFormStateSteps reads;
  read.RegisterStateSteps(reads);
  reads.ReadAll(store);
  const THtmlAppearance a = written.Appearance();
  const THtmlAppearance b = read.Appearance();
  EXPECT_EQ(b.PageBackground, a.PageBackground);
  EXPECT_EQ(b.AreaBackground, a.AreaBackground);
  EXPECT_EQ(b.BorderColour, a.BorderColour);
  EXPECT_EQ(b.TableBackground, a.TableBackground);
  EXPECT_EQ(b.HeaderBackground, a.HeaderBackground);
  EXPECT_EQ(b.Link, a.Link);
  EXPECT_EQ(b.VisitedLink, a.VisitedLink);
  EXPECT_EQ(b.HoveredLink, a.HoveredLink);
  for (auto [x, y] : {std::pair{a.Title, b.Title}, {a.SectionName, b.SectionName}, {a.Text, b.Text},
                      {a.TripName, b.TripName}}) {
    EXPECT_EQ(y.Name, x.Name);
    EXPECT_EQ(y.Size, x.Size);
    EXPECT_EQ(y.Colour, x.Colour);
  }
  EXPECT_EQ(b.JpegQuality, 55);
  EXPECT_EQ(b.AreaWidth, 900);
  EXPECT_FALSE(b.Jpeg);
  EXPECT_TRUE(b.FolderNamedAfterPage);
  EXPECT_FALSE(read.RBDefinovanyNazev->isChecked());
  EXPECT_EQ(b.Folder, "Pics");
  EXPECT_FALSE(b.FixedWidth || b.CentreArea || b.CentreContent || b.ShowTitle || b.ShowSectionNames);
}

TEST(HtmlAppearanceDialog, APanelTakesTheColourChosenAndKeepsItsOwnOnCancel) {
  TFHtml dialog;
  TDialogAnswers answers;
  // The answers are queued before the clicks because a click runs the colour dialog and comes back
  // once it is closed. They are used in the order given, the first for PBarvaPozadi and the second
  // for PBarvaHlavicek.
  answers.Then([](QDialog& shown) {
    auto* colours = dynamic_cast<QColorDialog*>(&shown);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->currentColor(), QColor(0x06, 0x66, 0x82));  // the panel's colour, preset
    colours->setCurrentColor(QColor(0x11, 0x22, 0x33));
    shown.accept();
  });
  answers.Then([](QDialog& shown) {
    // The colour is changed before the reject, so a panel that ignored the dialog's result would
    // turn red.
    static_cast<QColorDialog&>(shown).setCurrentColor(QColor(0xFF, 0, 0));
    shown.reject();
  });
  dialog.PBarvaPlochyClick(*dialog.PBarvaPozadi);
  EXPECT_EQ(dialog.PBarvaPozadi->Color(), RGB(0x11, 0x22, 0x33));
  dialog.PBarvaPlochyClick(*dialog.PBarvaHlavicek);
  EXPECT_EQ(dialog.PBarvaHlavicek->Color(), 0xE8CB4C);
}

TEST(HtmlAppearanceDialog, ExecuteShowsItsPartsAndStornoKeepsTheChanges) {
  TFHtml dialog;
  TDialogAnswers answers;
  answers.Then([](QDialog& shown) {
    auto& d = static_cast<TFHtml&>(shown);
    EXPECT_TRUE(d.BStorno->isVisible());
    EXPECT_FALSE(d.GBObrazky->isVisible());
    d.SESirkaPlochy->setValue(640);
    d.BStorno->click();
  });
  answers.Then([](QDialog& shown) {
    auto& d = static_cast<TFHtml&>(shown);
    EXPECT_FALSE(d.BStorno->isVisible());
    EXPECT_TRUE(d.GBObrazky->isVisible());
    d.BOK->click();
  });
  // The arguments decide which parts are shown: true, false gives the cancel button without the
  // picture box, and false, true the reverse. The result tells which button closed the dialog.
  EXPECT_FALSE(dialog.Execute(true, false));
  // Cancelling does not undo edits: the 640 set before BStorno stays in the form, so a caller that
  // wants the old look has to put it back itself.
  EXPECT_EQ(dialog.Appearance().AreaWidth, 640);
  EXPECT_TRUE(dialog.Execute(false, true));
}

TEST(HtmlAppearanceDialog, SizeBoxesTakeDigitsAndBackspaceOnly) {
  TFHtml dialog;
  QLineEdit* edit = dialog.SESirkaPlochy->findChild<QLineEdit*>();
  // With the old width selected, the first key accepted replaces it; otherwise the digits would be
  // added to the number already there. The refused letter and minus must leave the selection alone
  // for the result to be 500.
  edit->selectAll();
  for (const auto& [key, text] : {std::pair{Qt::Key_A, QString("a")}, {Qt::Key_Minus, QString("-")},
                                  {Qt::Key_5, QString("5")}, {Qt::Key_0, QString("0")}, {Qt::Key_0, QString("0")}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
  }
  EXPECT_EQ(edit->text(), "500");
  // Backspace carries no text, so the filter has to let it through by its key.
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(edit, &back);
  EXPECT_EQ(edit->text(), "50");
}

}  // namespace
