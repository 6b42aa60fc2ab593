#!/usr/bin/env bash
# Checks an installation: the program runs by its name, tells its version and makes a PDF with its
# printing module and its list of words to avoid, and man finds its page, through the lines that
# the README gives for PATH and MANPATH; the sample subjects are there, and the manual page names
# that version, the examples directory of this prefix (in FILES and in the copy command of
# EXAMPLES), the list of words to avoid and the printing module where they were installed, also
# when the prefix was given only at install time.
#   scripts/check-install.sh PREFIX
set -euo pipefail
prefix="$(cd "$1" && pwd)"
readme="$(dirname "$0")/../README.md"
examples="$prefix/share/mazelograf/examples"
page="$prefix/share/man/man1/mazelograf.1"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The README's line for a variable, as a user copies it (indented as a code block).
readme_line() {
  sed -n "s/^    \(export $1=\"\$HOME\/.local\/.*\)$/\1/p" "$readme" | head -1
}
path_line="$(readme_line PATH)"
manpath_line="$(readme_line MANPATH)"
[ -n "$path_line" ] || fail "the README has no line that puts ~/.local/bin on PATH"
[ -n "$manpath_line" ] || fail "the README has no line for MANPATH"

# The README speaks of ~/.local: a home of its own whose .local is the prefix, and a shell that
# finds nothing else of ours.
home="$(mktemp -d "${TMPDIR:-/tmp}/mazelograf-home-XXXXXX")"
trap 'rm -rf "$home"' EXIT
ln -s "$prefix" "$home/.local"
in_new_shell() { env -i HOME="$home" PATH=/usr/bin:/bin ${MANPATH_SET:+MANPATH=/usr/share/man} sh -c "$1"; }

found="$(in_new_shell "$path_line; command -v mazelograf")" || fail "mazelograf: command not found after: $path_line"
[ "$found" = "$home/.local/bin/mazelograf" ] || fail "$path_line finds $found"
version="$(in_new_shell "$path_line; mazelograf --version")" || fail "the program does not run"
[[ "$version" =~ ^mazelograf\ [0-9]+(\.[0-9]+)*$ ]] || fail "--version printed: $version"
if command -v man >/dev/null; then
  [ "$(in_new_shell "$path_line; man -w mazelograf")" = "$home/.local/share/man/man1/mazelograf.1" ] ||
    fail "man does not find the page after: $path_line"
  [ "$(MANPATH_SET=1 in_new_shell "$path_line; $manpath_line; man -w mazelograf")" = \
    "$home/.local/share/man/man1/mazelograf.1" ] ||
    fail "with MANPATH set, man does not find the page after: $manpath_line"
fi
[ -f "$examples/RUBNAMEN.QZ" ] || fail "no sample subjects in $examples"
# The list of words to avoid, which the printout below needs as well.
avoided="$prefix/share/mazelograf/avoided-words.txt"
grep -qx SEX "$avoided" || fail "no list of words to avoid at $avoided"
# The printing module in the program's library directory, found by the installed program for a
# PDF printout of the samples.
module="$(find "$prefix" -path '*/mazelograf/mazelograf-printing.so' | head -n 1)"
[ -n "$module" ] || fail "no printing module under $prefix"
data="$home/data"
mkdir "$data"
cp "$examples"/* "$data/"
in_new_shell "$path_line; cd '$data' && MAZELOGRAF_DRIVE_C='$data' \
  MAZELOGRAF_PRINTER='$data/check.pdf' mazelograf --print animals" >/dev/null ||
  fail "a PDF printout of the installed program failed"
[ "$(head -c 5 "$data/check.pdf")" = "%PDF-" ] || fail "the printout is not a PDF"
[ -f "$page" ] || fail "no manual page at $page"
head -n 1 "$page" | grep -qF " \"$version\" " || fail "the manual page does not name $version"
# The page writes each minus of the path as \- so that it can be copied as it is shown.
written="${examples//-/\\-}"
grep -qxF ".I $written" "$page" || fail "FILES does not name $examples"
grep -qxF ".I ${avoided//-/\\-}" "$page" || fail "FILES does not name $avoided"
grep -qxF "cp $written/* ~/puzzles/" "$page" || fail "EXAMPLES does not copy from $examples"
grep -qxF ".I ${module//-/\\-}" "$page" || fail "FILES does not name the printing module $module"
if [ "$prefix" != /usr/local ] && grep -qF /usr/local/ "$page"; then
  fail "the manual page still names /usr/local"
fi
echo "PASS: installation in $prefix"
