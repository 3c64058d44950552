/*
 * Lets the user choose how a route is exported to GPX and keeps the choices in public members.
 * Execute copies the members into the controls and runs the dialog; BOKClick checks the speed and
 * copies the controls back, while cancelling leaves the members alone. A mode's sign tells whether
 * a view is on and its magnitude which radio button it uses, so a choice outlives switching the
 * view off. ReadState and WriteState carry the members to and from the settings store through the
 * steps that RegisterStateSteps adds.
 */
#include "gps/ui/export_gpx_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"

TFExportGPX* FExportGPX = nullptr;

namespace {

constexpr const char* kSection = "FExportGPX";

QRadioButton* Radio(const char* name, const char* caption, QWidget* parent, QButtonGroup* group) {
  auto* radio = Named(new QRadioButton(Utf8Text(caption), parent), name);
  // The two sets of radio buttons share one parent, so without separate groups choosing a button
  // in one set would clear the other.
  group->addButton(radio);
  return radio;
}

QCheckBox* Check(const char* name, const char* caption, QWidget* parent) {
  return Named(new QCheckBox(Utf8Text(caption), parent), name);
}

QLabel* Label(const char* name, const char* caption, QWidget* parent) {
  return Named(new QLabel(Utf8Text(caption), parent), name);
}

// Selects the button of the mode's choice (1-based, sign ignored), or none.
void SelectChoice(const std::vector<QRadioButton*>& buttons, int mode) {
  // The sign is dropped, so -2 marks the second button just as 2 does; 0 or a number past the last
  // button marks none.
  const size_t choice = static_cast<size_t>(std::abs(mode));
  QButtonGroup* group = buttons.front()->group();
  // An exclusive group refuses to uncheck its checked button, so the rule is lifted while the
  // states are set.
  group->setExclusive(false);
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->setChecked(i + 1 == choice);
  group->setExclusive(true);
}

// The selected choice, or the old one's magnitude when none is selected; negative when the
// view is switched off.
int ChosenMode(const std::vector<QRadioButton*>& buttons, int oldMode, bool on) {
  int choice = std::abs(oldMode);
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) choice = static_cast<int>(i) + 1;
  // With the second button selected this gives 2 when the view is on and -2 when it is off, which
  // SelectChoice later reads as the same button.
  return on ? choice : -choice;
}

// The speed as stored: decimal text with a point and at least one decimal.
AnsiString SpeedText(double speed) {
  AnsiString text = FloatToStr(speed);
  // "10" is stored as "10.0", while "12.5" or a text with an exponent stays as it is.
  if (text.find_first_of(".E") == AnsiString::npos) text += ".0";
  return text;
}

}  // namespace

char SpeedEditKey(std::string_view text, char key) {
  // Where char is signed, a byte above 127 is negative and would pass as a control character
  // without the cast.
  if (static_cast<unsigned char>(key) < 32 || (key >= '0' && key <= '9')) return key;
  // In "12" a comma comes back as a point; in "1.2" both the comma and the point are refused.
  if (key == '.' || key == ',') return text.find('.') == std::string_view::npos ? '.' : 0;
  return 0;
}

