/*
 * Builds the two-tab e-mail window, hands the route to the shared web-page export dialog and keeps
 * the server settings in the store. Execute fills FExportHtml's inputs and runs the window;
 * BVzhledClick opens that same dialog without its export button, so the ticks made there later
 * decide the page and the attachments. While messages go out, sending_ turns every way of closing
 * into a request through cancel_, which the sending thread is given. The ports proposed here
 * follow the encryption choice, and ReadState and WriteState must agree on keys and codes.
 */
#include "output/ui/email_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "language/message_texts.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/form_parts.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/settings_dialog.h"

TFEmail* FEmail = nullptr;

namespace {

// One string is the object's name, the key of its message texts, the section in the settings store
// and the name of both state steps, so changing it cuts the dialog off from its stored values.
constexpr const char* kSection = "FEmail";

// The parent matters beyond ownership: Qt makes radio buttons with one parent exclusive, so each
// group box gives its buttons a choice independent of the other box.
QRadioButton* Radio(const char* name, const char* caption, QWidget* parent) {
  return Named(new QRadioButton(Utf8Text(caption), parent), name);
}

}  // namespace

// Every widget gets a Qt parent that deletes it, which is why the destructor has nothing to do.
TFEmail::TFEmail(QWidget* parent) : QDialog(parent), Messages(new TMessageTexts(kSection, this)) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("Odeslání e-mailu"));
  PageControl = Named(new QTabWidget(this), "PageControl");

  TSOdeslani = Named(new QWidget(PageControl), "TSOdeslani");
  LKomu = NamedLabel("LKomu", "příjemci na více řádcích se posílají jako několik e-mailů", TSOdeslani);
  MKomuHrom = Named(new QPlainTextEdit(TSOdeslani), "MKomuHrom");
  EPredmet = Named(new QLineEdit(TSOdeslani), "EPredmet");
  BVzhled = Named(new QPushButton(Utf8Text("Vzhled..."), TSOdeslani), "BVzhled");
  auto* sending = new QFormLayout(TSOdeslani);
  auto* komu = new QVBoxLayout;
  komu->addWidget(LKomu);
  komu->addWidget(MKomuHrom);
  sending->addRow(Utf8Text("Komu"), komu);
  sending->addRow(Utf8Text("Předmět"), EPredmet);
  auto* look = new QHBoxLayout;
  look->addStretch(1);
  look->addWidget(BVzhled);
  sending->addRow(look);
  PageControl->addTab(TSOdeslani, Utf8Text("Odeslání e-mailu"));

  TSNastaveni = Named(new QWidget(PageControl), "TSNastaveni");
  EServer = Named(new QLineEdit(TSNastaveni), "EServer");
  // Port 25 goes with RBBez, ticked below, and is also what ReadState falls back to.
  EPort = Named(new QLineEdit("25", TSNastaveni), "EPort");
  EEmail = Named(new QLineEdit(TSNastaveni), "EEmail");
  EJmeno = Named(new QLineEdit(TSNastaveni), "EJmeno");
  CBAutorizace = Named(new QCheckBox(Utf8Text("Server vyžaduje přihlášení"), TSNastaveni), "CBAutorizace");
  CBPotvrzeni = Named(new QCheckBox(Utf8Text("Vyžadovat potvrzení o přečtení"), TSNastaveni), "CBPotvrzeni");
  auto* body = Named(new QGroupBox(Utf8Text("E-maily odesílat jako"), TSNastaveni), "GBOdesilat");
  RBProstyText = Radio("RBProstyText", "Prostý text (pouze mapa a profil v příloze)", body);
  RBFormatovanyText = Radio("RBFormatovanyText", "Formátovaný text", body);
  RBFormatovanyText->setChecked(true);
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->addWidget(RBProstyText);
  bodyLayout->addWidget(RBFormatovanyText);
  auto* security = Named(new QGroupBox(Utf8Text("Šifrování"), TSNastaveni), "GBSifrovani");
  RBBez = Radio("RBBez", "Bez šifrování", security);
  RBTls = Radio("RBTls", "TLS", security);
  RBSsl = Radio("RBSsl", "SSL", security);
  RBBez->setChecked(true);
  auto* securityLayout = new QHBoxLayout(security);
  for (QRadioButton* button : {RBBez, RBTls, RBSsl}) securityLayout->addWidget(button);
  auto* settings = new QFormLayout(TSNastaveni);
  settings->addRow(Utf8Text("Server odchozí pošty (SMTP)"), EServer);
  settings->addRow(Utf8Text("Port"), EPort);
  settings->addRow(Utf8Text("E-mailová adresa odesilatele"), EEmail);
  settings->addRow(Utf8Text("Jméno, zobrazované příjemci"), EJmeno);
  settings->addRow(CBAutorizace);
  settings->addRow(CBPotvrzeni);
  settings->addRow(body);
  settings->addRow(security);
  PageControl->addTab(TSNastaveni, Utf8Text("Nastavení"));

  BOdeslat = Named(new QPushButton(Utf8Text("&Odeslat"), this), "BOdeslat");
  BOdeslat->setDefault(true);
  // The recipient box starts empty; MKomuHromChange enables the button once something is typed.
  BOdeslat->setEnabled(false);
  BStorno = Named(new QPushButton(Utf8Text("Storno"), this), "BStorno");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOdeslat);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
  layout->addLayout(buttons);
  resize(460, 400);

  connect(BOdeslat, &QPushButton::clicked, this, &TFEmail::BOdeslatClick);
  connect(BStorno, &QPushButton::clicked, this, &TFEmail::BStornoClick);
  connect(BVzhled, &QPushButton::clicked, this, &TFEmail::BVzhledClick);
  connect(MKomuHrom, &QPlainTextEdit::textChanged, this, &TFEmail::MKomuHromChange);
  // The clicked signal comes from the user's clicks only, not from setChecked. ReadState can
  // therefore tick a button without the port it has just loaded being replaced by the proposed
  // one.
  connect(RBBez, &QRadioButton::clicked, this, &TFEmail::RBBezClick);
  connect(RBTls, &QRadioButton::clicked, this, &TFEmail::RBTlsClick);
  connect(RBSsl, &QRadioButton::clicked, this, &TFEmail::RBSslClick);
}

