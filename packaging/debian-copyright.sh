#!/usr/bin/env bash
# Writes Debian's copyright file (machine-readable, DEP-5): the project's own
# terms, then a Files stanza for each library notice. A notice is its
# introduction, its "Copyright ..." lines, then the licence's text.
#
# Usage: debian-copyright.sh OWN_TERMS NOTICE:FILES:LICENCE_NAME...
set -euo pipefail

cat "$1"
shift
for notice in "$@"; do
  IFS=: read -r file files licence <<<"$notice"
  awk -v files="$files" -v licence="$licence" '
    /^Copyright / { sub(/^Copyright /, ""); copyright = copyright "\n " $0; in_text = 1; next }
    !in_text { if ($0 != "") comment = comment "\n " $0; next }
    text == "" && $0 == "" { next }
    { text = text "\n " ($0 == "" ? "." : $0) }
    END {
      printf "\nFiles: %s\nCopyright:%s\nLicense: %s%s\nComment:%s\n", files, copyright, licence, text, comment
    }' "$file"
done
