/*
 * Joins address and script path by plain concatenation, so the address must come without a
 * trailing slash.
 */
#include "output/online_upload.h"

#include "output/online_package.h"

THttpReply UploadOnlinePackage(const std::string& serviceAddress, const std::string& package,
                               const TNetOptions& options) {
  return HttpPostForm(serviceAddress + OnlineUploadPath, {{"soubor", package, OnlinePackageName, "application/zip"}},
                      options);
}
