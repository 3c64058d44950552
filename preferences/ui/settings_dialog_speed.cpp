// The settings dialog's speed page: six sliders over the speed model and the worked examples
// of a 5 km stretch.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/time_text.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/speed_model.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// Builds the speed page from a table and keeps its numbers in step. CreateSpeedPage turns the rows
// into widgets and files the sliders and edit boxes in SpeedSliders and SpeedEdits under the
// number of their TSpeedModelValue, which the other methods use as index. SpeedSliderChange
// carries a slider's position into its edit box as text. ERPoRovineChange reads the texts back
// into a TSpeedModel and shows the speeds and times of the examples. The page must be created
// before either of the other two runs, because both use the stored pointers unchecked.
struct TSpeedRow {
  TSpeedModelValue Value;
  const char* Name;  // of the panel, slider and edit: P<Name>, TB<Name>, E<Name>
  const char* Panel;
  const char* Caption;
  const char* Unit;
  const char* Low;
  const char* High;
};

// In the page's order, top to bottom.
constexpr TSpeedRow SpeedRows[] = {
    {TSpeedModelValue::PoRovine, "RPoRovine", "PRRychlost", "Na rovině", "km/h", "Malá", "Velká"},
    {TSpeedModelValue::Zpomaleni, "RZpomaleni", "PRZpomaleni", "Zpomalení do kopce", "(km/h) / %", "Malé",
     "Velké"},
    {TSpeedModelValue::Zrychleni, "RZrychleni", "PRZrychleniZKopce", "Zrychlení z kopce", "(km/h) / %",
     "Malé", "Velké"},
    {TSpeedModelValue::MaxRychlost, "RMaxRychlost", "PRMaxRychlost", "Maximální rychlost", "km/h", "Malá",
     "Velká"},
    {TSpeedModelValue::MinRychlost, "RMinRychlost", "PRMinRychlost", "Minimální rychlost", "km/h", "Malá",
     "Velká"},
    {TSpeedModelValue::VlivUnavy, "RVlivUnavy", "PRUnava", "Vliv únavy do kopce", "%/100m", "Malý", "Velký"},
};

// Caption i stands beside result i of SpeedExamples, so the two orders must agree: flat, 5% up,
// 10% up, 5% down, 10% down.
constexpr const char* ExampleCaptions[] = {
    "5 km urazím po rovině rychlostí",    "5 km urazím do kopce 5% rychlostí",
    "5 km urazím do kopce 10% rychlostí", "5 km urazím z kopce 5% rychlostí",
    "5 km urazím z kopce 10% rychlostí",
};

// The speed example's text: to 0.1, in the shortest form.
AnsiString SpeedText(double speed) { return FloatToStr(static_cast<double>(RoundHalfAway(speed * 10)) / 10); }

}  // namespace

