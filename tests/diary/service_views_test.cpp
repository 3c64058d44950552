// What the service records window shows of a book: the rows' order, the km from a diary and
// the table export.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diary/diary.h"
#include "diary/service_book.h"
#include "diary/service_distances.h"
#include "diary/service_sort.h"
#include "diary/service_table.h"
#include "platform/ui/list_view.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The list is declared after the book and so is destroyed before it; its rows hold pointers to the
// book's records.
class ServiceViewTest : public testing::Test {
 protected:
  // The record can still be changed through the returned pointer, but the rows show the change
  // only after another Fill.
  TZaznam* Record(TDateTime date, const AnsiString& bike, double price = 0) {
    auto record = std::make_unique<TZaznam>();
    record->Date = date;
    record->Bike = bike;
    record->Price = price;
    return book.Add(std::move(record));
  }
  void Trip(TDateTime date, const AnsiString& bike, double km) {
    auto* trip = new TVylet;
    trip->Date = date;
    trip->Bike = bike;
    trip->Distance = km;
    diary.Add(trip);
  }
  // Reads the order through the record behind each row, so it does not depend on the cell texts.
  std::vector<AnsiString> Bikes() const {
    std::vector<AnsiString> bikes;
    for (int i = 0; i < list.Count(); ++i) bikes.push_back(static_cast<const TZaznam*>(list.Item(i)->Data)->Bike);
    return bikes;
  }
  // Tests call this repeatedly, so the old columns go first or six more would be added each time.
  // Every column comes back with width 75, which means a hidden column has to be hidden again
  // after each call.
  void Fill() {
    list.ClearColumns();
    for (const char* caption : {"Datum", "Kolo", "Komponenta", "Cena", "Popis", "Vzd\xE1lenost"})
      list.AddColumn(caption, 75);
    book.FillList({EncodeDate(1900, 1, 1), EncodeDate(2100, 1, 1), "", ""}, list);
  }

  TServis book;
  TDenik diary{""};
  TListView list;
};

TEST_F(ServiceViewTest, RowsSortByDayCzechCollationAndNumbers) {
  const TDateTime day = EncodeDate(2024, 4, 1);
  Record(day + 0.9, "\xC8" "ap", 30);  // Čap
  Record(day, "cop", 4);
  Record(day + 1, "Cop", 100);
  Record(day + 0.1, "chata", 30);
  Fill();
  struct TCase {
    int column;
    bool ascending;
    std::vector<AnsiString> bikes;
  };
  // Descending is not the ascending order reversed: Cop moves to the front, but the three records
  // of the first day stay as \xC8" "ap, cop, chata. Prices sort as 4, 30, 30, 100, where text
  // order would start with "100", and the equal pair keeps the book's order.
  const TCase cases[] = {
      // The time of day does not count: equal days keep their order.
      {0, true, {"\xC8" "ap", "cop", "chata", "Cop"}},
      {0, false, {"Cop", "\xC8" "ap", "cop", "chata"}},
      // c, č, ch in Czech order; lower case before upper case.
      {1, true, {"cop", "Cop", "\xC8" "ap", "chata"}},
      {1, false, {"chata", "\xC8" "ap", "Cop", "cop"}},
      {3, true, {"cop", "\xC8" "ap", "chata", "Cop"}},
  };
  for (const TCase& c : cases) {
    // Ties keep the order they are found in, so each case has to start again from the book's
    // order.
    Fill();
    SortServiceRows(list, c.column, c.ascending);
    EXPECT_EQ(Bikes(), c.bikes) << c.column << (c.ascending ? " up" : " down");
  }
}

TEST_F(ServiceViewTest, DistancesCountTripsOfTheSameBikeUpToTheRecordsDay) {
  const TDateTime day = EncodeDate(2024, 6, 10);
  TZaznam* chain = Record(day, "Author");
  TZaznam* early = Record(day - 30, "Author");
  TZaznam* other = Record(day, "Favorit");
  // A leftover value, to show that a bike without trips is set to 0 and not skipped.
  other->Distance = 99;
  Trip(day - 40, "Author", 10);
  Trip(day + 0.8, "Author", 25.5);  // added from a route file with the time of day
  Trip(day + 1, "Author", 1000);
  Trip(day - 1, "author", 7);       // another letter case is another bike
  EXPECT_TRUE(LoadServiceDistances(book, diary));
  // 10 + 25.5: the trip at 0.8 of the record's own day counts, the 1000 km of the next day do not.
  EXPECT_DOUBLE_EQ(chain->Distance, 35.5);
  // Thirty days earlier only the first trip had been ridden.
  EXPECT_DOUBLE_EQ(early->Distance, 10);
  EXPECT_EQ(other->Distance, 0);
  TDenik none("");
  // A diary without trips is reported as false, yet the distances are still cleared, as the next
  // check shows.
  EXPECT_FALSE(LoadServiceDistances(book, none));
  EXPECT_EQ(chain->Distance, 0);
}

