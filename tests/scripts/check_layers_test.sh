#!/usr/bin/env bash
# Runs scripts/check-layers on small trees, one include each, and checks what it says of them.
set -euo pipefail
check=${1:?usage: check_layers_test.sh PATH/TO/check-layers}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# file | its include line | pass or fail
cases=(
  'regions/ui/update_dialog.cpp|#include "shell/language/message_texts.h"|fail'
  'editing/ui/way_dialog.h|#include <shell/worker_threads.h>|fail'
  'gps/ui/gps_window.cpp|  #  include "shell/main_window.h"|fail'
  'tests/language/message_texts_test.cpp|#include "shell/main_window.h"|fail'
  'tests/fuzz/language_fuzz.cpp|#include "shell/command_line.h"|fail'
  'shell/main_window.cpp|#include "shell/zoom_box.h"|pass'
  'tests/shell/close_test.cpp|#include "shell/main_window.h"|pass'
  'bench/main_window_bench.cpp|#include "shell/main_window.h"|pass'
  'regions/ui/url_opener.cpp|#include "platform/shell/desktop_shell.h"|pass'
  'regions/ui/url_opener.cpp|// #include "shell/main_window.h" was here|pass'
  'platform/files/file_io.cpp|#include "model/name_tables.h"|fail'
  'platform/ui/list_view.h|#include "language/message_texts.h"|fail'
  'platform/graphics/canvas.cpp|#include "shell/main_window.h"|fail'
  'platform/thread/worker_threads.cpp|#include "platform/thread/worker_thread.h"|pass'
  'platform/graphics/qt_string.h|#include <QtCore/QString>|pass'
  'tests/platform/files/file_io_test.cpp|#include "tests/platform/files/scratch_folder.h"|pass'
  'model/places.cpp|#include "platform/text/ansi_string.h"|pass'
)

failures=0
n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file line want <<<"$entry"
  n=$((n + 1))
  tree="$scratch/$n"
  mkdir -p "$tree"/{platform,model,regions,language,editing,gps,shell,bench,tests}
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' '#pragma once' "$line" 'int x;' >"$tree/$file"
  if "$check" "$tree" >"$scratch/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "FAILED: $file with '$line': wanted $want, got $got"
    cat "$scratch/out"
    failures=$((failures + 1))
  elif [ "$got" = fail ] && ! grep -q "^$file:2:" "$scratch/out"; then
    echo "FAILED: $file with '$line': the report does not name the file and line"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
done
echo "$n cases, $failures failed"
[ "$failures" -eq 0 ]
