#include "gps/gps_loading_thread.h"

void TThreadNacteni::Execute() {
  // Its own copy of the paths, read by nothing else; COM needs no setting up here.
  Read = ReadGpsFiles(paths_, lookup_);
}
