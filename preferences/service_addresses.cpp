/*
 * Turns the host names kept in the settings into https base addresses. Each address function
 * checks its own setting with IsPlainHost when it is called and stores nothing, so a changed
 * setting takes effect with the next address built.
 */
#include "preferences/service_addresses.h"

#include <cctype>

#include "model/constants.h"

bool IsPlainHost(const AnsiString& host) {
  if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-' || host.front() == ':') {
    return false;
  }
  bool port = false;
  // The loop variable is unsigned because std::isalnum and std::isdigit are undefined for negative
  // values, which a plain char above 127 may be.
  for (unsigned char c : host) {
    // After the colon digits alone pass: "host:8080" is accepted, "host:80a" and "a:1:2" are not.
    if (c == ':') {
      if (port) return false;
      port = true;
    } else if (port ? !std::isdigit(c) : !(std::isalnum(c) || c == '.' || c == '-')) {
      return false;
    }
  }
  // A colon at the end would announce a port and give none.
  return host.back() != ':';
}

AnsiString ProductHomePageOf(const TNastaveni& settings) {
  const AnsiString& host = IsPlainHost(settings.ProstrediServerStranek) ? settings.ProstrediServerStranek : ProductSiteHost;
  return "https://" + host + "/snehostopy/";
}

AnsiString MapServiceAddressOf(const TNastaveni& settings) {
  return "https://" + (IsPlainHost(settings.ProstrediServerMap) ? settings.ProstrediServerMap : MapServiceHost);
}

AnsiString GeocachingAddressOf(const TNastaveni& settings) {
  return "https://" +
         (IsPlainHost(settings.ProstrediServerGeocaching) ? settings.ProstrediServerGeocaching : GeocachingHost);
}

AnsiString OnlineDiaryAddressOf(const TNastaveni& settings) {
  return "https://" + (IsPlainHost(settings.ProstrediServerDeniku) ? settings.ProstrediServerDeniku : OnlineDiaryHost);
}

AnsiString PartnerPageOf(const TNastaveni& settings) {
  return "https://" + (IsPlainHost(settings.ProstrediServerPartnera) ? settings.ProstrediServerPartnera : PartnerSiteHost) +
         "/";
}
