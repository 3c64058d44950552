/*
 * Paints three pictures of map symbols into bitmaps and puts them on the tabs of a fixed-size
 * modal dialog. Execute stores the icon list and the names first, because the show and resize
 * events it triggers run PaintAll, which reads both. PaintAll sizes each bitmap for the monitor,
 * has PaintPicture fill it and hands a pixmap to the sheet's label. The painters set up sample
 * ways and objects one type at a time and draw them with the map's own routines, so a change of
 * symbology there shows here too. A null icon list only leaves out the pictograms and area tiles.
 */
#include "mapview/ui/legend_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <memory>

#include "mapview/object_symbology.h"
#include "mapview/pictograms.h"
#include "mapview/pixel_size.h"
#include "mapview/way_symbology.h"
#include "model/drawing.h"
#include "model/map_object.h"
#include "model/way.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/ui/modal.h"
#include "platform/ui/screen_dpi.h"

TFVysvetlivky* FVysvetlivky = nullptr;

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The picture size is in 96-dpi pixels and just holds the four columns of places: left edge 5 plus
// 4 x 150 gives 605.
constexpr int PictureWidth = 605;
constexpr int PictureHeight = 455;
constexpr int StripeWidth = 5;
constexpr int PlacesPerColumn = 25;
constexpr int LastPlaceType = 96;

// The areas in the legend's order; the marking areas (19, last) are never shown.
constexpr std::array<int, 22> AreaRows = {0, 5, 8, 9, 10, 1, 2, 16, 15, 6, 7, 3, 11, 17, 20, 4, 21, 18, 12, 13, 14, 19};
// The values are line types and index LineTypeNames, while their position sets the row: type 7
// comes first at y = 20 and type 14 last at 20 + 14 x 21 = 314 (at 96 dpi).
constexpr std::array<int, 15> LineRows = {7, 3, 2, 1, 0, 5, 6, 11, 12, 13, 9, 10, 4, 8, 14};
constexpr int LineColumnOffset = 275;

// Fixed samples of the overlays that the map computes from the zoom.
struct TLegendOverlay {
  // Matched against the values of LineRows; a line type without an entry, such as 7, keeps its
  // plain line.
  int LineType;
  int Pattern;
  int Width;
  int Period;
  TColor Colour;
};
constexpr TColor WaterOverlay = 0xD5AE89;
constexpr std::array<TLegendOverlay, 6> LegendOverlays = {{{8, lpDotted, 5, 9, clBlack},
                                                           {11, lpDotted, 5, 9, WaterOverlay},
                                                           {12, lpDashed, 3, 7, WaterOverlay},
                                                           {13, lpDotted, 4, 5, WaterOverlay},
                                                           {14, lpDotted, 5, 9, clRed},
                                                           {4, lpDashed, 2, 5, clWhite}}};

// Builds one tab and gives its picture label back through image. The tab widget owns the sheet and
// the sheet owns the label, so the caller keeps plain pointers and deletes neither.
QWidget* Sheet(QTabWidget* tabs, const char* name, const char* caption, QLabel*& image, const char* imageName) {
  auto* sheet = new QWidget(tabs);
  sheet->setObjectName(name);
  image = new QLabel(sheet);
  image->setObjectName(imageName);
  image->setProperty("Tag", -1);  // a picture, no text of the language file
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image);
  tabs->addTab(sheet, Text(caption));
  return sheet;
}

}  // namespace

TFVysvetlivky::TFVysvetlivky(QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget(this)), BStorno(new QPushButton(Text("&Zavřít"), this)) {
  setObjectName("FVysvetlivky");
  setWindowTitle(Text("Legenda"));
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
  PageControl1->setObjectName("PageControl1");
  TSMista = Sheet(PageControl1, "TSMista", "Místa", IMista, "IMista");
  TSCesty = Sheet(PageControl1, "TSCesty", "Cesty", ICesty, "ICesty");
  TSObjekty = Sheet(PageControl1, "TSObjekty", "Objekty", IObjekty, "IObjekty");
  PageControl1->setCurrentWidget(TSMista);
  BStorno->setObjectName("BStorno");
  // Esc closes the dialog as the cancel button would.
  BStorno->setAutoDefault(false);

  const int ppi = ScreenPixelsPerInch(this);
  PageControl1->setGeometry(ScaleFrom96(8, ppi), ScaleFrom96(8, ppi), ScaleFrom96(613, ppi), ScaleFrom96(481, ppi));
  BStorno->setGeometry(ScaleFrom96(8, ppi), ScaleFrom96(496, ppi), ScaleFrom96(75, ppi), ScaleFrom96(25, ppi));
  setFixedSize(ScaleFrom96(633, ppi), ScaleFrom96(529, ppi));
  connect(BStorno, &QPushButton::clicked, this, &TFVysvetlivky::BStornoClick);
}

