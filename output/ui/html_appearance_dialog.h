#pragma once
// The look of exported web pages ("Vzhled webové stránky"): colours, fonts and sizes, the
// width and centring of the content block, the pictures' format and folder. The controls
// are the settings: a change takes effect at once, whichever button closes the dialog.

#include <QDialog>

#include "output/html_appearance.h"

class QCheckBox;
class QColorDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
class TColourPanel;
class TDigitsOnly;
class TFormStateSteps;
class TRegIniFile;

class TFHtml : public QDialog {
  Q_OBJECT

 public:
  explicit TFHtml(QWidget* parent = nullptr);

  // Shows or hides the cancel button and the pictures' group; true when closed with OK.
  bool Execute(bool showCancel, bool showImageGroup);
  bool Confirmed = false;

  // The settings as the controls hold them now.
  THtmlAppearance Appearance() const;

  // Section "FHtml", read in three pieces between those of the export dialog.
  void ReadFontsAndSizes(const TRegIniFile& store);
  void ReadHeadings(const TRegIniFile& store);
  void ReadPicturesColoursAndLayout(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps);

  QGroupBox* Vzhled;
  TColourPanel* PBarvaPozadi;
  TColourPanel* PBarvaPlochy;
  QCheckBox* CBPevnaSirka;
  QSpinBox* SESirkaPlochy;
  QLabel* Label11;
  QCheckBox* CBCentrovatPlochu;
  QCheckBox* CBCentrovatObsah;
  TColourPanel* PBarvaOhraniceni;
  TColourPanel* PBarvaTabulek;
  TColourPanel* PBarvaHlavicek;
  QGroupBox* GBTexty;
  QCheckBox* CBNazevTrasy;
  QSpinBox* SEVelikost1;
  QLineEdit* EFont1;
  TColourPanel* PBarva1;
  QCheckBox* CBNazvyCasti;
  QSpinBox* SEVelikost2;
  QLineEdit* EFont2;
  TColourPanel* PBarva2;
  QLabel* LZakladniText;
  QSpinBox* SEVelikost3;
  QLineEdit* EFont3;
  TColourPanel* PBarva3;
  QWidget* PNazvyVyletu;
  QLabel* LNazvyVyletu;
  QSpinBox* SEVelikost4;
  QLineEdit* EFont4;
  TColourPanel* PBarva4;
  QLabel* LOdkazy;
  TColourPanel* POdkazy;
  QLabel* LNavstivene;
  TColourPanel* POdkazyNavstivene;
  QLabel* LVysvicene;
  TColourPanel* POdkazyVysvicene;
  QGroupBox* GBObrazky;
  QWidget* PFormatObrazku;
  QLabel* LFormat;
  QRadioButton* RBJpeg;
  QSpinBox* SEKomprese;
  QLabel* LProcent;
  QRadioButton* RBBmp;
  QWidget* PAdresarObrazku;
  QLabel* Label3;
  QRadioButton* RBDefinovanyNazev;
  QLineEdit* EAdresar;
  QRadioButton* RBStejnyNazev;
  QPushButton* BOK;
  QPushButton* BStorno;
  QColorDialog* CD;
  // Lets only digits and Backspace into the six spin edits.
  TDigitsOnly* SESirkaPlochyKeyPress;

  void BOKClick();
  void BStornoClick();
  // Shared by the twelve colour panels.
  void PBarvaPlochyClick(TColourPanel& panel);
};

extern TFHtml* FHtml;
