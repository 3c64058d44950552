/*
 * Works out folder paths afresh on each call, from the place of the running executable or from a
 * per-user or all-users base. A missing base passes through as an empty text, which the diary
 * folder replaces with one beside the program's data. Two of these calls look at the disk to
 * choose their answer, and the temporary folder may also create a directory.
 */
#include "model/program_folders.h"

#include <filesystem>
#include <system_error>

#include "model/constants.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/files/native_path.h"
#include "platform/files/path_names.h"
#include "platform/text/date_time.h"

namespace {

AnsiString ProgramFileName() {
  std::error_code error;
  // The link names the running executable itself, whatever the working directory or the command
  // line says. A failed read or a path that does not convert gives an empty name.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  AnsiString name;
  if (error || !TryFromNativePath(exe.string(), name)) return AnsiString();
  return name;
}

// The folder under a per-user or all-users base, or empty without the base.
AnsiString MakerFolder(const AnsiString& base, const char* leaf) {
  if (base.empty()) return AnsiString();
  return base + MakerFolderPath + leaf;
}

}  // namespace

AnsiString ProgramFolder() {
  const AnsiString folder = ExecutableFolder();
  static constexpr std::string_view kBin = "bin/";
  if (folder.ends_with(kBin)) {
    // With the program file /usr/bin/abc, cutting the 4 characters of "bin/" leaves "/usr/", and
    // the result is "/usr/share/abc/". It counts only if that directory exists, so a program run
    // from an uninstalled bin/ keeps using its own folder.
    const AnsiString installed =
        folder.substr(0, folder.size() - kBin.size()) + "share/" + ExtractFileName(ProgramFileName()) + "/";
    if (DirectoryExists(installed)) return installed;
  }
  return folder;
}

AnsiString TempFolder() {
  const AnsiString folder = PrivateTempFolder();
  if (!folder.empty()) return folder;
  const AnsiString fallback = ProgramFolder() + "temp/";
  // Mode 0700 lets only the owner list or enter the folder.
  if (!DirectoryExists(fallback)) CreateDir(fallback, 0700);
  return fallback;
}

AnsiString MapsFolder() { return MakerFolder(UserDataFolder(), "Mapy/"); }

AnsiString CommonMapsFolder() { return MakerFolder(CommonDataFolder(), "Mapy/"); }

AnsiString ProgramRegionsFolder() { return ProgramFolder() + "Oblasti/"; }

AnsiString MediaExportFolder() { return MakerFolder(UserDataFolder(), "Media/"); }

AnsiString DiaryFolder() {
  const AnsiString folder = MakerFolder(UserDataFolder(), "Deniky/");
  return folder.empty() ? ProgramFolder() + "Deniky/" : folder;
}

AnsiString ThemesFolder() { return MakerFolder(UserDataFolder(), "Motivy/"); }

AnsiString LanguagesFolder() { return ProgramFolder() + "Jazyky/"; }

AnsiString ProgramFileDate() {
  TDateTime age = 0;
  const AnsiString program = ProgramFileName();
  if (program.empty() || !FileAge(program, age)) return AnsiString();
  return DateToStr(age, FileFormat);
}