// Controls, layouts and button groups end up as children of the dialog, so Qt frees them with it.
TFExportGPX::TFExportGPX(QWidget* parent) : QDialog(parent), Messages(new TMessageTexts(kSection, this)) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("Export do GPX"));
  auto* waypointGroup = new QButtonGroup(this);
  auto* routeGroup = new QButtonGroup(this);
  LCo = Label("LCo", "Exportovat trasu do GPX jako", this);
  CBBody = Check("CBBody", "Body (WayPoints)", this);
  RBBodyKrizovatky = Radio("RBBodyKrizovatky", "Všechny křižovatky", this, waypointGroup);
  RBBodyPojmenovanaMista = Radio("RBBodyPojmenovanaMista", "Pouze pojmenovaná místa", this, waypointGroup);
  CBStopa = Check("CBStopa", "Stopu (Track)", this);
  LRychlost = Label("LRychlost", "Průměrná rychlost", this);
  ERychlost = Named(new QLineEdit(this), "ERychlost");
  LKmh = Label("LKmh", "km/h", this);
  LStart = Label("LStart", "Start", this);
  DatePicker = Named(new QDateEdit(this), "DatePicker");
  DatePicker->setDisplayFormat("d.M.yyyy");
  DatePicker->setCalendarPopup(true);
  TimePicker = Named(new QTimeEdit(this), "TimePicker");
  TimePicker->setDisplayFormat("H:mm");
  CBTrasa = Check("CBTrasa", "Trasu (Route)", this);
  RBTrasaVse = Radio("RBTrasaVse", "Všechny body tvaru (nejvíce bodů)", this, routeGroup);
  RBTrasaKrizovatky = Radio("RBTrasaKrizovatky", "Všechny křižovatky", this, routeGroup);
  RBTrasaPojmenovanaMista =
      Radio("RBTrasaPojmenovanaMista", "Pouze pojmenovaná místa (nejméně bodů)", this, routeGroup);
  CBExportNazvu = Check("CBExportNazvu", "Exportovat názvy míst", this);
  CBDiakritika = Check("CBDiakritika", "Diakritika", this);
  CBAutoNazev = Check("CBAutoNazev", "Automaticky pojmenovat křižovatky", this);
  BOK = Named(new QPushButton(Utf8Text("&OK"), this), "BOK");
  BOK->setDefault(true);
  BStorno = Named(new QPushButton(Utf8Text("&Storno"), this), "BStorno");
  // Lets eventFilter see the key presses before the edit does.
  ERychlost->installEventFilter(this);

  const int indent = 20;
  auto* layout = new QVBoxLayout(this);
  // The dialog takes the size its layout asks for, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(LCo);
  layout->addWidget(CBBody);
  for (QWidget* w :
       {static_cast<QWidget*>(RBBodyKrizovatky), static_cast<QWidget*>(RBBodyPojmenovanaMista)}) {
    auto* row = new QHBoxLayout;
    row->addSpacing(indent);
    row->addWidget(w);
    layout->addLayout(row);
  }
  layout->addWidget(CBStopa);
  auto* track = new QGridLayout;
  // Column 0 holds no widget; it only indents the track's fields as far as the radio buttons of
  // the other views.
  track->setColumnMinimumWidth(0, indent);
  track->addWidget(LRychlost, 0, 1);
  track->addWidget(ERychlost, 0, 2);
  track->addWidget(LKmh, 0, 3);
  track->addWidget(LStart, 1, 1);
  track->addWidget(DatePicker, 1, 2);
  track->addWidget(TimePicker, 1, 3);
  layout->addLayout(track);
  layout->addWidget(CBTrasa);
  for (QWidget* w : {static_cast<QWidget*>(RBTrasaVse), static_cast<QWidget*>(RBTrasaKrizovatky),
                     static_cast<QWidget*>(RBTrasaPojmenovanaMista)}) {
    auto* row = new QHBoxLayout;
    row->addSpacing(indent);
    row->addWidget(w);
    layout->addLayout(row);
  }
  layout->addSpacing(6);
  layout->addWidget(CBExportNazvu);
  layout->addWidget(CBDiakritika);
  layout->addWidget(CBAutoNazev);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  layout->addLayout(buttons);

  // The clicked signal comes from the user's action and not from setChecked, which is why Execute
  // calls these three handlers itself.
  connect(CBBody, &QCheckBox::clicked, this, &TFExportGPX::CBBodyClick);
  connect(CBStopa, &QCheckBox::clicked, this, &TFExportGPX::CBStopaClick);
  connect(CBTrasa, &QCheckBox::clicked, this, &TFExportGPX::CBTrasaClick);
  connect(ERychlost, &QLineEdit::textChanged, this, [this](const QString&) { ERychlostChange(); });
  connect(BOK, &QPushButton::clicked, this, &TFExportGPX::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFExportGPX::BStornoClick);
}

// The caller's array must have room for three values; signs are passed on, so a negative mode
// still means a view switched off.
void TFExportGPX::Modes(int modes[3]) const {
  modes[0] = WaypointMode;
  modes[1] = TrackMode;
  modes[2] = RouteMode;
}

bool TFExportGPX::Execute() {
  // Cleared first, so that an OK from an earlier run is not reported when this one is cancelled.
  Confirmed = false;
  CBBody->setChecked(WaypointMode > 0);
  CBStopa->setChecked(TrackMode != 0);
  CBTrasa->setChecked(RouteMode > 0);
  // The radio buttons are set even for a view that is off: mode -2 leaves CBBody unchecked but
  // marks RBBodyPojmenovanaMista, ready for when the view is switched on.
  SelectChoice({RBBodyKrizovatky, RBBodyPojmenovanaMista}, WaypointMode);
  SelectChoice({RBTrasaVse, RBTrasaKrizovatky, RBTrasaPojmenovanaMista}, RouteMode);
  // Bring the enabled state of the dependent controls into line with the boxes just set.
  CBBodyClick();
  CBStopaClick();
  CBTrasaClick();
  CBExportNazvu->setChecked(ExportNames);
  CBDiakritika->setChecked(KeepDiacritics);
  CBAutoNazev->setChecked(AutoNameJunctions);
  ERychlost->setText(QString::fromLatin1(FloatToStr(AverageSpeed).c_str()));
  // Date and time come from one reading of the clock, so they agree even around midnight. The
  // start is set to the present on each run, not to the StartTime of the last one.
  const QDateTime now = QDateTime::currentDateTime();
  // The picker shows only hours and minutes, so the seconds are set to 0.
  TimePicker->setTime(QTime(now.time().hour(), now.time().minute(), 0));
  DatePicker->setDate(now.date());
  ExecuteModal(*this);
  return Confirmed;
}

void TFExportGPX::CBBodyClick() {
  for (QWidget* w : {RBBodyKrizovatky, RBBodyPojmenovanaMista}) w->setEnabled(CBBody->isChecked());
}

