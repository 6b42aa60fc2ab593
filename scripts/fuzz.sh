#!/usr/bin/env bash
# Builds the fuzz targets of the four data-file readers with clang and libFuzzer (with the
# address and undefined-behaviour sanitizers) and runs each for a bounded time.
# Usage: scripts/fuzz-storage.sh [seconds per target, default 15]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-15}"
build="$here/build-fuzz"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAZELOGRAF_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" --target mzl_core -j"$(nproc)" >/dev/null

for target in catalogue_reader word_file_reader puzzle_numbers_reader setup_reader; do
  clang++ -std=c++20 $flags -fsanitize=fuzzer -I"$here/src" "$here/fuzz/$target.cpp" \
    "$build/libmzl_core.a" "$build/libmzl_platform.a" -lncursesw -o "$build/fuzz_$target"
  corpus="$build/corpus_$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  "$build/fuzz_$target" -max_total_time="$seconds" -max_len=4096 "$corpus" 2>&1 | tail -1
done
