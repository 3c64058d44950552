/*
 * Builds four small forms with Czech texts and can copy their translatable texts into a map. The
 * constructor names and tags each component, fills in its text, attaches the message texts and
 * loads the built-in names, then lists the forms in the order the writer follows. Snapshot walks
 * the same list, so two snapshots can be compared to see whether a change of language was fully
 * undone.
 */
#include "tests/language/test_forms.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "language/form_components.h"
#include "language/message_texts.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"

namespace {

// The object name becomes the key in the language file, and the tag is kept as a dynamic property.
// Returning the object in its own type lets a component be created, named and stored in one
// expression.
template <class T>
T* Named(T* object, const char* name, int tag = 0) {
  object->setObjectName(name);
  object->setProperty("Tag", tag);
  return object;
}

}  // namespace

// Parents own the components, so the pointers kept in the struct are not deleted by it. Several
// components are there to be passed over, and the tests compare exact key sets, so adding one here
// may change what they expect.
TTestForms::TTestForms() {
  Main.setObjectName("Form1");
  Main.setWindowTitle("Snehostopy 2.54");
  MMapa = Named(Main.menuBar()->addMenu(ToQString("&Mapa")), "MMapa");
  MOtevritOblast = Named(MMapa->addAction(ToQString("&Otev\xF8\xEDt...")), "MOtevritOblast");
  MMapa->addSeparator();
  QMenu* functions = Named(Main.menuBar()->addMenu(ToQString("&Funkce")), "MFunkce");
  MJazyk = Named(functions->addAction(ToQString("Vygeneruj jazykov\xFD soubor")), "MJazyk", -1);
  QToolBar* bar = Named(Main.addToolBar("TB"), "TB");
  BOtevritOblast = Named(new QToolButton(bar), "BOtevritOblast");
  BOtevritOblast->setToolTip(ToQString("Otev\xF8\xEDt mapu..."));
  bar->addWidget(BOtevritOblast);
  BDenik = Named(bar->addAction(ToQString("Den\xEDk")), "BDenik");
  BDenik->setToolTip(ToQString("Den\xEDk..."));
  auto* centre = new QWidget(&Main);
  Main.setCentralWidget(centre);
  auto* layout = new QVBoxLayout(centre);
  GBTrasa = Named(new QGroupBox(ToQString("Trasa"), centre), "GBTrasa");
  BNajdiTrasu = Named(new QPushButton(ToQString("Hledat"), GBTrasa), "BNajdiTrasu");
  LPartner = Named(new QLabel(ToQString("Hlavn\xED partner "), centre), "LPartner");
  LDelka = Named(new QLabel(ToQString("12 km"), centre), "LDelka", -1);
  LVItinerar = Named(new TQtListView(centre), "LVItinerar");
  LVItinerar->List().AddColumn("M\xEDsto", 100);
  LVItinerar->List().AddColumn("Km", 40);
  // A list without columns, and further down a tab bar without tabs: neither may produce a key.
  Named(new TQtListView(centre), "LVPrazdny");
  TSTrasa = Named(new QTabBar(centre), "TSTrasa");
  // The blanks around the captions make the writer quote the values, as they would be lost
  // otherwise.
  for (const char* tab : {" Profil ", " Itiner\xE1\xF8 ", " Statistika "}) TSTrasa->addTab(ToQString(tab));
  Named(new QTabBar(centre), "TSPrazdny");
  for (QWidget* w : std::initializer_list<QWidget*>{GBTrasa, LPartner, LDelka, LVItinerar, TSTrasa})
    layout->addWidget(w);
  MainTexts = new TMessageTexts("Form1", &Main);

  Place.setObjectName("FMisto");
  Place.setWindowTitle(ToQString("Informace o m\xEDst\xEC"));
  PCMisto = Named(new QTabWidget(&Place), "PCMisto");
  // These tabs are keyed by the name of their page, TSObecne or TSMapa, unlike those of TSTrasa,
  // which are keyed by number.
  TSObecne = Named(new QWidget, "TSObecne");
  PCMisto->addTab(TSObecne, ToQString("Obecn\xE9"));
  PCMisto->addTab(Named(new QWidget, "TSMapa", -1), ToQString("Mapa"));
  CBVyska = Named(new QCheckBox(ToQString("Zobrazit v\xFD\x9Aku"), TSObecne), "CBVyska");
  RBStupne = Named(new QRadioButton(ToQString("Stupn\xEC"), TSObecne), "RBStupne");
  Named(new QLineEdit(ToQString("N\xE1zev"), TSObecne), "ENazev");
  auto* kinds = Named(new QComboBox(TSObecne), "CBDruh");
  kinds->addItems({"Obec", "Vrchol"});
  BOK = Named(new QPushButton("OK", &Place), "BOK");
  BMin = Named(new QPushButton("Min", &Place), "BMin", -1);
  Named(new QLabel("X", &Place), "LX");
  // Qt's own dialog, set not to be native, has many child widgets of its own. None of them may be
  // taken for a component of this form.
  auto* dialog = Named(new QFileDialog(&Place), "OD");
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  PlaceTexts = new TMessageTexts("FMisto", &Place);

  Settings.setObjectName("FNast");
  Settings.setWindowTitle(ToQString("Nastaven\xED"));
  EMUkazkovyText =
      Named(new QPlainTextEdit(ToQString("P\xF8\xEDli\x9A \x9Elu\x9Do\xE8k\xFD k\xF9\xF2"), &Settings),
            "EMUkazkovyText");
  CLBItinerar = Named(new QListWidget(&Settings), "CLBItinerar");
  // An entry that loading has to remove when it fills the list again.
  CLBItinerar->addItem("old");
  CLBTrasaTyp = Named(new TQtListView(&Settings), "CLBTrasaTyp");
  CLBTrasaZnaceniSport = Named(new TQtListView(&Settings), "CLBTrasaZnaceniSport");
  (new TMessageTexts("FNast", &Settings))->Bind("Prednastavene", Preferences.DefaultsQuestion);

  Diary.setObjectName("FDenik");
  Diary.setWindowTitle(ToQString("Den\xEDk"));
  DiaryTexts = new TMessageTexts("FDenik", &Diary);

  // An empty ini file has no entries, so each name falls back to its built-in text.
  Names.Fill(TIniFile());
  // This order decides the order of the first sections in a newly written file: Form1, FMisto,
  // FNast, FDenik.
  forms_ = {&Main, &Place, &Settings, &Diary};
}

