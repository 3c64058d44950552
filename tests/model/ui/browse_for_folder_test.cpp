/*
 * Runs BrowseForFolder with a modal hook that plays the user: it picks a folder or cancels. The
 * result must be the chosen folder in Windows-1250, or the empty text when there is none to give.
 */
#include "model/ui/browse_for_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <filesystem>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/files/native_path.h"
#include "platform/ui/modal.h"

namespace {

AnsiString MakeFolder(const AnsiString& name) {
  const AnsiString folder = PrivateTempFolder() + name;
  ForceDirectories(folder);
  return folder;
}

// Chooses the folder in the dialog and confirms, remembering where the dialog started.
struct TChoose {
  std::string Folder;  // UTF-8
  QString* Started;
  void operator()(QDialog& dialog) const {
    // The cast holds as long as BrowseForFolder shows a QFileDialog.
    auto& files = static_cast<QFileDialog&>(dialog);
    // Read before setDirectory below moves the dialog away from its start folder.
    if (Started != nullptr) *Started = files.directory().absolutePath();
    files.setDirectory(QString::fromStdString(Folder));
    files.selectFile(QString::fromStdString(Folder));
    // accept is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's own version.
    static_cast<QDialog&>(files).accept();  // as the dialog's own button does
  }
};

}  // namespace

TEST(BrowseForFolder, GivesTheChosenFolderAndStartsAtTheStartFolder) {
  const AnsiString start = MakeFolder("start");
  const AnsiString chosen = MakeFolder("Mapy \x8Aumava");
  QString started;
  TModalHookScope hook(TChoose{NativePath(chosen), &started});
  EXPECT_EQ(BrowseForFolder(start, "Vyberte slo\x9Eku", false), chosen);
  EXPECT_EQ(started.toStdString(), NativePath(start));
}

TEST(BrowseForFolder, CancelGivesTheEmptyText) {
  TModalHookScope hook([](QDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(BrowseForFolder(PrivateTempFolder(), "x", true), "");
}

TEST(BrowseForFolder, AFolderWindows1250CannotNameGivesTheEmptyText) {
  // Five Cyrillic letters in UTF-8. Windows-1250 has no code for them, so the folder is made
  // through std::filesystem and not MakeFolder.
  const std::string cyrillic = NativePath(PrivateTempFolder()) + "\xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0";
  std::filesystem::create_directories(cyrillic);
  TModalHookScope hook(TChoose{cyrillic, nullptr});
  EXPECT_EQ(BrowseForFolder("", "x", false), "");
}
