#pragma once
// The GPX export options ("Export do GPX"): which views of the route go into the file, how
// points are named, and the average speed and start that time the track. The options live in
// members that the form-state store keeps in section "FExportGPX".

#include <QDialog>
#include <string_view>

#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class TFormStateSteps;
class TMessageTexts;
class TRegIniFile;

// What the speed edit does with a typed character: the character to insert, or 0 to refuse
// it. Control characters and digits pass, a comma becomes a point, a second point is refused.
char SpeedEditKey(std::string_view text, char key);

class TFExportGPX : public QDialog {
  Q_OBJECT

 public:
  explicit TFExportGPX(QWidget* parent = nullptr);

  // Shows the dialog with the stored options; on OK they are stored back. True for OK.
  bool Execute();

  // Waypoints 1 every place, 2 named places; track above 0 on; route 1 every shape point,
  // 2 every place, 3 named places. A negative mode keeps the choice of a view switched off.
  int WaypointMode = -2;
  int TrackMode = 1;
  int RouteMode = -1;
  bool ExportNames = false;
  bool KeepDiacritics = true;
  bool AutoNameJunctions = true;
  double AverageSpeed = 10.0;  // km/h
  TDateTime StartTime = 0;     // not stored
  bool Confirmed = false;      // not stored
  // The modes as the GPX writer takes them: waypoints, track, route.
  void Modes(int modes[3]) const;

  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps);

  QLabel* LCo;
  QCheckBox* CBBody;
  QRadioButton* RBBodyKrizovatky;
  QRadioButton* RBBodyPojmenovanaMista;
  QCheckBox* CBStopa;
  QLabel* LRychlost;
  QLineEdit* ERychlost;
  QLabel* LKmh;
  QLabel* LStart;
  QDateEdit* DatePicker;
  QTimeEdit* TimePicker;
  QCheckBox* CBTrasa;
  QRadioButton* RBTrasaVse;
  QRadioButton* RBTrasaKrizovatky;
  QRadioButton* RBTrasaPojmenovanaMista;
  QCheckBox* CBExportNazvu;
  QCheckBox* CBDiakritika;
  QCheckBox* CBAutoNazev;
  QPushButton* BOK;
  QPushButton* BStorno;
  TMessageTexts* Messages;

  void CBBodyClick();
  void CBStopaClick();
  void CBTrasaClick();
  void ERychlostChange();
  void BOKClick();
  void BStornoClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFExportGPX* FExportGPX;
