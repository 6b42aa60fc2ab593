#!/usr/bin/env bash
# Checks an installation: the program runs and tells its version, the sample subjects are there,
# and the manual page names that version and the examples directory of this prefix (in FILES and
# in the copy command of EXAMPLES), also when the prefix was given only at install time.
#   scripts/check-install.sh PREFIX
set -euo pipefail
prefix="$1"
examples="$prefix/share/mazelograf/examples"
page="$prefix/share/man/man1/mazelograf.1"
fail() { echo "FAIL: $*" >&2; exit 1; }

version="$("$prefix/bin/mazelograf" --version)" || fail "the program does not run"
[[ "$version" =~ ^mazelograf\ [0-9]+(\.[0-9]+)*$ ]] || fail "--version printed: $version"
[ -f "$examples/RUBNAMEN.QZ" ] || fail "no sample subjects in $examples"
[ -f "$page" ] || fail "no manual page at $page"
head -n 1 "$page" | grep -qF " \"$version\" " || fail "the manual page does not name $version"
# The page writes each minus of the path as \- so that it can be copied as it is shown.
written="${examples//-/\\-}"
grep -qxF ".I $written" "$page" || fail "FILES does not name $examples"
grep -qxF "cp $written/* ~/puzzles/" "$page" || fail "EXAMPLES does not copy from $examples"
if [ "$prefix" != /usr/local ] && grep -qF /usr/local/share "$page"; then
  fail "the manual page still names /usr/local/share"
fi
echo "PASS: installation in $prefix"