void TFExportGPX::CBStopaClick() {
  // The casts give the braced list one element type, which the loop needs for a mix of labels,
  // edits and pickers.
  for (QWidget* w :
       {static_cast<QWidget*>(LRychlost), static_cast<QWidget*>(ERychlost), static_cast<QWidget*>(LKmh),
        static_cast<QWidget*>(LStart), static_cast<QWidget*>(DatePicker), static_cast<QWidget*>(TimePicker)})
    w->setEnabled(CBStopa->isChecked());
}

void TFExportGPX::CBTrasaClick() {
  for (QWidget* w : {RBTrasaVse, RBTrasaKrizovatky, RBTrasaPojmenovanaMista})
    w->setEnabled(CBTrasa->isChecked());
}

// Puts typing in the speed edit through SpeedEditKey. Returning true swallows the key; other
// events, and keys that give no text such as the arrows, go on to the base class.
bool TFExportGPX::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ERychlost && event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() == 1 && text[0].unicode() < 128) {
      const char typed = static_cast<char>(text[0].unicode());
      const char key = SpeedEditKey(ERychlost->text().toStdString(), typed);
      if (key == 0) return true;
      // A changed character, such as a comma turned into a point, is inserted here and the
      // original event swallowed, or the edit would add the typed one.
      if (key != typed) {
        ERychlost->insert(QString(QChar(key)));
        return true;
      }
    } else if (!text.isEmpty() && text[0].isPrint()) {
      return true;  // letters beyond ASCII
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TFExportGPX::ERychlostChange() {
  // The setText below raises textChanged again; the text is then "0.", so the nested call ends at
  // this test.
  if (ERychlost->text() != ".") return;
  ERychlost->setText("0.");
  ERychlost->setCursorPosition(2);
}

void TFExportGPX::BOKClick() {
  double speed = 0;
  // Pasted text does not come through the key filter and the field may be empty, so the text is
  // parsed again here.
  const bool isNumber = TryStrToFloat(ERychlost->text().toStdString(), speed);
  // A track needs a speed to time its points.
  if (CBStopa->isChecked() && (!isNumber || !(speed > 0))) {
    if (FZprava != nullptr) FZprava->Execute(Messages->Text("RychlostNulova"), 1, 0);
    ERychlost->setFocus();
    // The dialog stays open and no option has been changed yet.
    return;
  }
  // The old mode goes in as well, so its choice survives when no button is marked.
  WaypointMode = ChosenMode({RBBodyKrizovatky, RBBodyPojmenovanaMista}, WaypointMode, CBBody->isChecked());
  TrackMode = CBStopa->isChecked() ? 1 : 0;
  RouteMode =
      ChosenMode({RBTrasaVse, RBTrasaKrizovatky, RBTrasaPojmenovanaMista}, RouteMode, CBTrasa->isChecked());
  ExportNames = CBExportNazvu->isChecked();
  KeepDiacritics = CBDiakritika->isChecked();
  AutoNameJunctions = CBAutoNazev->isChecked();
  const QDate date = DatePicker->date();
  const QTime time = TimePicker->time();
  // Date and time add up in days: 6:00 adds 0.25 to the whole number of the date.
  StartTime =
      EncodeDate(date.year(), date.month(), date.day()) + EncodeTime(time.hour(), time.minute(), 0, 0);
  // With the track off, unreadable text does not hold up OK; the earlier speed is then kept.
  if (isNumber) AverageSpeed = speed;
  Confirmed = true;
  accept();
}

// Confirmed is still false from the start of Execute, so Execute reports a cancel.
void TFExportGPX::BStornoClick() { reject(); }

void TFExportGPX::ReadState(const TRegIniFile& store) {
  // The defaults repeat the members' initial values in the class; change both together, or a first
  // start and an empty store will differ.
  WaypointMode = store.ReadInteger(kSection, "CoExportovat0", -2);
  TrackMode = store.ReadInteger(kSection, "CoExportovat1", 1);
  RouteMode = store.ReadInteger(kSection, "CoExportovat2", -1);
  ExportNames = store.ReadBool(kSection, "ExportNazvu", false);
  KeepDiacritics = store.ReadBool(kSection, "Diakritika", true);
  AutoNameJunctions = store.ReadBool(kSection, "AutoNazev", true);
  // The speed is kept as text, and a missing or unreadable entry gives 10.0.
  AverageSpeed = StrToFloatDef(store.ReadString(kSection, "Rychlost", "10.0"), 10.0);
}

void TFExportGPX::WriteState(TRegIniFile& store) const {
  // The sign is stored too, so a view switched off comes back off with its choice intact.
  store.WriteInteger(kSection, "CoExportovat0", WaypointMode);
  store.WriteInteger(kSection, "CoExportovat1", TrackMode);
  store.WriteInteger(kSection, "CoExportovat2", RouteMode);
  store.WriteBool(kSection, "ExportNazvu", ExportNames);
  store.WriteBool(kSection, "Diakritika", KeepDiacritics);
  store.WriteBool(kSection, "AutoNazev", AutoNameJunctions);
  store.WriteString(kSection, "Rychlost", SpeedText(AverageSpeed));
}

// Both steps capture this, so the dialog must still exist when they are run.
void TFExportGPX::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead(kSection, [this](const TRegIniFile& store) { ReadState(store); });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) { WriteState(store); });
}
