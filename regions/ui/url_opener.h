#pragma once
// Addresses opened through the desktop (web pages, mail). Tests put a recorder in its place.

#include <functional>
#include <string>

using TUrlOpener = std::function<void(const std::string& url)>;

// An empty opener hands addresses to the program's desktop shell again.
void SetUrlOpener(TUrlOpener opener);
void OpenUrl(const std::string& url);
