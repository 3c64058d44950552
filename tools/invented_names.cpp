/*
 * Keeps the generators' tables of names and hands them out in Windows-1250, converted from the
 * UTF-8 text written here. Each table is built on the first call, held in a function-local static
 * and returned by const reference, so references stay valid and later calls convert nothing. The
 * order of the entries is part of the result: where a generator picks by index from a seeded
 * sequence, inserting, removing or moving a name changes what the same seed gives.
 */
#include "tools/invented_names.h"

#include <initializer_list>
#include <map>
#include <unordered_set>

#include "platform/text/encoding.h"

namespace {

// Keeps the order and any repeats of the list; the results own their text, so nothing points back
// to the views.
std::vector<AnsiString> Converted(std::initializer_list<std::string_view> utf8) {
  std::vector<AnsiString> names;
  for (std::string_view name : utf8) names.push_back(Utf8ToAnsi(name));
  return names;
}

// Every value of TNamePool needs an entry here, because NamePool throws for a pool that was not
// built. The pools differ widely in size, from three ruins to several dozen signposts, so an index
// must be bounded by the size of its own pool.
std::map<TNamePool, std::vector<AnsiString>> BuildPools() {
  std::map<TNamePool, std::vector<AnsiString>> pools;
  pools[TNamePool::Village] = Converted({
      "Horní Lhota", "Dolní Lhota", "Bukovina", "Zálesí", "Jedlová", "Skalná", "Borovnice", "Křemenec",
      "Studenec", "Olešná", "Podlesí", "Mezilesí", "Vrbice", "Hůrka", "Rovné", "Paseky", "Kamenná Ves",
      "Nová Ves", "Březinka", "Smrčiny", "Lipovec", "Javorná"});
  // Jedlovka appears here, among the springs and in the place notes, each time in the grammatical
  // case its phrase needs. Renaming it means changing all three pools by hand.
  pools[TNamePool::Viewpoint] = Converted({
      "Vyhlídka Na Skále", "Sokolí vyhlídka", "Vyhlídka U Borovice", "Pavlova vyhlídka", "Vyhlídka Nad Údolím",
      "Vyhlídka Na Kazatelně", "Jelení skok", "Vyhlídka U Kříže", "Vyhlídka Nad Jedlovkou", "Vyhlídka Na Hradbách"});
  pools[TNamePool::Spring] = Converted({
      "Jelení studánka", "Studánka Pod Bukem", "Pramen Jedlovky", "Zlatá studánka", "Studánka U Buku",
      "Hraběnčina studánka", "Lesní pramen", "Studánka U Poustevny", "Studánka Na Mýtině"});
  pools[TNamePool::Chapel] = Converted({
      "Kaple sv. Anny", "Kaple sv. Jana Nepomuckého", "Kaple sv. Rocha", "Kaplička U Lípy", "Kaple Panny Marie",
      "Kaple sv. Václava", "Kaplička Na Pasekách", "Kaple sv. Floriána", "Kaple sv. Barbory", "Kaplička U Studánky"});
  pools[TNamePool::Church] = Converted({
      "Kostel sv. Jakuba", "Kostel sv. Mikuláše", "Kostel sv. Prokopa", "Kostel sv. Markéty"});
  pools[TNamePool::Pub] = Converted({
      "Hospoda U Lípy", "Hostinec Na Návsi", "Hospoda U Tří buků", "Pohostinství Na Rozcestí", "Hospoda U Jelena",
      "Hostinec U Mlýna", "Hospoda Na Kopečku", "Výčep U Sokola", "Hospoda U Zeleného stromu", "Hostinec U Lesa",
      "Hospoda Pod Kaštanem", "Hostinec U Brodu"});
  pools[TNamePool::Restaurant] = Converted({
      "Restaurace Pod Hradem", "Restaurace U Rybníka", "Restaurace Na Vyhlídce", "Restaurace U Nádraží"});
  pools[TNamePool::Lodging] = Converted({
      "Penzion Pod Lesem", "Chata Na Pasekách", "Penzion U Potoka", "Penzion U Zvoničky", "Chalupa U Lesa",
      "Penzion Na Stráni", "Penzion U Jezírka", "Chata U Tří studní"});
  pools[TNamePool::Mill] = Converted({"Hořejší mlýn", "Dolejší mlýn", "Nový mlýn", "Panský mlýn"});
  pools[TNamePool::Gamekeeper] = Converted({"Hájovna U Jelena", "Stará hájovna", "Hájovna Na Bučině", "Myslivna"});
  pools[TNamePool::Cross] = Converted({
      "Boží muka", "Kříž U Cesty", "Smírčí kříž", "Křížek Na Rozcestí", "Kamenný kříž", "Železný kříž",
      "Kříž U Tří lip"});
  pools[TNamePool::Tree] = Converted({"Památná lípa", "Tři buky", "Hraběcí dub", "Selská lípa", "Jedle U Hájovny"});
  pools[TNamePool::Rocks] = Converted({
      "Čertovy skály", "Kamenné moře", "Ďáblova kazatelna", "Sokolí skály", "Skalní hradby"});
  pools[TNamePool::Saddle] = Converted({"Jelení sedlo", "Kozí sedlo", "Sedlo Na Rovni", "Větrné sedlo", "Sedlo U Buku"});
  pools[TNamePool::Shelter] = Converted({
      "Přístřešek Na Pasekách", "Altán U Studánky", "Srub U Buku", "Přístřešek Na Mýtině", "Altán Na Vršku",
      "Přístřešek U Obrázku"});
  pools[TNamePool::Ruin] = Converted({"Zřícenina Sokolec", "Zřícenina Ostrý", "Hrádek"});
  pools[TNamePool::Signpost] = Converted({
      "U Tří buků", "Na Pasekách", "U Křížku", "Na Rovni", "U Hájovny", "U Obrázku", "Na Skalách", "U Buku",
      "U Kamenného stolu", "Na Vršku", "Pod Hrází", "U Brodu", "Na Hranici", "U Smrku", "Na Mýtině", "U Jezírka",
      "Na Kopečku", "U Lesa", "Nad Údolím", "U Lípy", "Na Stráni", "U Hraničníku", "Pod Lesem", "Na Kamenci",
      "U Tří studní", "Na Pasece", "U Staré cesty", "U Kapličky", "Na Holém", "U Zvoničky", "Na Vyhlídce",
      "U Pomníku", "Na Bahnech", "U Dubu", "Na Výsluní", "U Rozvodí", "Nad Mlýnem", "U Salaše", "Na Spáleništi",
      "U Vysokého smrku", "Na Horách", "U Pasek", "Pod Stráněmi", "Na Lukách", "U Sv. Huberta", "Na Planinách"});
  pools[TNamePool::WayName] = Converted({
      "Hraběnčina cesta", "Solná stezka", "Císařská cesta", "Lesní cesta Na Bučinu", "Stará poštovní cesta",
      "Mlynářská stezka", "Kamenná cesta", "Pašerácká stezka"});
  // Notes are remarks rather than names, so they start in lower case, as do those of the next
  // pool.
  pools[TNamePool::WayNote] = Converted({
      "kamenitý úsek", "za deště blátivé", "strmé stoupání", "úzká pěšina nad srázem", "po těžbě dřeva rozježděno",
      "v zimě neudržováno", "souběh se silnicí", "přes louku, v létě vysoká tráva"});
  pools[TNamePool::PlaceNote] = Converted({
      "výhled do údolí Jedlovky", "otevřeno o víkendech", "pitná voda", "lavička a stůl", "informační tabule",
      "v zimě zavřeno", "zastávka autobusu jen v pracovní dny", "kryté posezení", "výhled na hřebeny Podhůří",
      "vstupné dobrovolné"});
  return pools;
}

}  // namespace

