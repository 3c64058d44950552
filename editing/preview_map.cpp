/*
 * Keeps one map view bound to a picture and two scroll bars, and turns mouse and scroll events
 * into view changes followed by a redraw. Dragging and scrolling move the bars first; the map then
 * takes its position from them. Redraw does nothing until a map exists, and a change of the
 * picture or drag rectangle is reported through Changed.
 */
#include "editing/preview_map.h"

#include <cstdlib>

#include "mapview/map_view.h"
#include "platform/ui/progress_bar.h"

namespace {
// Output mode of the GPS layers as the main window draws its map.
constexpr int32_t kMainWindowOutput = 2;
}  // namespace

TPreviewMap::TPreviewMap() = default;
// Members are destroyed in reverse order, so the map goes before the measures, picture and bars it
// points to.
TPreviewMap::~TPreviewMap() = default;

TMapa& TPreviewMap::Create(TOblast* region, TStat* catalogue) {
  region_ = region;
  catalogue_ = catalogue;
  map_ = std::make_unique<TMapa>();
  // Must be set before Attach, which measures the region.
  map_->KeptMeasures = &measures_;
  // No preview asks which place lies under a pixel.
  map_->RecordsScreenPlaces = false;
  map_->Attach(region, catalogue, &Image.Canvas(), Icons, 0, 0, Image.Width(), Image.Height(), Margin, DpiFactor,
               &HorzBar, &VertBar, nullptr, nullptr, nullptr, Progress);
  map_->Antialiasing = false;
  // Remembered so that Renew can tell whether the picture still has the size the map was bound to.
  width_ = Image.Width();
  height_ = Image.Height();
  return *map_;
}

TMapa& TPreviewMap::Renew(TOblast* region, TStat* catalogue) {
  // Only the region, catalogue and picture size are compared; a change of Icons or DpiFactor alone
  // keeps the old map.
  if (map_ == nullptr || region != region_ || catalogue != catalogue_ || Image.Width() != width_ ||
      Image.Height() != height_)
    return Create(region, catalogue);
  map_->EditedWay = nullptr;
  map_->EditedObject = nullptr;
  map_->ShowMarker = false;
  map_->Antialiasing = false;
  return *map_;
}

void TPreviewMap::Free() {
  map_.reset();
  // With the pan ended, a late PanTo or EndPan returns before it touches the missing map.
  panning_ = false;
  dragRect_.Shown = false;
}

void TPreviewMap::Resize(int width, int height) {
  Image.SetSize(width, height);
  width_ = width;
  height_ = height;
  // Without a map the new size is still kept, and Create binds to it later.
  if (map_ == nullptr) return;
  map_->Attach(region_, catalogue_, &Image.Canvas(), Icons, 0, 0, width, height, Margin, DpiFactor, &HorzBar,
               &VertBar, nullptr, nullptr, nullptr, Progress);
  map_->UpdateScrollBars();
}

void TPreviewMap::Redraw() {
  if (map_ == nullptr) return;
  if (Progress != nullptr) Progress->SetPosition(0);
  if (Paint)
    Paint(*map_);
  else
    map_->Draw(nullptr, nullptr, true, kMainWindowOutput);
  if (Progress != nullptr) Progress->SetPosition(0);
  Notify();
}

void TPreviewMap::Clear(TColor colour) {
  TCanvas& canvas = Image.Canvas();
  canvas.Brush.Color = colour;
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Bitmap = nullptr;
  canvas.FillRect(TRect{0, 0, Image.Width(), Image.Height()});
  Notify();
}

bool TPreviewMap::BeginPan(int x, int y) {
  lastX_ = x;
  lastY_ = y;
  // With both bars disabled the whole view has nowhere to move, so no pan starts.
  panning_ = map_ != nullptr && (HorzBar.Enabled() || VertBar.Enabled());
  return panning_;
}

void TPreviewMap::PanTo(int x, int y) {
  if (!panning_ || (x == lastX_ && y == lastY_)) return;
  // Dragging from x 100 to 90 adds 10 to the position. The last point is then moved along, so each
  // call applies only the new movement.
  if (HorzBar.Enabled()) HorzBar.SetPosition(HorzBar.Position() + lastX_ - x);
  if (VertBar.Enabled()) VertBar.SetPosition(VertBar.Position() + lastY_ - y);
  lastX_ = x;
  lastY_ = y;
  // The map must read the bars before the redraw, or it would draw the old position.
  map_->ApplyScrollBars();
  map_->Antialiasing = false;
  Redraw();
}

void TPreviewMap::EndPan() {
  if (!panning_) return;
  panning_ = false;
  map_->Antialiasing = true;
  Redraw();
}

int TPreviewMap::Wheel(int delta, int x, int y) {
  if (delta == 0 || map_ == nullptr) return 0;
  // Rounds up to whole steps: 30 and 120 give 1, 121 gives 2. The picture is drawn once, after the
  // last step.
  const int steps = (std::abs(delta) + WheelNotch - 1) / WheelNotch;
  for (int i = 0; i < steps; ++i) {
    if (delta > 0)
      map_->ZoomIn(x, y);
    else
      map_->ZoomOut(x, y);
  }
  Redraw();
  return steps;
}

void TPreviewMap::ScrollEnded() {
  if (map_ == nullptr) return;
  map_->ApplyScrollBars();
  Redraw();
}

void TPreviewMap::ShowDragRect(int x, int y) {
  dragRect_ = {true, x, y};
  Notify();
}

void TPreviewMap::HideDragRect() {
  dragRect_.Shown = false;
  Notify();
}

void TPreviewMap::Notify() const {
  // Calling an empty std::function would throw, so a preview without a listener is skipped.
  if (Changed) Changed();
}
