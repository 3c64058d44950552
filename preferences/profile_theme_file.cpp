/*
 * Saves and loads a profile's colour theme as an ini file. One template lists the keys, and a
 * small reader or writer passed to it decides which way the values go. The defaults come from a
 * new TNastaveni, so a theme file with missing keys is completed from the preferences' own
 * defaults.
 */
#include "preferences/profile_theme_file.h"

#include "platform/files/path_names.h"
#include "platform/settings/ini_file.h"
#include "preferences/preference_values.h"

namespace {

const AnsiString Section = "Profil";

// Every key once, in the order written: the reader and the writer share it.
template <class TIo, class TTheme>
void ExchangeTheme(TIo& io, TTheme& t, const TProfileTheme& d) {
  io.Bool("Nebe", t.Nebe, d.Nebe);
  io.Bool("Zeme", t.Zeme, d.Zeme);
  io.Bool("Krivka", t.Krivka, d.Krivka);
  io.Bool("PodkladNazvu", t.PodkladNazvu, d.PodkladNazvu);
  io.Bool("BarevnyPrechodNebe", t.BarevnyPrechodNebe, d.BarevnyPrechodNebe);
  io.Bool("BarevnyPrechodZeme", t.BarevnyPrechodZeme, d.BarevnyPrechodZeme);
  io.Int("BarvaZeme1", t.BarvaZeme1, d.BarvaZeme1);
  io.Int("BarvaZeme2", t.BarvaZeme2, d.BarvaZeme2);
  io.Int("BarvaNebe1", t.BarvaNebe1, d.BarvaNebe1);
  io.Int("BarvaNebe2", t.BarvaNebe2, d.BarvaNebe2);
  io.Int("BarvaPodkladu", t.BarvaPodkladu, d.BarvaPodkladu);
  io.Int("BarvaMrizek", t.BarvaMrizek, d.BarvaMrizek);
  io.Int("BarvaOs", t.BarvaOs, d.BarvaOs);
  io.Int("BarvaKrivky", t.BarvaKrivky, d.BarvaKrivky);
  io.Int("BarvaPodkladuNazvu", t.BarvaPodkladuNazvu, d.BarvaPodkladuNazvu);
  io.Int("FontVelikost", t.Font.Size, d.Font.Size);
  io.Text("FontNazev", t.Font.Name, d.Font.Name);
  io.Int("FontBarva", t.Font.Color, d.Font.Color);
}

// Has the same methods as TWriter, with the same argument order, because ExchangeTheme is compiled
// against both. It only refers to the file, which must outlive it.
struct TReader {
  const TIniFile& File;
  void Bool(const char* key, bool& v, bool d) const { v = File.ReadBool(Section, key, d); }
  void Int(const char* key, int& v, int d) const { v = File.ReadInteger(Section, key, d); }
  void Text(const char* key, AnsiString& v, const AnsiString& d) const {
    v = File.ReadString(Section, key, d);
  }
};

struct TWriter {
  TIniFile& File;
  void Bool(const char* key, bool v, bool) const { File.WriteBool(Section, key, v); }
  void Int(const char* key, int v, int) const { File.WriteInteger(Section, key, v); }
  void Text(const char* key, const AnsiString& v, const AnsiString&) const {
    File.WriteString(Section, key, v);
  }
};

}  // namespace

TProfileTheme DefaultProfileTheme() {
  const TNastaveni d;
  // The values are matched by position, so their order must be that of the fields in
  // TProfileTheme. Two colours swapped here would still compile.
  return {d.ProfilNebe,
          d.ProfilZeme,
          d.ProfilKrivka,
          d.ProfilPodkladNazvu,
          d.ProfilBarevnyPrechodNebe,
          d.ProfilBarevnyPrechodZeme,
          d.ProfilBarvaZeme1,
          d.ProfilBarvaZeme2,
          d.ProfilBarvaNebe1,
          d.ProfilBarvaNebe2,
          d.ProfilBarvaPodkladu,
          d.ProfilBarvaMrizek,
          d.ProfilBarvaOs,
          d.ProfilBarvaKrivky,
          d.ProfilBarvaPodkladuNazvu,
          d.ProfilFont};
}

AnsiString WithThemeExtension(const AnsiString& fileName) {
  // "sky" becomes "sky.ini" and "sky.txt" becomes "sky.txt.ini", while "sky.INI" stays as typed.
  return LowerCase(ExtractFileExt(fileName)) == ".ini" ? fileName : fileName + ".ini";
}

bool WriteProfileTheme(const AnsiString& fileName, const TProfileTheme& theme) {
  TIniFile file(fileName);
  TWriter writer{file};
  // The theme also stands in for the defaults, which TWriter ignores.
  ExchangeTheme(writer, theme, theme);
  return file.UpdateFile();
}

TProfileTheme ReadProfileTheme(const AnsiString& fileName, TColor background) {
  const TIniFile file(fileName);
  TProfileTheme defaults = DefaultProfileTheme();
  // Must come before the exchange, which takes its fallbacks from here. A file with "BarvaNebe1"
  // but no "BarvaPodkladu" still gets the caller's colour.
  defaults.BarvaPodkladu = background;
  TProfileTheme theme;
  const TReader reader{file};
  ExchangeTheme(reader, theme, defaults);
  return theme;
}