TFVysvetlivky::~TFVysvetlivky() = default;

// The fields must be filled before ExecuteModal, since the pictures are painted while the dialog
// is being shown. The icon list has to outlive the dialog's use, as later repaints read it again.
void TFVysvetlivky::Execute(TImageList* icons, TNazvyKonstant names) {
  Icons = icons;
  Names = std::move(names);
  // Centres the dialog on its parent; without a parent the position is left as it is.
  if (parentWidget() != nullptr) move(parentWidget()->geometry().center() - rect().center());
  ExecuteModal(*this);
}

void TFVysvetlivky::BStornoClick() { reject(); }

void TFVysvetlivky::FormShow() { PaintAll(); }

void TFVysvetlivky::FormResize() { PaintAll(); }

void TFVysvetlivky::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TFVysvetlivky::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

// May run several times for one opening, from both the show and the resize event, so each run
// paints every picture from scratch.
void TFVysvetlivky::PaintAll() {
  const int ppi = ScreenPixelsPerInch(this);
  // The order must follow TPicture (ways, places, objects), because the enum value indexes both
  // this array and pictures_.
  QLabel* images[] = {ICesty, IMista, IObjekty};
  for (const TPicture picture : {pcCesty, pcMista, pcObjekty}) {
    TBitmap& bitmap = pictures_[picture];
    bitmap.SetSize(ScaleFrom96(PictureWidth, ppi), ScaleFrom96(PictureHeight, ppi));
    PaintPicture(picture, bitmap.Canvas(), ppi);
    images[picture]->setPixmap(QPixmap::fromImage(BitmapImage(bitmap)));
  }
}

// Pen, brush and font are reset and the background is filled first, so nothing is left over from
// an earlier painting on the same canvas.
void TFVysvetlivky::PaintPicture(TPicture picture, TCanvas& canvas, int ppi) {
  // PaintObjects needs the resolution for its second column, whose offset is not among its
  // arguments.
  paintPpi_ = ppi;
  const auto px = [ppi](int value) { return ScaleFrom96(value, ppi); };
  canvas.Pen = TPen{};
  canvas.Brush = TBrush{ColorToRGB(clWindow), bsSolid, nullptr};
  canvas.FillRect(TRect{0, 0, px(PictureWidth), px(PictureHeight)});
  canvas.Font = TFont{};
  canvas.Font.Name = "Calibri";
  // Integer division drops the fraction: 96 ppi gives 10, 120 ppi gives 12 and 144 ppi gives 15.
  canvas.Font.Size = ppi * 10 / 96;
  switch (picture) {
    case pcCesty:
      PaintMarkings(canvas, px(20), px(20), px(61), px(18));
      PaintWayTypes(canvas, px(300), px(20), px(60), px(18));
      break;
    case pcMista: PaintPlaces(canvas, px(5), px(20), px(150), px(17)); break;
    case pcObjekty: PaintObjects(canvas, px(20), px(20), px(61), px(21)); break;
  }
}

void TFVysvetlivky::Icon(TCanvas& canvas, int x, int y, int index) const {
  if (Icons != nullptr) Icons->Draw(canvas, x, y - 8, index, true);
}

void TFVysvetlivky::Caption(TCanvas& canvas, int x, int y, const AnsiString& text) {
  // A text 15 pixels high starts 7 above the centre line.
  canvas.TextOut(x, y - canvas.TextHeight(text) / 2, text);
}

// Hiking codes 1 to 12 take rows 0 to 11 and ski codes 1 to 10 go on in rows 12 to 21, since row
// is not reset between the loops. At 96 dpi the last row lies at 20 + 18 x 21 = 398, inside the
// 455-pixel picture.
void TFVysvetlivky::PaintMarkings(TCanvas& canvas, int a, int b, int c, int d) {
  auto sample = std::make_unique<THrana>();
  int row = 0;
  for (int32_t code = 1; code <= 12; ++code, ++row) {
    const int y = b + d * row;
    sample->SetMarkingCode(mkHiking, code);
    Icon(canvas, a, y, HikingMarkingIconBase + code);
    // Each sample starts with its own phase of 0, so no pattern position carries over from the row
    // above.
    int32_t phase = 0;
    sample->DrawMarking(canvas, mkHiking, a + 26, y, a + c + 26, y, StripeWidth, phase, false, true);
    Caption(canvas, a + c + 42, y, Names.HikingMarkingNames[static_cast<std::size_t>(code)]);
  }
  for (int32_t code = 1; code <= 10; ++code, ++row) {
    const int y = b + d * row;
    sample->SetMarkingCode(mkSki, code);
    Icon(canvas, a, y, SkiMarkingIconBase + code);
    int32_t phase = 0;
    // This code has its own drawing routine, which is not told the marking kind; the code is put
    // into the sample's SkiCodes before the call.
    if (code == PoleMarkingSkiCode) {
      sample->SkiCodes->Add(PoleMarkingSkiCode);
      sample->DrawPoleMarking(canvas, a + 26, y, a + c + 26, y, StripeWidth, phase);
    } else {
      sample->DrawMarking(canvas, mkSki, a + 26, y, a + c + 26, y, StripeWidth, phase, false, true);
    }
    Caption(canvas, a + c + 42, y, Names.SkiMarkingNames[static_cast<std::size_t>(code)]);
  }
}

