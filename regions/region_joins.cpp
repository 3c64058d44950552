#include "regions/region_joins.h"

#include "platform/text/numbers.h"

namespace {

constexpr std::string_view kSideLetters = "SJZV";  // north, south, west, east

// The side of a letter; any other letter counts as north.
int32_t SideOf(char letter) {
  const size_t at = kSideLetters.find(letter);
  return at == std::string_view::npos ? jsNorth : static_cast<int32_t>(at);
}

}  // namespace

TSpojOblast* TSpojOblasti::Add(std::unique_ptr<TSpojOblast> join) {
  joins_.push_back(std::move(join));
  return joins_.back().get();
}

void TSpojOblasti::Delete(const TSpojOblast* join) {
  joins_.remove_if([join](const std::unique_ptr<TSpojOblast>& held) { return held.get() == join; });
}

AnsiString TSpojOblasti::ToText() const {
  AnsiString text;
  for (const auto& join : joins_) {
    text += join->MapId == 0 ? AnsiString("000") : IntToStr(join->MapId);
    if (join->Side >= 0 && static_cast<size_t>(join->Side) < kSideLetters.size()) {
      text += kSideLetters[static_cast<size_t>(join->Side)];
    }
    text += join->Flag != 0 ? "1;" : "0;";
  }
  return text;
}

void TSpojOblasti::Parse(std::string_view text) {
  joins_.clear();
  for (size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';')) {
    AnsiString token(text.substr(0, end));
    text.remove_prefix(end + 1);
    // Three characters of map ID, the side letter, the flag: shorter IDs are padded in front.
    if (token.size() < 5) token.insert(0, 5 - token.size(), ' ');
    auto join = std::make_unique<TSpojOblast>();
    join->MapId = StrToInt(std::string_view(token).substr(0, 3));
    join->Side = SideOf(token[3]);
    join->Flag = token[4] != '0' ? 1 : 0;
    joins_.push_back(std::move(join));
  }
}
