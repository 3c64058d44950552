#pragma once
// The maker's two endpoints as the settings name them, the edition site and the map service, the
// geocaching service and the on-line diary service.
// A stored host that is no plain host name (with an optional ":port") falls back to the
// default, so a setting cannot turn the addresses into another scheme, a path or a query.

#include "platform/text/ansi_string.h"
#include "preferences/preference_values.h"

bool IsPlainHost(const AnsiString& host);
// "https://" + host + "/snehostopy/": the update list page, FAQ and contact pages hang below.
AnsiString ProductHomePageOf(const TNastaveni& settings);
// "https://" + host, without a trailing "/": "/misto_v_mapach.php" and "/aktualizace/" follow.
AnsiString MapServiceAddressOf(const TNastaveni& settings);
// "https://" + host: the base of the cache links that geocache files carry.
AnsiString GeocachingAddressOf(const TNastaveni& settings);
// "https://" + host of the on-line diary service.
AnsiString OnlineDiaryAddressOf(const TNastaveni& settings);
// "https://" + host + "/": the partner's home page.
AnsiString PartnerPageOf(const TNastaveni& settings);

// Where the store names the CA file of ProstrediSouborCA; the elevation service reads it from
// the store itself, before the settings are loaded.
inline const AnsiString CaFileSection = "Prostredi";
inline const AnsiString CaFileKey = "SouborCA";
