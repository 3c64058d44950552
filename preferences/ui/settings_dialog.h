#pragma once
// The settings dialog "Nastavení": the preferences on six pages. It is the one holder of the
// preferences too (its TNastaveni part, which the whole program reads). Every opening fills
// the controls from the members; only OK takes them back and writes them to the settings
// store; Storno, Esc and the close box change nothing.

#include <QDialog>
#include <array>

#include "platform/graphics/color.h"
#include "platform/text/ansi_string.h"
#include "preferences/preference_values.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QFileDialog;
class QFontDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class TColourPanel;
class TImageList;
class TMessageTexts;
class TQtListView;
class TStat;
struct TNazvyKonstant;

class TFNast : public QDialog, public TNastaveni {
  Q_OBJECT

 public:
  // The dialog made; the preferences are not read until FormCreate.
  explicit TFNast(QWidget* parent = nullptr);
  ~TFNast() override;

  // Hides what this edition lacks, then reads the preferences.
  void FormCreate();
  // The preferences from, and to, the program's settings store; false when they could not be
  // written.
  void ReadSettings();
  bool WriteSettings();
  using TNastaveni::ReadSettings;
  using TNastaveni::WriteSettings;

  // Shows the dialog modally on the page; on OK the controls go to the members and the
  // settings store. catalogue is not consulted; names give the coordinate notations.
  bool Execute(QWidget* page, TStat* catalogue, const TNazvyKonstant& names);
  void FillLanguageList();
  void SettingsToControls();
  void ControlsToSettings();
  // The row pictograms of the way-type and marking lists (the itinerary's image list).
  void SetListImages(const TImageList* images);

  // ---- Components.
  QTabWidget* PC;
  QPushButton* BStorno;
  QPushButton* BOK;
  QPushButton* BitBtn1;
  QColorDialog* CD;
  QFontDialog* FD;
  QFileDialog* SD;
  QFileDialog* OD;

  // Route search.
  QWidget* TSTrasa;
  QLabel* LTPovrchyCest;
  TQtListView* CLBTrasaTyp;
  QPushButton* BVybratVsechnyPovrchy;
  QPushButton* BZrusitVsechnyPovrchy;
  QCheckBox* CBTZimniZnaceniCest;
  QLabel* LTLetniZnaceniCest;
  TQtListView* CLBTrasaZnaceniSport;
  QPushButton* BVybratVsechnaZnaceni;
  QPushButton* BZrusitVsechnaZnaceni;
  QCheckBox* CBTrasaOkamzite;
  QLabel* LTPreference;
  QRadioButton* RBTVzdalenost;
  QRadioButton* RBTMinNastoupani;
  QRadioButton* RBTMaxNastoupani;
  QRadioButton* RBTSilnice;
  QRadioButton* RBTMTB;
  QRadioButton* RBTZnaceneKolostezky;
  QRadioButton* RBTTuristickeZnaceni;
  QWidget* PTSilaPreference;
  QLabel* LTSilaPreference;
  QLabel* LTMala;
  QLabel* LTVelka;
  QSlider* TBTSilaPreference;
  QCheckBox* CBTZakaz;

