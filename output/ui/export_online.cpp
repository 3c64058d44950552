// The on-line mode of the export dialog: the login and trip panels, and the upload of the
// package to the on-line diary service.

#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "language/message_texts.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "output/image_export.h"
#include "output/online_package.h"
#include "output/online_upload.h"
#include "output/ui/export_xml_dialog.h"
#include "output/ui/form_parts.h"
#include "platform/graphics/qt_string.h"
#include "platform/net/waiting_get.h"
#include "platform/secrets/keychain_secret_store.h"
#include "platform/text/encoding.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/region.h"
#include "routing/route.h"

namespace {

constexpr int kShortestLogin = 3;

// The service's text: UTF-8 when it reads as such, else the program's own code page.
AnsiString ReplyText(const std::string& body) {
  // The conversion to QString is what runs the decoder, so hasError() means something only after
  // it. A body that is not valid UTF-8 is passed on byte for byte.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(QByteArrayView(body.data(), static_cast<qsizetype>(body.size())));
  return utf8.hasError() ? AnsiString(body) : FromQString(text);
}

// TDateTime counts days from 30 December 1899, which is day 0: 1 January 1900 gives 2 and 1
// January 2000 gives 36526. The time of day stays zero.
TDateTime FromQDate(const QDate& date) { return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(date)); }

}  // namespace

// Must run before the constructor fills the main layout, which adds both panels made here.
// Execute() decides on each opening which of them is visible and sets the address, name, date and
// description.
void TFExport::CreateOnlinePanels() {
  POnLineDenik = Named(new QWidget(this), "POnLineDenik");
  LOnLineDenik = NamedLabel("LOnLineDenik",
                            "Pokud dosud nemáte přístup na On-line deník, registrujte se bezplatně na webu",
                            POnLineDenik);
  LOnLineDenik->setWordWrap(true);
  LAdresaWebu = Named(new QLabel(POnLineDenik), "LAdresaWebu");
  LAdresaWebu->setStyleSheet("color: blue; text-decoration: underline;");
  EUsername = Named(new QLineEdit(POnLineDenik), "EUsername");
  EPassword = Named(new QLineEdit(POnLineDenik), "EPassword");
  EPassword->setEchoMode(QLineEdit::Password);
  auto* login = new QFormLayout(POnLineDenik);
  login->addRow(LOnLineDenik);
  login->addRow(LAdresaWebu);
  login->addRow(Utf8Text("Přihlašovací jméno"), EUsername);
  login->addRow(Utf8Text("Heslo"), EPassword);

  PVylet = Named(new QWidget(this), "PVylet");
  ENazevVyletu = Named(new QLineEdit(PVylet), "ENazevVyletu");
  DTDatumVyletu = Named(new QDateEdit(PVylet), "DTDatumVyletu");
  DTDatumVyletu->setDisplayFormat("yyyy-MM-dd");
  DTDatumVyletu->setCalendarPopup(true);
  MPopisVyletu = Named(new QPlainTextEdit(PVylet), "MPopisVyletu");
  auto* trip = new QFormLayout(PVylet);
  trip->addRow(Utf8Text("Název výletu"), ENazevVyletu);
  trip->addRow(Utf8Text("Datum výletu [yyyy-mm-dd]"), DTDatumVyletu);
  trip->addRow(Utf8Text("Popis výletu"), MPopisVyletu);
}

// ServiceAddress overrides the preferences; without it the dialog's own Preferences win over the
// program's FNast. With none of them the result is empty.
AnsiString TFExport::OnlineAddress() const {
  if (!ServiceAddress.empty()) return ServiceAddress;
  const TNastaveni* settings = Preferences != nullptr ? Preferences : FNast;
  return settings != nullptr ? OnlineDiaryAddressOf(*settings) : AnsiString();
}

TSecretStore& TFExport::SecretStore() const { return Secrets != nullptr ? *Secrets : ProgramSecrets(); }

// Checks the fields, builds the package, then sends it; a false from any stage leaves the dialog
// open. Messages are dropped when FZprava is null, and a missing route or region gives false
// without one.
bool TFExport::UploadTrip() {
  const auto show = [](const AnsiString& text, int kind) {
    if (FZprava != nullptr) FZprava->Execute(text, kind, 0);
  };
  if (EUsername->text().size() < kShortestLogin && EPassword->text().size() < kShortestLogin) {
    show(Messages->Text("VyplnLogin"), 3);
    return false;
  }
  if (Trip == nullptr && ENazevVyletu->text().isEmpty()) {
    show(Messages->Text("VyplnNazevVyletu"), 3);
    return false;
  }
  if (Route == nullptr || Region == nullptr) return false;
  const TNastaveni* settings = Preferences != nullptr ? Preferences : FNast;

  TOnlineTripSource source;
  source.Route = Route;
  source.RegionId = Region->ID;
  source.Names = Names;
  if (settings != nullptr) source.AutoNames = settings->ItinerarAutoNazev;
  source.Trip = Trip;
  source.TripName = FromQString(ENazevVyletu->text());
  source.TripDate = FromQDate(DTDatumVyletu->date());
  source.TripDescription = FromQString(MPopisVyletu->toPlainText());
  std::string package;
  AnsiString failed;
  const bool built = BuildOnlinePackage(source, *Region, DrawingSources(), FromQString(EUsername->text()),
                                        FromQString(EPassword->text()), TempFolder(), package, failed);
  Progress.SetPosition(Progress.Min());
  if (!built) {
    show(Messages->Text("BalicekNevytvoren") + " " + failed, 2);
    return false;
  }

  // A copy, so the certificate file from the preferences fills a gap for this upload without
  // changing NetOptions.
  TNetOptions options = NetOptions;
  if (options.CaFile.empty() && settings != nullptr) options.CaFile = settings->ProstrediSouborCA;
  // A cancelled upload leaves the flag set, so it is cleared before each new one. The request gets
  // the flag's address, which lets reject() reach an upload already running.
  cancel_ = false;
  options.Cancel = &cancel_;
  const std::string address = OnlineAddress();
  // The upload's size is not known to the bar: it shows that something is going on.
  uploading_ = true;
  BExport->setEnabled(false);
  ProgressWidget->setRange(0, 0);
  const THttpReply reply =
      HttpRequestWaiting([address, package = std::move(package), options] {
        return UploadOnlinePackage(address, package, options);
      }, true);
  ProgressWidget->setRange(Progress.Min(), Progress.Max());
  ProgressWidget->setValue(Progress.Min());
  BExport->setEnabled(true);
  uploading_ = false;
  if (reply.Ok()) {
    show(ReplyText(reply.Body), 3);
    return true;
  }
  // A cancelled upload ends without a message, since the user asked for it.
  if (reply.Result != TNetResult::Cancelled) show(Messages->Text("SpojeniSelhalo") + Utf8ToAnsi(reply.Message), 2);
  return false;
}

// During an upload this only raises cancel_ and the dialog stays open, because UploadTrip() still
// uses its widgets. Once that method has cleared uploading_, the next reject() closes the window
// as usual.
void TFExport::reject() {
  if (uploading_) {
    cancel_ = true;
    return;
  }
  QDialog::reject();
}
