#!/usr/bin/env bash
# build.sh DIR BUILD_TYPE [cmake options...]: configures once, then builds incrementally
# (only the target named in $AW_TARGET when it is set; $AW_JOBS parallel jobs, default all cores).
# Unity build (batches of 16 sources per compile) unless $AW_UNITY is OFF; a build that is not unity
# compiles every file on its own and so also checks each file's includes.
set -euo pipefail
dir=$1; type=$2; shift 2
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_UNITY_BUILD="${AW_UNITY:-ON}" -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
    "$@" >/dev/null
fi
cmake --build "$dir" -j "${AW_JOBS:-$(nproc)}" ${AW_TARGET:+--target "$AW_TARGET"}
