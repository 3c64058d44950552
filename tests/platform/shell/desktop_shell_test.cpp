/*
 * Checks which addresses may be handed to the desktop, how mail addresses are built, and how
 * failures are reported. OpenUrl and OpenDocument go through the one current shell, which
 * TScopedRecordingShell replaces until its scope ends, so the calls are noted down for comparison.
 * The failure report is set separately and hears of refused addresses as well as of failed
 * openings.
 */
#include "platform/shell/desktop_shell.h"

#include <gtest/gtest.h>

TEST(DesktopShell, OnlyHttpsAndMailtoReachTheDesktop) {
  struct TCase {
    const char* Url;
    bool Openable;
  };
  // An allowed scheme is not enough: an address with nothing after it, or with a blank, a line
  // break or a byte outside ASCII, is turned down too.
  const TCase cases[] = {
      {"https://snehostopy.example.net/snehostopy/", true},
      {"mailto:someone@example.net", true},
      {"http://snehostopy.example.net/", false},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"https://", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"https://\xE1", false},
      {"", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(IsOpenableUrl(c.Url), c.Openable) << c.Url;
}

TEST(DesktopShell, MailtoEncodesSubjectAndRefusesAddressesThatAddRecipients) {
  // Encoding goes byte by byte in Windows-1250, so \x8A becomes %8A. With "?", "&" and "=" encoded
  // as well, "?cc=x" stays part of the subject and adds no field.
  EXPECT_EQ(MailtoUrl("spravce@example.net", "Mapa \x8A" "umava & okol\xED?cc=x"),
            "mailto:spravce@example.net?subject=Mapa%20%8Aumava%20%26%20okol%ED%3Fcc%3Dx");
  EXPECT_EQ(MailtoUrl("spravce@example.net"), "mailto:spravce@example.net");
  for (const char* bad : {"", "spravce", "@example.net", "spravce@", "a@b@c", "a@b.net?cc=x@y.net", "a@b.net,c@d.net",
                          "a b@c.net", "a@b.net\r\nBcc: x@y.net"}) {
    EXPECT_EQ(MailtoUrl(bad), "") << bad;
  }
}

TEST(DesktopShell, RecorderTakesThePlaceOfTheDesktopForOneScope) {
  EXPECT_FALSE(DesktopShell().OpenUrl("https://example.net/"));
  {
    TScopedRecordingShell shell;
    EXPECT_TRUE(DesktopShell().OpenUrl("https://example.net/"));
    // The address check applies with the recorder in place too, and the refused address is missing
    // from Urls below.
    EXPECT_FALSE(DesktopShell().OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(DesktopShell().OpenDocument("/opt/snehostopy/napoveda.html"));
    EXPECT_EQ(shell->Urls, std::vector<std::string>{"https://example.net/"});
    EXPECT_EQ(shell->Documents, std::vector<AnsiString>{"/opt/snehostopy/napoveda.html"});
  }
  EXPECT_FALSE(DesktopShell().OpenDocument("/opt/snehostopy/napoveda.html"));
}

TEST(DesktopShell, TheFailureReportHearsOfEveryAddressAndFileThatWasNotOpened) {
  std::vector<std::string> reported;
  SetOpenFailureReport([&](const std::string& what) { reported.push_back(what); });
  TScopedRecordingShell shell;
  EXPECT_TRUE(DesktopShell().OpenUrl("https://example.net/"));
  EXPECT_TRUE(DesktopShell().OpenDocument("/opt/snehostopy/napoveda.html"));
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(DesktopShell().OpenUrl("file:///etc/passwd"));
  // From here the recorder fails even allowed addresses, so both causes of a report are covered.
  shell->Refuses = true;
  EXPECT_FALSE(DesktopShell().OpenUrl("mailto:someone@example.net"));
  EXPECT_FALSE(DesktopShell().OpenDocument("/opt/snehostopy/napoveda.html"));
  EXPECT_EQ(reported, (std::vector<std::string>{"file:///etc/passwd", "mailto:someone@example.net",
                                                "/opt/snehostopy/napoveda.html"}));
  // The report holds a reference to the local vector, so it must be removed before the function
  // returns.
  SetOpenFailureReport(nullptr);
  EXPECT_FALSE(DesktopShell().OpenUrl("https://example.net/"));
  EXPECT_EQ(reported.size(), 3u);
}
