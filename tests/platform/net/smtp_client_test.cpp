/*
 * Sends mail through the SMTP client to a local test server and checks what arrived there. The
 * fixture makes certificates, and its helpers start a server of a given kind, describe it to the
 * client and build a message. The tests cover the three kinds of connection security, several
 * messages over one session, and the difference between a refused message, after which the session
 * goes on, and a failed connection, which ends it. The last test takes bare addresses out of typed
 * ones.
 */
#include "platform/net/smtp_client.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/platform/files/scratch_folder.h"
#include "tests/support/smtp_test_server.h"

namespace {

class SmtpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(MakeTestCertificates(scratch_.Path(), "", certificates_));
    options_.CaFile = certificates_.CaFile;
    options_.ConnectTimeoutSeconds = 5;
    options_.StallTimeoutSeconds = 3;
  }
  std::unique_ptr<TSmtpTestServer> Sink(TSmtpTestMode mode) {
    auto sink = std::make_unique<TSmtpTestServer>(certificates_, mode);
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(sink->Start());
    return sink;
  }
  TSmtpServer Server(const TSmtpTestServer& sink, TSmtpSecurity security) const {
    TSmtpServer server;
    server.Host = "127.0.0.1";
    // The port is read from the running server, so call this before the server is stopped.
    server.Port = sink.Port();
    server.Security = security;
    return server;
  }
  static TSmtpEnvelope Mail(std::vector<std::string> to, const std::string& text = "Subject: x\r\n\r\nahoj\r\n") {
    return {"odesilatel@example.org", std::move(to), text};
  }

  // Declared first and destroyed last, because the certificate files lie in this folder.
  TScratchFolder scratch_;
  TTestCertificates certificates_;
  TNetOptions options_;
};

TEST_F(SmtpClientTest, EachSecurityReachesItsKindOfServer) {
  const struct {
    TSmtpTestMode mode;
    TSmtpSecurity security;
    bool overTls;
  } cases[] = {
      {TSmtpTestMode::Plain, TSmtpSecurity::None, false},
      {TSmtpTestMode::StartTls, TSmtpSecurity::StartTls, true},
      {TSmtpTestMode::ImplicitTls, TSmtpSecurity::ImplicitTls, true},
  };
  for (const auto& c : cases) {
    // A new server for each case, so its list holds the message of that case alone.
    auto sink = Sink(c.mode);
    {
      // The inner block ends the session before the server's messages are read.
      TSmtpSession session(Server(*sink, c.security), options_);
      // A line with a single dot ends an SMTP message, so the client has to double a dot at the
      // start of a line. ".tecka" travels as "..tecka" and must arrive with one dot again.
      const TSmtpReply reply = session.Send(Mail({"a@example.org"}, "Subject: x\r\n\r\n.tecka\r\n"));
      EXPECT_TRUE(reply.Ok()) << static_cast<int>(c.security) << ": " << reply.Message;
    }
    const auto messages = sink->Messages();
    ASSERT_EQ(messages.size(), 1u) << static_cast<int>(c.security);
    EXPECT_EQ(messages[0].OverTls, c.overTls);
    EXPECT_EQ(messages[0].From, "odesilatel@example.org");
    EXPECT_EQ(messages[0].Data, "Subject: x\r\n\r\n.tecka\r\n") << "dot-stuffing undone by the sink";
  }
}

TEST_F(SmtpClientTest, MessagesOfOneSessionShareOneConnectionEachToItsOwnRecipients) {
  auto sink = Sink(TSmtpTestMode::StartTls);
  sink->RequireLogin("jana", "tajne");
  TSmtpServer server = Server(*sink, TSmtpSecurity::StartTls);
  server.Login = true;
  server.UserName = "jana";
  server.Password = "tajne";
  {
    TSmtpSession session(server, options_);
    EXPECT_TRUE(session.Send(Mail({"a@example.org"})).Ok());
    EXPECT_TRUE(session.Send(Mail({"b@example.org", "c@example.org"})).Ok());
    EXPECT_TRUE(session.Send(Mail({"d@example.org"})).Ok());
  }
  const auto messages = sink->Messages();
  ASSERT_EQ(messages.size(), 3u);
  // The recipients of the first message must not be carried over into the second.
  EXPECT_EQ(messages[1].To, (std::vector<std::string>{"b@example.org", "c@example.org"}));
  for (const auto& message : messages) {
    // Connections are counted from 1; all three messages came over the first, with a single login.
    EXPECT_EQ(message.Connection, 1);
    EXPECT_EQ(message.LoggedInAs, "jana");
  }
  EXPECT_EQ(sink->Connections(), 1);
}