  // Elevation profile.
  QWidget* TSProfil;
  QLabel* LPInfo1;
  QLabel* LPInfo2;
  QGroupBox* GBPZobrazovat;
  QCheckBox* CBPPesiZnaceni;
  QCheckBox* CBPSportZnaceni;
  QCheckBox* CBPTypCesty;
  QCheckBox* CBPTypMista;
  QCheckBox* CBPNazev;
  QCheckBox* CBPMrizkaX;
  QCheckBox* CBPMrizkaY;
  QCheckBox* CBPPoznMist;
  QCheckBox* CBPPoznCest;
  QCheckBox* CBPCyklisteVitani;
  QCheckBox* CBPBublina;
  QCheckBox* CBPMedia;
  QGroupBox* GBPMeritkoX;
  QRadioButton* RBPAutoX;
  QRadioButton* RBPNeAutoX;
  QComboBox* CPPomerX;
  QGroupBox* GBPMeritkoY;
  QRadioButton* RBPAutoY;
  QRadioButton* RBPNeAutoY;
  QComboBox* CPPomerY;
  QCheckBox* CBPMinY;
  QSpinBox* CSPHodnotaMinY;
  QCheckBox* CBPMaxY;
  QSpinBox* CSPHodnotaMaxY;
  QGroupBox* GBBarvy;
  TColourPanel* PPBarvaPodkladu;
  TColourPanel* PPBarvaMrizek;
  TColourPanel* PPBarvaOs;
  QCheckBox* CBPNebe;
  QRadioButton* RBPJednaBarvaNebe;
  QRadioButton* RBPBarevnyPrechodNebe;
  TColourPanel* PPBarvaNebe1;
  TColourPanel* PPBarvaNebe2;
  QCheckBox* CBPZeme;
  QRadioButton* RBPJednaBarvaZeme;
  QRadioButton* RBPBarevnyPrechodZeme;
  TColourPanel* PPBarvaZeme1;
  TColourPanel* PPBarvaZeme2;
  QCheckBox* CBPKrivka;
  TColourPanel* PPBarvaKrivky;
  QPushButton* BPFont;
  QLineEdit* EPUkazkovyText;
  QCheckBox* CBPPodkladNazvu;
  TColourPanel* PPBarvaPodkladuNazvu;
  QPushButton* PBUlozit;
  QPushButton* PBOtevrit;

  // Map.
  QWidget* TSMapa;
  QLabel* LMInfo1;
  QLabel* LMInfo2;
  QGroupBox* GBMZobrazovat;
  QCheckBox* CBMPesiZnaceni;
  QCheckBox* CBMSportZnaceni;
  QCheckBox* CBMBublina;
  QCheckBox* CBMMeritko;
  QCheckBox* CBMCislaTras;
  QCheckBox* CBMCyklisteVitani;
  QCheckBox* CBMTuristickeZnamky;
  QCheckBox* CBMStoupaniCest;
  QSpinBox* SEMStoupaniCest;
  QCheckBox* CBMMedia;
  QCheckBox* CBMPosuvneListy;
  QLabel* LMDeatily;
  QLabel* LMMaloDetailu;
  QLabel* LMHodneDetailu;
  QSlider* TBMDetail;
  QCheckBox* CBMAntialiasing;
  QGroupBox* GBMTrasa;
  TColourPanel* PMBarvaTrasy;
  QSpinBox* SEMSirkaTrasy;
  QCheckBox* CBMStartTrasy;
  QGroupBox* GBMNazvy;
  TColourPanel* PMBarvaMista;
  QPushButton* BMFont;
  QLineEdit* EMUkazkovyText;
  QCheckBox* CBMPodkladNazvu;
  TColourPanel* PMBarvaPodkladuNazvu;
  QCheckBox* CBMOznacovatNazvy;
  QGroupBox* GBMStopa;
  TColourPanel* PMBarvaStopy;
  QSpinBox* SEMSirkaStopy;
  TColourPanel* PMBarvaBodu;
  QSpinBox* SEMSirkaBodu;
  QCheckBox* CBMStartStopy;

  // Itinerary.
  QWidget* TSItinerar;
  QLabel* LIZobrazitSloupce;
  QListWidget* CLBItinerar;
  QCheckBox* CBINepojmenovane;
  QCheckBox* CBIAutoNazev;

