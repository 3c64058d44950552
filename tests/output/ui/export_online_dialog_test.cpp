// The export dialog's on-line mode against a local stand-in of the on-line diary service: the
// login and trip-name checks, the upload and its reply, failures that keep the dialog open,
// the temporary folder left clean, the login kept with the password in the keyring, and a
// screenshot.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <iostream>

#include "diary/trip.h"
#include "language/message_texts.h"
#include "model/program_folders.h"
#include "output/online_package.h"
#include "output/online_upload.h"
#include "output/ui/export_xml_dialog.h"
#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "platform/secrets/secret_store.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/encoding.h"
#include "platform/zip/zip_archive.h"
#include "tests/output/route_page_fixture.h"
#include "tests/output/ui/dialog_answers.h"
#include "tests/support/https_test_server.h"

namespace {

// Runs the on-line export from the button to the bytes a local HTTPS server receives. SetUp makes
// certificates, starts the server and points the dialog at it; each upload test then queues an
// answer, calls Execute and looks at the messages, the server's requests and the unpacked upload.
// TempNames is taken once at the end of SetUp and again after an upload, so equal lists mean no
// file stayed behind. The names are sorted because a directory is listed in no fixed order.
std::vector<std::string> TempNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(NativePath(TempFolder())))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class ExportOnlineDialog : public RoutePageTest {
 protected:
  void SetUp() override {
    FZprava = &box;
    map.ID = 3;
    dialog.Preferences = &settings;
    // A keyring in memory keeps the tests away from the one of the logged-in user.
    dialog.Secrets = &keyring;
    // Without this, a proxy set in the environment could be asked for the loopback address.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    ASSERT_TRUE(MakeTestCertificates(dir.Path(), "", certificates));
    server = std::make_unique<THttpsTestServer>(certificates);
    ASSERT_TRUE(server->Start());
    // The port is known only once the server has started, so the address is put together here.
    dialog.ServiceAddress = "https://127.0.0.1:" + std::to_string(server->Port());
    // The test's own authority signed the server's certificate, so the client has to be told to
    // accept it.
    dialog.NetOptions.CaFile = certificates.CaFile;
    dialog.NetOptions.ConnectTimeoutSeconds = 5;
    // Short limits keep a failing connection from holding up the test run.
    dialog.NetOptions.StallTimeoutSeconds = 2;
    server->Serve(OnlineUploadPath, {200, "", "Výlet byl uložen do deníku.", true, false});
    // Taken last, so that whatever the setup itself leaves in the folder is not counted against
    // the dialog.
    tempBefore = TempNames();
  }
  void TearDown() override {
    // One test has already stopped the server by itself, so Stop has to bear a second call.
    server->Stop();
    FZprava = nullptr;
  }

  bool Execute(TDialogAnswers& answers, const std::function<void(TFExport&)>& answer, TVylet* trip = nullptr) {
    answers.Then([answer](QDialog& shown) { answer(static_cast<TFExport&>(shown)); });
    // The true selects the on-line mode. With a null trip the dialog shows its trip panel and
    // takes the name from the title.
    return dialog.Execute("Okruh", route.get(), &map, nullptr, &icons, &statistics, &names, true, trip);
  }
  std::string Text(const char* key) const { return ToQString(dialog.Messages->Text(key)).toStdString(); }
  // The package the stand-in received last.
  std::string ReceivedMember(const char* name) {
    const auto requests = server->Requests();
    if (requests.empty()) return {};
    const std::string& body = requests.back().Body;
    // The file is the last part of the multipart body. Its data starts after the blank line that
    // ends the part's headers, hence the 4 for the two line ends, and stops at the last line end
    // followed by "--", where the closing boundary begins.
    const size_t begin = body.find("\r\n\r\n", body.find("name=\"soubor\"")) + 4;
    WriteNative(dir / "got.zip", body.substr(begin, body.rfind("\r\n--") - begin));
    TZipArchive archive;
    // An archive that does not open and a member that cannot be read both give an empty string.
    return archive.OpenRead(dir / "got.zip") ? archive.Read(name, 1 << 24).value_or("") : std::string();
  }

  TFZprava box;
  TMemorySecretStore keyring{true};
  TFExport dialog;
  TTestCertificates certificates;
  std::unique_ptr<THttpsTestServer> server;
  std::vector<std::string> tempBefore;
};

TEST_F(ExportOnlineDialog, TheLoginAndTheTripNameAreAskedForBeforeAnythingIsSent) {
  TDialogAnswers answers;
  EXPECT_FALSE(Execute(answers, [&](TFExport& d) {
    EXPECT_TRUE(d.POnLineDenik->isVisibleTo(&d));
    EXPECT_TRUE(d.PVylet->isVisibleTo(&d));
    EXPECT_FALSE(d.PXml->isVisibleTo(&d));
    EXPECT_EQ(d.ENazevVyletu->text(), "Okruh");
    d.EUsername->setText("ja");
    // Both entries have two characters, so the login is refused although the trip name is filled
    // in.
    d.EPassword->setText("xy");
    d.BExport->click();
    d.ENazevVyletu->clear();
    d.EPassword->setText("xyz");  // both shorter than three is refused, one is enough
    d.BExport->click();
    d.reject();
  }));
  ASSERT_EQ(answers.Messages.size(), 2u);
  EXPECT_EQ(answers.Messages[0], Text("VyplnLogin"));
  EXPECT_EQ(answers.Messages[1], Text("VyplnNazevVyletu"));
  // Both refusals have to come before the network is touched.
  EXPECT_TRUE(server->Requests().empty());
}