TFEmail::~TFEmail() = default;

// The pointers are borrowed and stay set in FExportHtml after the window closes, so they must live
// at least until sending ends. Without FExportHtml the window still opens, but Compose then
// returns false.
void TFEmail::Execute(const AnsiString& title, TTrasa* route, TOblast* region, TStat* catalogue,
                      const TListView* itineraryList, TImageList* itineraryImages, const TListView* statisticsList,
                      TImageList* statisticsImages, const TNazvyKonstant* nameTables) {
  if (FExportHtml != nullptr) {
    FExportHtml->Route = route;
    FExportHtml->SpeedRoute = nullptr;
    FExportHtml->Region = region;
    FExportHtml->Catalogue = catalogue;
    FExportHtml->ItineraryView = itineraryList;
    FExportHtml->ItineraryIcons = itineraryImages;
    FExportHtml->StatisticsView = statisticsList;
    FExportHtml->StatisticsIcons = statisticsImages;
    FExportHtml->DiaryWindow = nullptr;
    FExportHtml->NameTables = nameTables;
    FExportHtml->EmailMode = true;
    FExportHtml->ETitulek->setText(ToQString(title));
    // Compose reads the ticks through Options even if the look dialog was never opened, so the
    // speed profile has to be unticked here and not left to FormShow.
    FExportHtml->CBRychlostniProfil->setChecked(false);
    FExportHtml->CBRychlostniProfil->hide();
  }
  EPredmet->setText(ToQString(title));
  PageControl->setCurrentWidget(TSOdeslani);
  MKomuHrom->clear();
  BOdeslat->setEnabled(false);
  MKomuHrom->setFocus();
  ExecuteModal(*this);
}

