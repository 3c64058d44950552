/*
 * Supplies the captions and base widths of a list's columns and fits the lists to the user's
 * settings. One index order runs through the captions, the widths, both settings arrays and the
 * main list; the diary's list, lacking one column, is reached through DiaryItineraryColumn. Widths
 * are kept in 96-dpi units and converted where a list is read or set.
 */
#include "routing/itinerary_columns.h"

#include <iterator>
#include <string_view>

#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "platform/ui/screen_dpi.h"

namespace {

constexpr int DesignPpi = 96;

// The guard lets callers pass a null list or the -1 of DiaryItineraryColumn without testing first.
void SetWidth(TListView* list, int column, int width) {
  if (list != nullptr && column >= 0 && column < list->ColumnCount()) list->SetColumnWidth(column, width);
}

}  // namespace

const std::array<AnsiString, ItineraryColumnCount>& ItineraryColumnCaptions() {
  // Converted once, on the first call; the returned reference stays valid afterwards.
  static const auto captions = [] {
    constexpr std::string_view utf8[] = {
        "Název", "Vzdálenost", "Čas", "Výška", "Zeměpisná šířka", "Zeměpisná délka", "Foto", "Text",
        "Poznámka k místu", "Délka úseku", "Cesta", "Z1", "Z2", "Číslo", "Poznámka k cestě", "Nastoupáno",
        "Sjeto", "Sklon nahoru", "Sklon dolů", "Nastoupáno celkem", "Sjeto celkem", "Úseky nahoru", "Úseky dolů"};
    static_assert(std::size(utf8) == ItineraryColumnCount);
    std::array<AnsiString, ItineraryColumnCount> table;
    for (size_t i = 0; i < ItineraryColumnCount; ++i) table[i] = Utf8ToAnsi(utf8[i]);
    return table;
  }();
  return captions;
}

int ItineraryColumnDesignWidth(int i) {
  // In list order, from "Název" to "Úseky dolů".
  static constexpr int widths[] = {215, 95, 60,  95, 135, 135, 50, 50,  140, 95,  130, 45,
                                   45,  85, 140, 95, 70,  105, 95, 150, 105, 115, 100};
  static_assert(std::size(widths) == ItineraryColumnCount);
  // An index outside the table gets the first column's width, 215.
  return i >= 0 && i < static_cast<int>(ItineraryColumnCount) ? widths[i] : widths[0];
}

void AddItineraryColumns(TListView& view, bool withTime, int ppi) {
  const int p = ppi > 0 ? ppi : DesignPpi;
  for (size_t i = 0; i < ItineraryColumnCount; ++i) {
    const int column = static_cast<int>(i);
    // Leaving this column out moves the later ones one place left, the shift that
    // DiaryItineraryColumn reproduces: 1 stays 1, 3 becomes 2.
    if (withTime || column != ItineraryTimeColumn) {
      view.AddColumn(ItineraryColumnCaptions()[i], ScaleFrom96(ItineraryColumnDesignWidth(column), p));
    }
  }
}

int DiaryItineraryColumn(int i) {
  if (i < ItineraryTimeColumn) return i;
  return i == ItineraryTimeColumn ? -1 : i - 1;
}

void ApplyItineraryColumns(TListView& mainList, int mainPpi, TListView* diaryList, int diaryPpi,
                           TNastaveni& settings) {
  const int p = mainPpi > 0 ? mainPpi : DesignPpi;
  for (int i = 0; i < static_cast<int>(ItineraryColumnCount) && i < mainList.ColumnCount(); ++i) {
    const auto index = static_cast<size_t>(i);
    const int j = DiaryItineraryColumn(i);
    // The stored width is left alone while the column is hidden, so it returns at that width.
    if (!settings.ItinerarSloupec[index]) {
      SetWidth(&mainList, i, 0);
      SetWidth(diaryList, j, 0);
      continue;
    }
    int& stored = settings.ItinerarSirkaSloupce[index];
    if (stored < 1) {
      const int current = mainList.Column(i).Width;
      if (current >= 1) {
        // At 144 ppi a column 150 pixels wide is stored as 150 * 96 / 144 = 100.
        stored = current * DesignPpi / p;
        continue;
      }
      // Hidden until now: its width of 0 is nothing to keep, or the column would never show.
      stored = ItineraryColumnDesignWidth(i);
    }
    // Multiplying before dividing loses only the final fraction: a stored 95 at 120 ppi gives
    // 11400 / 96 = 118.
    SetWidth(&mainList, i, p * stored / DesignPpi);
    SetWidth(diaryList, j, stored * diaryPpi / DesignPpi);
  }
}
