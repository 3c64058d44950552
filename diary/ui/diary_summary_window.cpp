/*
 * Shows a diary's totals and works them out again whenever the range choice or a date changes. The
 * widgets themselves hold the choice: ComputeSummary reads the radio button and both dates, has
 * the trips summed, turns the totals into texts and puts these into the value labels. Execute sets
 * the diary and computes before the window appears; the handlers repeat the computation while it
 * is open.
 */
#include "diary/ui/diary_summary_window.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "diary/diary_summary.h"
#include "diary/ui/qt_date.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"

TFSouhrnDeniku* FSouhrnDeniku = nullptr;

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A value label: computed, so the language file leaves it alone.
QLabel* ValueLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setProperty("Tag", -1);
  return label;
}

// A caption label and its value in one row of the group.
void AddRow(QGridLayout* grid, int row, const char* labelName, const char* caption, QLabel* value) {
  // The caption gets the value's parent, so both stand in the same group box.
  auto* label = new QLabel(Text(caption), value->parentWidget());
  label->setObjectName(labelName);
  grid->addWidget(label, row, 0);
  grid->addWidget(value, row, 1);
}

QDateEdit* DatePicker(const char* name, QWidget* parent) {
  // Both pickers start at today, so the range first covers this one day.
  auto* picker = new QDateEdit(QDate::currentDate(), parent);
  picker->setObjectName(name);
  picker->setDisplayFormat("d.M.yyyy");
  picker->setCalendarPopup(true);
  return picker;
}

}  // namespace

// Members are initialised in the order the header declares them, so each group box must be
// declared before the labels that take it as their parent.
TFSouhrnDeniku::TFSouhrnDeniku(QWidget* parent)
    : QDialog(parent),
      RBCelkovy(new QRadioButton(Text("Celkový"), this)),
      RBOdDo(new QRadioButton(Text("Od"), this)),
      DTPOd(DatePicker("DTPOd", this)),
      DTPDo(DatePicker("DTPDo", this)),
      GBUdaje(new QGroupBox(Text("Celkové údaje"), this)),
      LPocet(ValueLabel("LPocet", GBUdaje)),
      LVzdalenost(ValueLabel("LVzdalenost", GBUdaje)),
      GBTachometr(new QGroupBox(Text("Další údaje"), this)),
      LRychlost(ValueLabel("LRychlost", GBTachometr)),
      LCas(ValueLabel("LCas", GBTachometr)),
      LNastoupano(ValueLabel("LNastoupano", GBTachometr)),
      LSjeto(ValueLabel("LSjeto", GBTachometr)),
      LEnergie(ValueLabel("LEnergie", GBTachometr)),
      LKadence(ValueLabel("LKadence", GBTachometr)),
      LTep(ValueLabel("LTep", GBTachometr)),
      LNizky(ValueLabel("LNizky", GBTachometr)),
      LStredni(ValueLabel("LStredni", GBTachometr)),
      LVysoky(ValueLabel("LVysoky", GBTachometr)),
      BZavrit(new QPushButton(Text("&Zavřít"), this)) {
  setObjectName("FSouhrnDeniku");
  setWindowTitle(Text("Souhrn deníku"));
  RBCelkovy->setObjectName("RBCelkovy");
  RBOdDo->setObjectName("RBOdDo");
  GBUdaje->setObjectName("GBUdaje");
  GBTachometr->setObjectName("GBTachometr");
  BZavrit->setObjectName("BZavrit");
  BZavrit->setDefault(true);
  // Checked before the signals are connected, so this starts no computation.
  RBCelkovy->setChecked(true);

  auto* range = new QHBoxLayout;
  // The two radio buttons exclude each other because they share the window as parent, although
  // they stand in different layouts.
  range->addWidget(RBOdDo);
  range->addWidget(DTPOd);
  auto* toLabel = new QLabel(Text("Do"), this);
  toLabel->setObjectName("LDo");
  range->addWidget(toLabel);
  range->addWidget(DTPDo);
  range->addStretch(1);

  auto* totals = new QGridLayout(GBUdaje);
  AddRow(totals, 0, "Label1", "Počet výletů", LPocet);
  AddRow(totals, 1, "Label2", "Vzdálenost", LVzdalenost);
  totals->setColumnStretch(1, 1);
  auto* further = new QGridLayout(GBTachometr);
  AddRow(further, 0, "Label3", "Průměrná rychlost", LRychlost);
  AddRow(further, 1, "Label4", "Čas jízdy", LCas);
  AddRow(further, 2, "Label5", "Nastoupaná výška", LNastoupano);
  AddRow(further, 3, "Label6", "Sjetá výška", LSjeto);
  AddRow(further, 4, "Label7", "Energie", LEnergie);
  AddRow(further, 5, "Label8", "Průměrná kadence", LKadence);
  AddRow(further, 6, "Label9", "Průměrný tep", LTep);
  AddRow(further, 7, "Label10", "Doba nízkého tepu", LNizky);
  AddRow(further, 8, "Label11", "Doba středního tepu", LStredni);
  AddRow(further, 9, "Label12", "Doba vysokého tepu", LVysoky);
  further->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BZavrit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RBCelkovy);
  layout->addLayout(range);
  layout->addWidget(GBUdaje);
  layout->addWidget(GBTachometr);
  layout->addStretch(1);
  layout->addLayout(buttons);

  // Changing the choice toggles both buttons, so the summary may be computed twice; each pass
  // starts from fresh totals and adds nothing to the last.
  connect(RBCelkovy, &QRadioButton::toggled, this, [this](bool) { RBOdDoClick(); });
  connect(RBOdDo, &QRadioButton::toggled, this, [this](bool) { RBOdDoClick(); });
  connect(DTPOd, &QDateEdit::dateChanged, this, [this](QDate) { RBOdDoClick(); });
  connect(DTPDo, &QDateEdit::dateChanged, this, [this](QDate) { RBOdDoClick(); });
  connect(BZavrit, &QPushButton::clicked, this, &TFSouhrnDeniku::BZavritClick);
  // Comes last because it measures the finished layout.
  FormCreate();
}

