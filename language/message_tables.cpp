/*
 * Holds the Czech default of each program message, grouped by language-file section, and serves
 * them as one shared list. The tables are compiled in as UTF-8; the first call of
 * MessageSections() converts them to Windows-1250, and later calls return the same list. The
 * loader uses the texts as fallbacks, and the writer fills in sections that no form owns with
 * them. A key's position in its table is also its index in a message set, and a section is
 * recognised by its address, so the list must not be changed or copied once built.
 */
#include "language/message_tables.h"

#include <algorithm>
#include <span>

#include "platform/text/encoding.h"

namespace {

// The texts are kept as UTF-8 here and converted to Windows-1250 once.
struct TSourceKey {
  // The name in the language file. Renaming it cuts the link to existing files: their entry is no
  // longer read and the Czech default appears instead.
  std::string_view Key;
  // Must keep to characters that Windows-1250 has. Changing it does not affect a file that already
  // holds the key, as the file's value takes precedence over the default.
  std::string_view Czech;
};

// One section before conversion. The span views one of the constant arrays below and takes its
// length from it, so a row added to a table needs no count changed.
struct TSourceSection {
  std::string_view Name;
  std::span<const TSourceKey> Keys;
};

// This section is shared with the main window's component texts and the route tabs ("TSTrasa0" and
// so on). A key equal to one of those names would make two texts use one entry. The line feed in
// "ChybaTrasy" is written to the file as a backslash and n, so the value stays on one line. The
// '#' marks are plain characters here and pass through conversion and file unchanged.
constexpr TSourceKey Form1Keys[] = {
    {"UlozitTrasu", "Přejete si uložit trasu?"},
    {"SpojeniNenalezeno",
     "Hledaná trasa nebyla nalezena. Důvodem může být omezení vyhledávání na cesty určitého typu (změňte "
     "Funkce/Nastavení.../Vyhledávání Trasy)."},
    {"MistaVTrase", "V trase nesmí být dvě stejná místa za sebou (#)."},
    {"PrepsatOblast", "Opravdu chcete přepsat stávající mapu?"},
    {"UlozitOblast", "Přejete si uložit mapu #?"},
    {"ChybaTrasy",
     // Two lines.
     "Otevřená trasa ukazuje na neexistující místa nebo cesty.\n"
     "Opravíte ji jednoduše tak, že stisknete tlačítko 'Hledat', prohlédnete si, zda jste s vyhledanou "
     "trasou spokojeni a poté trasu znovu uložíte."},
    {"ExportTrasyUspesny", "Export trasy proběhl úspěšně."},
    {"OblastNenainstalovana",
     "Mapu, ve které se nachází otevíraná trasa, nemáte nainstalovánu. Získat ji můžete z webových stránek "
     "programu."},
    {"NacistReport",
     "Přejete si skutečně načíst do mapy veškeré změny, které Vámi byly v minulosti provedeny?"},
    {"Cesta", "Cesta"},
    {"DveStejnaMista", "Zadané místo je již v trase na tomto pořadí."},
    {"JinePruchoziMisto",
     "K zadanému místu nevedou vámi povolené cesty. Proto bude přidáno nejbližší místo, ke kterému povolené "
     "cesty vedou. Cesty můžete povolit v menu Funkce / Nastavení / záložka Vyhledávání trasy."},
    {"NepovolenaCesta",
     "Zadaná cesta není povolena. Cesty můžete povolit v menu Funkce / Nastavení / záložka Vyhledávání "
     "trasy."},
    {"NalezenyAktualizace", "Byly zjištěny aktualizace map. Přejete si je nainstalovat?"},
    {"SouborNeulozen", "Chyba zápisu na disk, soubor se nepodařilo uložit."},
    {"TiskNeprobehl", "Tisk se nepodařilo dokončit, tiskárna nebo soubor nejsou dostupné."},
    // What was wrong with a map or route file that was opened, and what became of it.
    {"SouborNeexistuje", "Soubor neexistuje."},
    {"NeniTrasa", "Soubor není souborem trasy."},
    {"SouborNecitelny", "Soubor se nepodařilo přečíst."},
    {"SouborNeuplny", "Soubor je neúplný, končí uprostřed záznamu."},
    {"SouborPoskozeny", "Soubor je poškozený, obsahuje neplatné číslo."},
    {"MapaCast", "Otevřena je jen ta část mapy, která se ze souboru přečetla."},
    {"TrasaMista", "Místa trasy, která se ze souboru přečetla, jsou mezi průchozími místy; trasu naplánujete "
                   "tlačítkem 'Hledat'."},
    {"NelzeOtevrit",
     "Nepodařilo se otevřít: # – v počítači asi chybí program, který by to otevřel (prohlížeč webu nebo "
     "poštovní program)."},
};

// The limits for height, latitude and longitude are spelt out in the texts, so a change of the
// accepted ranges has to be repeated here and in the translations. The degree sign takes two bytes
// in UTF-8 and one after conversion.
constexpr TSourceKey FMistoKeys[] = {
    {"IDExistuje", "Místo s uvedeným ID je již v databázi."},
    {"IDNevyplneno", "Je nutno vyplnit kolonku ID."},
    {"ChybnaVyska", "Místo má nepřípustnou nadmořskou výšku. Zadajte ji v rozsahu od -1000 do 10000 m n.m."},
    {"ChybnaSirka", "Místo má nepřípustnou zeměpisnou šířku. Zadajte ji v rozsahu od -90° do 90°."},
    {"ChybnaDelka", "Místo má nepřípustnou zeměpisnou délku. Zadajte ji v rozsahu od -180° do 180°."},
    {"ChybnyNazev", "Místo má nepřípustný název. Zadajte jej bez počátečních a koncových mezer."},
    {"ChybnyDruh", "Místa tohoto druhu není možno do mapy 'ručně' přidávat."},
    {"VyskaNezjistena", "Nadmořskou výšku se nepodařilo zjistit, zůstává původní."},
};

// The two warnings ending in '#' ask whether to go on, while the last two texts refuse the
// removal. A translation has to keep that difference between question and statement.
constexpr TSourceKey FAdminKeys[] = {
    {"OdstranitMisto", "Přejete si skutečně odstranit místo?"},
    {"OdstranitCestu", "Přejete si skutečně odstranit cestu?"},
    {"OdstranitObjekt", "Přejete si skutečně odstranit objekt(y)?"},
    {"OdstranitOblast", "Přejete si skutečně odstranit propojení na mapu(y)?"},
    {"OdstranMistoVarovani",
     "Varování: přejete si pokračovat, přestože se odstraňované místo nachází v trase #"},
    {"OdstranCestuVarovani",
     "Varování: přejete si pokračovat, přestože se odstraňovaná cesta nachází v trase #"},
    {"OdstranMistoVNoveTrase", "Odstraňované místo se nachází v nové trase a nemůže být proto odstraněno."},
    {"OdstranCestuVNoveTrase", "Odstraňovaná cesta se nachází v nové trase a nemůže být proto odstraněna."},
};

// "IDExistuje" and "IDNevyplneno" also occur in FMisto and FObjekt; keys need to be unique within
// a section, not across them. "ChybaSouboru" has two '#' marks, the file's place first and the
// line's second, and says that the way was left unchanged.
constexpr TSourceKey FCestaKeys[] = {
    {"IDExistuje", "Cesta s uvedeným ID je již v databázi."},
    {"IDNevyplneno", "Je nutno vyplnit kolonku ID."},
    {"NezvolenaMista", "Cesta nemá zvolena krajní místa."},
    {"StejnaMista", "Cesta nemá správě zvolena krajní místa."},
    {"ChybnaDelka", "Cesta má nepřípustnou délku."},
    {"ChybnyProfil",
     "Cesta má chybně zadaný výškový profil. Body profilu musí být zadány vzestupně a žádná ze vzdáleností "
     "nesmí přesáhnout délku cesty."},
    {"OdstranitBod", "Opravdu odstranit bod(y)?"},
    {"UpravCestuVarovani",
     "Varování: byla změněna krajní místa cesty. Přejete si pokračovat, přestože se upravovaná cesta nachází "
     "v trase #"},
    {"MistoJeTZ", "Turistická známka nemůže být použita jako krajní místo cesty."},
    {"ChybaSouboru", "Soubor # nebyl načten: na řádku # je číslo, které nelze převést. Cesta zůstala beze změny."},
};

// "OdstranitBod" speaks of one point here and of one or more in FCesta, so the two entries are
// translated separately.
constexpr TSourceKey FObjektKeys[] = {
    {"IDExistuje", "Objekt s uvedeným ID je již v databázi."},
    {"IDNevyplneno", "Je nutno vyplnit kolonku ID."},
    {"OdstranitBod", "Opravdu odstranit bod?"},
};

// Two groups of four: title for editing, title for adding and two coordinate labels, first for the
// profile, then for the shape. In the shape group latitude is Y and longitude is X, and latitude
// comes first.
constexpr TSourceKey FProfilTvarKeys[] = {
    {"UpravaBoduProfilu", "Úprava bodu profilu cesty"},
    {"NovyBodProfilu", "Nový bod profilu cesty"},
    {"Vzdalenost", "Vzdálenost (X)"},
    {"Vyska", "Nadmořská výška (Y)"},
    {"UpravaBoduTvaru", "Úprava bodu tvaru cesty"},
    {"NovyBodTvaru", "Nový bod tvaru cesty"},
    {"Sirka", "Zeměpisná šířka (Y)"},
    {"Delka", "Zeměpisná délka (X)"},
};

// Each text names one exceeded or missing value; the two times differ in direction, to the
// dividing place and back from it.
constexpr TSourceKey FRozdeleniKeys[] = {
    {"DelkaCesty", "Překročena délka cesty"},
    {"CasTam", "Překročen čas k dělícímu místu tam"},
    {"CasZpet", "Překročen čas od dělícího místa zpět"},
    {"NezadanaDelka", "Nezadána délka cesty"},
};

// "SouborNecitelny" tells the user that neither the named file nor those selected after it were
// attached. That wording holds as long as attaching stops at the first file that fails.
constexpr TSourceKey FMediaKeys[] = {
    {"OdstranitMedium", "Přejete si skutečně odstranit toto médium?"},
    {"NahraditMedium", "Přejete si nahradit médium #?"},
    {"SouborNecitelny", "Soubor # se nepodařilo přečíst. Ten ani soubory vybrané za ním nebyly připojeny."},
};

// States a rule for the user: a medium's file name must differ from that of the other media.
constexpr TSourceKey FDetailMediaKeys[] = {
    {"NeplatnyNazev", "Zadejte název souboru, který nemá žádné jiné médium."},
};

// The keys beginning with "Form" are ordinary messages. The caption flag needs a key equal to
// "FTrasa", so the writer replaces these four from the message set.
constexpr TSourceKey FTrasaKeys[] = {
    {"OdstranitTrasu", "Přejete si skutečně trasu odstranit?"},
    {"PrepsatTrasu", "Přejete si skutečně přepsat tuto trasu?"},
    {"FormUlozitTrasu", "Uložit trasu mapy"},
    {"FormOtevritTrasu", "Otevřít trasu mapy"},
    {"FormZnaceneTrasy", "Značené trasy mapy"},
    {"FormOnLineTrasy", "On-line trasy mapy"},
    {"FiltrNeniAktivni", "(filtr tras není aktivní)"},
};

// "FDenik", at index 7, equals the section name and so gets the caption flag. When a form owns the
// section, the loader reads this entry both as window title and as message text, and the writer
// stores the window title under it.
constexpr TSourceKey FDenikKeys[] = {
    {"OblastOdstranena", "Mapa svázaná s tímto výletem byla odstraněna"},
    {"TrasaOdstranena", "Trasa svázaná s tímto výletem byla odstraněna"},
    {"OdstranitVylet", "Opravdu si přejete výlet z deníku odstranit?"},
    {"NesvazanyVylet", "Tento výlet není svázán s konkrétní trasou."},
    {"UlozitDenik", "Deník byl upraven, mají se změny uložit?"},
    {"OdstranitDenik", "Opravdu si přejete odstranit tento deník a všechny výlety z něj?"},
    {"ExportUspesny", "Export deníku proběhl úspěšně."},
    {"FDenik", "Deník"},
    {"DenikNelzeNacist", "Deník nelze načíst, soubor je poškozený nebo nečitelný:"},
    {"DenikNelzeUlozit", "Deník se nepodařilo uložit do souboru:"},
    {"TabulkuNelzeUlozit", "Tabulku se nepodařilo uložit do souboru:"},
    {"TrasyNeulozeny", "Trasy přidaných výletů se nepodařilo uložit do deníku; výlety zůstaly bez tras."},
    {"TrasuNelzeNacist", "Trasu výletu nelze načíst."},
};

// "FServis" at index 0 is the other key with the caption flag; its text is the plain title without
// any file name.
constexpr TSourceKey FServisKeys[] = {
    {"FServis", "Servisní záznamy"},
    {"OdstranitZaznam", "Opravdu si přejete záznam ze servisu odstranit?"},
    {"UlozitServis", "Servis byl upraven, mají se změny uložit?"},
    {"OdstranitServis", "Opravdu si přejete odstranit tento servis a všechny záznamy z něj?"},
    {"ExportUspesny", "Export servisu proběhl úspěšně."},
    {"KoloNevybrano", "(kolo nevybráno)"},
    {"KomponentaNevybrana", "(komponenta nevybrána)"},
    {"ServisNeprecten", "Servis se nepodařilo celý přečíst; před uložením zvolte jeho název:"},
    {"ServisNeulozen", "Servis se nepodařilo uložit do souboru:"},
    {"DenikNeprecten", "Deník se nepodařilo přečíst, vzdálenosti zůstaly beze změny:"},
    {"ExportNeulozen", "Export se nepodařilo uložit do souboru:"},
};

// "NeplatnaCena" promises that the record was left unchanged, so the price has to be checked
// before the record is altered.
constexpr TSourceKey FZaznamKeys[] = {
    {"NeplatnaCena", "Cena není platné číslo; záznam zůstal beze změny."},
    {"SeznamNeulozen", "Seznam se nepodařilo uložit do souboru:"},
};

// "SouborBezTrasy" and "TrasuNelzeUlozit" both say that the trip was left unchanged, which ties
// the wording to a failure that comes before any change.
constexpr TSourceKey FVyletKeys[] = {
    {"ZvolteOblast", "Zvolte prosím mapu, do které váš výlet spadá."},
    {"ZvolteTrasu", "Zvolte prosím trasu, které se váš výlet týká."},
    {"ZvolteSoubor", "Zvolte prosím soubor trasy, který se vášeho výletu týká."},
    {"VyplnNazevVyletu", "Vyplňte, prosím, název výletu."},
    {"SouborBezTrasy", "Ze souboru nelze načíst žádnou trasu; údaje výletu zůstaly beze změny."},
    {"NeplatnyUdaj", "Tento údaj není platné číslo ani čas:"},
    {"TrasuNelzeUlozit", "Trasu výletu nelze uložit do deníku; výlet zůstal beze změny."},
};

// "ExportUspesny" occurs in several sections, each with its own wording for what was exported.
constexpr TSourceKey FExportObrKeys[] = {
    {"ExportUspesny", "Export do obrázku proběhl úpěšně."},
    {"ObrazekNeulozen", "Obrázek se nepodařilo uložit:"},
};

// Mixes short headings and link labels with full messages. The message pass has no minimum length,
// so short words such as "Mapa" are written like the sentences.
constexpr TSourceKey FExportHtmlKeys[] = {
    {"ExportUspesny", "Export do HTML proběhl úpěšně."},
    {"Mapa", "Mapa"},
    {"Itinerar", "Itinerář"},
    {"Statistika", "Statistika"},
    {"VyskovyProfil", "Výškový profil"},
    {"RychlostniProfil", "Rychlostní profil"},
    {"Soubory", "Soubory"},
    {"SouborGpx", "Popis trasy ve formátu GPX"},
    {"SouborKml", "Popis trasy ve formátu KML"},
    {"SouborPlt", "Popis trasy ve formátu PLT"},
    {"SouborT", "Popis trasy ve formátu T"},
    {"SlozkuNelzeVytvorit", "Export neproběhl, nelze vytvořit složku"},
    {"SouborNelzeZapsat", "Export neproběhl, nelze zapsat soubor"},
    {"StrankuNelzeZapsat", "Export neproběhl, nelze zapsat stránku"},
    {"VyletyNezapsany", "Stránky těchto výletů se nepodařilo zapsat:"},
};

// "SpojeniSelhalo" ends in a blank meant to stand before the error code. The INI reader would trim
// it, so the encoder puts this value in double quotes. The 100 pixels in "MalyObrazek" are part of
// the text and do not follow a changed limit.
constexpr TSourceKey FExportKeys[] = {
    {"ExportUspesny", "Export proběhl úpěšně."},
    {"VyplnLogin", "Vyplňte, prosím, přihlašovací údaje."},
    {"VyplnNazevVyletu", "Vyplňte, prosím, název výletu."},
    {"MalyObrazek", "Zadejte, prosím, velikost obrázku aspoň 100 pixelů:"},
    {"ExportNeprobehl", "Export neproběhl, tyto soubory se nepodařilo zapsat:"},
    {"SpojeniSelhalo", "Litujeme, spojení se serverem se nepodařilo navázat. Kód chyby: "},
    {"BalicekNevytvoren", "Balíček pro on-line deník se nepodařilo vytvořit, soubor:"},
};

// "NadpisEmailu" is a single word, not a sentence, and equals no section name, so it is handled as
// an ordinary message.
constexpr TSourceKey FEmailKeys[] = {
    {"NeodeslanyEmail", "E-mail se nepodařilo odeslat na adresu"},
    {"NadpisEmailu", "Trasa"},
    {"NastavteSMTP",
     "Je třeba nastavit server odchozí pošty (SMTP). Jaký SMTP server použít, Vám sdělí správce sítě, "
     "poskytovatel internetového připojení nebo poskytovatel e-mailu."},
};

// The settings dialog's sample text is kept in this section too, under "UkazkovyText", so that
// name must not be used for a message.
constexpr TSourceKey FNastKeys[] = {
    {"Prednastavene",
     "Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit implicitní hodnoty?"},
    {"NastaveniNeulozeno", "Nastavení se nepodařilo uložit."},
    {"MotivNeulozen", "Motiv se nepodařilo uložit."},
};

// The number 3 is fixed in the text; a different limit on open maps needs a new wording here and
// in each translation.
constexpr TSourceKey FOblastKeys[] = {
    {"MaxPocetMap", "Najednou je možno otevřít maximálně 3 mapy."},
};

// The same key and text stand in FSpojenaOblast, but as a separate entry, so a translator fills in
// both.
constexpr TSourceKey FSevKeys[] = {
    {"NeniCeleCislo", "ID musí být celé číslo."},
};

constexpr TSourceKey FSpojenaOblastKeys[] = {
    {"NeniCeleCislo", "ID musí být celé číslo."},
};

constexpr TSourceKey FAktualizaceKeys[] = {
    {"MapyAktualni", "Všechny mapy jsou aktuální."},
};

// "KeseNeprecteny" says that the caches read before the error stay in the list, so a partly read
// file must not be rolled back while this text is used.
constexpr TSourceKey FGeocachingKeys[] = {
    {"UlozitKese", "Seznam keší byl změněn, přejete si jej uložit?"},
    {"KeseNeprecteny", "Tyto soubory keší se nepodařilo celé přečíst; keše před chybou zůstaly v seznamu:"},
    {"KeseNeulozeny", "Seznam keší se nepodařilo uložit do souboru:"},
};

// The text rules out zero as well as negative speeds.
constexpr TSourceKey FExportGPXKeys[] = {
    {"RychlostNulova", "Pro export stopy zadejte průměrnou rychlost větší než 0 km/h."},
};

// The wording fixes two outcomes: what was read before an error stays in the lists, and files over
// 1 GiB are not loaded at all.
constexpr TSourceKey FGpsKeys[] = {
    {"SouboryNenacteny", "Tyto soubory se nepodařilo načíst celé; co bylo načteno před chybou, je v seznamech:"},
    {"StopaMimoMapu",
     "Vybraná stopa leží celá mimo otevřené mapy. Otevřete mapu oblasti, kudy vede, a stopa se na ní ukáže."},
    {"BodMimoMapu", "Vybraný bod leží mimo otevřené mapy. Otevřete mapu jeho oblasti, a bod se na ní ukáže."},
    {"SouboryPrilisVelke", "Tyto soubory jsou větší než 1 GiB, nebyly načteny:"},
    {"SouboryPrazdne", "V těchto souborech není žádná stopa, trasa ani bod:"},
};

// Unlike "ChybaSouboru" in FCesta, this text says that what was imported before the error stays in
// the map. The file's '#' comes before the line's, as it does there.
constexpr TSourceKey FImportCestKeys[] = {
    {"ChybaSouboru", "Soubor # nebyl načten celý: na řádku # je číslo, které nelze převést. Co bylo "
                     "importováno před chybou, v mapě zůstává."},
};

constexpr TSourceKey FImportMistKeys[] = {
    {"ChybaSouboru", "Soubor # nebyl načten celý: na řádku # je číslo, které nelze převést. Co bylo "
                     "importováno před chybou, v mapě zůstává."},
    {"VyskaNeniCislo", "Nadmořská výška musí být číslo."},
};

// The same text as in the other two import sections, held once per section because a message is
// looked up under its own form.
constexpr TSourceKey FImportObjKeys[] = {
    {"ChybaSouboru", "Soubor # nebyl načten celý: na řádku # je číslo, které nelze převést. Co bylo "
                     "importováno před chybou, v mapě zůstává."},
};

// Parentheses around a whole value do not count as quotes, so "(nezobrazovat)" is written to the
// file as it stands.
constexpr TSourceKey FStatistikaKeys[] = {
    {"Nezobrazovat", "(nezobrazovat)"},
    {"ObrazekNeulozen", "Obrázek se nepodařilo uložit do souboru:"},
};

// Key and text may differ: "Info" shows "Informace".
constexpr TSourceKey FZpravaKeys[] = {
    {"Dotaz", "Dotaz"},
    {"Varovani", "Varování"},
    {"Chyba", "Chyba"},
    {"Info", "Informace"},
};

// "Cesta1" and "Cesta2" are two fragments, "Cesta z" and "do", so a translation has to work around
// whatever stands between them. These names also have the shape that IndexedKey gives to the parts
// of a list view or tab set named "Cesta", which this form must therefore not contain.
constexpr TSourceKey FBublinaHranyKeys[] = {
    {"Cesta1", "Cesta z"},        {"Cesta2", "do"},       {"Nahoru", "nahoru"}, {"Dolu", "dolů"},
    {"Vzdalenost", "Vzdálenost"}, {"Znaceni", "Značení"},
};

// The text lacks the "(X)" that the same key has in FProfilTvar.
constexpr TSourceKey FBublinaUzluKeys[] = {
    {"Vzdalenost", "Vzdálenost"},
};

constexpr TSourceKey FBublinaOblastiKeys[] = {
    {"Mapa", "Mapa"},
};

// A table takes effect through its row here; without one its texts reach neither the loader nor
// the writer. The names must be unique, as FindMessageSection returns the first match. The row
// order is the order in which the writer visits the sections.
constexpr TSourceSection kSections[] = {
    {"Form1", Form1Keys},
    {"FMisto", FMistoKeys},
    {"FAdmin", FAdminKeys},
    {"FCesta", FCestaKeys},
    {"FObjekt", FObjektKeys},
    {"FProfilTvar", FProfilTvarKeys},
    {"FRozdeleni", FRozdeleniKeys},
    {"FMedia", FMediaKeys},
    {"FDetailMedia", FDetailMediaKeys},
    {"FTrasa", FTrasaKeys},
    {"FDenik", FDenikKeys},
    {"FServis", FServisKeys},
    {"FZaznam", FZaznamKeys},
    {"FVylet", FVyletKeys},
    {"FExportObr", FExportObrKeys},
    {"FExportHtml", FExportHtmlKeys},
    {"FExport", FExportKeys},
    {"FEmail", FEmailKeys},
    {"FNast", FNastKeys},
    {"FOblast", FOblastKeys},
    {"FSev", FSevKeys},
    {"FSpojenaOblast", FSpojenaOblastKeys},
    {"FAktualizace", FAktualizaceKeys},
    {"FGeocaching", FGeocachingKeys},
    {"FExportGPX", FExportGPXKeys},
    {"FGps", FGpsKeys},
    {"FImportCest", FImportCestKeys},
    {"FImportMist", FImportMistKeys},
    {"FImportObj", FImportObjKeys},
    {"FStatistika", FStatistikaKeys},
    {"FZprava", FZpravaKeys},
    {"FBublinaHrany", FBublinaHranyKeys},
    {"FBublinaUzlu", FBublinaUzluKeys},
    {"FBublinaOblasti", FBublinaOblastiKeys},
};

std::vector<TMessageSection> ConvertedSections() {
  std::vector<TMessageSection> sections;
  for (const TSourceSection& source : kSections) {
    // The reference is valid until the next emplace_back, which may move the vector's elements; it
    // is used within this one pass alone.
    TMessageSection& section = sections.emplace_back(TMessageSection{source.Name, {}});
    // A key named like its section is the form's base caption ("FDenik", "FServis").
    for (const TSourceKey& key : source.Keys)
      section.Keys.push_back(TMessageKey{key.Key, Utf8ToAnsi(key.Czech), key.Key == source.Name});
  }
  return sections;
}

}  // namespace

// Gives the position of an exact, case-sensitive match: in FBublinaHrany "Dolu" gives 3. An
// unknown key gives nullopt, which keeps it distinct from index 0.
std::optional<std::size_t> TMessageSection::IndexOf(std::string_view key) const {
  auto it = std::find_if(Keys.begin(), Keys.end(), [&](const TMessageKey& k) { return k.Key == key; });
  if (it == Keys.end()) return std::nullopt;
  return static_cast<std::size_t>(it - Keys.begin());
}

const std::vector<TMessageSection>& MessageSections() {
  // Built on the first call and kept until the program ends, so addresses of its sections stay
  // valid. The writer compares such addresses to find a section's owner.
  static const std::vector<TMessageSection> sections = ConvertedSections();
  return sections;
}

// The whole name must match, so "FExport" does not find "FExportObr". The pointer refers into the
// shared list, must not be deleted and is null for an unknown name.
const TMessageSection* FindMessageSection(std::string_view name) {
  const std::vector<TMessageSection>& sections = MessageSections();
  auto it = std::find_if(sections.begin(), sections.end(),
                         [&](const TMessageSection& s) { return s.Name == name; });
  return it == sections.end() ? nullptr : &*it;
}
