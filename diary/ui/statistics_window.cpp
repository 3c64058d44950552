/*
 * Shows a diary's statistics as a bar chart in a modal window and saves the picture to a JPEG or
 * BMP file. Execute takes the diary and the names, refills the boxes and opens the window; showing
 * it makes the first drawing, and later changes of the controls or the size draw it again.
 * DrawChart gathers the controls into a filter, has the values counted and paints them into two
 * bitmaps, AxisImage and ChartImage, which ShowImages puts on the labels and the export joins side
 * by side. The diary is held by pointer and has to live until Execute returns.
 */
#include "diary/ui/statistics_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "diary/diary.h"
#include "diary/diary_chart.h"
#include "diary/name_list_file.h"
#include "diary/ui/qt_date.h"
#include "language/message_texts.h"
#include "model/constants.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/digits_only_filter.h"
#include "platform/ui/modal.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/dialog_start_folder.h"

TFStatistika* FStatistika = nullptr;

namespace {

// Red sits in the lowest byte and blue in the third, so 0x800000 is red 0, green 0, blue 128.
constexpr TColor kNavy = 0x800000;
constexpr TColor kRed = 0x0000FF;
// The axis picture's width, and the minimum window size, at 96 dpi.
constexpr int AxisWidth = 85;
constexpr int MinimumWidth = 490;
constexpr int MinimumHeight = 470;
// The picture export's folder has a section of its own.
const char* const kExportSection = "FStatisika";

QSpinBox* YearBox(const char* name, QWidget* parent) {
  auto* box = Named(new QSpinBox(parent), name);
  box->setRange(1900, 2100);
  // The range has to come first: a new spin box ends at 99 and would cut the year down to that.
  box->setValue(QDate::currentDate().year());
  return box;
}

QLabel* Swatch(const char* name, TColor colour, QWidget* parent) {
  auto* swatch = Named(new QLabel(parent), name);
  swatch->setFixedSize(16, 16);
  // A label does not paint its Window colour by itself; without this the square would stay empty.
  swatch->setAutoFillBackground(true);
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
  swatch->setPalette(palette);
  return swatch;
}

void FillWhite(TBitmap& bitmap) {
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(TRect{0, 0, bitmap.Width(), bitmap.Height()});
}

// Whether the first occurrence of extension in the lower-cased name ends it.
bool EndsWithFirst(const AnsiString& name, const char* extension) {
  const AnsiString lower = LowerCase(name);
  const size_t at = lower.find(extension);
  // "Jaro.JPG" is found at 4 and 4 + 4 is its length 8, so it fits; "a.jpg.jpg" is found at 1, and
  // 1 + 4 is not 9.
  return at != AnsiString::npos && at + std::char_traits<char>::length(extension) == lower.size();
}

}  // namespace

