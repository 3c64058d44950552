/*
 * Looks up font metrics, text widths, laid-out texts and halo pictures, making the first three
 * when they are missing. Entry comes first: it finds or builds the font's entry, which the other
 * lookups then read and fill. Halos are drawn by the caller and handed to KeepHalo, which weighs
 * the tables of all fonts because they share one byte bound. Halos that fall out are gathered
 * until TakeDroppedHalos passes them on.
 */
#include "platform/graphics/shaped_text_cache.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <string>
#include <utility>

#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_string.h"

namespace {

// Everything of a canvas font that changes the shapes of its letters.
std::string FontKey(const TFont& font, int pixelsPerInch) {
  std::string key = font.Name;
  // The zero byte ends the name, so digits at the end of a name cannot run into the size.
  key += '\0';
  key += std::to_string(font.Size);
  key += '/';
  key += std::to_string(font.Style);
  key += '/';
  key += std::to_string(pixelsPerInch);
  return key;
}

bool SameShapes(const TFont& a, const TFont& b) { return a.Name == b.Name && a.Size == b.Size && a.Style == b.Style; }

template <class Map>
void KeepBounded(Map& map, std::size_t limit) {
  // The whole table goes at once, and with it any reference Shaped returned from it. Callers look
  // the text up first, so a full table still serves the texts it holds.
  if (map.size() >= limit) map.clear();
}

}  // namespace

TShapedTextCache::TFontEntry& TShapedTextCache::Entry(const TFont& font, int pixelsPerInch,
                                                      const QPaintDevice* device) {
  if (device != device_) {
    // Metrics belong to the device they were taken on.
    DropFonts();
    device_ = device;
  }
  // The pointer stays good while fonts_ grows, because an unordered_map does not move its elements
  // when it rehashes.
  if (last_ != nullptr && lastPixelsPerInch_ == pixelsPerInch && SameShapes(lastFont_, font)) return *last_;
  const std::string key = FontKey(font, pixelsPerInch);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    // Making room comes before the insertion; the other way round the new entry would be dropped
    // too.
    if (fonts_.size() >= MaxFonts) DropFonts();
    const QFont qfont = TPainterCanvas::MakeQFont(font, pixelsPerInch);
    const QFontMetrics metrics = device != nullptr ? QFontMetrics(qfont, device) : QFontMetrics(qfont);
    TFontEntry entry{.Font = qfont,
                     .Metrics = metrics,
                     .Ascent = metrics.ascent(),
                     .Height = metrics.height(),
                     .LayoutAscent = (device != nullptr ? QFontMetricsF(qfont, device) : QFontMetricsF(qfont)).ascent(),
                     .Widths = {},
                     .Shaped = {}};
    found = fonts_.emplace(key, std::move(entry)).first;
  }
  last_ = &found->second;
  lastFont_ = font;
  lastPixelsPerInch_ = pixelsPerInch;
  return *last_;
}

int TShapedTextCache::Width(TFontEntry& entry, const AnsiString& text) {
  if (auto found = entry.Widths.find(text); found != entry.Widths.end()) return found->second;
  KeepBounded(entry.Widths, MaxTextsPerFont);
  const int width = entry.Metrics.horizontalAdvance(ToQString(text));
  entry.Widths.emplace(text, width);
  return width;
}

const QStaticText& TShapedTextCache::Shaped(TFontEntry& entry, const AnsiString& text) {
  if (auto found = entry.Shaped.find(text); found != entry.Shaped.end()) return found->second;
  KeepBounded(entry.Shaped, MaxTextsPerFont);
  QStaticText shaped(ToQString(text));
  // Left to itself, QStaticText guesses the format and could take a name with angle brackets for
  // markup.
  shaped.setTextFormat(Qt::PlainText);
  shaped.setPerformanceHint(QStaticText::AggressiveCaching);
  return entry.Shaped.emplace(text, std::move(shaped)).first->second;
}

AnsiString TShapedTextCache::HaloKey(std::span<const TPlacedText> lines, TPoint origin, TColor haloColour,
                                     std::optional<TColor> textColour) {
  AnsiString key;
  auto addNumber = [&key](int32_t value) {
    // Four bytes, lowest first, whatever the value: 258 becomes 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) key.push_back(static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF));
  };
  for (const TPlacedText& line : lines) {
    key += line.Text;
    key.push_back('\0');
    // Places count from the origin, so the same label elsewhere on the picture finds the same
    // halo.
    addNumber(line.X - origin.x);
    addNumber(line.Y - origin.y);
  }
  addNumber(haloColour);
  addNumber(textColour.value_or(0));
  // Having no text colour is stored as 0 above, just like a text colour of 0; this last letter
  // tells the two apart.
  key.push_back(textColour ? 't' : 'h');
  return key;
}

const TShapedTextCache::THaloPicture& TShapedTextCache::KeepHalo(TFontEntry& entry, const AnsiString& key,
                                                                 THaloPicture halo) {
  const auto bytes = static_cast<std::size_t>(halo.Picture.sizeInBytes());
  // The newer generations of all fonts together within half the bound, as each font's table
  // keeps its own.
  std::size_t newer = bytes;
  for (const auto& [fontKey, font] : fonts_) newer += font.Halos.NewerBytes();
  // With 10 MB coming in and 8 MB in the newer generations, 18 MB exceeds half of 32 MB and every
  // font's table ages. When the newer generations are empty the sum equals bytes, and ageing is
  // skipped even for a very large picture.
  if (newer > bytes && newer > MaxHaloBytes / 2) {
    for (auto& [fontKey, font] : fonts_) font.Halos.Age();
  }
  return entry.Halos.Keep(key, std::move(halo), bytes);
}

std::vector<std::unique_ptr<TShapedTextCache::THaloTable::TGeneration>> TShapedTextCache::TakeDroppedHalos() {
  std::vector<std::unique_ptr<THaloTable::TGeneration>> dropped = std::move(droppedHalos_);
  // A moved-from vector is only promised to be valid, so it is emptied explicitly.
  droppedHalos_.clear();
  for (auto& [key, font] : fonts_) {
    for (auto& generation : font.Halos.TakeDropped()) dropped.push_back(std::move(generation));
  }
  return dropped;
}

bool TShapedTextCache::HasDroppedHalos() const {
  if (!droppedHalos_.empty()) return true;
  for (const auto& [key, font] : fonts_) {
    if (font.Halos.HasDropped()) return true;
  }
  return false;
}

void TShapedTextCache::DropFonts() {
  for (auto& [key, font] : fonts_) {
    // The generations must be taken out before fonts_.clear(), which would destroy them here along
    // with their tables.
    font.Halos.Clear();
    for (auto& generation : font.Halos.TakeDropped()) droppedHalos_.push_back(std::move(generation));
  }
  fonts_.clear();
  // It pointed into fonts_, and Entry tests it before using it.
  last_ = nullptr;
}