TEST_F(SmtpClientTest, ARefusedRecipientFailsThatMessageOnly) {
  auto sink = Sink(TSmtpTestMode::Plain);
  sink->RefuseRecipient("nikdo@example.org");
  TSmtpSession session(Server(*sink, TSmtpSecurity::None), options_);
  const TSmtpReply refused = session.Send(Mail({"nikdo@example.org"}));
  EXPECT_FALSE(refused.Ok());
  // The server turned down the recipient but the connection is still good; this flag tells the
  // caller that further messages can be sent.
  EXPECT_FALSE(refused.ConnectionFailed) << refused.Message;
  EXPECT_FALSE(session.Send(Mail({})).Ok()) << "a blank line names nobody";
  // The same session still delivers after two failures.
  EXPECT_TRUE(session.Send(Mail({"a@example.org"})).Ok());
  // Of the three attempts only the last reached the server as a message.
  EXPECT_EQ(sink->Messages().size(), 1u);
}

TEST_F(SmtpClientTest, ConnectionFailuresEndTheSession) {
  // A login the server refuses.
  auto sink = Sink(TSmtpTestMode::ImplicitTls);
  sink->RequireLogin("jana", "tajne");
  TSmtpServer server = Server(*sink, TSmtpSecurity::ImplicitTls);
  server.Login = true;
  server.UserName = "jana";
  server.Password = "spatne";
  // The temporary session ends with this statement; the reply is a value of its own and stays
  // usable.
  TSmtpReply reply = TSmtpSession(server, options_).Send(Mail({"a@example.org"}));
  EXPECT_TRUE(reply.ConnectionFailed) << reply.Message;
  // The message may be shown to the user, so it must not contain the password.
  EXPECT_EQ(reply.Message.find("spatne"), std::string::npos);

  // A certificate the trusted CA did not sign.
  TTestCertificates other;
  ASSERT_TRUE(MakeTestCertificates(scratch_.Path(), "other-", other));
  TSmtpTestServer impostor(other, TSmtpTestMode::StartTls);
  ASSERT_TRUE(impostor.Start());
  reply = TSmtpSession(Server(impostor, TSmtpSecurity::StartTls), options_).Send(Mail({"a@example.org"}));
  // The StartTls server is reached in plain text first, so the certificate is refused only when
  // the connection is upgraded.
  EXPECT_EQ(reply.Result, TNetResult::TlsFailed) << reply.Message;
  EXPECT_TRUE(reply.ConnectionFailed);

  // STARTTLS asked of a server that does not offer it: nothing goes out in the clear.
  auto plain = Sink(TSmtpTestMode::Plain);
  reply = TSmtpSession(Server(*plain, TSmtpSecurity::StartTls), options_).Send(Mail({"a@example.org"}));
  EXPECT_TRUE(reply.ConnectionFailed) << reply.Message;
  // A silent fall back to an unencrypted connection would have left a message here.
  EXPECT_TRUE(plain->Messages().empty());

  // Nobody listening.
  const TSmtpServer gone = Server(*plain, TSmtpSecurity::None);
  // The description was made while the port was known; after the stop nobody listens on it.
  plain->Stop();
  reply = TSmtpSession(gone, options_).Send(Mail({"a@example.org"}));
  EXPECT_EQ(reply.Result, TNetResult::ConnectFailed) << reply.Message;
  // The refused certificate must also have kept the mail from the impostor.
  EXPECT_TRUE(impostor.Messages().empty());
}

TEST(SmtpAddresses, TheBareAddressIsTakenFromTheAngleBrackets) {
  // With angle brackets the name before them is dropped; without them only the surrounding spaces
  // and tabs go, and a blank entry gives an empty address.
  EXPECT_EQ(BareAddress(" Jana Nová <jana@example.org> "), "jana@example.org");
  EXPECT_EQ(BareAddress("  petr@example.org\t"), "petr@example.org");
  EXPECT_EQ(BareAddress("   "), "");
}

}  // namespace
