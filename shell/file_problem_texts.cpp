/*
 * Turns the outcome of reading a file into the message shown to the user. A second function maps
 * the route reader's outcomes onto the region reader's, so that one set of texts serves both kinds
 * of file.
 */
#include "shell/file_problem_texts.h"

#include "language/message_texts.h"

AnsiString FileProblemText(const TMessageTexts& texts, const AnsiString& fileName, TRegionFileState state,
                           std::string_view consequenceKey) {
  std::string_view key;
  switch (state) {
    case TRegionFileState::Unreadable: key = "SouborNecitelny"; break;
    case TRegionFileState::CutShort: key = "SouborNeuplny"; break;
    case TRegionFileState::Damaged: key = "SouborPoskozeny"; break;
    // A file read whole gives an empty text, whatever consequenceKey holds.
    case TRegionFileState::Whole: return AnsiString();
  }
  AnsiString text = fileName + ": " + texts.Text(key);
  if (!consequenceKey.empty()) text += "\n" + texts.Text(consequenceKey);
  return text;
}

TRegionFileState FileStateOf(TRouteDataState state) {
  switch (state) {
    case TRouteDataState::Truncated: return TRegionFileState::CutShort;
    case TRouteDataState::Damaged: return TRegionFileState::Damaged;
    case TRouteDataState::Whole: break;
  }
  return TRegionFileState::Whole;
}
