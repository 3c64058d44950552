#pragma once
// The web elevation service: heights of points asked over HTTPS in batches of at most 90,
// with the service key kept in the program's private settings. The key rides in the query as
// the service requires; it is never shown, logged or written anywhere else.

#include <string>
#include <string_view>
#include <utility>

#include "gps/elevation_lookup.h"
#include "platform/text/ansi_string.h"

class TRegIniFile;

struct TElevationServiceSettings {
  std::string Host = "maps.googleapis.com";  // may carry ":port"
  std::string Key;
  std::string CaFile;  // empty: the system's trusted CAs
  long ConnectTimeoutSeconds = 5;
  // A reply that moves no byte for this long is given up.
  long StallTimeoutSeconds = 20;
  // The pause after each request of a list, which the service asks of its clients.
  int PauseMilliseconds = 20;
};

// Where the settings live in the program's store.
inline const AnsiString ElevationSection = "Vysky";
inline const AnsiString ElevationHostKey = "Server";
inline const AnsiString ElevationKeyKey = "Klic";

// 39 letters, digits, "-" and "_".
bool IsElevationServiceKey(std::string_view key);
// The host and key as stored; a key of the wrong form is taken as none.
TElevationServiceSettings ReadElevationServiceSettings(const TRegIniFile& store);

class TElevationService : public TElevationLookup {
 public:
  explicit TElevationService(TElevationServiceSettings settings) : settings_(std::move(settings)) {}

  // False without a usable key: then no request is ever sent.
  bool HasKey() const { return IsElevationServiceKey(settings_.Key); }
  // The height of one point in whole metres; 0, with received false, when there is none.
  double QueryElevation(double longitude, double latitude, bool* received = nullptr) const;
  // Each reply's values go to the points of its own request; a point the service gave no
  // value keeps its height. Any failed request writes nothing at all.
  void QueryElevations(TVyskySrtm& points, TProgressBar* progress) override;

  // How many points one request carries.
  static constexpr int BatchSize = 90;

 private:
  std::string Url(const std::string& locations) const;
  bool Request(const std::string& locations, std::string& reply) const;

  TElevationServiceSettings settings_;
};
