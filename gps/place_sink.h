#pragma once
// Where the place readers put what they make: the list, the list view row, the journal line,
// and the defaults they fill in.

#include <memory>

#include "model/place_list.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TListView;
struct TNazvyKonstant;

class TPlaceSink {
 public:
  // Raises EConvertError when the default altitude is neither empty nor a number.
  TPlaceSink(TUkazateleNaUzly& places, TListView* listView, int defaultKind, const AnsiString& defaultName,
             const AnsiString& defaultNote, const AnsiString& defaultAltitude, TStringList* journalLines,
             const TNazvyKonstant& names);

  // A place with the next ID.
  std::unique_ptr<TUzel> NewPlace();
  void Add(std::unique_ptr<TUzel> place);

  int DefaultKind;
  AnsiString DefaultName;
  AnsiString DefaultNote;
  bool HasDefaultAltitude;
  double DefaultAltitude;  // whole metres
  const TNazvyKonstant& Names;

 private:
  TUkazateleNaUzly& places_;
  TListView* listView_;
  TStringList* journalLines_;
  int nextId_;
};