TEST_F(ExportOnlineDialog, TheTripIsUploadedTheReplyShownAndNothingLeftBehind) {
  TDialogAnswers answers;
  EXPECT_TRUE(Execute(answers, [&](TFExport& d) {
    d.EUsername->setText("jana");
    // The apostrophe would end a quoted PHP string early, so it shows whether the login is escaped
    // in the package.
    d.EPassword->setText("ta'jne");
    d.DTDatumVyletu->setDate(QDate(2024, 2, 1));
    d.MPopisVyletu->setPlainText("Po hřebenech\na zpět");
    d.BExport->click();
  }));
  ASSERT_EQ(answers.Messages.size(), 1u);
  EXPECT_EQ(answers.Messages[0], "Výlet byl uložen do deníku.");
  EXPECT_EQ(ReceivedMember("prihlaseni.php"), PhpLoginMember("jana", "ta'jne"));
  // The line break in the description is dropped without a space, which joins "hřebenech" and "a"
  // into "hřebenecha". The package is in the ANSI code page, so the expected text is converted
  // before the search.
  EXPECT_NE(ReceivedMember("vylet.php").find(Utf8ToAnsi("'Okruh', '2024-02-01', 'Po hřebenecha zpět'")),
            std::string::npos);
  EXPECT_NE(ReceivedMember("itinerar.php").find("300004)"), std::string::npos) << "the last place's joined ID";
  EXPECT_EQ(TempNames(), tempBefore);
}

TEST_F(ExportOnlineDialog, ADiaryTripSendsItsOwnDataWithoutTheTripPanel) {
  TVylet trip;
  trip.Name = "Z deniku";
  trip.Date = EncodeDate(2023, 8, 14);
  TDialogAnswers answers;
  EXPECT_TRUE(Execute(answers, [&](TFExport& d) {
    EXPECT_FALSE(d.PVylet->isVisibleTo(&d));
    // Only the user name is filled in; one entry of three or more characters is enough to pass the
    // login check.
    d.EUsername->setText("jana");
    d.BExport->click();
  }, &trip));
  // The date was encoded without a time of day, so the time sent is midnight.
  EXPECT_NE(ReceivedMember("vylet.php").find("'Z deniku', '2023-08-14', '00:00'"), std::string::npos);
}

TEST_F(ExportOnlineDialog, AFailedUploadIsReportedTheDialogStaysAndTheFolderIsClean) {
  // The cases run in this order and build on each other: the changed address stays in force for
  // the last one, and the server is stopped only at the end because nothing could be served after
  // that. The wrong host reaches the same server under another name.
  const struct {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"an HTTP 500", [&] { server->Serve(OnlineUploadPath, {500, "", "chyba", true, false}); }},
      {"a wrong host", [&] { dialog.ServiceAddress = "https://localhost:" + std::to_string(server->Port()); }},
      {"a refused connection", [&] { server->Stop(); }},
  };
  for (const auto& c : cases) {
    c.arrange();
    TDialogAnswers answers;
    bool stayed = false;
    EXPECT_FALSE(Execute(answers, [&](TFExport& d) {
      d.EUsername->setText("jana");
      d.BExport->click();
      // Noted while the answer runs, as the dialog is closed after Execute in either case.
      stayed = d.isVisible();
      d.reject();
    })) << c.what;
    EXPECT_TRUE(stayed) << c.what;
    ASSERT_EQ(answers.Messages.size(), 1u) << c.what;
    // Searching backwards from position 0 can match only at the start, so the message must begin
    // with the general text and may go on with the details.
    EXPECT_EQ(answers.Messages[0].rfind(Text("SpojeniSelhalo"), 0), 0u) << c.what << ": " << answers.Messages[0];
    EXPECT_EQ(TempNames(), tempBefore) << c.what;
  }
}

TEST_F(ExportOnlineDialog, TheLoginIsKeptWithThePasswordOnlyInTheKeyring) {
  const AnsiString file = dir / "state.ini";
  dialog.EUsername->setText("jana");
  dialog.EPassword->setText("tajne");
  {
    TRegIniFile store("Software\\Test", file);
    dialog.WriteState(store);
    // Written out first, or the search for the password below would not see the finished file.
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_EQ(ReadNative(file).find("tajne"), std::string::npos);
  EXPECT_EQ(keyring.Read("FExport/Password"), AnsiString("tajne"));
  TFExport again;
  // Set before ReadState, which takes the password from the keyring and not from the file.
  again.Secrets = &keyring;
  again.ReadState(TRegIniFile("Software\\Test", file));
  EXPECT_EQ(again.EUsername->text(), "jana");
  EXPECT_EQ(again.EPassword->text(), "tajne");
  EXPECT_EQ(again.EPassword->echoMode(), QLineEdit::Password);
}

TEST_F(ExportOnlineDialog, ScreenshotOfTheOnlineMode) {
  TDialogAnswers answers;
  Execute(answers, [&](TFExport& d) {
    d.EUsername->setText("jana");
    d.EPassword->setText("tajne");
    // Lets the dialog finish painting before it is grabbed; the picture goes to the working
    // directory.
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath("export_online.png");
    EXPECT_TRUE(d.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    d.reject();
  });
}

}  // namespace
