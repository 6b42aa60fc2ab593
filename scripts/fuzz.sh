#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside data (the four data files, the key decoder,
# the field editor's masks) with clang and libFuzzer (with the address and undefined-behaviour
# sanitizers) and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 15]
# MAZELOGRAF_FUZZ_BUILD names another build directory than build-fuzz.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-15}"
build="${MAZELOGRAF_FUZZ_BUILD:-$here/build-fuzz}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

# Each target with the layers it links, the higher layer first.
targets=(
  "catalogue_reader core platform"
  "word_file_reader core platform"
  "puzzle_numbers_reader core platform"
  "setup_reader core platform"
  "key_decoder platform"
  "field_editor core platform"
)

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAZELOGRAF_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" --target mzl_core -j"$(nproc)" >/dev/null

for entry in "${targets[@]}"; do
  read -r target layers <<<"$entry"
  libraries=()
  for layer in $layers; do libraries+=("$build/libmzl_$layer.a"); done
  clang++ -std=c++20 $flags -fsanitize=fuzzer -I"$here/src" "$here/fuzz/$target.cpp" \
    "${libraries[@]}" -lncursesw -o "$build/fuzz_$target"
  corpus="$build/corpus_$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  "$build/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$build/$target-" "$corpus" 2>&1 | tail -1
done
