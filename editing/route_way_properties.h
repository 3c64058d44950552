#pragma once
// One change applied to every way of a route in a single undoable step: a way type, a hiking
// or ski marking, a marking name, a note word or a name word added or removed, the ways first
// turned to follow the route's direction when asked. Each changed way is journalled inside one
// "ZACATEK" ... "KONEC" group; when nothing changes the journal is left as it was.

#include <string_view>

#include "platform/text/ansi_string.h"

class TOblast;
class TTrasa;

// The choices of the route-ways dialog.
struct TRouteWayChange {
  // The property list's index: -1 none; 0..11 way type; 12..23 hiking code 1..12; 24 the ski
  // list's entry for no marking, which changes nothing; 25..34 ski code 1..10.
  int Property = -1;
  bool Add = true;  // else remove
  bool FollowRoute = false;  // turn every way walked from its end place 2 first
  AnsiString MarkingName;  // empty: none
  AnsiString NoteWord;
  AnsiString NameWord;
};

// True when a way changed; the group is then closed. The route is rebuilt from its ways
// after turning them (a gap stays a gap).
bool ChangeRouteWays(TOblast& map, TTrasa& route, const TRouteWayChange& change);

// The word appended, after one blank when the text is not empty.
void AppendWord(AnsiString& text, std::string_view word);
// The first occurrence of word that stands as whole blank-separated words is removed; with
// followingBlank also the blank after it. False when there is none.
bool RemoveWord(AnsiString& text, std::string_view word, bool followingBlank);
