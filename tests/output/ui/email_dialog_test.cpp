// The e-mail dialog against a local SMTP sink: one message per recipient line over one
// connection with the page's files attached in order, the port choices, the server check,
// a failing line reported by name with the dialog left open, the subject and title
// fallbacks, the login dialog, the saved settings and screenshots.

#include "output/ui/email_dialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdlib>
#include <iostream>

#include "gps/ui/export_gpx_dialog.h"
#include "language/message_texts.h"
#include "model/program_folders.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/html_appearance_dialog.h"
#include "output/ui/login_dialog.h"
#include "platform/files/file_io.h"
#include "platform/graphics/qt_string.h"
#include "platform/secrets/secret_store.h"
#include "platform/settings/reg_ini_file.h"
#include "tests/output/route_page_fixture.h"
#include "tests/output/ui/dialog_answers.h"
#include "tests/support/smtp_test_server.h"

namespace {

// Connects the mail dialog with the page, appearance, GPX and login forms it finds through global
// pointers. A test calls StartSink to choose the server's mode, then Execute with a function that
// works the open dialog. What the sink received is examined afterwards.
class EmailDialog : public RoutePageTest {
 protected:
  void SetUp() override {
    FZprava = &box;
    FHtml = &look;
    FExportGPX = &gpxOptions;
    FExportHtml = &page;
    FLogin = &login;
    login.Secrets = &keyring;
    page.Preferences = &settings;
    dialog.Preferences = &settings;
    // Keeps connections to the local sink away from a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(MakeTestCertificates(dir.Path(), "", certificates));
    // The sink's certificate comes from this test authority, so the dialog has to be given its
    // file before a TLS connection can be verified. The certificates are therefore made first.
    dialog.NetOptions.CaFile = certificates.CaFile;
    dialog.NetOptions.ConnectTimeoutSeconds = 5;
    dialog.NetOptions.StallTimeoutSeconds = 3;
    // Profile, map and GPX are ticked and the other files are not, which gives the three
    // attachments the tests expect.
    page.CBProfil->setChecked(true);
    page.CBMapa->setChecked(true);
    page.CBT->setChecked(false);
    page.CBKml->setChecked(false);
    page.CBPlt->setChecked(false);
    page.CBGpx->setChecked(true);
    look.RBJpeg->setChecked(true);
    dialog.EEmail->setText("jana@example.org");
    dialog.EJmeno->setText("Jana Nováková");
  }
  void TearDown() override {
    // The forms are members of this fixture and are destroyed after TearDown, so no global pointer
    // may be left to them.
    FZprava = nullptr;
    FHtml = nullptr;
    FExportGPX = nullptr;
    FExportHtml = nullptr;
    FLogin = nullptr;
  }

  // A sink of the mode, and the dialog's settings pointing at it.
  void StartSink(TSmtpTestMode mode, QRadioButton* TFEmail::*security) {
    sink = std::make_unique<TSmtpTestServer>(certificates, mode);
    // The port is read further down, once the sink is running.
    ASSERT_TRUE(sink->Start());
    (dialog.*security)->click();
    // Server and port are filled in after the click, because choosing a security mode writes its
    // usual port, such as 587 for RBTls, over the field.
    dialog.EServer->setText("127.0.0.1");
    dialog.EPort->setText(QString::number(sink->Port()));
  }
  void Execute(TDialogAnswers& answers, const std::function<void(TFEmail&)>& answer) {
    // The answer is queued first and runs inside the dialog.Execute call below. Checks on the open
    // dialog belong in it; checks on messages and the sink may follow after Execute returns.
    answers.Then([answer](QDialog& shown) { answer(static_cast<TFEmail&>(shown)); });
    dialog.Execute("Okruh", route.get(), &map, nullptr, &itinerary, &icons, &statistics, &icons, &names);
  }
  std::string Text(const char* key) const { return ToQString(dialog.Messages->Text(key)).toStdString(); }
  // What Python's mail reader makes of a message: its subject, body start and attachments.
  static bool MailReads(const TScratchFolder& folder, const std::string& data, const std::string& subject,
                        const std::string& bodyStart, bool html, const std::string& attachments) {
    WriteNative(folder / "mail.eml", data);
    // The script takes the first part as the body and renders each later part as
    // name:type:content-id, joined by spaces. Comparing that one string checks the number, the
    // order and the naming of the attachments together. On a mismatch it prints what it found.
    WriteNative(folder / "check.py",
                "import email, email.policy, sys\n"
                "m = email.message_from_bytes(open(sys.argv[1], 'rb').read(), policy=email.policy.default)\n"
                "parts = list(m.iter_parts())\n"
                "ok = str(m['subject']) == sys.argv[2]\n"
                "ok = ok and parts[0].get_content().startswith(sys.argv[3])\n"
                "ok = ok and parts[0].get_content_type() == sys.argv[4] and parts[0].get_content_charset() == 'utf-8'\n"
                "got = ' '.join('%s:%s:%s' % (p.get_filename(), p.get_content_type(), p['content-id']) "
                "for p in parts[1:])\n"
                "ok = ok and got == sys.argv[5]\n"
                "print(str(m['subject']), '|', got, file=sys.stderr) if not ok else None\n"
                "sys.exit(0 if ok else 1)\n");
    // The texts are in single quotes so that spaces and angle brackets reach the script unchanged;
    // they must not contain a single quote themselves.
    const std::string command = "python3 " + std::string(folder / "check.py") + " " + std::string(folder / "mail.eml") +
                                " '" + subject + "' '" + bodyStart + "' " + (html ? "text/html" : "text/plain") +
                                " '" + attachments + "'";
    return std::system(command.c_str()) == 0;
  }

