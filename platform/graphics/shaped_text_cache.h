#pragma once
// Shaped texts and their widths for one painter canvas, so that a text written again in the
// same font (a label and its halo, the same name on many places) is shaped once. Bounded: a
// table of texts that grows past its limit starts afresh; the halos the latest drawings used
// are kept, those of earlier scales go (see TAgingTable).

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QStaticText>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/aging_table.h"
#include "platform/graphics/canvas.h"
#include "platform/text/ansi_string.h"

class QPaintDevice;

class TShapedTextCache {
 public:
  // A halo's picture and where its corner lies from the first line's corner.
  struct THaloPicture {
    QImage Picture;
    QPoint Offset;
  };
  using THaloTable = TAgingTable<AnsiString, THaloPicture>;

  static constexpr std::size_t MaxFonts = 32;
  static constexpr std::size_t MaxTextsPerFont = 4096;
  // The halo pictures of all fonts together; a map's labels take a few megabytes.
  static constexpr std::size_t MaxHaloBytes = std::size_t{32} << 20;

  // What a font measures and how its texts look, on one device.
  struct TFontEntry {
    QFont Font;
    QFontMetrics Metrics;
    int Ascent = 0;
    int Height = 0;
    // The top of the letters' cell as a laid-out text places it, above the baseline.
    qreal LayoutAscent = 0;
    std::unordered_map<AnsiString, int> Widths;
    std::unordered_map<AnsiString, QStaticText> Shaped;
    // Halos drawn once into pictures of their own, by texts, places and colours (HaloKey).
    THaloTable Halos{MaxTextsPerFont, MaxHaloBytes};
  };

  // The entry of a canvas font at a resolution, measured on the device (null: the screen).
  // Colour and orientation play no part; the entry stays valid until the next call.
  TFontEntry& Entry(const TFont& font, int pixelsPerInch, const QPaintDevice* device);

  static int Width(TFontEntry& entry, const AnsiString& text);
  // Laid out once; drawn with the entry's font set on the painter.
  static const QStaticText& Shaped(TFontEntry& entry, const AnsiString& text);
  // The key of the halo of lines placed from origin in a colour, with the lines themselves in
  // their colour when they have one; the picture itself is the canvas's to draw.
  static AnsiString HaloKey(std::span<const TPlacedText> lines, TPoint origin, TColor haloColour,
                            std::optional<TColor> textColour);
  // The halo kept in entry under key; null when there is none.
  static const THaloPicture* FindHalo(TFontEntry& entry, const AnsiString& key) { return entry.Halos.Find(key); }
  // Keeps a halo's picture newly made in entry under key (see TAgingTable::Keep): the font
  // keeps at most MaxTextsPerFont, all fonts together at most MaxHaloBytes of them.
  const THaloPicture& KeepHalo(TFontEntry& entry, const AnsiString& key, THaloPicture halo);
  // The halos no longer kept, to be freed off the drawing's thread.
  std::vector<std::unique_ptr<THaloTable::TGeneration>> TakeDroppedHalos();
  bool HasDroppedHalos() const;

 private:
  // Forgets every font, handing their halos over to be freed.
  void DropFonts();

  std::vector<std::unique_ptr<THaloTable::TGeneration>> droppedHalos_;
  const QPaintDevice* device_ = nullptr;
  std::unordered_map<std::string, TFontEntry> fonts_;
  // The entry last asked for, found again without building its key.
  TFontEntry* last_ = nullptr;
  TFont lastFont_;
  int lastPixelsPerInch_ = 0;
};