TTestForms::~TTestForms() = default;

std::map<std::string, AnsiString> TTestForms::Snapshot() const {
  std::map<std::string, AnsiString> texts;
  for (const QWidget* form : forms_) {
    const std::string section = SectionOf(*form);
    // The title goes under the bare section, such as "FDenik/", so it does not collide with the
    // message "FDenik/FDenik".
    texts[section + "/"] = FromQString(form->windowTitle());
    for (const QObject* component : ComponentsOf(*form)) {
      const TComponentKind kind = KindOf(*component);
      const std::string name = section + "/" + FromQString(component->objectName());
      texts[name] = SingleText(*component, kind);
      // Parts get their index after the name, as in the file: the second tab of TSTrasa is
      // "Form1/TSTrasa1".
      for (int i = 0; i < PartCount(*component, kind); ++i)
        texts[name + std::to_string(i)] = PartText(*component, kind, i);
    }
    for (const TMessageTexts* set : form->findChildren<TMessageTexts*>())
      for (std::size_t i = 0; i < set->Section().Keys.size(); ++i)
        texts[section + "/" + std::string(set->Section().Keys[i].Key)] = set->TextAt(i);
  }
  // Read from the editor directly and stored under the key the file uses, not the component's
  // name.
  texts["FNast/UkazkovyText"] = FromQString(EMUkazkovyText->toPlainText());
  for (const TNameTableMember& member : NameTableMembers()) {
    // A view into Names, not a copy; the texts are copied when they are put into the map.
    std::span<const AnsiString> entries = member.ConstEntries(Names);
    for (std::size_t i = 0; i < entries.size(); ++i)
      texts[std::string(member.Section) + "/" + std::to_string(i)] = entries[i];
  }
  return texts;
}