  TFZprava box;
  TFHtml look;
  TFExportGPX gpxOptions;
  TFExportHtml page;
  // Declared before login, which keeps a pointer to it, so it is destroyed after login.
  TMemorySecretStore keyring{true};
  TFLogin login;
  TFEmail dialog;
  TTestCertificates certificates;
  std::unique_ptr<TSmtpTestServer> sink;
};

TEST_F(EmailDialog, ThreeLinesSendThreeMessagesOverOneConnectionWithThePagesFiles) {
  StartSink(TSmtpTestMode::StartTls, &TFEmail::RBTls);
  dialog.EPort->setText(QString::number(sink->Port()));
  TDialogAnswers answers;
  bool closed = false;
  Execute(answers, [&](TFEmail& d) {
    EXPECT_FALSE(d.BOdeslat->isEnabled());
    // A line is one message and a comma separates recipients within it. The second line therefore
    // gives one message to two addresses, and the display name does not appear in the address the
    // sink sees.
    d.MKomuHrom->setPlainText("a@example.org\nb@example.org, Petr Černý <c@example.org>\nd@example.org");
    EXPECT_TRUE(d.BOdeslat->isEnabled());
    d.EPredmet->setText("Výlet na Sněžku");
    d.BOdeslat->click();
    // Read while the answer is still running, to show that sending itself closed the dialog.
    closed = !d.isVisible();
  });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(answers.Messages.empty());
  const auto messages = sink->Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].To, std::vector<std::string>{"a@example.org"});
  EXPECT_EQ(messages[1].To, (std::vector<std::string>{"b@example.org", "c@example.org"}));
  EXPECT_EQ(messages[2].To, std::vector<std::string>{"d@example.org"});
  // Three messages, but a single connection.
  EXPECT_EQ(sink->Connections(), 1);
  // The content id of an attachment is its file name in angle brackets.
  const std::string files =
      "trasa-profil.jpg:image/jpeg:<trasa-profil.jpg> trasa-mapa.jpg:image/jpeg:<trasa-mapa.jpg> "
      "trasa.gpx:application/xml:<trasa.gpx>";
  for (const auto& message : messages) {
    EXPECT_TRUE(message.OverTls);
    EXPECT_EQ(message.From, "jana@example.org");
    // The body is expected to be UTF-8 HTML even though the page it comes from is stored in
    // another code page, as checked below.
    EXPECT_TRUE(MailReads(dir, message.Data, "Výlet na Sněžku", "<!DOCTYPE", true, files));
  }
  const std::string html = *ReadFileBytes(TempFolder() + "trasa.html");
  EXPECT_NE(html.find("charset=windows-1250"), std::string::npos) << "the page on disk keeps its own code page";
}

