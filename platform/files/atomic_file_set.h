#pragma once
// Files that belong together (a map's region file and media file) replaced as one: a later
// reader finds all of them old or all of them new, also after the writer was killed or the
// machine stopped at any moment of the commit.
//
// The commit: every temporary file is finished (flushed and synced); a marker beside the
// last target, written atomically, names the temporary files and their targets; they are
// renamed over their targets in order, the folders synced, and the marker removed. Once the
// marker stands the new files win: whoever finds the marker of a writer that is gone renames
// the temporary files still there (always the last ones of the list, since the renames go in
// order). Only a commit whose first rename failed rolls back, removing its temporary files
// from the last to the first before the marker, so a roll-back that was cut short (the first
// files left, later ones gone) is told from a commit cut short and finished as a roll-back.

#include <span>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/text/ansi_string.h"

// Commits the files in order as one; one file alone is committed plainly. False when any
// step failed: the targets are then all as they were, unless a rename after the first one
// failed, when the marker and the rest stay for CompleteInterruptedCommits. The files are
// spent either way.
bool CommitTogether(std::span<TAtomicFile* const> files);

// Finishes (or rolls back) every interrupted commit whose last target is lastTarget and
// whose writer is gone; true when none is left. Commits of living processes are left to them.
bool CompleteInterruptedCommits(const AnsiString& lastTarget);

// In folder: finishes every interrupted commit of a writer that is gone, then removes the
// program's temporary files (own_temporary_names.h) that no living process writes and no
// remaining marker names. Nothing else is touched.
void RemoveInterruptedWrites(const AnsiString& folder);
