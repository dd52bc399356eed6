#!/usr/bin/env bash
# check-game-includes.sh [SOURCE_DIR]: fails when code outside the host (game modules, the program, their
# tests and benchmarks) includes a host header under an `internal/` folder. Game code includes public
# host headers only; the host's own code, tests and benchmarks may include its internals.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
found=$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]engine/([^">]*/)?internal/' \
  --exclude-dir=engine --exclude-dir='build*' --exclude-dir='.git' . |
  grep -vE '^\./(tests|bench)/engine/' || true)
if [ -n "$found" ]; then
  echo "Game code includes host-internal headers (include a public engine/ header instead):" >&2
  echo "$found" >&2
  exit 1
fi