TFStatistika::TFStatistika(QWidget* parent)
    : QDialog(parent),
      Messages(new TMessageTexts("FStatistika", this)),
      RBCelkova(Named(new QRadioButton(Utf8Text("Celková statistika"), this), "RBCelkova")),
      CBKDatu(Named(new QCheckBox(Utf8Text("v každém roce pouze k datu"), this), "CBKDatu")),
      DTDatum(Named(new QDateEdit(this), "DTDatum")),
      RBRocni(Named(new QRadioButton(Utf8Text("Statistika za rok"), this), "RBRocni")),
      CSRok1(YearBox("CSRok1", this)),
      RBMesicni(Named(new QRadioButton(Utf8Text("Statistika za měsíc "), this), "RBMesicni")),
      CMesic(Named(new QComboBox(this), "CMesic")),
      LVRoce(Named(new QLabel(Utf8Text("v roce"), this), "LVRoce")),
      CSRok2(YearBox("CSRok2", this)),
      LCervenyGraf(Named(new QLabel(Utf8Text("Červený graf"), this), "LCervenyGraf")),
      CGraf(Named(new QComboBox(this), "CGraf")),
      LPouzeProKolo(Named(new QLabel(Utf8Text("Pouze pro kolo"), this), "LPouzeProKolo")),
      CKolo(Named(new QComboBox(this), "CKolo")),
      LBarva1(Named(new QLabel(Utf8Text("Vzdálenost [km]"), this), "LBarva1")),
      PBarva1(Swatch("PBarva1", kNavy, this)),
      LBarva2(Named(new QLabel(this), "LBarva2", -1)),
      PBarva2(Swatch("PBarva2", kRed, this)),
      BExportDoObrazku(Named(new QPushButton(Utf8Text("&Export do obrázku..."), this), "BExportDoObrazku")),
      LKvalita(Named(new QLabel(Utf8Text("Kvalita (u JPEGu)"), this), "LKvalita")),
      SEKomprese(Named(new QSpinBox(this), "SEKomprese")),
      LProcent(Named(new QLabel("%", this), "LProcent")),
      BZavrit(Named(new QPushButton(Utf8Text("&Zavřít"), this), "BZavrit")),
      IOsa(Named(new QLabel(this), "IOsa")),
      SB(Named(new QScrollArea(this), "SB")),
      IGraf(Named(new QLabel, "IGraf")),
      SPD(Named(new QFileDialog(this), "SPD")) {
  setObjectName("FStatistika");
  setWindowTitle(Utf8Text("Statistika deníku"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  Messages->Bind("Nezobrazovat", NoSeriesText);
  RBCelkova->setChecked(true);
  DTDatum->setDisplayFormat("d.M.");
  DTDatum->setCalendarPopup(true);
  CKolo->setEditable(true);
  SEKomprese->setRange(1, 100);
  SEKomprese->setValue(80);
  // Keys reach the line edit inside a spin box, so the filter goes there and not on the box.
  for (QSpinBox* box : {CSRok1, CSRok2, SEKomprese}) box->findChild<QLineEdit*>()->installEventFilter(new TDigitsOnly(this));
  IGraf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SB->setWidget(IGraf);
  // The label keeps the size ShowImages gives it, so a chart wider than the window scrolls
  // sideways instead of being fitted.
  SB->setWidgetResizable(false);
  SB->setBackgroundRole(QPalette::Base);
  SB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  IOsa->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Push buttons in a dialog are auto-default, and Enter in a field could then close the window.
  BZavrit->setAutoDefault(false);
  SPD->setOption(QFileDialog::DontUseNativeDialog);
  SPD->setAcceptMode(QFileDialog::AcceptSave);
  SPD->setFileMode(QFileDialog::AnyFile);
  SPD->setDefaultSuffix("jpg");
  SPD->setNameFilters({Utf8Text("Obrázek JPEG (*.jpg)"), Utf8Text("Obrázek BMP (*.bmp)")});

  auto* views = new QGridLayout;
  views->addWidget(RBCelkova, 0, 0);
  views->addWidget(CBKDatu, 0, 1);
  views->addWidget(DTDatum, 0, 2);
  views->addWidget(RBRocni, 1, 0);
  views->addWidget(CSRok1, 1, 1);
  views->addWidget(RBMesicni, 2, 0);
  views->addWidget(CMesic, 2, 1);
  views->addWidget(LVRoce, 2, 2);
  views->addWidget(CSRok2, 2, 3);
  views->addWidget(LCervenyGraf, 3, 0);
  views->addWidget(CGraf, 3, 1, 1, 2);
  views->addWidget(LPouzeProKolo, 4, 0);
  views->addWidget(CKolo, 4, 1, 1, 2);
  views->setColumnStretch(4, 1);
  auto* legend = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{PBarva1, LBarva1, PBarva2, LBarva2}) legend->addWidget(widget);
  legend->addStretch(1);
  auto* chart = new QHBoxLayout;
  chart->setSpacing(0);
  chart->addWidget(IOsa);
  chart->addWidget(SB, 1);
  auto* buttons = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{BExportDoObrazku, LKvalita, SEKomprese, LProcent})
    buttons->addWidget(widget);
  buttons->addStretch(1);
  buttons->addWidget(BZavrit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(views);
  layout->addLayout(legend);
  layout->addLayout(chart, 1);
  layout->addLayout(buttons);

  const auto redraw = [this] { DrawChart(); };
  // A change of view toggles two radio buttons, one off and one on; answering only the one
  // switched on draws once.
  connect(RBCelkova, &QRadioButton::toggled, this, [this](bool on) { if (on) DrawChart(); });
  connect(RBRocni, &QRadioButton::toggled, this, [this](bool on) { if (on) DrawChart(); });
  connect(RBMesicni, &QRadioButton::toggled, this, [this](bool on) { if (on) DrawChart(); });
  connect(CSRok1, &QSpinBox::valueChanged, this, [this] { if (RBRocni->isChecked()) DrawChart(); });
  connect(CSRok2, &QSpinBox::valueChanged, this, [this] { if (RBMesicni->isChecked()) DrawChart(); });
  connect(CMesic, &QComboBox::activated, this, [this] { if (RBMesicni->isChecked()) DrawChart(); });
  connect(CBKDatu, &QCheckBox::toggled, this, [this] { if (RBCelkova->isChecked()) DrawChart(); });
  connect(DTDatum, &QDateEdit::dateChanged, this, [this] {
    if (CBKDatu->isChecked() && RBCelkova->isChecked()) DrawChart();
  });
  connect(CGraf, &QComboBox::activated, this, [this] { CGrafChange(); });
  connect(CKolo, &QComboBox::editTextChanged, this, redraw);
  connect(BExportDoObrazku, &QPushButton::clicked, this, &TFStatistika::BExportDoObrazkuClick);
  connect(BZavrit, &QPushButton::clicked, this, &QDialog::reject);
  FormCreate();
}

void TFStatistika::FormCreate() {
  // Hidden boxes still count: DrawChart goes on reading the series from CGraf and the bike from
  // CKolo.
  for (QWidget* hidden : std::initializer_list<QWidget*>{LCervenyGraf, CGraf, LPouzeProKolo, CKolo, LBarva2, PBarva2})
    hidden->hide();
  DTDatum->setDate(QDate::currentDate());
  MonitorPpi = ScreenPixelsPerInch(this);
  // At 192 dpi the axis becomes 170 pixels wide and the smallest window 980 by 940.
  IOsa->setFixedWidth(ScaleFrom96(AxisWidth, MonitorPpi));
  setMinimumSize(ScaleFrom96(MinimumWidth, MonitorPpi), ScaleFrom96(MinimumHeight, MonitorPpi));
}

void TFStatistika::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FStatistika", [this](const TRegIniFile& store) {
    const int chart = store.ReadInteger("FStatistika", "Graf", 0);
    // A stored index the box does not have is ignored and the current choice stays; an empty box
    // writes -1, which is refused here as well.
    if (chart >= 0 && chart < CGraf->count()) CGraf->setCurrentIndex(chart);
  });
  steps.RegisterWrite("FStatistika",
                      [this](TRegIniFile& store) { store.WriteInteger("FStatistika", "Graf", CGraf->currentIndex()); });
}

