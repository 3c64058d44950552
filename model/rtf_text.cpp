/*
 * Turns RTF into runs of styled text in a single pass over the bytes. The reader keeps a stack of
 * group states: an opening brace copies the top one, control words change it, and a closing brace
 * drops it, which brings back the outer style. Characters pass a check for Unicode fallbacks and
 * then one for skipped groups before they join a run. Input without the RTF signature becomes one
 * unstyled run.
 */
#include "model/rtf_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/text/encoding.h"

namespace {

struct TGroupState {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Skip = false;  // inside a destination that holds no shown text
  int UnicodeSkip = 1;  // fallback characters after each \uN
};

// Groups whose contents are not part of the shown text.
const std::set<std::string_view>& SkippedDestinations() {
  static const std::set<std::string_view> names = {
      "author",    "buptim",     "colorschememapping", "colortbl",    "comment",   "company",
      "creatim",   "datastore",  "doccomm",            "docvar",      "filetbl",   "fldinst",
      "fonttbl",   "footer",     "footerf",            "footerl",     "footerr",   "footnote",
      "generator", "header",     "headerf",            "headerl",     "headerr",   "info",
      "keywords",  "latentstyles", "listoverridetable", "listtable",  "nonshppict", "object",
      "operator",  "pict",       "printim",            "private",     "revtbl",    "revtim",
      "rsidtbl",   "stylesheet", "subject",            "template",    "themedata", "title",
      "userprops", "xmlnstbl"};
  return names;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char16_t FromCp1250(unsigned char byte) { return static_cast<char16_t>(Cp1250ToUnicode(byte)); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class TRtfReader {
 public:
  // The bottom state stands for the text outside all groups, so the stack is never empty and
  // State() has something to return.
  explicit TRtfReader(std::string_view rtf) : rtf_(rtf) { groups_.emplace_back(); }

  std::vector<TRtfRun> Read() {
    while (pos_ < rtf_.size()) {
      const char c = rtf_[pos_++];
      if (c == '{') {
        groups_.push_back(groups_.back());
        // Fallback characters cannot reach across a group boundary, so a brace on either side ends
        // the wait for them. Otherwise a short fallback would swallow text of the next group.
        pendingSkip_ = 0;
      } else if (c == '}') {
        // A surplus closing brace leaves the bottom state in place.
        if (groups_.size() > 1) groups_.pop_back();
        pendingSkip_ = 0;
      } else if (c == '\\') {
        Control();
      } else if (c != '\r' && c != '\n') {
        Character(FromCp1250(static_cast<unsigned char>(c)));
      }
    }
    // The runs are moved out, so a reader serves for one Read.
    return std::move(runs_);
  }

 private:
  TGroupState& State() { return groups_.back(); }

  // A shown character, unless it is the fallback of a \uN or inside a skipped group.
  void Character(char16_t unit) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    Emit(unit);
  }

  // A run starts only when a character arrives whose style differs from the last run's. Style
  // changes with no text between them therefore leave no empty run, and equal neighbours join even
  // across groups.
  void Emit(char16_t unit) {
    const TGroupState& s = State();
    if (s.Skip) return;
    if (runs_.empty() || runs_.back().Bold != s.Bold || runs_.back().Italic != s.Italic ||
        runs_.back().Underline != s.Underline) {
      runs_.push_back({u"", s.Bold, s.Italic, s.Underline});
    }
    runs_.back().Text += unit;
  }

  // Called with the backslash already consumed. A letter starts a control word with an optional
  // signed number; anything else is a one-character symbol.
  void Control() {
    if (pos_ >= rtf_.size()) return;
    const char c = rtf_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      Symbol(c);
      return;
    }
    const size_t start = pos_;
    while (pos_ < rtf_.size() && IsLetter(rtf_[pos_])) ++pos_;
    const std::string_view word = rtf_.substr(start, pos_ - start);
    bool hasParam = false;
    bool negative = false;
    int64_t param = 0;
    if (pos_ < rtf_.size() && rtf_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
      hasParam = true;
      // Digits beyond the limit are consumed but not added, so the value stays at or below
      // 9,999,999,999 and cannot overflow 64 bits.
      if (param < 1'000'000'000) param = param * 10 + (rtf_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    // One space after a control word is its delimiter, not text; a second space would be shown.
    if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
    Word(word, hasParam, param);
  }

  void Symbol(char c) {
    if (c == '\'') {
      const int high = pos_ < rtf_.size() ? HexDigit(rtf_[pos_]) : -1;
      const int low = pos_ + 1 < rtf_.size() ? HexDigit(rtf_[pos_ + 1]) : -1;
      if (high < 0) return;
      if (low < 0) {
        ++pos_;  // half an escape: dropped
        return;
      }
      // For \'e1 the digits are 14 and 1, so the byte is 14 * 16 + 1 = 225. The whole escape
      // counts as one fallback character.
      pos_ += 2;
      Character(FromCp1250(static_cast<unsigned char>(high * 16 + low)));
    } else if (c == '\\' || c == '{' || c == '}') {
      Character(static_cast<unsigned char>(c));
    } else if (c == '~') {
      Character(u'\u00A0');
    } else if (c == '_') {
      Character(u'\u2011');
    } else if (c == '*') {
      State().Skip = true;  // an optional destination we do not know
    } else if (c == '\r' || c == '\n') {
      // A backslash before a line end is a paragraph break. With CR LF the CR gives the "\n" and
      // Read drops the LF, so just one break comes out.
      Character(u'\n');
    } else if (pendingSkip_ > 0) {
      --pendingSkip_;  // "\-" and other symbols count as one fallback character
    }
  }

  void Word(std::string_view word, bool hasParam, int64_t param) {
    // This stands before the fallback check because the raw bytes must be jumped over even then;
    // read as RTF, they could unbalance the groups. The count is cut to what is left of the text.
    if (word == "bin") {
      // Raw bytes that could hold braces or backslashes.
      const auto n = static_cast<size_t>(hasParam && param > 0 ? param : 0);
      pos_ += std::min(n, rtf_.size() - pos_);
      return;
    }
    // A whole control word, with its number, stands for one fallback character and has no effect.
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    TGroupState& s = State();
    // A bare \b or \b1 switches the style on, \b0 switches it off.
    const bool on = !hasParam || param != 0;
    // The mark sits in the group's state: nested groups inherit it, and it ends with the closing
    // brace.
    if (SkippedDestinations().count(word) > 0) {
      s.Skip = true;
    } else if (word == "u" && hasParam) {
      // UTF-16 units, negative above 32767; surrogate pairs come as two of them.
      Emit(static_cast<char16_t>(param < 0 ? param + 65536 : param));
      pendingSkip_ = s.UnicodeSkip;
    } else if (word == "uc" && hasParam && param >= 0) {
      // Kept per group, so the closing brace restores the outer count.
      s.UnicodeSkip = static_cast<int>(param);
    } else if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row") {
      Emit(u'\n');
    } else if (word == "tab" || word == "cell") {
      Emit(u'\t');
    } else if (word == "b") {
      s.Bold = on;
    } else if (word == "i") {
      s.Italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw") {
      s.Underline = on;
    } else if (word == "ulnone") {
      s.Underline = false;
    } else if (word == "plain") {
      s.Bold = s.Italic = s.Underline = false;
    } else {
      Named(word);
    }
  }

  void Named(std::string_view word) {
    static const std::pair<std::string_view, char16_t> characters[] = {
        {"emdash", u'\u2014'},    {"endash", u'\u2013'},    {"bullet", u'\u2022'}, {"lquote", u'\u2018'},
        {"rquote", u'\u2019'},    {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
        {"emspace", u'\u2003'},   {"enspace", u'\u2002'},
    };
    // A word that matches no name emits nothing, which is how unknown control words vanish.
    for (const auto& [name, cp] : characters) {
      if (word == name) Emit(cp);
    }
  }

  std::string_view rtf_;
  size_t pos_ = 0;
  std::vector<TGroupState> groups_;
  int pendingSkip_ = 0;
  std::vector<TRtfRun> runs_;
};

}  // namespace

std::vector<TRtfRun> ReadRtfText(std::string_view rtf) {
  if (!rtf.starts_with("{\\rtf")) {
    if (rtf.empty()) return {};
    TRtfRun plain;
    for (const char c : rtf) plain.Text += FromCp1250(static_cast<unsigned char>(c));
    return {plain};
  }
  return TRtfReader(rtf).Read();
}