void TFSouhrnDeniku::FormCreate() {
  GBTachometr->hide();
  // Makes the layout take account of the hidden group now, so that the size hint read next no
  // longer includes it.
  layout()->activate();
  // The value labels are still empty here; the additional 60 pixels leave room for their texts.
  resize(minimumSizeHint().width() + 60, minimumSizeHint().height());
}

void TFSouhrnDeniku::Execute(TDenik* diary) {
  // The pointer stays set after the window closes, so ComputeSummary must not run once that diary
  // is gone unless another has been set.
  Diary = diary;
  ComputeSummary();
  ExecuteModal(*this);
}

void TFSouhrnDeniku::ComputeSummary() {
  TDiaryTotals totals;
  // Without a diary the totals keep their initial values and the labels show the texts of these.
  if (Diary != nullptr)
    totals = SumTrips(*Diary, RBCelkovy->isChecked(), FromQDate(DTPOd->date()), FromQDate(DTPDo->date()));
  const TDiarySummaryTexts texts = SummaryTexts(totals);
  // The pairs point into texts, which must outlive them. A new figure needs a pair here as well as
  // its label, or the label stays empty.
  const std::pair<QLabel*, const AnsiString*> shown[] = {
      {LPocet, &texts.Count},       {LVzdalenost, &texts.Distance}, {LRychlost, &texts.Speed},
      {LCas, &texts.RideTime},      {LNastoupano, &texts.Climb},    {LSjeto, &texts.Descent},
      {LEnergie, &texts.Energy},    {LKadence, &texts.Cadence},     {LTep, &texts.Pulse},
      {LNizky, &texts.LowZone},     {LStredni, &texts.MediumZone},  {LVysoky, &texts.HighZone}};
  for (const auto& [label, text] : shown) label->setText(ToQString(*text));
}

AnsiString TFSouhrnDeniku::FormatDuration(double hours) { return DurationText(hours); }
AnsiString TFSouhrnDeniku::FormatHeight(double metres) { return HeightText(metres); }
AnsiString TFSouhrnDeniku::FormatEnergy(double kJ) { return EnergyText(kJ); }

void TFSouhrnDeniku::RBOdDoClick() { ComputeSummary(); }

// The window is hidden, not destroyed, so the chosen range is still set at the next Execute.
void TFSouhrnDeniku::BZavritClick() { close(); }
