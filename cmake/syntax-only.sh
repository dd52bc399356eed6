#!/bin/sh
# Compiler launcher of the header check: parses and checks the source without generating code, then
# leaves the empty object file the build expects.
out=
prev=
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
"$@" -fsyntax-only || exit 1
[ -n "$out" ] && : > "$out"
