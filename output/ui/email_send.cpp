// Sending from the e-mail dialog: the checks, the page and its files written for the message,
// then one message per recipient line over one SMTP session on a thread of its own.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <atomic>

#include "gps/ui/export_gpx_dialog.h"
#include "language/message_texts.h"
#include "model/constants.h"
#include "model/program_folders.h"
#include "model/ui/message_box.h"
#include "output/email_message.h"
#include "output/ui/email_dialog.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/html_appearance_dialog.h"
#include "output/ui/login_dialog.h"
#include "platform/files/file_io.h"
#include "platform/graphics/qt_string.h"
#include "platform/net/smtp_client.h"
#include "platform/net/waiting_get.h"
#include "platform/text/encoding.h"
#include "preferences/service_addresses.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// The folder is the page's name without its extension, where the page writer puts the files in
// e-mail mode. The two names must change together, along with the "trasa" names listed in Compose.
constexpr const char* kPageName = "trasa.html";
constexpr const char* kFilesFolder = "trasa/";
// 64 × 1,048,576 = 67,108,864 bytes, applied to each attached file separately and not to their
// sum.
constexpr uint64_t kMaxAttachmentBytes = 64ull << 20;

// In this file kind 2 goes with errors and 3 with a request to fill in the settings.
void Show(const AnsiString& text, int kind) {
  if (FZprava != nullptr) FZprava->Execute(text, kind, 0);
}

// The recipient lines as a list of lines has them: blank ones kept, none after a last break.
std::vector<QString> RecipientLines(const QString& text) {
  // "a\n\nb\n" gives "a", "" and "b"; an empty text gives no line at all. Line i later becomes
  // envelope i and reply i, so dropping a line here would shift neither of them alone.
  std::vector<QString> lines;
  for (const QString& line : text.split('\n')) lines.push_back(line);
  if (!lines.empty() && lines.back().isEmpty()) lines.pop_back();
  return lines;
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The time has a resolution of one second, so the counter keeps apart the boundaries of messages
// built within the same second.
std::string Boundary() {
  static std::atomic<int> count{0};
  return "=_snehostopy_" + std::to_string(std::time(nullptr)) + "_" + std::to_string(++count);
}

}  // namespace

// The page is really written to the temporary folder and read back, even for plain text, because
// the same call produces the attached files. FExportHtml's ticks count twice: through Options for
// what is written, and below for what is read.
bool TFEmail::Compose(TEmailContent& content) {
  if (FExportHtml == nullptr) return false;
  const AnsiString typedSubject = FromQString(EPredmet->text());
  const AnsiString pageBox = FromQString(FExportHtml->ETitulek->text());
  const AnsiString fallback = Messages->Text("NadpisEmailu");
  // Title and subject each prefer their own box and borrow from the other. With "A" in the page
  // box and no subject both are "A"; with both filled each keeps its own; with both empty both
  // take the message text.
  const AnsiString pageTitle = !pageBox.empty() ? pageBox : !typedSubject.empty() ? typedSubject : fallback;
  const AnsiString subject = !typedSubject.empty() ? typedSubject : !pageBox.empty() ? pageBox : fallback;
  // In e-mail mode the page's files go to the folder named after the page, whatever the
  // appearance dialog's folder choice says.
  FExportHtml->EmailMode = true;
  const AnsiString page = TempFolder() + kPageName;
  if (!FExportHtml->WriteRoutePage(page, pageTitle, "", "", FExportGPX != nullptr ? FExportGPX->StartTime : 0,
                                   FExportGPX != nullptr ? FExportGPX->AverageSpeed : 0)) {
    FExportHtml->ReportFailures();
    return false;
  }

  content.FromAddress = Utf8(EEmail->text().trimmed());
  content.FromName = Utf8(EJmeno->text().trimmed());
  content.Subject = AnsiToUtf8(subject);
  content.ReadReceipt = CBPotvrzeni->isChecked();
  content.Html = RBFormatovanyText->isChecked();
  if (content.Html) {
    const std::optional<std::string> html = ReadFileBytes(page);
    if (!html) return false;
    content.Body = HtmlEmailBody(*html);
  } else {
    const TNastaveni* settings = Settings();
    content.Body = PlainEmailBody(AnsiToUtf8(EditionTitle), content.FromName,
                                  settings != nullptr ? AnsiToUtf8(ProductHomePageOf(*settings)) : std::string());
  }
  // Must name the picture format the page was written with, so it follows the same choice in the
  // appearance dialog; without that dialog it is JPEG.
  const char* pictures = FHtml != nullptr && FHtml->RBBmp->isChecked() ? ".bmp" : ".jpg";
  const struct {
    const QCheckBox* box;
    std::string name;
  } files[] = {
      {FExportHtml->CBProfil, std::string("trasa-profil") + pictures},
      {FExportHtml->CBMapa, std::string("trasa-mapa") + pictures},
      {FExportHtml->CBT, "trasa.t"},
      {FExportHtml->CBKml, "trasa.kml"},
      {FExportHtml->CBPlt, "trasa.plt"},
      {FExportHtml->CBGpx, "trasa.gpx"},
  };
  // One unreadable file stops the whole message, so no recipient gets a mail with a ticked part
  // missing. The half-filled content is dropped by the caller.
  for (const auto& file : files) {
    if (!file.box->isChecked()) continue;
    const AnsiString path = TempFolder() + kFilesFolder + file.name;
    std::optional<std::string> bytes = ReadFileBytes(path, kMaxAttachmentBytes);
    if (!bytes) {
      Show(FExportHtml->Messages->Text("SouborNelzeZapsat") + " " + path, 2);
      return false;
    }
    content.Attachments.push_back({file.name, AttachmentContentType(file.name), std::move(*bytes)});
  }
  return true;
}

