#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside data (the five data files, the key decoder,
# the field editor's masks, an imported word list) with clang and libFuzzer (with the address and
# undefined-behaviour sanitizers) and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 15]
# MAZELOGRAF_FUZZ_BUILD names another build directory than build-fuzz.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-15}"
build="${MAZELOGRAF_FUZZ_BUILD:-$here/build-fuzz}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

targets=(catalogue_reader alphabet_file_reader word_file_reader puzzle_numbers_reader setup_reader
  key_decoder field_editor word_list_import)

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAZELOGRAF_BENCH=OFF -DMAZELOGRAF_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j"$(nproc)" $(printf -- '--target fuzz_%s ' "${targets[@]}") >/dev/null

for target in "${targets[@]}"; do
  corpus="$build/corpus_$target"
  mkdir -p "$corpus"
  echo "fuzzing $target for ${seconds}s"
  "$build/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$build/$target-" "$corpus" 2>&1 | tail -1
done