// Widgets get their parents here, so Qt deletes them with the page; the members and arrays only
// point at them. Object names are put together from the table, for instance TBRPoRovine and
// ERPoRovine from the name RPoRovine.
void TFNast::CreateSpeedPage() {
  TSRychlost = Named(new QWidget, "TSRychlost");
  PC->addTab(TSRychlost, Utf8Text("Rychlost"));
  auto* page = new QVBoxLayout(TSRychlost);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  page->addLayout(grid);
  int row = 0;
  for (const TSpeedRow& r : SpeedRows) {
    // The index comes from the enum and not from the row's place, so rows can be reordered on the
    // page without mixing up the arrays.
    const auto v = static_cast<std::size_t>(r.Value);
    const QString name = QString::fromLatin1(r.Name);
    auto* panel = Named(new QWidget(TSRychlost), QString::fromLatin1(r.Panel));
    auto* slider = Named(new QSlider(Qt::Horizontal, panel), "TB" + name);
    // The slider counts whole notches from 0; SpeedSliderValue and SpeedSliderNotch translate
    // between a notch and the model's number.
    slider->setRange(0, SpeedSliderMaxNotch);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    auto* edit = Named(new QLineEdit(panel), "E" + name);
    // Disabled for typing: the text comes from the slider, yet it is also what the examples and
    // ControlsToSettings read.
    edit->setEnabled(false);
    SpeedSliders[v] = slider;
    SpeedEdits[v] = edit;
    edit->setFixedWidth(ScaleFrom96(44, PixelsPerInch()));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = Named(new QLabel(Utf8Text(r.Caption), panel), "L" + QString::fromLatin1(r.Panel));
    // Every row has a layout of its own, so only a fixed width makes the parts after the captions
    // start at the same place in all rows.
    caption->setFixedWidth(ScaleFrom96(130, PixelsPerInch()));
    layout->addWidget(caption);
    layout->addWidget(Named(new QLabel(Utf8Text(r.Low), panel), "L" + name + "Malo"));
    // The stretch of 1 gives the slider the width that the labels and the edit box leave over.
    layout->addWidget(slider, 1);
    layout->addWidget(Named(new QLabel(Utf8Text(r.High), panel), "L" + name + "Hodne"));
    layout->addWidget(edit);
    auto* unit = Named(new QLabel(Utf8Text(r.Unit), panel), "L" + name + "Jednotka");
    unit->setFixedWidth(ScaleFrom96(70, PixelsPerInch()));
    layout->addWidget(unit);
    grid->addWidget(panel, row++, 0);
  }
  // The named members are second pointers to the widgets already in the arrays, not further
  // widgets.
  TBRPoRovine = SpeedSliders[static_cast<std::size_t>(TSpeedModelValue::PoRovine)];
  TBRZpomaleni = SpeedSliders[static_cast<std::size_t>(TSpeedModelValue::Zpomaleni)];
  TBRZrychleni = SpeedSliders[static_cast<std::size_t>(TSpeedModelValue::Zrychleni)];
  TBRMaxRychlost = SpeedSliders[static_cast<std::size_t>(TSpeedModelValue::MaxRychlost)];
  TBRMinRychlost = SpeedSliders[static_cast<std::size_t>(TSpeedModelValue::MinRychlost)];
  TBRVlivUnavy = SpeedSliders[static_cast<std::size_t>(TSpeedModelValue::VlivUnavy)];
  ERPoRovine = SpeedEdits[static_cast<std::size_t>(TSpeedModelValue::PoRovine)];
  ERZpomaleni = SpeedEdits[static_cast<std::size_t>(TSpeedModelValue::Zpomaleni)];
  ERZrychleni = SpeedEdits[static_cast<std::size_t>(TSpeedModelValue::Zrychleni)];
  ERMaxRychlost = SpeedEdits[static_cast<std::size_t>(TSpeedModelValue::MaxRychlost)];
  ERMinRychlost = SpeedEdits[static_cast<std::size_t>(TSpeedModelValue::MinRychlost)];
  ERVlivUnavy = SpeedEdits[static_cast<std::size_t>(TSpeedModelValue::VlivUnavy)];

  PRVlivTerenu = Named(new QWidget(TSRychlost), "PRVlivTerenu");
  auto* terrain = new QGridLayout(PRVlivTerenu);
  terrain->setContentsMargins(0, 0, 0, 0);
  terrain->addWidget(Named(new QLabel(Utf8Text("Vliv terénu na rychlost"), PRVlivTerenu), "LRVlivTerenu"), 0,
                     0);
  terrain->addWidget(Named(new QSlider(Qt::Horizontal, PRVlivTerenu), "TBRVlivTerenu"), 1, 0);
  terrain->addWidget(Named(new QLineEdit(PRVlivTerenu), "ERVlivTerenu"), 1, 1);
  page->addWidget(PRVlivTerenu);

  auto* examples = new QGridLayout;
  examples->setVerticalSpacing(2);
  examples->addWidget(Named(new QLabel(Utf8Text("Příklady"), TSRychlost), "LRPriklady"), 0, 0);
  for (int i = 0; i < 5; ++i) {
    const QString n = QString::number(i + 1);
    examples->addWidget(Named(new QLabel(Utf8Text(ExampleCaptions[i]), TSRychlost), "LRPriklad" + n), i + 1,
                        0);
    // The result labels start empty; ERPoRovineChange fills LR with the speed and LC with the
    // time.
    LR[static_cast<std::size_t>(i)] = Named(new QLabel(TSRychlost), "LR" + n);
    LR[static_cast<std::size_t>(i)]->setProperty("Tag", -1);
    examples->addWidget(LR[static_cast<std::size_t>(i)], i + 1, 1, Qt::AlignRight);
    examples->addWidget(Named(new QLabel(Utf8Text("km/h za"), TSRychlost), "LRKmZa" + n), i + 1, 2);
    LC[static_cast<std::size_t>(i)] = Named(new QLabel(TSRychlost), "LC" + n);
    LC[static_cast<std::size_t>(i)]->setProperty("Tag", -1);
    examples->addWidget(LC[static_cast<std::size_t>(i)], i + 1, 3, Qt::AlignRight);
    examples->addWidget(Named(new QLabel(Utf8Text("min"), TSRychlost), "LRMin" + n), i + 1, 4);
  }
  // Columns 0 to 4 hold the texts; the empty column 5 takes the spare width, so a line reads as
  // one sentence instead of being spread over the page.
  examples->setColumnStretch(5, 1);
  page->addSpacing(6);
  page->addLayout(examples);
  page->addStretch(1);
}

// The argument is the number of a TSpeedModelValue. The box gets the value of the slider's present
// notch, so calling this again without a move is harmless.
void TFNast::SpeedSliderChange(std::size_t value) {
  SpeedEdits[value]->setText(ToQString(
      FloatToStr(SpeedSliderValue(static_cast<TSpeedModelValue>(value), SpeedSliders[value]->value()))));
}

// Recomputes all examples from all the boxes, whichever of them changed. The model starts afresh,
// so a box that does not parse, or an empty VlivUnavy box, leaves its field at the default of
// TSpeedModel.
void TFNast::ERPoRovineChange() {
  TSpeedModel model;
  for (std::size_t v = 0; v < SpeedEdits.size(); ++v) {
    const AnsiString text = FromQString(SpeedEdits[v]->text());
    // The first filling sets the boxes one by one: nothing until the speeds are all there.
    if (text.empty() && static_cast<TSpeedModelValue>(v) != TSpeedModelValue::VlivUnavy) return;
    // Used only when the parse succeeds; the 0 never reaches the model by itself.
    double number = 0;
    if (TryStrToFloat(text, number, FileFormat))
      SpeedModelField(model, static_cast<TSpeedModelValue>(v)) = number;
  }
  // LR and LC must have an entry for each result, since the index is not checked against them.
  const auto examples = SpeedExamples(model);
  for (std::size_t i = 0; i < examples.size(); ++i) {
    LR[i]->setText(ToQString(SpeedText(examples[i].Speed)));
    // An example without a time clears its label, otherwise the time of the previous model would
    // stay beside the new speed.
    LC[i]->setText(examples[i].Minutes ? ToQString(MinutesToText(*examples[i].Minutes)) : QString());
  }
}
