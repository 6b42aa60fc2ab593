#!/usr/bin/env bash
# Runs every case of the benchmark binary to its end, each briefly and on its own, so that a case
# that crashes or stops early fails the tests under its name. The figures of so short a run mean
# nothing; the benchmark itself is run without this.
#   bench/run-each-case.sh path/to/mazelograf_bench
set -uo pipefail
bench="$1"
cases="$("$bench" --benchmark_list_tests)" || { echo "FAIL: $bench cannot list its cases" >&2; exit 1; }
[ -n "$cases" ] || { echo "FAIL: $bench has no cases" >&2; exit 1; }
failed=0
for name in $cases; do
  pattern="^$(sed 's/[][\\.*^$()+?{}|]/\\&/g' <<<"$name")\$"
  output="$("$bench" --benchmark_filter="$pattern" --benchmark_min_time=0.001 2>&1)"
  status=$?
  if [ "$status" = 0 ] && grep -qF -- "$name" <<<"$output"; then
    echo "ran: $name"
  else
    echo "FAIL: $name did not run to its end (exit code $status)" >&2
    tail -3 <<<"$output" >&2
    failed=$((failed + 1))
  fi
done
[ "$failed" = 0 ]
