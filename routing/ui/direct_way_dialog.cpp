/*
 * Runs a modal dialog in which one of several ways is picked from a combo box while a small map
 * previews it. Execute stores the candidates, fills the combo, builds the preview map and draws
 * the first way before the dialog opens; after that a change of selection goes through
 * ShowSelectedWay, which updates both ChosenWay and the picture. Combo rows map to ways by
 * position alone, so the candidate list must keep its order while the dialog is open. The map
 * paints into a bitmap member, which is then copied into a label.
 */
#include "routing/ui/direct_way_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "mapview/map_view.h"
#include "model/way.h"
#include "model/way_list.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/screen_dpi.h"
#include "routing/itinerary_texts.h"
#include "routing/route.h"

TFViceCest* FViceCest = nullptr;

namespace {

// The way-type pictograms of the itinerary's icon list start here.
constexpr int kFirstWayTypeIcon = 133;
// The preview's size at 96 dpi.
constexpr int kPreviewWidth = 360;
constexpr int kPreviewHeight = 260;
constexpr int kPreviewMargin = 10;
// Output mode of the map's GPS layers as in the main window.
constexpr int32_t kMainWindowOutput = 2;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// "1. cesta (1.3km)": the number and the length to one decimal.
QString WayCaption(int number, const THrana& way) {
  return ToQString(IntToStr(number) + ". cesta (" + RoundedNumber(way.Length, 1) + "km)");
}

}  // namespace

TFViceCest::TFViceCest(QWidget* parent)
    : QDialog(parent),
      LDotaz(new QLabel(Text("Kterou cestu si přejte v trase použít?"), this)),
      CCesta(new QComboBox(this)),
      Panel1(new QWidget(this)),
      IMapa(new QLabel(Panel1)),
      BOK(new QPushButton(Text("&OK"), this)),
      PDolni(new QWidget(this)),
      ProgressWidget(new QProgressBar(PDolni)) {
  setObjectName("FViceCest");
  setWindowTitle(Text("Více možných cest"));
  LDotaz->setObjectName("LDotaz");
  CCesta->setObjectName("CCesta");
  Panel1->setObjectName("Panel1");
  Panel1->setProperty("Tag", -1);  // the language file leaves it alone
  IMapa->setObjectName("IMapa");
  BOK->setObjectName("BOK");
  PDolni->setObjectName("PDolni");
  ProgressWidget->setObjectName("Progress");
  ProgressWidget->setTextVisible(false);
  // Links the Progress object, later handed to the preview map, with the bar on screen.
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);

  const int ppi = ScreenPixelsPerInch(this);
  IMapa->setFixedSize(ScaleFrom96(kPreviewWidth, ppi), ScaleFrom96(kPreviewHeight, ppi));
  // Read from the label after its fixed size is set, so that bitmap and label have the same
  // dimensions.
  image_.SetSize(IMapa->width(), IMapa->height());

  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->addWidget(IMapa);
  auto* bottomLayout = new QHBoxLayout(PDolni);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  bottomLayout->addWidget(ProgressWidget, 1);
  bottomLayout->addWidget(BOK);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LDotaz);
  layout->addWidget(CCesta);
  layout->addWidget(Panel1, 1);
  layout->addWidget(PDolni);

  connect(CCesta, &QComboBox::currentIndexChanged, this, [this](int) { CCestaChange(); });
  connect(BOK, &QPushButton::clicked, this, &TFViceCest::BOKClick);
}

// Defined here because the unique_ptr members need the complete TMapa and TQtProgressBinding,
// which the header only declares.
TFViceCest::~TFViceCest() = default;

THrana* TFViceCest::Execute(TOblast* map, TStat* catalogue, TUkazateleNaHrany* ways, TImageList* icons) {
  Map = map;
  Ways = ways;
  // Stands as the answer if the user changes nothing; null when there is no list.
  ChosenWay = ways != nullptr ? ways->First() : nullptr;

  {
    // Clearing and filling change the current index. Without the blocker such a change would run
    // ShowSelectedWay in the middle of the loop, and that walks the same list by First and Next.
    const QSignalBlocker quiet(CCesta);
    CCesta->clear();
    if (icons != nullptr) CCesta->setIconSize(QSize(icons->Width(), icons->Height()));
    int number = 1;
    for (THrana* way = ways != nullptr ? ways->First() : nullptr; way != nullptr; way = ways->Next(), ++number) {
      // Way type 3 shows icon 136.
      const QPixmap icon = icons != nullptr ? ImageListPixmap(*icons, kFirstWayTypeIcon + way->WayType) : QPixmap();
      CCesta->addItem(QIcon(icon), WayCaption(number, *way));
    }
    CCesta->setCurrentIndex(0);
  }

  // Made anew for each run, since map, catalogue and icons are arguments. Attach must come before
  // ShowSelectedWay, which draws through this map.
  PreviewMap = std::make_unique<TMapa>();
  PreviewMap->Attach(map, catalogue, &image_.Canvas(), icons, 0, 0, image_.Width(), image_.Height(), kPreviewMargin,
                     ScreenPixelsPerInch(this) / 96.0, nullptr, nullptr, nullptr, nullptr, nullptr, &Progress);
  // Signals were blocked while the combo was filled, so the first preview has to be requested
  // directly.
  ShowSelectedWay();
  CCesta->setFocus();
  ExecuteModal(*this);
  return ChosenWay;
}

void TFViceCest::CCestaChange() { ShowSelectedWay(); }

void TFViceCest::BOKClick() { accept(); }

void TFViceCest::ShowSelectedWay() {
  if (Ways == nullptr) return;
  THrana* way = Ways->First();
  // Index 2 takes two steps from First and lands on the third way; an index of -1 takes none and
  // yields the first.
  for (int i = 0; i < CCesta->currentIndex() && way != nullptr; ++i) way = Ways->Next();
  if (way == nullptr) return;
  ChosenWay = way;
  if (PreviewMap == nullptr) return;
  // A temporary route of one leg, from Place1 to Place2, because the map's zoom and draw calls
  // take a route rather than a single way.
  TTrasa shown;
  shown.Start(way->Place1);
  shown.AppendLeg(way, way->Place2);
  PreviewMap->ZoomToRoute(&shown);
  PreviewMap->UpdateScrollBars();
  PreviewMap->Draw(&shown, nullptr, true, kMainWindowOutput);
  // The bitmap holds the new way only after Draw, and the label shows a copy of it, so the pixmap
  // is set again on each change.
  IMapa->setPixmap(QPixmap::fromImage(BitmapImage(image_)));
}
