// Installs the build into a scratch DESTDIR: the layout under the prefix, the icons' sizes,
// and the desktop entry and metainfo checked by the desktop's own validators.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/constants.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct TRun {
  int Status = -1;
  std::string Output;
};

// The command with its error output, through the shell.
TRun RunCommand(const std::string& command) {
  TRun run;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) run.Output += buffer.data();
  const int status = pclose(pipe.release());
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool HasProgram(const char* name) { return RunCommand(std::string("command -v ") + name).Status == 0; }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The product site's host with its labels reversed.
std::string ApplicationId() {
  std::string id;
  std::string host = ProductSiteHost;
  while (!host.empty()) {
    const auto dot = host.rfind('.');
    id += (id.empty() ? "" : ".") + host.substr(dot == std::string::npos ? 0 : dot + 1);
    host.erase(dot == std::string::npos ? 0 : dot);
  }
  return id;
}

class Install : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dest_ = new TScratchFolder;
    install_ = new TRun(RunCommand("DESTDIR=" + Quoted(dest_->Path()) + " " + Quoted(SNEHOSTOPY_CMAKE) +
                            " --install " + Quoted(SNEHOSTOPY_BUILD_DIR) + " --prefix /usr"));
  }
  static void TearDownTestSuite() {
    delete install_;
    delete dest_;
  }
  void SetUp() override { ASSERT_EQ(install_->Status, 0) << install_->Output; }

  static fs::path Prefix() { return fs::path(dest_->Path()) / "usr"; }

  static TScratchFolder* dest_;
  static TRun* install_;
};

TScratchFolder* Install::dest_ = nullptr;
TRun* Install::install_ = nullptr;

TEST_F(Install, TheProgramGoesToBinAndItsDataBesideInShare) {
  const fs::path program = Prefix() / "bin/snehostopy";
  ASSERT_TRUE(fs::exists(program));
  EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
  // ProgramFolder is share/ + the program's file name.
  const fs::path data = Prefix() / "share/snehostopy";
  for (const char* file : {"Jazyky/\xC4\x8C" "esky.ini", "icons/place_peak.svg", "icons/launcher_planner.svg",
                           "about_logo.svg", "about_title.svg", "napoveda.html", "Ukazka/101.obl",
                           "Ukazka/101.dat", "Ukazka/101.snt"})
    EXPECT_TRUE(fs::is_regular_file(data / file)) << file;
}

TEST_F(Install, TheIconIsInTheThemeAsSvgAndAtEverySize) {
  const fs::path theme = Prefix() / "share/icons/hicolor";
  EXPECT_TRUE(fs::is_regular_file(theme / "scalable/apps" / (ApplicationId() + ".svg")));
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const QImage png(QString::fromStdString((theme / folder / "apps" / (ApplicationId() + ".png")).string()));
    EXPECT_EQ(png.size(), QSize(size, size)) << folder;
    EXPECT_TRUE(png.hasAlphaChannel()) << folder;
  }
}

TEST_F(Install, TheDesktopEntryIsValid) {
  const fs::path entry = Prefix() / "share/applications" / (ApplicationId() + ".desktop");
  ASSERT_TRUE(fs::is_regular_file(entry));
  if (!HasProgram("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate is missing (desktop-file-utils)";
  const TRun check = RunCommand("desktop-file-validate " + Quoted(entry));
  EXPECT_EQ(check.Status, 0) << check.Output;
  EXPECT_EQ(check.Output, "") << "errors, warnings or hints";
}

TEST_F(Install, TheMetainfoIsValid) {
  const fs::path metainfo = Prefix() / "share/metainfo" / (ApplicationId() + ".metainfo.xml");
  ASSERT_TRUE(fs::is_regular_file(metainfo));
  if (!HasProgram("appstreamcli")) GTEST_SKIP() << "appstreamcli is missing (appstream)";
  const TRun check = RunCommand("appstreamcli validate --no-net " + Quoted(metainfo));
  EXPECT_EQ(check.Status, 0) << check.Output;
  EXPECT_EQ(check.Output.find("W:"), std::string::npos) << check.Output;
  EXPECT_EQ(check.Output.find("E:"), std::string::npos) << check.Output;
}

}  // namespace
