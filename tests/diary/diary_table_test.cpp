// The trip list's order and its table export: the file name rule, the header and rows with
// hidden columns left out, fields that would break the table quoted, and the file read back
// by a CSV parser.

#include "diary/diary_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "diary/diary.h"
#include "diary/trip_list_order.h"
#include "model/name_tables.h"
#include "platform/files/file_io.h"
#include "platform/text/encoding.h"
#include "platform/ui/list_view.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The texts are Windows-1250 bytes. "Po\xE8" and "as\xED" are two literals because a hex escape
// takes in every hex digit after it, and the "a" would be read as part of the byte. A caption's
// position is the column number that the tests pass on.
const char* const kCaptions[] = {"Datum", "N\xE1zev", "Popis", "D\xE9lka", "Po\xE8" "as\xED", "V\xEDtr", "Od", "Do"};

class DiaryTable : public testing::Test {
 protected:
  DiaryTable() {
    names.FillFromFile("");
    for (const char* caption : kCaptions) list.AddColumn(caption, 60);
  }

  // The time 0.75 is 18:00, so a date text or comparison that let the hour in would show up. The
  // diary gets the raw pointer and nothing here deletes it; the returned pointer is for further
  // changes.
  TVylet* Trip(int day, const AnsiString& name, const AnsiString& note, double km, int weather, int wind) {
    auto* trip = new TVylet;
    trip->Date = EncodeDate(2024, 5, day) + 0.75;
    trip->Name = name;
    trip->Note = note;
    trip->Distance = km;
    trip->Weather = weather;
    trip->Wind = wind;
    diary.Add(trip);
    return trip;
  }
  void Fill() { diary.FillListView(list); }
  // Column 0 is the row's caption and the others are its sub-items, so column 3 is SubItems[2].
  std::vector<AnsiString> Column(int column) const {
    std::vector<AnsiString> texts;
    for (int i = 0; i < list.Count(); ++i) {
      const TListItem& item = *list.Item(i);
      texts.push_back(column == 0 ? item.Caption : item.SubItems[column - 1]);
    }
    return texts;
  }

  TNazvyKonstant names;
  TDenik diary{""};
  TListView list;
};

TEST(DiaryTableName, CsvIsAppendedUnlessItsFirstOccurrenceEndsTheName) {
  // The first ".csv", in either letter case, has to be the end of the name. In "/d/a.csv.csv" it
  // starts at index 4 while the name ends with the one at 8, so a third is added.
  const std::pair<const char*, const char*> cases[] = {
      {"/d/denik", "/d/denik.csv"},          {"/d/Denik.CSV", "/d/Denik.CSV"},
      {"/d/data.csv.txt", "/d/data.csv.txt.csv"}, {"/d/a.csv.csv", "/d/a.csv.csv.csv"},
      {"/d/tabulka.csv", "/d/tabulka.csv"}};
  for (const auto& [chosen, written] : cases) EXPECT_EQ(DiaryTableFileName(chosen), written) << chosen;
}

TEST_F(DiaryTable, HeaderOfUpperCasedCaptionsAndOneLinePerRow) {
  Trip(3, "Okruh", "", 42.5, 2, 3);
  Trip(4, "Bez", "kr\xE1tce", 0, 0, 0);
  Fill();
  // Each of the eight columns ends with ";", the last one too. A distance, weather or wind of 0
  // gives an empty field: the second row has "4.5.2024;Bez;kr\xE1tce;" and then five bare
  // separators.
  EXPECT_EQ(DiaryTableText(list, names),
            "DATUM;N\xC1ZEV;POPIS;D\xC9LKA;PO\xC8" "AS\xCD;V\xCDTR;OD;DO;\r\n"
            "3.5.2024;Okruh;;42.5 km;" + names.WeatherNames[2] + ";" + names.WindNames[3] + ";;;\r\n"
            "4.5.2024;Bez;kr\xE1tce;;;;;;\r\n");
}

TEST_F(DiaryTable, HiddenColumnIsLeftOutAndAnEmptyListGivesTheHeaderAlone) {
  // Width 0 is what hides a column. Column 2 holds the note, so "skryto" must be missing from the
  // row just as its caption is from the header.
  list.SetColumnWidth(2, 0);
  EXPECT_EQ(DiaryTableText(list, names), "DATUM;N\xC1ZEV;D\xC9LKA;PO\xC8" "AS\xCD;V\xCDTR;OD;DO;\r\n");
  Trip(3, "Okruh", "skryto", 10, 0, 0);
  Fill();
  const std::string text = DiaryTableText(list, names);
  // The header is cut off at the first line break, which leaves the rows alone to compare.
  EXPECT_EQ(text.substr(text.find("\r\n") + 2), "3.5.2024;Okruh;10 km;;;;;\r\n");
}

