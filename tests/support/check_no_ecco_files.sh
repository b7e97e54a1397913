#!/bin/sh
# Fails when the checkout holds an Ecco Pro file (.eco or .ect, any letter
# case) that git tracks or would add; outside git, any such file under the tree
# except in build folders.
top=${1:-.}
cd "$top" || exit 2
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  found=$(git ls-files --cached --others --exclude-standard -- ':(icase)*.eco' ':(icase)*.ect')
else
  found=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f \( -iname '*.eco' -o -iname '*.ect' \) -print)
fi
if [ -n "$found" ]; then
  echo "Ecco files must not be committed; the tests build their own:" >&2
  echo "$found" >&2
  exit 1
fi
exit 0
