#pragma once
// The folder-browse dialog.

#include "platform/text/ansi_string.h"

// Lets the user choose a folder, starting at startFolder when it is not empty, with title as
// the dialog's caption. The chosen folder's full path without a closing "/", or the empty
// text when the user cancels or the choice is not a folder the program can name. There is
// no network neighbourhood here: networkRoot changes nothing, every folder is reachable.
AnsiString BrowseForFolder(const AnsiString& startFolder, const AnsiString& title, bool networkRoot);