TEST_F(EmailDialog, ThePortFollowsTheSecurityChoiceUntilOneIsTypedAndImplicitTlsWorks) {
  // Pointers to members let the table name a button or field of whichever dialog the loop works
  // with.
  const struct {
    QRadioButton* TFEmail::*button;
    const char* port;
  } cases[] = {{&TFEmail::RBTls, "587"}, {&TFEmail::RBSsl, "465"}, {&TFEmail::RBBez, "25"}};
  for (const auto& c : cases) {
    (dialog.*(c.button))->click();
    EXPECT_EQ(dialog.EPort->text(), c.port);
  }
  // The click inside StartSink first writes 465, then the sink's own port replaces it; opening the
  // dialog must not bring 465 back.
  StartSink(TSmtpTestMode::ImplicitTls, &TFEmail::RBSsl);
  TDialogAnswers answers;
  Execute(answers, [&](TFEmail& d) {
    EXPECT_EQ(d.EPort->text(), QString::number(sink->Port())) << "a typed port is kept";
    d.MKomuHrom->setPlainText("a@example.org");
    d.BOdeslat->click();
  });
  ASSERT_EQ(sink->Messages().size(), 1u);
  EXPECT_TRUE(sink->Messages()[0].OverTls);
}

TEST_F(EmailDialog, AMissingServerOrPortShowsTheSettingsPage) {
  const struct {
    const char* server;
    // With both fields empty the focus goes to the port, so the port takes precedence; the server
    // gets the focus when it alone is missing.
    const char* port;
    QLineEdit* TFEmail::*focused;
  } cases[] = {{"", "", &TFEmail::EPort}, {"", "25", &TFEmail::EServer}, {"smtp.example.org", "", &TFEmail::EPort}};
  for (const auto& c : cases) {
    dialog.EServer->setText(c.server);
    dialog.EPort->setText(c.port);
    TDialogAnswers answers;
    Execute(answers, [&](TFEmail& d) {
      d.MKomuHrom->setPlainText("a@example.org");
      d.BOdeslat->click();
      // By now the message box has been shown, recorded and closed within the click, because no
      // further answer was queued for it.
      EXPECT_EQ(d.PageControl->currentWidget(), d.TSNastaveni) << c.server << "/" << c.port;
      EXPECT_EQ(d.focusWidget(), d.*(c.focused)) << c.server << "/" << c.port;
    });
    ASSERT_EQ(answers.Messages.size(), 1u);
    EXPECT_EQ(answers.Messages[0], Text("NastavteSMTP"));
  }
}

TEST_F(EmailDialog, AFailingLineIsNamedOnceAndTheDialogStaysOpen) {
  StartSink(TSmtpTestMode::Plain, &TFEmail::RBBez);
  sink->RefuseRecipient("nikdo@example.org");
  TDialogAnswers answers;
  bool stayed = false;
  Execute(answers, [&](TFEmail& d) {
    // The refused address stands in the middle line, so the third message shows that sending goes
    // on after a failure.
    d.MKomuHrom->setPlainText("a@example.org\nnikdo@example.org\nd@example.org");
    d.BOdeslat->click();
    stayed = d.isVisible();
  });
  EXPECT_TRUE(stayed);
  ASSERT_EQ(answers.Messages.size(), 1u);
  EXPECT_EQ(answers.Messages[0].rfind("Chyba: ", 0), 0u);
  EXPECT_NE(answers.Messages[0].find(Text("NeodeslanyEmail") + " nikdo@example.org"), std::string::npos)
      << answers.Messages[0];
  // The messages for the first and third lines arrived; the refused line left none.
  ASSERT_EQ(sink->Messages().size(), 2u);
  EXPECT_EQ(sink->Messages()[1].To, std::vector<std::string>{"d@example.org"});
}

TEST_F(EmailDialog, EmptyTitleAndSubjectFallBackToTrasaAndAPlainBodyGreets) {
  StartSink(TSmtpTestMode::Plain, &TFEmail::RBBez);
  dialog.RBProstyText->setChecked(true);
  TDialogAnswers answers;
  Execute(answers, [&](TFEmail& d) {
    // Cleared while the dialog is open, after Execute has set it up with the title "Okruh".
    FExportHtml->ETitulek->clear();
    d.EPredmet->clear();
    d.MKomuHrom->setPlainText("a@example.org");
    d.BOdeslat->click();
  });
  ASSERT_EQ(sink->Messages().size(), 1u);
  // The plain body changes the text and its type; the attachments are the same three files as with
  // an HTML body.
  EXPECT_TRUE(MailReads(dir, sink->Messages()[0].Data, "Trasa", "Dobrý den,", false,
                        "trasa-profil.jpg:image/jpeg:<trasa-profil.jpg> trasa-mapa.jpg:image/jpeg:<trasa-mapa.jpg> "
                        "trasa.gpx:application/xml:<trasa.gpx>"));
  // The page is written to the temporary folder even when the body is plain text.
  EXPECT_NE(ReadFileBytes(TempFolder() + "trasa.html")->find("<title>Trasa</title>"), std::string::npos);
}