void TFVysvetlivky::PaintWayTypes(TCanvas& canvas, int a, int b, int c, int d) {
  auto sample = std::make_unique<THrana>();
  for (int32_t type = 1; type <= 11; ++type) {
    const int y = b + d * (type - 1);
    sample->WayType = type;
    // As the map draws the type at zoom factor 0 and DPI factor 1.
    for (int pass = 1; pass <= 3; ++pass) {
      // The values are reset for each pass so that none leaks from the previous one. A pass for
      // which LineStyle returns false is skipped, and the others are drawn over each other along
      // the same line.
      int32_t width = 0, dash = 0;
      TColor colour = clBlack;
      if (!sample->LineStyle(pass, 1.0, 0.0, width, dash, colour)) continue;
      int32_t phase = 0;
      DrawWayLinePass(canvas, a + 26, y, a + c + 26, y, width, dash, colour, phase, false);
    }
    Icon(canvas, a, y, WayTypeIconBase + type);
    Caption(canvas, a + c + 42, y, Names.WayTypeNames[static_cast<std::size_t>(type)]);
  }
}

// Fills the columns downwards. Type 25 ends the first column, type 26 starts the second at its
// top, and type 96 falls in column 3, row 20. The type serves directly as icon index and name
// index, so PlaceTypeNames must reach index 96.
void TFVysvetlivky::PaintPlaces(TCanvas& canvas, int a, int b, int c, int d) {
  for (int type = 1; type <= LastPlaceType; ++type) {
    const int column = (type - 1) / PlacesPerColumn;
    const int x = a + c * column;
    const int y = b + d * ((type - 1) % PlacesPerColumn);
    Icon(canvas, x, y, type);
    Caption(canvas, x + 20, y, Names.PlaceTypeNames[static_cast<std::size_t>(type)]);
  }
}

// One sample object serves both columns: first as an area drawn as a filled box, then as a line.
// Its Kind has to be set before SetDrawStyle is called for the types that follow.
void TFVysvetlivky::PaintObjects(TCanvas& canvas, int a, int b, int c, int d) {
  auto sample = std::make_unique<TEntita>();
  sample->Kind = okArea;
  int row = 0;
  for (const int type : AreaRows) {
    if (type == MarkingAreaType) continue;
    // The row advances only after the skip above, so a left-out type leaves no gap.
    const int y = b + d * row++;
    sample->Type = type;
    SetDrawStyle(*sample, canvas, clWhite, 0, 1);
    const int tile = AreaTileIcon(type);
    // The tile replaces the plain fill only when the index lies within the list; otherwise the box
    // keeps the brush SetDrawStyle gave it.
    if (tile >= 0 && Icons != nullptr && tile < Icons->Count()) canvas.Brush.Bitmap = &Icons->Image(tile);
    const int h = canvas.TextHeight("W");
    canvas.FillRect(TRect{a, y - h / 2, a + c, y + h / 2});
    // The tile is only borrowed from the icon list. It is dropped and the window colour restored
    // before the caption, so that the area's fill does not carry over into later drawing.
    canvas.Brush.Bitmap = nullptr;
    canvas.Brush.Color = ColorToRGB(clWindow);
    canvas.Brush.Style = bsSolid;
    Caption(canvas, a + c + 10, y, Names.AreaTypeNames[static_cast<std::size_t>(type)]);
  }
  sample->Kind = okLine;
  const int xo = ScaleFrom96(LineColumnOffset, paintPpi_);
  row = 0;
  for (const int type : LineRows) {
    const int y = b + d * row++;
    sample->Type = type;
    SetDrawStyle(*sample, canvas, clWhite, 0, 1);
    canvas.MoveTo(a + xo, y);
    canvas.LineTo(a + xo + c, y);
    // Overlays go on top of the line just drawn: type 4, for instance, gets white dashes of width
    // 2 and period 5 over its own line.
    for (const TLegendOverlay& overlay : LegendOverlays) {
      if (overlay.LineType != type) continue;
      int phase = 0;
      DrawPatternLine(canvas, a + xo, y, a + xo + c, y, overlay.Pattern, overlay.Width, overlay.Period, phase,
                      overlay.Colour, false);
    }
    canvas.Brush.Color = ColorToRGB(clWindow);
    canvas.Brush.Style = bsSolid;
    Caption(canvas, a + xo + c + 10, y, Names.LineTypeNames[static_cast<std::size_t>(type)]);
  }
}