void TFStatistika::Execute(TDenik* diary, const TNazvyKonstant* names) {
  // The fallback names are filled once, at the first call, and being static they stay valid after
  // the return, while Names still points at them.
  static const TNazvyKonstant czech = [] {
    TNazvyKonstant n;
    n.FillFromFile("");
    return n;
  }();
  Diary = diary;
  Names = names != nullptr ? names : &czech;
  {
    const QSignalBlocker quietMonth(CMesic);
    const QSignalBlocker quietSeries(CGraf);
    CMesic->clear();
    for (const AnsiString& month : Names->MonthNames) CMesic->addItem(ToQString(month));
    // The box counts from 0 and the date from 1: July is 7 and goes in as 6; DrawChart adds the 1
    // back.
    CMesic->setCurrentIndex(QDate::currentDate().month() - 1);
    CGraf->clear();
    // The no-series entry takes index 0, so the captions start at 1 and the box's index is itself
    // the series number. Setting 1 chooses the first caption.
    CGraf->addItem(ToQString(NoSeriesText));
    for (const AnsiString& caption : Names->StatisticsChartCaptions) CGraf->addItem(ToQString(caption));
    CGraf->setCurrentIndex(1);
  }
  PBarva2->hide();
  // Set even while the label is hidden, because DrawChart passes this text to the red axis.
  LBarva2->setText(CGraf->currentText());
  {
    // Clearing and filling an editable box changes its text, and each change would start a
    // drawing.
    const QSignalBlocker quiet(CKolo);
    CKolo->clear();
    if (FileExists(BikeListPath()))
      for (const AnsiString& bike : LoadNameList(BikeListPath())) CKolo->addItem(ToQString(bike));
    // The first bike added becomes the box's text; emptying it starts the window without a chosen
    // bike.
    CKolo->setEditText(QString());
  }
  ExecuteModal(*this);
}

void TFStatistika::CGrafChange() {
  LBarva2->setText(CGraf->currentText());
  const bool shown = FromQString(CGraf->currentText()) != NoSeriesText;
  LBarva2->setVisible(shown);
  PBarva2->setVisible(shown);
  DrawChart();
}

void TFStatistika::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The sizes of IOsa and the viewport are settled only when the window is shown, so Execute
  // leaves the first drawing to this point.
  DrawChart();
}

void TFStatistika::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  MonitorPpi = ScreenPixelsPerInch(this);
  // A hidden window may hold the diary of an earlier opening, since replaced.
  if (Diary != nullptr && isVisible()) DrawChart();
}

int TFStatistika::ChosenSeries() const { return std::max(0, CGraf->currentIndex()); }

