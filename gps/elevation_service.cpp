/*
 * Asks the web service for heights and hands them back by position: the k-th value of a reply
 * belongs to the k-th point of its request. Both queries check the key first, build the locations
 * text, send it through Request and parse the answer with ElevationsInReply. The list query works
 * in two passes, first all requests and then all writes. The object keeps only its settings, so
 * nothing carries over from one query to the next.
 */
#include "gps/elevation_service.h"
#include "gps/elevation_reply.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/net/http_request.h"
#include "platform/net/percent_encoding.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"

namespace {

// A decimal number without exponent, trailing zeros or a separator that is not needed.
std::string PlainNumber(double value, int decimals) {
  // Zeros are cut only behind a decimal point, so 100 stays whole. With 6 decimals 50.1 goes from
  // "50.100000" to "50.1", and 14 passes through "14." to "14".
  std::string text = FloatToStrFixed(value, decimals);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative value rounds to zero but keeps its sign, which is dropped here.
  return text == "-0" ? "0" : text;
}

// General format, unrounded, as long as it needs no exponent.
std::string UnroundedNumber(double value) {
  const std::string text = FloatToStr(value);
  // An exponent is avoided by falling back to 15 decimals, which rounds only such values.
  return text.find('E') == std::string::npos ? text : PlainNumber(value, 15);
}

}  // namespace

bool IsElevationServiceKey(std::string_view key) {
  if (key.size() != 39) return false;
  for (const char c : key) {
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

TElevationServiceSettings ReadElevationServiceSettings(const TRegIniFile& store) {
  TElevationServiceSettings settings;
  const AnsiString host = store.ReadString(ElevationSection, ElevationHostKey, "");
  if (!host.empty()) settings.Host = host;
  const AnsiString key = store.ReadString(ElevationSection, ElevationKeyKey, "");
  if (IsElevationServiceKey(key)) settings.Key = key;
  return settings;
}

std::string TElevationService::Url(const std::string& locations) const {
  return "https://" + settings_.Host + "/maps/api/elevation/xml?locations=" + PercentEncode(locations) +
         "&sensor=false&key=" + settings_.Key;
}

bool TElevationService::Request(const std::string& locations, std::string& reply) const {
  TNetOptions options;
  options.CaFile = settings_.CaFile;
  options.ConnectTimeoutSeconds = settings_.ConnectTimeoutSeconds;
  options.StallTimeoutSeconds = settings_.StallTimeoutSeconds;
  // Replies are limited to 1 MiB.
  options.MaxBytes = 1 << 20;
  THttpReply answer = HttpGet(Url(locations), options);
  if (!answer.Ok()) return false;
  reply = std::move(answer.Body);
  return true;
}

double TElevationService::QueryElevation(double longitude, double latitude, bool* received) const {
  // Cleared first, so that each early return below reports no height. The 0 returned then can't be
  // told from a real height of 0 without this flag.
  if (received) *received = false;
  std::string reply;
  // The service takes latitude before longitude, the reverse of the parameters.
  if (!HasKey() || !Request(UnroundedNumber(latitude) + "," + UnroundedNumber(longitude), reply)) return 0;
  const std::vector<std::optional<double>> values = ElevationsInReply(reply);
  if (values.empty() || !values.front()) return 0;
  if (received) *received = true;
  return *values.front();
}

void TElevationService::QueryElevations(TVyskySrtm& points, TProgressBar* progress) {
  if (points.Empty() || !HasKey()) return;
  // Every reply is collected before anything is written, so a failed request changes nothing.
  std::vector<std::vector<std::optional<double>>> replies;
  const int count = points.Count();
  for (int first = 0; first < count; first += BatchSize) {
    const int end = std::min(count, first + BatchSize);
    std::string locations;
    for (int i = first; i < end; ++i) {
      if (i > first) locations += '|';
      const TVyskaSrtm& point = points.Item(i);
      locations += PlainNumber(*point.Latitude, 6) + "," + PlainNumber(*point.Longitude, 6);
    }
    std::string reply;
    if (!Request(locations, reply)) return;
    replies.push_back(ElevationsInReply(reply));
    // The product is taken in 64 bits so that a long list can't overflow it. With 200 points the
    // steps are 45, 90 and 100.
    if (progress) progress->SetPosition(static_cast<int>(static_cast<long long>(end) * 100 / count));
    if (settings_.PauseMilliseconds > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(settings_.PauseMilliseconds));
  }
  for (size_t batch = 0; batch < replies.size(); ++batch) {
    const int first = static_cast<int>(batch) * BatchSize;
    // A short reply leaves the rest of its batch untouched, and surplus values are dropped instead
    // of running into the next batch, whose points start 90 further on.
    for (int k = 0; k < BatchSize && first + k < count && k < static_cast<int>(replies[batch].size()); ++k) {
      const std::optional<double>& value = replies[batch][static_cast<size_t>(k)];
      if (!value) continue;
      TVyskaSrtm& point = points.Item(first + k);
      *point.Height = *value;
      point.Received = true;
    }
  }
}
