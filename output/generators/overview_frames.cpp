/*
 * Scales each map's geographic box to pixels within its country's box, then draws the frames and
 * their labels on the picture. The frames are gathered first and drawn in two passes, so no frame
 * line crosses a label.
 */
#include "output/generators/overview_frames.h"

#include <cmath>
#include <vector>

#include "model/constants.h"
#include "platform/graphics/bitmap.h"
#include "regions/region_header.h"
#include "regions/region_header_list.h"

std::optional<TOverviewFrame> OverviewFrame(const THlavickaOblasti& header, int width, int height) {
  const TCountryBox* box = FindDefaultCountryBox(header.CountryCode);
  if (box == nullptr) return std::nullopt;
  // Pixels per degree: 800 pixels over a box 8 degrees wide give 100, so a map starting 1.257
  // degrees from the west edge has Left 125.
  const double scaleX = width / (box->East - box->West);
  const double scaleY = height / (box->North - box->South);
  const auto whole = [](double value) { return static_cast<int>(std::trunc(value)); };
  // Pixel rows grow downwards, so Top is measured from the north edge. Position and size are cut
  // separately: 10.6 and 20.6 end at 30, not 31.
  return TOverviewFrame{whole((header.West - box->West) * scaleX), whole((box->North - header.North) * scaleY),
                        whole((header.East - header.West) * scaleX), whole((header.North - header.South) * scaleY)};
}

void DrawOverviewFrames(TBitmap& picture, int countryCode, const THlavicky& headers) {
  std::vector<std::pair<const THlavickaOblasti*, TOverviewFrame>> frames;
  for (int32_t i = 0; i < headers.Count(); ++i) {
    const THlavickaOblasti* header = headers.Item(i);
    if (header->CountryCode != countryCode) continue;
    if (const auto frame = OverviewFrame(*header, picture.Width(), picture.Height())) frames.emplace_back(header, *frame);
  }
  TCanvas& canvas = picture.Canvas();
  canvas.Pen = TPen{OverviewFrameColour, 1};
  // A clear brush keeps the picture visible inside the frames.
  canvas.Brush = TBrush{OverviewFrameColour, bsClear};
  for (const auto& [header, frame] : frames)
    canvas.Rectangle(frame.Left, frame.Top, frame.Left + frame.Width, frame.Top + frame.Height);
  // Solid again, so that the labels get the frame colour behind them.
  canvas.Brush.Style = bsSolid;
  canvas.Font = TFont{};
  canvas.Font.Name = "Calibri";
  canvas.Font.Size = 7;
  canvas.Font.Color = clWhite;
  for (const auto& [header, frame] : frames) canvas.TextOut(frame.Left, frame.Top, header->FileStem);
}