// Checks run from cheap to costly: server and port, then the login, then the page. Giving up at
// any of them ends the slot before a connection is opened.
void TFEmail::BOdeslatClick() {
  if (EServer->text().trimmed().isEmpty() || EPort->text().trimmed().isEmpty()) {
    Show(Messages->Text("NastavteSMTP"), 3);
    PageControl->setCurrentWidget(TSNastaveni);
    (EPort->text().trimmed().isEmpty() ? EPort : EServer)->setFocus();
    return;
  }
  bool portOk = false;
  // "abc" fails the conversion, while "70000" converts but exceeds 65535, the highest TCP port, so
  // both tests are needed.
  const int port = EPort->text().trimmed().toInt(&portOk);
  if (!portOk || port <= 0 || port > 65535) {
    Show(Utf8ToAnsi("Chyba: ") + "'" + FromQString(EPort->text()) + Utf8ToAnsi("' není platné číslo portu."), 2);
    return;
  }
  TSmtpServer server;
  if (CBAutorizace->isChecked()) {
    // Cancelling the login ends the slot before any page is written. Name and password are taken
    // untrimmed, since spaces may belong to them.
    if (FLogin == nullptr || !FLogin->Execute()) return;
    server.Login = true;
    server.UserName = Utf8(FLogin->ELogin->text());
    server.Password = Utf8(FLogin->EHeslo->text());
  }
  TEmailContent content;
  if (!Compose(content)) return;

  server.Host = Utf8(EServer->text().trimmed());
  server.Port = port;
  server.Security = RBBez->isChecked()   ? TSmtpSecurity::None
                    : RBTls->isChecked() ? TSmtpSecurity::StartTls
                                         : TSmtpSecurity::ImplicitTls;
  TNetOptions options = NetOptions;
  const TNastaveni* settings = Settings();
  // A CA file already in NetOptions wins over the preference. The options are a copy, so the
  // member keeps its value for the next sending.
  if (options.CaFile.empty() && settings != nullptr) options.CaFile = settings->ProstrediSouborCA;
  // An earlier cancelled sending leaves the flag raised; without the reset the next one would be
  // cancelled at its start.
  cancel_ = false;
  options.Cancel = &cancel_;

  const std::vector<QString> lines = RecipientLines(MKomuHrom->toPlainText());
  std::vector<TSmtpEnvelope> envelopes;
  const std::string date = EmailDateNow();
  // A line naming several people becomes one envelope with several addresses. The envelope takes
  // bare addresses, while the message gets the line as typed. The date is shared, the boundary is
  // new for each message.
  for (const QString& line : lines) {
    TSmtpEnvelope envelope;
    envelope.From = BareAddress(content.FromAddress);
    for (const std::string& address : RecipientAddresses(Utf8(line))) envelope.To.push_back(BareAddress(address));
    envelope.Data = EmailMessage(content, Utf8(line), Boundary(), date);
    envelopes.push_back(std::move(envelope));
  }

  std::vector<TSmtpReply> replies;
  // Everything the worker needs was copied out of the widgets above, as Qt widgets may be used on
  // the GUI thread only. sending_ is set before the wait so that reject cancels instead of
  // closing.
  sending_ = true;
  BOdeslat->setEnabled(false);
  HttpRequestWaiting([&] {
    TSmtpSession session(server, options);
    for (const TSmtpEnvelope& envelope : envelopes) {
      replies.push_back(session.Send(envelope));
      // A refused message does not stop the rest, but a lost connection or a cancel does. With
      // three lines and the connection lost at the second, replies holds two entries, so the loop
      // below runs over replies and not over lines.
      if (replies.back().ConnectionFailed || replies.back().Result == TNetResult::Cancelled) break;
    }
    // Only satisfies the waiting helper; the outcome travels in replies.
    return THttpReply();
  }, true);
  sending_ = false;
  MKomuHromChange();

  bool failed = false;
  for (size_t i = 0; i < replies.size(); ++i) {
    const TSmtpReply& reply = replies[i];
    if (reply.Ok()) continue;
    failed = true;
    // The user asked for the cancel, so it gets no message, yet it counts as a failure and keeps
    // the window open.
    if (reply.Result == TNetResult::Cancelled) break;
    AnsiString text = Utf8ToAnsi("Chyba: ") + Utf8ToAnsi(reply.Message);
    if (!reply.ConnectionFailed) text += " : " + Messages->Text("NeodeslanyEmail") + " " + FromQString(lines[i]);
    Show(text, 2);
  }
  if (!failed) accept();
}
