// The service book: the ".svs" file byte for byte and read back, the filtered rows and the
// price totals.

#include "diary/service_book.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "tests/platform/files/scratch_folder.h"

using namespace std::string_literals;

namespace {

// The book takes ownership, and the returned pointer lets a test set the description or distance
// afterwards.
TZaznam* AddRecord(TServis& book, TDateTime date, const AnsiString& bike, const AnsiString& component, double price,
                   const AnsiString& currency) {
  auto record = std::make_unique<TZaznam>();
  record->Date = date;
  record->Bike = bike;
  record->Component = component;
  record->Price = price;
  record->Currency = currency;
  return book.Add(std::move(record));
}

// Date limits wide enough for every record these tests make.
TServiceFilter All() { return {EncodeDate(1900, 1, 1), EncodeDate(2100, 1, 1), "", ""}; }

TEST(ServiceFile, AnEmptyRecordIsWrittenWithAllSixFields) {
  TServis book;
  auto record = std::make_unique<TZaznam>();
  record->Date = EncodeDate(2024, 3, 5) + 0.6;
  book.Add(std::move(record));
  // A record opens with byte 0 and the date; byte 2 and a tag from 1 to 5 start each further
  // field, and byte 1 closes the record. The suffix s is needed because the text starts with a
  // zero byte, where a plain C string would end. A price of 0 is written as "0", not left empty,
  // and the 0.6 of a day is dropped.
  EXPECT_EQ(book.FileBytes(), "\x00" "5.3.2024" "\x02\x01" "\x02\x02" "\x02\x03" "\x02\x04" "0" "\x02\x05" "\x01"s);
}

TEST(ServiceFile, WritesTheFieldsInOrderWithoutTheSeparatorBytes) {
  TServis book;
  // Bytes 1 and 2 inside a text would be read back as the end of the record or the field, so
  // writing leaves them out and the two halves join. The literal is split before "ez" because "e"
  // is a hex digit.
  TZaznam* record = AddRecord(book, EncodeDate(2023, 11, 25), "Author", "\xD8" "et\x01\x02" "ez", 349.9, "K\xE8");
  record->Description = "Nov\xFD\x02 \x01kus";
  record->Distance = 1200;  // never written
  AddRecord(book, EncodeDate(2024, 1, 2), "", "", 1250, "");
  EXPECT_EQ(book.FileBytes(),
            "\x00" "25.11.2023" "\x02\x01" "Author" "\x02\x02" "\xD8" "etez" "\x02\x03" "Nov\xFD kus" "\x02\x04"
            "349.9" "\x02\x05" "K\xE8" "\x01"
            "\x00" "2.1.2024" "\x02\x01\x02\x02\x02\x03\x02\x04" "1250" "\x02\x05\x01"s);
}

TEST(ServiceFile, SavedAndLoadedAgainLosesOnlyTheTimeOfDay) {
  TScratchFolder folder;
  TServis book;
  TZaznam* record = AddRecord(book, EncodeDate(2024, 6, 30) + 0.75, "Favorit", "Pl\xE1\x9A\xEC", 12.5, "EUR");
  record->Description = "v\xFDm\xECna";
  ASSERT_TRUE(book.SaveToFile(folder / "servis.svs"));
  TServis loaded;
  ASSERT_TRUE(loaded.LoadFromFile(folder / "servis.svs"));
  ASSERT_EQ(loaded.Count(), 1);
  const TZaznam& back = *loaded.Item(0);
  // The 0.75 saved with the date is gone, as the file holds only day, month and year.
  EXPECT_DOUBLE_EQ(back.Date, EncodeDate(2024, 6, 30));
  EXPECT_EQ(back.Bike, "Favorit");
  EXPECT_EQ(back.Component, "Pl\xE1\x9A\xEC");
  EXPECT_EQ(back.Description, "v\xFDm\xECna");
  EXPECT_DOUBLE_EQ(back.Price, 12.5);
  EXPECT_EQ(back.Currency, "EUR");
  EXPECT_EQ(back.Distance, 0);
}

TEST(ServiceFile, ReadsFieldsInAnyOrderAndIgnoresUnknownTags) {
  TServis book;
  // The first byte is a tag like any other, here 5 for the currency, so the date may come later
  // under tag 0. Tag 7 is unknown and its text "nevim" is skipped without upsetting the fields
  // after it. The date reads day first: 1.2.2020 is the first of February.
  book.ReadBytes("\x05" "EUR" "\x02\x07" "nevim" "\x02\x04" "10.25" "\x02\x00" "1.2.2020" "\x02\x01" "Kolo" "\x01"s);
  ASSERT_EQ(book.Count(), 1);
  EXPECT_DOUBLE_EQ(book.Item(0)->Date, EncodeDate(2020, 2, 1));
  EXPECT_EQ(book.Item(0)->Bike, "Kolo");
  EXPECT_DOUBLE_EQ(book.Item(0)->Price, 10.25);
  EXPECT_EQ(book.Item(0)->Currency, "EUR");
  EXPECT_EQ(book.Item(0)->Component, "");
}

TEST(ServiceFile, EmptyMissingAndTrailingBytes) {
  TScratchFolder folder;
  WriteNative(folder / "prazdny.svs", "");
  TServis book;
  // An empty file is a valid book without records, while a missing one is a failure.
  EXPECT_TRUE(book.LoadFromFile(folder / "prazdny.svs"));
  EXPECT_EQ(book.Count(), 0);
  EXPECT_FALSE(book.LoadFromFile(folder / "chybi.svs"));
  // A stray byte after the last record, and a field not closed, add no record.
  book.ReadBytes("\x00" "1.1.2020" "\x02\x01" "A" "\x01" "\n"s);
  // The count is still 1 after this second call, so ReadBytes adds to the book's records and does
  // not clear them.
  book.ReadBytes("\x00" "2.1.2020"s);
  ASSERT_EQ(book.Count(), 1);
  EXPECT_EQ(book.Item(0)->Bike, "A");
}

TEST(ServiceFile, ABadDateOrPriceEndsTheReadingKeepingWhatCameBefore) {
  struct TCase {
    std::string bytes;
    int kept;
  };
  const std::string good = "\x00" "1.1.2020" "\x02\x01" "A" "\x01"s;
  // A bad date leaves just the record before it, so 1 is kept. A bad price stops the reading when
  // its own record is already in the book, so 2 are kept; an empty price is as bad as "12,5". The
  // good record at the end of the first two cases is not reached.
  const TCase cases[] = {
      {good + "\x00" "31.2.2020" "\x02\x01" "B" "\x01"s + good, 1},
      {good + "\x00" "1.1.2020" "\x02\x01" "B" "\x02\x04" "12,5" "\x01"s + good, 2},
      {good + "\x00" "1.1.2020" "\x02\x04" "\x01"s, 2},
  };
  for (const TCase& c : cases) {
    TServis book;
    EXPECT_THROW(book.ReadBytes(c.bytes), EConvertError);
    EXPECT_EQ(book.Count(), c.kept);
  }
}

TEST(ServiceFile, ASaveThatCannotBeWrittenFailsAndKeepsTheOldFile) {
  TScratchFolder folder;
  TServis book;
  AddRecord(book, EncodeDate(2024, 1, 1), "A", "", 1, "");
  // Saving does not make the missing folder.
  EXPECT_FALSE(book.SaveToFile(folder / "chybi/servis.svs"));
  // A folder under the file's own name blocks the save and must still be there afterwards.
  ASSERT_TRUE(CreateDir(folder / "adresar.svs"));
  EXPECT_FALSE(book.SaveToFile(folder / "adresar.svs"));
  EXPECT_TRUE(DirectoryExists(folder / "adresar.svs"));
}

TEST(ServiceFilter, DatesAreInclusiveByDayAndNamesIgnoreLetterCase) {
  TZaznam record;
  record.Date = EncodeDate(2024, 5, 10);
  record.Bike = "\xC8" "ern\xE9 kolo";  // Černé kolo
  record.Component = "Brzdy";
  struct TCase {
    TServiceFilter filter;
    bool matches;
  };
  const TDateTime day = EncodeDate(2024, 5, 10);
  // Both limits are cut to whole days, so From at 0.5 and To at 0.25 of the same day still match
  // it. A bike has to match in full, as the first word alone does not, and letter case is ignored
  // for Czech letters too. The last case has the right bike but another component, which is enough
  // to fail.
  const TCase cases[] = {
      {{day, day, "", ""}, true},
      {{day + 0.5, day + 0.25, "", ""}, true},
      {{day + 1, day + 9, "", ""}, false},
      {{day - 9, day - 1, "", ""}, false},
      {{day, day, "\xE8" "ERN\xC9 KOLO", ""}, true},
      {{day, day, "\xC8" "ern\xE9", ""}, false},
      {{day, day, "", "brzdy"}, true},
      {{day, day, "\xE8" "ern\xE9 kolo", "Plaste"}, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Matches(record, c.filter), c.matches) << c.filter.Bike << " / " << c.filter.Component;
}

TEST(ServiceRows, ShowPriceCurrencyAndWholeKmOfTheMatchingRecordsInBookOrder) {
  TServis book;
  struct TCase {
    double price;
    AnsiString currency;
    double km;
    AnsiString priceText;
    AnsiString kmText;
  };
  // Prices are rounded to two decimals without trailing zeros: 99.999 gives "100" and 12.344 gives
  // "12.34". The space stays when there is no currency. Halves of a km go up, 2.5 to 3 and 1234.5
  // to 1235. A distance of exactly 0 shows nothing, while 0.4 shows "0 km".
  const TCase cases[] = {
      {349.9, "K\xE8", 2.5, "349.9 K\xE8", "3 km"}, {99.999, "EUR", 1234.5, "100 EUR", "1235 km"},
      {12.344, "", 0, "12.34 ", ""},               {0, "", 0.4, "0 ", "0 km"},
  };
  for (const TCase& c : cases) AddRecord(book, EncodeDate(2024, 2, 3), "A", "B", c.price, c.currency)->Distance = c.km;
  // This fifth record is of another bike, so four rows are expected. Being last, it leaves row i
  // and record i in step for the checks below.
  AddRecord(book, EncodeDate(2024, 2, 3), "Jine", "B", 1, "");
  TListView list;
  book.FillList({EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), "a", ""}, list);
  ASSERT_EQ(list.Count(), 4);
  for (int i = 0; i < list.Count(); ++i) {
    const TListItem& row = *list.Item(i);
    // Each row points to the book's own record, so the book has to outlive the rows.
    EXPECT_EQ(row.Data, book.Item(i));
    EXPECT_EQ(row.Caption, "3.2.2024");
    ASSERT_EQ(row.SubItems.Count(), 5);
    EXPECT_EQ(row.SubItems[0], "A");
    EXPECT_EQ(row.SubItems[1], "B");
    EXPECT_EQ(row.SubItems[2], cases[i].priceText);
    EXPECT_EQ(row.SubItems[4], cases[i].kmText);
  }
}

TEST(ServiceTotals, SumPerCurrencyInTheOrderTheRecordsBringThem) {
  struct TPrice {
    double price;
    AnsiString currency;
  };
  struct TCase {
    std::vector<TPrice> prices;
    AnsiString totals;
  };
  // The sum without a currency comes first even when its record is last, and its number keeps the
  // space, hence "30  + 120". Currencies differ by letter case: "eur" gets 10 + 2.25 and "EUR" its
  // own 5. When every sum is zero the total is a bare "0".
  const TCase cases[] = {
      {{{100, "K\xE8"}, {50, "EUR"}, {20, "K\xE8"}, {30, ""}}, "30  + 120 K\xE8 + 50 EUR"},
      {{{10, "eur"}, {5, "EUR"}, {2.25, "eur"}}, "12.25 eur + 5 EUR"},
      {{{0, "K\xE8"}, {0, ""}}, "0"},
      {{}, "0"},
  };
  for (const TCase& c : cases) {
    TServis book;
    for (const TPrice& p : c.prices) AddRecord(book, EncodeDate(2024, 1, 1), "A", "", p.price, p.currency);
    EXPECT_EQ(book.PriceTotals(All()), c.totals);
  }
}

TEST(ServiceTotals, CountOnlyMatchingRecordsAndEveryCurrency) {
  TServis book;
  AddRecord(book, EncodeDate(2024, 1, 1), "Author", "", 100, "K\xE8");
  AddRecord(book, EncodeDate(2024, 1, 1), "Favorit", "", 7, "K\xE8");
  AddRecord(book, EncodeDate(2023, 1, 1), "author", "", 1, "K\xE8");
  TServiceFilter filter = All();
  filter.Bike = "AUTHOR";
  // "Author" and "author" both match, 100 + 1, and the Favorit's 7 stays out. The later From then
  // drops the record of 2023.
  EXPECT_EQ(book.PriceTotals(filter), "101 K\xE8");
  filter.From = EncodeDate(2024, 1, 1);
  EXPECT_EQ(book.PriceTotals(filter), "100 K\xE8");
  // Eleven currencies: none is left out of the total.
  TServis many;
  AnsiString expected;
  for (int i = 0; i < 11; ++i) {
    const AnsiString currency = "M" + IntToStr(i);
    AddRecord(many, EncodeDate(2024, 1, 1), "A", "", 1, currency);
    // Each currency adds "1 M0", "1 M1" and so on, joined by " + " in the order the records were
    // added.
    expected += (i == 0 ? "" : " + ") + AnsiString("1 ") + currency;
  }
  EXPECT_EQ(many.PriceTotals(All()), expected);
}

TEST(ServiceBook, RemoveDeletesOnlyThatRecord) {
  TServis book;
  TZaznam* first = AddRecord(book, EncodeDate(2024, 1, 1), "A", "", 1, "");
  TZaznam* second = AddRecord(book, EncodeDate(2024, 1, 2), "B", "", 2, "");
  book.Remove(first);
  ASSERT_EQ(book.Count(), 1);
  // Comparing pointers shows that the remaining record is the same object, so pointers to other
  // records stay good after a removal.
  EXPECT_EQ(book.Item(0), second);
}

}  // namespace
