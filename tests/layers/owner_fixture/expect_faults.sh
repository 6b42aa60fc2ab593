#!/usr/bin/env bash
# The ownership check on the fixture: each kind of write from another folder is named, the reads,
# the owner's own writes and those of a listed writer are not.
#   expect_faults.sh path/to/check-record-owners.py
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
output="$(python3 "$1" "$here/listing.h" "$here/src")"
status=$?
named="$(grep -oE '^[a-z]+/[a-z_]+\.cpp writes' <<<"$output" | sort | tr '\n' ' ')"
expected="beta/assigns.cpp writes beta/binds.cpp writes beta/calls.cpp writes beta/includes.cpp writes beta/increments.cpp writes "
if [ "$status" != 1 ] || [ "$named" != "$expected" ]; then
  echo "FAIL: exit code $status, named: $named" >&2
  echo "$output" >&2
  exit 1
fi
echo "PASS: the check names the five writes"