AnsiString Ansi(std::string_view utf8) { return Utf8ToAnsi(utf8); }

// The lambda lets the finished table be const; it runs once, on the first call, even when threads
// call together.
const std::vector<TPeakName>& PeakNames() {
  static const std::vector<TPeakName> peaks = [] {
    // Each row gives the name, the form after "Pod" and the short form. Czech changes the ending,
    // as in "Lysina" and "Pod Lysinou", so the second form is written out and cannot be made by
    // joining words.
    const std::string_view table[][3] = {
        {"Vrch Skalka", "Pod Skalkou", "Skalka"},
        {"Havraní hora", "Pod Havraní horou", "Havranka"},
        {"Jedlový vrch", "Pod Jedlovým vrchem", "Jedlovec"},
        {"Strážník", "Pod Strážníkem", "Strážník"},
        {"Lysina", "Pod Lysinou", "Lysina"},
        {"Bučina", "Pod Bučinou", "Bučina"},
        {"Kozí hřbet", "Pod Kozím hřbetem", "Kozinec"},
        {"Holý vrch", "Pod Holým vrchem", "Holec"},
        {"Vysoký kámen", "Pod Vysokým kamenem", "Kamenec"},
        {"Čertův kopec", "Pod Čertovým kopcem", "Čertovka"},
        {"Kamenný vrch", "Pod Kamenným vrchem", "Kamenáč"},
        {"Jelení hora", "Pod Jelení horou", "Jelenka"},
    };
    std::vector<TPeakName> names;
    // The fields are filled by position, so the columns must stay in the order of TPeakName: Name,
    // Below, Short.
    for (const auto& row : table) names.push_back({Utf8ToAnsi(row[0]), Utf8ToAnsi(row[1]), Utf8ToAnsi(row[2])});
    return names;
  }();
  return peaks;
}

