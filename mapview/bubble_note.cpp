#include "mapview/bubble_note.h"

#include "platform/graphics/canvas.h"

bool BubbleNoteShown(const AnsiString& note) { return !note.empty() && note != " "; }

namespace {

AnsiString Joined(const AnsiString& line, const AnsiString& word) { return line.empty() ? word : line + " " + word; }

}  // namespace

std::vector<AnsiString> WrapBubbleNote(TCanvas& canvas, const AnsiString& note, int width) {
  std::vector<AnsiString> lines;
  AnsiString line, word;
  for (std::size_t i = 0; i < note.size(); ++i) {
    const char c = note[i];
    const bool last = i + 1 == note.size();
    // The space is measured even while the line is empty.
    if (c == '\n' || ((c == ' ' || last) && canvas.TextWidth(line + " " + word + c) > width)) {
      if (c == '\n') line = Joined(line, word);
      lines.push_back(line);
      line = c == '\n' ? AnsiString() : c == ' ' ? word : word + c;
      word.clear();
    } else if (c == ' ') {
      line = Joined(line, word);
      word.clear();
    } else {
      word += c;
    }
  }
  // No trailing space after a last line that already ended in a break.
  if (!word.empty()) lines.push_back(Joined(line, word));
  else if (!line.empty()) lines.push_back(line);
  return lines;
}
