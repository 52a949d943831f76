#!/usr/bin/env bash
# The layer guard must pass on the tree and must catch a planted wrong include
# in a scratch copy, naming the file and line.
set -euo pipefail
root=$1
guard="$root/scripts/check-layers"
"$guard" "$root"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for d in engine sdk board app wordgrid; do cp -r "$root/$d" "$scratch/$d"; done
check_caught() { # check_caught <file> <include line>
  local file=$1 line=$2 out
  printf '%s\n' "$line" >> "$scratch/$file"
  local n
  n=$(wc -l < "$scratch/$file")
  if out=$("$guard" "$scratch" 2>&1); then
    echo "not caught: $line in $file" >&2; exit 1
  fi
  grep -qF "$file:$n:" <<<"$out" || { echo "no file:line for $file: $out" >&2; exit 1; }
  sed -i '$d' "$scratch/$file"
}
check_caught engine/core/log.cpp '#include "sdk/core/logging/logger.h"'
check_caught sdk/core/http/http_connection.h '#include "board/manager/board_manager.h"'
check_caught board/manager/board_manager.cpp '#include "app/app_options.h"'
check_caught wordgrid/trie/trie_node.cpp '#include "engine/text/utf8.h"'
check_caught wordgrid/words/word_list.h '#include "board/dictionaries/word_list_file.h"'
check_caught wordgrid/finder/word_finder.cpp '#include <nlohmann/json.hpp>'
check_caught wordgrid/words/word_text.cpp '#include <zlib.h>'
"$guard" "$scratch"
echo "layer guard holds and catches wrong includes"