TEST_F(DiaryTable, FileReadBackByACsvParserGivesTheCells) {
  // The two trips cover the three things that need quoting: quotes in the name, the separator in a
  // note, and a line break in a note.
  Trip(3, Utf8ToAnsi("Na \"Sněžku\""), "sever; pak jih", 12, 1, 0);
  Trip(5, "Dva", Utf8ToAnsi("řádek\r\ndruhý"), 8, 0, 2);
  Fill();
  TScratchFolder folder;
  const AnsiString path = folder / "denik.csv";
  ASSERT_TRUE(WriteDiaryTable(path, list, names));
  // The script prints the number of parsed rows, then the cells of all but the header. Opening
  // with newline='' leaves line breaks to the csv module, so the break inside a note stays in its
  // cell and the count is 3: the header and two trips.
  const std::string script =
      "import csv,sys\n"
      "rows=list(csv.reader(open(sys.argv[1],encoding='cp1250',newline=''),delimiter=';'))\n"
      "print(len(rows));[print('|'.join(r)) for r in rows[1:]]\n";
  // The quoted 'PY' keeps the shell from expanding anything in the script, and the script's last
  // line break puts the closing PY on a line of its own. The table's path becomes sys.argv[1].
  const std::string command = "python3 -c \"$(cat <<'PY'\n" + script + "PY\n)\" " + path;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  // A parser that fails ends with a nonzero status, which is caught before the cells are compared.
  ASSERT_EQ(pclose(pipe), 0) << out;
  // Each row ends with ';', which the parser reads as a last, empty field.
  EXPECT_EQ(out,
            "3\n3.5.2024|Na \"Sněžku\"|sever; pak jih|12 km|" + std::string("Jasno") + "||||\n"
            "5.5.2024|Dva|řádek\r\ndruhý|8 km||" + "Vánek" + "|||\n")
      << "the names of weather 1 and wind 2 are the Czech defaults";
}

TEST_F(DiaryTable, TableOfAFailedWriteIsReported) {
  Fill();
  EXPECT_FALSE(WriteDiaryTable("/nonexistent-folder/denik.csv", list, names));
}

struct TSortCase {
  int Column;
  bool Ascending;
  std::vector<AnsiString> Names;
};

TEST_F(DiaryTable, SortsByDayTextsInCollationAndIndexesAsNumbers) {
  // Names in Czech order: "ch" after "h"; capitals are not folded.
  Trip(9, "chata", "b", 5, 7, 1);
  Trip(2, "hora", "a", 30, 2, 5);
  Trip(9, "Hrad", "c", 12.5, 1, 3);
  Fill();
  diary.Item(0)->Date = EncodeDate(2024, 5, 9) + 0.1;  // same day, earlier hour: no reorder
  const TSortCase cases[] = {
      {0, true, {"hora", "chata", "Hrad"}},
      {1, true, {"hora", "Hrad", "chata"}},
      {1, false, {"chata", "Hrad", "hora"}},
      {3, true, {"chata", "Hrad", "hora"}},
      {4, true, {"Hrad", "hora", "chata"}},
      {5, false, {"hora", "Hrad", "chata"}},
  };
  for (const TSortCase& c : cases) {
    // Refilling puts the rows back in diary order, so that no case starts from the order the one
    // before it left.
    diary.FillListView(list);
    // Numeric columns must not sort as text: distances 5, 12.5 and 30 give chata, Hrad, hora,
    // while as text "5 km" would come last. Weather goes by index, 1, 2, 7, and not by the name
    // shown.
    SortTripList(list, c.Column, c.Ascending);
    EXPECT_EQ(Column(1), c.Names) << "column " << c.Column << (c.Ascending ? " up" : " down");
  }
  // Hours 0.1 and 0.75 of one day compare as equal. The list cannot show this, as chata stands
  // before Hrad in the diary anyway.
  EXPECT_EQ(CompareTrips(*diary.Item(0), *diary.Item(2), 0), 0);
}

}  // namespace