TEST_F(EmailDialog, TheLoginIsAskedForAndACancelSendsNothing) {
  StartSink(TSmtpTestMode::StartTls, &TFEmail::RBTls);
  dialog.EPort->setText(QString::number(sink->Port()));
  sink->RequireLogin("jana", "tajne");
  dialog.CBAutorizace->setChecked(true);
  TDialogAnswers answers;
  Execute(answers, [&](TFEmail& d) {
    d.MKomuHrom->setPlainText("a@example.org");
    // The queue is empty at this point, as the running answer was taken out before it was called.
    // The answer added here therefore goes to the next dialog shown, the login that the click
    // below opens.
    answers.Then([](QDialog& shown) { static_cast<TFLogin&>(shown).BSorno->click(); });
    d.BOdeslat->click();
    // Cancelling the login leaves the mail dialog open, so the same recipients can be sent again.
    EXPECT_TRUE(d.isVisible());
    // The second attempt asks for the login again, as the cancelled one supplied none.
    answers.Then([](QDialog& shown) {
      auto& l = static_cast<TFLogin&>(shown);
      EXPECT_EQ(l.EHeslo->echoMode(), QLineEdit::Password);
      l.ELogin->setText("jana");
      l.EHeslo->setText("tajne");
      l.BOK->click();
    });
    d.BOdeslat->click();
  });
  // A cancelled login is not reported as an error, and the single message below belongs to the
  // second attempt.
  EXPECT_TRUE(answers.Messages.empty());
  ASSERT_EQ(sink->Messages().size(), 1u);
  EXPECT_EQ(sink->Messages()[0].LoggedInAs, "jana");
}

TEST_F(EmailDialog, TheSettingsAndTheLoginAreKeptThePasswordOnlyInTheKeyring) {
  const AnsiString file = dir / "state.ini";
  dialog.EServer->setText("smtp.example.org");
  // The click also sets the port to 465, which is the value expected after reading back.
  dialog.RBSsl->click();
  dialog.CBAutorizace->setChecked(true);
  dialog.CBPotvrzeni->setChecked(true);
  dialog.RBProstyText->setChecked(true);
  login.ELogin->setText("jana");
  login.EHeslo->setText("tajne");
  {
    TRegIniFile store("Software\\Test", file);
    dialog.WriteState(store);
    login.WriteState(store);
    ASSERT_TRUE(store.Flush());
  }
  const std::string text = ReadNative(file);
  // The password must not appear anywhere in the settings file.
  EXPECT_EQ(text.find("tajne"), std::string::npos);
  // RBSsl is stored as the number 2.
  EXPECT_NE(text.find("TLS=2"), std::string::npos) << text;
  TFEmail again;
  TFLogin loginAgain;
  // The second login form shares the keyring of the first and needs it before ReadState; the
  // password can come back from nowhere else.
  loginAgain.Secrets = &keyring;
  const TRegIniFile store("Software\\Test", file);
  again.ReadState(store);
  loginAgain.ReadState(store);
  EXPECT_EQ(again.EServer->text(), "smtp.example.org");
  EXPECT_EQ(again.EPort->text(), "465");
  EXPECT_TRUE(again.RBSsl->isChecked());
  EXPECT_TRUE(again.CBAutorizace->isChecked());
  EXPECT_TRUE(again.CBPotvrzeni->isChecked());
  EXPECT_TRUE(again.RBProstyText->isChecked());
  EXPECT_EQ(again.EJmeno->text(), "Jana Nováková");
  EXPECT_EQ(loginAgain.ELogin->text(), "jana");
  EXPECT_EQ(loginAgain.EHeslo->text(), "tajne");
}

TEST_F(EmailDialog, ScreenshotsOfBothPagesAndTheLogin) {
  const auto shot = [](QWidget& shown, const char* name) {
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
  };
  TDialogAnswers answers;
  Execute(answers, [&](TFEmail& d) {
    d.MKomuHrom->setPlainText("a@example.org\nb@example.org");
    shot(d, "email_sending.png");
    d.PageControl->setCurrentWidget(d.TSNastaveni);
    shot(d, "email_settings.png");
  });
  // Queued after the mail dialog has closed, so it goes to the login form, which is opened here
  // directly.
  answers.Then([&](QDialog& shown) { shot(shown, "login.png"); });
  login.Execute();
}

}  // namespace
