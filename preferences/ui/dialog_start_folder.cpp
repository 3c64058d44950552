/*
 * Picks the folder anew at each call, since a remembered folder may have been deleted meanwhile
 * and FNast may still be null.
 */
#include "preferences/ui/dialog_start_folder.h"

#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "preferences/ui/settings_dialog.h"

QString StartFolder(const AnsiString& remembered) {
  AnsiString folder = remembered;
  if (folder.empty() || !DirectoryExists(folder))
    folder = FNast != nullptr ? FNast->ProstrediSlozkaMap : MapsFolder();
  return QString::fromStdString(NativePath(folder));
}
