// Installs the build into a scratch DESTDIR: the layout under the prefix, the icons' sizes,
// and the desktop entry and metainfo checked by the desktop's own validators.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "model/constants.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Installs the build once for the whole suite, and the tests then inspect the resulting tree or
// run the program from it. Commands go through RunCommand, which returns the exit status and the
// joined output in a TRun; a status of -1 means that the command could not be started or its shell
// did not exit normally. ApplicationId gives the name shared by the icons, the desktop entry and
// the metainfo. Tests that need an outside tool are skipped where it is missing.
struct TRun {
  int Status = -1;
  std::string Output;
};

// The command with its error output, through the shell.
TRun RunCommand(const std::string& command) {
  TRun run;
  // The deleter closes the pipe if reading throws; on the normal path the pipe is released below
  // and closed by hand.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) run.Output += buffer.data();
  // Released first so that it is closed once only, and closed here because pclose is what returns
  // the exit status.
  const int status = pclose(pipe.release());
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The shell's own lookup, which ends with a status other than 0 when the name is not found.
bool HasProgram(const char* name) { return RunCommand(std::string("command -v ") + name).Status == 0; }

// Keeps a path with spaces as one argument; the path itself must hold no single quote.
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
  // Runs once for all the tests, which only read the result, so the installation is not repeated
  // for each.
  static void SetUpTestSuite() {
    dest_ = new TScratchFolder;
    // DESTDIR is put in front of the prefix, so the files land in usr under the scratch folder and
    // the system's own /usr is untouched.
    install_ = new TRun(RunCommand("DESTDIR=" + Quoted(dest_->Path()) + " " + Quoted(SNEHOSTOPY_CMAKE) +
                            " --install " + Quoted(SNEHOSTOPY_BUILD_DIR) + " --prefix /usr"));
  }
  static void TearDownTestSuite() {
    delete install_;
    delete dest_;
  }
  // A fatal failure in SetUp keeps the test body from running, so after a failed installation each
  // test reports the installer's output and not a string of missing files.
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
  // The string is split after the hex escape because the letter e is a hex digit too and would be
  // read as part of it.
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
    // A missing or unreadable file gives a null image of size 0 by 0, so the size check covers
    // that case as well.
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
  // Warnings and hints can come with a status of 0, so the output has to be empty too.
  EXPECT_EQ(check.Output, "") << "errors, warnings or hints";
}

TEST_F(Install, TheDesktopEntryHandsTheOpenedFileToTheProgram) {
  std::ifstream entry(Prefix() / "share/applications" / (ApplicationId() + ".desktop"));
  ASSERT_TRUE(entry.is_open());
  std::string line;
  std::string exec;
  // The last matching line is kept; with none the string stays empty and the comparison fails.
  while (std::getline(entry, line))
    if (line.rfind("Exec=", 0) == 0) exec = line;
  EXPECT_EQ(exec, "Exec=snehostopy %f") << "a file opened from the desktop comes as the one argument";
}

TEST_F(Install, TheMetainfoIsValid) {
  const fs::path metainfo = Prefix() / "share/metainfo" / (ApplicationId() + ".metainfo.xml");
  ASSERT_TRUE(fs::is_regular_file(metainfo));
  if (!HasProgram("appstreamcli")) GTEST_SKIP() << "appstreamcli is missing (appstream)";
  // Without the network the result does not depend on whether the addresses in the file can be
  // reached.
  const TRun check = RunCommand("appstreamcli validate --no-net " + Quoted(metainfo));
  EXPECT_EQ(check.Status, 0) << check.Output;
  EXPECT_EQ(check.Output.find("W:"), std::string::npos) << check.Output;
  EXPECT_EQ(check.Output.find("E:"), std::string::npos) << check.Output;
}

// Under Xvfb with a home of its own holding the sample region, stored as open at the last exit:
// the installed program opens it and draws it (its caption names the map).
TEST_F(Install, TheInstalledProgramShowsTheSampleRegion) {
  if (!HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (xvfb)";
  TScratchFolder home;
  const fs::path root(home.Path());
  const fs::path maps = root / "data/TOLBA Software/Snehostopy/Mapy";
  fs::create_directories(maps);
  // The script below sets XDG_DATA_HOME to the data folder of this home, so the program finds
  // these copies as its maps.
  for (const auto& file : fs::directory_iterator(Prefix() / "share/snehostopy/Ukazka"))
    fs::copy_file(file.path(), maps / file.path().filename());
  fs::create_directories(root / "config/TOLBA Software");
  {
    std::FILE* settings = std::fopen((root / "config/TOLBA Software/Snehostopy.ini").c_str(), "w");
    ASSERT_NE(settings, nullptr);
    // The number matches the sample's files, 101.obl and the others copied above.
    std::fputs("[Form1]\nOtevrenaOblast=101\n", settings);
    std::fclose(settings);
  }
  const fs::path shot = root / "shot.png";
  const fs::path script = root / "run.sh";
  {
    std::FILE* out = std::fopen(script.c_str(), "w");
    ASSERT_NE(out, nullptr);
    // The program runs in the background while the helper waits for its window and takes the shot.
    // The helper's status is saved before the kill, which would overwrite it, and becomes the
    // script's own. The text ' : ' is the part of the caption that stands before the map's name.
    const std::string text =
        "export HOME=" + Quoted(root) + " XDG_CONFIG_HOME=" + Quoted(root / "config") +
        " XDG_DATA_HOME=" + Quoted(root / "data") + " QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0\n" +
        Quoted(Prefix() / "bin/snehostopy") + " >/dev/null 2>&1 &\n" + "program=$!\n" +
        Quoted(SNEHOSTOPY_WINDOW_SHOT) + " " + Quoted(shot) + " ' : ' 120\n" + "status=$?\n" +
        "kill $program\n" + "exit $status\n";
    std::fputs(text.c_str(), out);
    std::fclose(out);
  }
  // The -a option picks a free display number, so runs side by side do not collide.
  const TRun run = RunCommand("xvfb-run -a -s '-screen 0 1280x800x24' sh " + Quoted(script));
  ASSERT_EQ(run.Status, 0) << run.Output;
  EXPECT_NE(run.Output.find("Snehostopy 2.54 : Podh\xC5\xAF\xC5\x99\xC3\xAD"), std::string::npos) << run.Output;
  const QImage screen(QString::fromStdString(shot.string()));
  ASSERT_FALSE(screen.isNull());
  screen.save("installed_program.png", "PNG");
  std::set<QRgb> colours;
  // Looking at every second pixel in both directions takes a quarter of the picture, enough to
  // tell a drawn map from a plain window with few colours.
  for (int y = 0; y < screen.height(); y += 2)
    for (int x = 0; x < screen.width(); x += 2) colours.insert(screen.pixel(x, y));
  EXPECT_GT(colours.size(), 100u) << "the map was not drawn";
}

}  // namespace