TEST_F(ServiceViewTest, DiaryDistanceOfAViewSumsTripsInItsDaysOnItsBike) {
  const TDateTime day = EncodeDate(2024, 6, 10);
  Trip(day + 0.5, "Author", 10);
  Trip(day + 3, "Author", 20);
  Trip(day + 1, "Favorit", 5);
  Trip(day + 9, "Author", 40);
  // The start at 0.9 of the day still takes in the trip at 0.5, since whole days are compared: 10
  // + 20 + 5. The trip nine days on is outside.
  EXPECT_DOUBLE_EQ(DiaryDistance(diary, day + 0.9, day + 3, ""), 35);
  EXPECT_DOUBLE_EQ(DiaryDistance(diary, day, day + 3, "Author"), 30);
  // Letter case matters for the bike here, unlike in the filter of the service records.
  EXPECT_DOUBLE_EQ(DiaryDistance(diary, day, day + 3, "author"), 0);
}

TEST_F(ServiceViewTest, TableHasTheShownColumnsEachValueFollowedBySemicolon) {
  TZaznam* record = Record(EncodeDate(2024, 3, 5) + 0.5, "Author", 12.5);
  record->Component = "\xD8" "et\xECz";
  record->Currency = "K\xE8";
  // The value holds both the separator and quotes, so it is put in quotes and its own quotes are
  // doubled.
  record->Description = "a;b \"c\"";
  record->Distance = 100.4;
  Fill();
  // Hiding the distance column takes it out of both the header and the row. The width is set after
  // Fill, which would reset it.
  list.SetColumnWidth(5, 0);
  EXPECT_EQ(ServiceTableBytes(list), "DATUM;KOLO;KOMPONENTA;CENA;POPIS;\r\n"
                                     "5.3.2024;Author;\xD8" "et\xECz;12.5 K\xE8;\"a;b \"\"c\"\"\";\r\n");
  list.SetColumnWidth(5, 75);
  // The distance of 100.4 now appears as the cell's rounded text, "100 km".
  Fill();
  EXPECT_EQ(ServiceTableBytes(list), "DATUM;KOLO;KOMPONENTA;CENA;POPIS;VZD\xC1LENOST;\r\n"
                                     "5.3.2024;Author;\xD8" "et\xECz;12.5 K\xE8;\"a;b \"\"c\"\"\";100 km;\r\n");
}

TEST_F(ServiceViewTest, ADescriptionOverSeveralLinesStaysOneQuotedValue) {
  struct TCase {
    const char* Description;
    const char* Written;
  };
  // Either half of a line break is enough to need quotes, and the break is written as it was, not
  // turned into another kind. A space needs none.
  const TCase cases[] = {{"a\r\nb", "\"a\r\nb\""}, {"a\nb", "\"a\nb\""}, {"a\rb", "\"a\rb\""}, {"a b", "a b"}};
  TZaznam* record = Record(EncodeDate(2024, 3, 5), "Author", 12.5);
  for (const TCase& c : cases) {
    record->Description = c.Description;
    Fill();
    // With the distance hidden the description is the last column, so the search can include the
    // row's end and match the whole value.
    list.SetColumnWidth(5, 0);
    const std::string bytes = ServiceTableBytes(list);
    EXPECT_NE(bytes.find(std::string(";") + c.Written + ";\r\n"), std::string::npos) << bytes;
  }
}

TEST_F(ServiceViewTest, TableFileNamesAndAFileThatCannotBeWritten) {
  struct TCase {
    const char* chosen;
    const char* written;
  };
  // The first ".csv" must end the name, in either letter case; in "data.csv.txt" it does not, so
  // another is added.
  const TCase cases[] = {{"servis", "servis.csv"},
                         {"SERVIS.CSV", "SERVIS.CSV"},
                         {"data.csv.txt", "data.csv.txt.csv"},
                         {"a.csv", "a.csv"}};
  for (const TCase& c : cases) EXPECT_EQ(ServiceTableFileName(c.chosen), c.written);
  TScratchFolder folder;
  Fill();
  EXPECT_TRUE(WriteServiceTable(folder / "a.csv", list));
  // A book without records still gives the header line.
  EXPECT_EQ(ReadNative(folder / "a.csv"), "DATUM;KOLO;KOMPONENTA;CENA;POPIS;VZD\xC1LENOST;\r\n");
  EXPECT_FALSE(WriteServiceTable(folder / "chybi/a.csv", list));
}

}  // namespace
