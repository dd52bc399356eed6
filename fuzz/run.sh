#!/usr/bin/env bash
# fuzz/run.sh SECONDS [TARGET...]: runs each fuzz target (default: all) over its seed corpus in
# fuzz/corpus/<name>/ and then for SECONDS more, from the fuzz build in $AW_FUZZ_BUILD (default
# build-fuzz). New inputs go to <build>/corpus/<name>/, crashing ones to <build>/artifacts/. Prints the
# executions of each target; fails on the first target that finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}; shift
build=${AW_FUZZ_BUILD:-build-fuzz}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(content_file text_parsers stored_values store_file)

for name in "${targets[@]}"; do
  exe="$build/fuzz/${name}_fuzzer"
  [ -x "$exe" ] || { echo "no fuzz target $exe: build the target fuzz_targets in $build first" >&2; exit 1; }
  mkdir -p "$build/corpus/$name" "$build/artifacts"
  log="$build/fuzz-$name.log"
  # -timeout: one input taking longer than 10 s counts as a hang; -rss_limit_mb: as a leak of memory.
  if ! ASAN_OPTIONS=detect_leaks=1 "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
      "$build/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "FUZZ TARGET $name FAILED (log: $log, input: $build/artifacts/$name-*)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$name: ${runs:-?} executions in ${seconds} s, corpus $(ls "$build/corpus/$name" | wc -l) inputs"
done