  // Speed, in the order of TSpeedModelValue.
  QWidget* TSRychlost;
  QWidget* PRVlivTerenu;
  std::array<QSlider*, 6> SpeedSliders{};
  std::array<QLineEdit*, 6> SpeedEdits{};
  QSlider* TBRPoRovine;
  QSlider* TBRZpomaleni;
  QSlider* TBRZrychleni;
  QSlider* TBRMaxRychlost;
  QSlider* TBRMinRychlost;
  QSlider* TBRVlivUnavy;
  QLineEdit* ERPoRovine;
  QLineEdit* ERZpomaleni;
  QLineEdit* ERZrychleni;
  QLineEdit* ERMaxRychlost;
  QLineEdit* ERMinRychlost;
  QLineEdit* ERVlivUnavy;
  std::array<QLabel*, 5> LR{};  // LR1 to LR5: the examples' speeds
  std::array<QLabel*, 5> LC{};  // LC1 to LC5: their times

  // Environment.
  QWidget* TSProstredi;
  QLabel* LCJazyk;
  QComboBox* CCJazyk;
  QLabel* LZapis;
  QComboBox* CCZapisPolohy;
  QCheckBox* CBCOtevreniOblasti;
  QCheckBox* CBCOtevreniDeniku;
  QCheckBox* CBCZalohovatOblast;
  QCheckBox* CBCZalohovatTrasy;
  QCheckBox* CBCUplneSeznamy;
  QCheckBox* CBCUkladatReport;
  QLabel* LCSlozkaMap;
  QLineEdit* ECSlozkaMap;
  QPushButton* BCProchazet;

  // Texts of the dialog's section of the language file.
  TMessageTexts* Messages;

  // ---- Handlers.
  void BOKClick();
  void BStornoClick();
  void BitBtn1Click();
  void PPBarvaNebeClick(TColourPanel* panel);
  void PMBarvaTrasyClick(TColourPanel* panel);
  void BPFontClick();
  void BMFontClick();
  void CBPZemeClick();
  void CBPKrivkaClick();
  void CBPTypCestyClick();
  void RBPBarevnyPrechodNebeClick();
  void RBPBarevnyPrechodZemeClick();
  void CPPomerXSelect();
  void CPPomerYSelect();
  void CBINepojmenovaneClick();
  void CBTZakazClick();
  void CBTZimniZnaceniCestClick();
  void CLBTrasaTypClick();
  void TBTSilaPreferenceChange();
  void BVybratVsechnyPovrchyClick();
  void BZrusitVsechnyPovrchyClick();
  void BVybratVsechnaZnaceniClick();
  void BZrusitVsechnaZnaceniClick();
  void BCProchazetClick();
  // One handler for all six speed sliders, and one for their edit boxes.
  void SpeedSliderChange(std::size_t value);
  void ERPoRovineChange();
  void PBUlozitClick();
  void PBOtevritClick();
  // Sets the profile look's controls from a theme file.
  void LoadProfileTheme(const AnsiString& fileName);
  // The profile look's controls into a theme file; false when it could not be written.
  bool SaveProfileTheme(const AnsiString& fileName) const;

  // Sample fonts as the samples show them (sizes scaled to the monitor).
  TSettingsFont ProfileSampleFont() const;
  TSettingsFont MapSampleFont() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateRoutePage();
  void CreateProfilePage();
  void CreateMapPage();
  void CreateItineraryPage();
  void CreateSpeedPage();
  void CreateEnvironmentPage();
  void ConnectHandlers();
  // The lists of way types, markings and itinerary columns with their Czech names, until a
  // language file names them.
  void FillDefaultLists();
  // Sets a sample's font (size as shown) with its colour and contrasting background; the
  // sample keeps storedSize, the size at 96 dpi it shows, so that it is stored unchanged.
  static void ShowSampleFont(QLineEdit& sample, const TSettingsFont& font, int storedSize);
  static TSettingsFont SampleFontOf(const QLineEdit& sample);
  // The size to store for what the sample shows.
  int StoredSizeOf(const QLineEdit& sample) const;
  void ChooseFont(QLineEdit& sample);
  void ChooseColour(TColourPanel& panel);
  void SetAllChecked(TQtListView& list, bool checked);
  int PixelsPerInch() const;
};

extern TFNast* FNast;
