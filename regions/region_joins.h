#pragma once
// Map joins: the neighbouring maps that can be joined to a map, each with the side on which
// it lies. Text form, for each join: the map ID ("000" for 0), the side letter, "1" or "0"
// for the flag and ";" (12S1;130V0;).

#include <cstdint>
#include <list>
#include <memory>
#include <string_view>

#include "platform/text/ansi_string.h"

class THlavicky;
class TListItem;
struct TNazvyKonstant;

// The sides of a join; the letters are the Czech initials of the compass points.
enum TJoinSide : int32_t { jsNorth = 0, jsSouth = 1, jsWest = 2, jsEast = 3 };

struct TSpojOblast {
  int32_t Side = jsNorth;  // the side of this map on which the neighbour lies
  int32_t MapId = -1;      // -1: none yet
  int32_t Flag = 0;        // kept and stored with the join, used as a bool
  // Set by the constructor, never stored.
  int32_t Spare1 = -1;
  int32_t Spare2 = 0;
  int32_t Spare3 = 0;

  // A row of the workbench's join list: the neighbour's name from headers (its number when no
  // header has it), the side's name, and the join as the row's data.
  void FillListItem(TListItem& item, const TNazvyKonstant& names, const THlavicky& headers);
};

// The joins of one map header, in order; the list owns them.
class TSpojOblasti {
 public:
  TSpojOblasti() = default;
  TSpojOblasti(const TSpojOblasti&) = delete;
  TSpojOblasti& operator=(const TSpojOblasti&) = delete;

  int32_t Count() const { return static_cast<int32_t>(joins_.size()); }
  TSpojOblast* Add(std::unique_ptr<TSpojOblast> join);
  // Removes and frees the join; nothing when the list does not hold it.
  void Delete(const TSpojOblast* join);
  void DeleteAll() { joins_.clear(); }

  AnsiString ToText() const;
  // Replaces the joins by those of a join text; a rest without ";" is no join. A token
  // whose first three characters are not an integer raises EConvertError, keeping the
  // joins parsed before it.
  void Parse(std::string_view text);

  // Walks the joins in order, as pointers.
  class const_iterator {
   public:
    using Inner = std::list<std::unique_ptr<TSpojOblast>>::const_iterator;
    explicit const_iterator(Inner at) : at_(at) {}
    TSpojOblast* operator*() const { return at_->get(); }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const const_iterator&) const = default;

   private:
    Inner at_;
  };
  const_iterator begin() const { return const_iterator(joins_.begin()); }
  const_iterator end() const { return const_iterator(joins_.end()); }

 private:
  std::list<std::unique_ptr<TSpojOblast>> joins_;
};