const std::vector<AnsiString>& NamePool(TNamePool pool) {
  static const std::map<TNamePool, std::vector<AnsiString>> pools = BuildPools();
  // at() is needed because the map is const, and it throws std::out_of_range for a pool without an
  // entry.
  return pools.at(pool);
}

const std::vector<AnsiString>& SyntheticToponyms() {
  // Joins every prefix, head, middle and tail: 5 * 20 * 11 * 10 = 11000 names, all distinct with
  // the present syllables. A caller that needs more must vary them itself.
  static const std::vector<AnsiString> toponyms = [] {
    const std::string_view heads[] = {"Bo", "Ra", "Ve", "Ko", "Li", "Pa", "Se", "Kra", "Mě", "Ho",
                                      "Du", "Vi", "Lo", "Tě", "Ja", "Stu", "Bře", "Ji", "Ne", "Ol"};
    const std::string_view middles[] = {"ro", "le", "ra", "de", "ši", "lo", "ni", "ko", "ve", "hu", ""};
    const std::string_view tails[] = {"vice", "šín", "vec", "ná", "nice", "ky", "kov", "tov", "nín", "čany"};
    const std::string_view prefixes[] = {"", "Horní ", "Dolní ", "Zadní ", "Přední "};
    std::vector<AnsiString> names;
    // Guards distinctness when the syllables change, since two different splits could then spell
    // the same name. The vector alone sets the order; walking this set instead would make it
    // depend on the standard library.
    std::unordered_set<std::string> seen;
    // The prefix changes slowest and the tail fastest, so 20 * 11 * 10 = 2200 names share one
    // prefix before the next begins, and neighbours mostly differ only in their ending. Swapping
    // the loops would keep the same names but move them to other indexes.
    for (std::string_view prefix : prefixes) {
      for (std::string_view head : heads) {
        for (std::string_view middle : middles) {
          for (std::string_view tail : tails) {
            std::string name = std::string(prefix) + std::string(head) + std::string(middle) + std::string(tail);
            // Duplicates are judged on the UTF-8 text, before conversion, and the first occurrence
            // keeps its place.
            if (seen.insert(name).second) names.push_back(Utf8ToAnsi(name));
          }
        }
      }
    }
    return names;
  }();
  return toponyms;
}
