#!/usr/bin/env bash
# build.sh DIR BUILD_TYPE [cmake options...]: configures when the folder is new or was configured with
# other options, then builds incrementally (only the target named in $AW_TARGET when it is set; $AW_JOBS
# parallel jobs, default all cores). A folder made with another compiler than $CXX starts over.
# Unity build (batches of 16 sources per compile) unless $AW_UNITY is OFF; a build that is not unity
# compiles every file on its own and so also checks each file's includes.
set -euo pipefail
dir=$1; type=$2; shift 2
if [ -f "$dir/CMakeCache.txt" ] && [ -n "${CXX:-}" ]; then
  cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
  if [ "$(command -v "$CXX")" != "$cached" ]; then
    echo "$dir was configured with $cached, not $CXX: configuring it afresh"
    rm -rf "$dir"
  fi
fi
config="$type unity=${AW_UNITY:-ON} $*"
if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$dir/aw-configured" 2>/dev/null)" != "$config" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_UNITY_BUILD="${AW_UNITY:-ON}" -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
    "$@" >/dev/null
  echo "$config" >"$dir/aw-configured"
fi
cmake --build "$dir" -j "${AW_JOBS:-$(nproc)}" ${AW_TARGET:+--target "$AW_TARGET"}