void TFEmail::BStornoClick() { reject(); }

// During sending BOdeslatClick is still waiting further up the stack, so the window must not close
// under it. The first press only raises cancel_; that slot then ends with the window open, and the
// next press closes it.
void TFEmail::reject() {
  if (sending_) {
    cancel_ = true;
    return;
  }
  QDialog::reject();
}

// FormShow and FormClose are called by hand because TFExportHtml::Execute would replace the inputs
// set for the e-mail. They must stay paired, as FormClose puts back the ticks that FormShow saved
// and cleared. The export button is hidden since BOdeslat writes the page itself.
void TFEmail::BVzhledClick() {
  if (FExportHtml == nullptr) return;
  FExportHtml->BExport->hide();
  FExportHtml->FormShow();
  ExecuteModal(*FExportHtml);
  FExportHtml->FormClose();
  FExportHtml->BExport->show();
}

// Also called after sending, to give back the button that was disabled meanwhile.
void TFEmail::MKomuHromChange() { BOdeslat->setEnabled(!MKomuHrom->toPlainText().isEmpty()); }

// Each choice overwrites a typed port with the usual one: 25 for plain SMTP, 587 for STARTTLS, 465
// for TLS from the first byte.
void TFEmail::RBBezClick() { EPort->setText("25"); }
void TFEmail::RBTlsClick() { EPort->setText("587"); }
void TFEmail::RBSslClick() { EPort->setText("465"); }

// Can be null when neither is set, so callers test the result.
const TNastaveni* TFEmail::Settings() const { return Preferences != nullptr ? Preferences : FNast; }

void TFEmail::ReadState(const TRegIniFile& store) {
  EServer->setText(ToQString(store.ReadString(kSection, "Server", "")));
  EPort->setText(ToQString(store.ReadString(kSection, "Port", "25")));
  EJmeno->setText(ToQString(store.ReadString(kSection, "Jmeno", "")));
  EEmail->setText(ToQString(store.ReadString(kSection, "Email", "")));
  CBAutorizace->setChecked(store.ReadBool(kSection, "Autorizace", false));
  const bool formatted = store.ReadBool(kSection, "FormatovanyText", true);
  // Qt refuses to untick the checked button of an exclusive group. For a stored false this line
  // may do nothing, and it is ticking RBProstyText below that clears this one; both lines are
  // needed.
  RBFormatovanyText->setChecked(formatted);
  RBProstyText->setChecked(!formatted);
  CBPotvrzeni->setChecked(store.ReadBool(kSection, "Potvrzeni", false));
  // Codes as in WriteState: 0 is RBBez, 1 is RBTls, and any other value, 2 or 7 alike, is RBSsl.
  // The port is not derived from it but read on its own.
  const int security = store.ReadInteger(kSection, "TLS", 0);
  (security == 0 ? RBBez : security == 1 ? RBTls : RBSsl)->setChecked(true);
}

// Texts are stored as typed and trimmed only when sending. Of the login just the tick is kept, not
// the name or password.
void TFEmail::WriteState(TRegIniFile& store) const {
  store.WriteString(kSection, "Server", FromQString(EServer->text()));
  store.WriteString(kSection, "Port", FromQString(EPort->text()));
  store.WriteString(kSection, "Jmeno", FromQString(EJmeno->text()));
  store.WriteString(kSection, "Email", FromQString(EEmail->text()));
  store.WriteBool(kSection, "Autorizace", CBAutorizace->isChecked());
  store.WriteBool(kSection, "FormatovanyText", RBFormatovanyText->isChecked());
  store.WriteBool(kSection, "Potvrzeni", CBPotvrzeni->isChecked());
  store.WriteInteger(kSection, "TLS", RBBez->isChecked() ? 0 : RBTls->isChecked() ? 1 : 2);
}

// The steps capture this, so they must not run after the dialog is gone.
void TFEmail::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead(kSection, [this](const TRegIniFile& store) { ReadState(store); });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) { WriteState(store); });
}