void TFStatistika::DrawChart() {
  if (Diary == nullptr || Names == nullptr) return;
  TChartFilter filter;
  filter.View = RBCelkova->isChecked()  ? TChartView::Overall
                : RBRocni->isChecked()  ? TChartView::Yearly
                : RBMesicni->isChecked() ? TChartView::Monthly
                                         : TChartView::None;
  filter.UpToDay = CBKDatu->isChecked();
  filter.RefMonth = DTDatum->date().month();
  filter.RefDay = DTDatum->date().day();
  filter.Year = filter.View == TChartView::Yearly ? CSRok1->value() : CSRok2->value();
  filter.Month = CMesic->currentIndex() + 1;
  filter.Bike = AnsiLowerCase(FromQString(CKolo->currentText()));
  filter.Series = ChosenSeries();
  RatioSeries = IsRatioSeries(filter.Series);
  TChartValues values;
  const bool counted = CollectChartValues(*Diary, filter, values);

  AxisImage.SetSize(IOsa->width(), std::max(1, IOsa->height()));
  FillWhite(AxisImage);
  // A horizontal scroll bar lowers the viewport but not the axis label, so the two heights can
  // differ and DrawAxis is given both.
  const int height = std::max(1, SB->viewport()->height());
  if (!counted || filter.View == TChartView::None) {
    // Nothing to draw still replaces both pictures, or the chart of the earlier filter would stay
    // on view and go into an export.
    ChartImage.SetSize(std::max(1, IGraf->width()), height);
    FillWhite(ChartImage);
    ShowImages();
    return;
  }
  int first = 0;
  int last = 0;
  ChartKeyRange(filter.View, first, last);
  TDiaryChart chart(filter.View, filter.Series, MonitorPpi);
  // PrepareChart works on the counted values first; the bar count, the maxima and the width are
  // read from the chart only after it.
  chart.PrepareChart(values, first, last);
  BarCount = chart.BarCount;
  MaxDistance = chart.MaxDistance;
  MaxSeriesValue = chart.MaxSeriesValue;
  ChartImage.SetSize(std::max(1, chart.Width()), height);
  FillWhite(ChartImage);
  TCanvas& axis = AxisImage.Canvas();
  TCanvas& bars = ChartImage.Canvas();
  // DrawAxis is given the bars' canvas as well, so DrawBars comes last and lies over whatever the
  // axes left there.
  chart.DrawAxis(axis, AxisImage.Height(), bars, height, ScaleFrom96(80, MonitorPpi), kNavy, MaxDistance, true,
                 FromQString(LBarva1->text()));
  chart.DrawAxis(axis, AxisImage.Height(), bars, height, ScaleFrom96(40, MonitorPpi), kRed, MaxSeriesValue, false,
                 FromQString(LBarva2->text()));
  chart.DrawBars(bars, height, values, first, last, *Names, FromQString(CMesic->currentText()));
  ShowImages();
}

void TFStatistika::ShowImages() {
  IOsa->setPixmap(QPixmap::fromImage(BitmapImage(AxisImage)));
  IGraf->setPixmap(QPixmap::fromImage(BitmapImage(ChartImage)));
  // The scroll area does not size the label, so it gets the picture's size here; the range of the
  // horizontal scroll bar follows from it.
  IGraf->resize(ChartImage.Width(), ChartImage.Height());
}

void TFStatistika::BExportDoObrazkuClick() {
  const AnsiString folder = TRegIniFile(RegistryKeyPath).ReadString(kExportSection, "AdresarUlozeni", "");
  SPD->setDirectory(StartFolder(folder));
  if (ExecuteModal(*SPD) != QDialog::Accepted || SPD->selectedFiles().isEmpty()) return;
  AnsiString name = FromQString(SPD->selectedFiles().front());
  {
    TRegIniFile store(RegistryKeyPath);
    store.WriteString(kExportSection, "AdresarUlozeni", ExtractFilePath(name));
    store.Flush();
  }
  // The axis and the chart side by side, as high as the axis.
  TBitmap picture(AxisImage.Width() + ChartImage.Width(), AxisImage.Height());
  // The export takes the bitmaps of the last drawing without drawing again: an axis of 85 and a
  // chart of 600 make a picture 685 wide.
  picture.Canvas().Draw(0, 0, AxisImage);
  picture.Canvas().Draw(AxisImage.Width(), 0, ChartImage);
  bool written = false;
  // The ending of the name decides the format, not the chosen filter. "jaro.jpg" is saved as JPEG
  // at the set quality; "jaro.png" becomes "jaro.png.bmp" and is saved as BMP.
  if (EndsWithFirst(name, ".jpg")) {
    written = SaveJpegFile(picture, name, SEKomprese->value());
  } else {
    if (!EndsWithFirst(name, ".bmp")) name += ".bmp";
    written = picture.SaveToFile(name);
  }
  if (!written && FZprava != nullptr) FZprava->Execute(Messages->Text("ObrazekNeulozen") + "\n" + name, 2, 0);
}
