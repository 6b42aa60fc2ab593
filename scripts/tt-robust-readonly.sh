#!/usr/bin/env bash
# A data directory that cannot be written: the program starts and reads it as usual; a word
# added to a subject cannot be saved, so the disk error dialog shows, Esc brings the data-loss
# warning, once for the word file and once for the catalogue, and the program goes on. A screen
# puzzle, whose used words cannot be stored, goes back to the main menu. No file changes.
#
# Root passes over file permissions, so the directory is made read-only by a read-only bind
# mount in a mount namespace of the program's own, or else by the immutable attribute; for
# another user taking away the write permission is enough.
source "$(dirname "$0")/lib.sh"

menu="1. MAZELOGRAF screen puzzle."
disk_error=" ERROR WHILE READING FROM / WRITING TO DISK."
data_loss="PROBABLE LOSS OF DATA !!!"
helpers="$(mktemp -d "${TMPDIR:-/tmp}/mzl-tt-readonly-XXXXXX")"
unlock=""  # the command that makes the directory writable again
trap 'if [ -n "$unlock" ]; then $unlock; fi; tt_cleanup; rm -rf "$helpers"' EXIT

cat >"$helpers/read-only.sh" <<'LAUNCHER'
mount --bind -o ro "$MAZELOGRAF_DRIVE_C" "$MAZELOGRAF_DRIVE_C" || exit 97
exec "$@"
LAUNCHER
mkdir "$helpers/probe"
if MAZELOGRAF_DRIVE_C="$helpers/probe" unshare -m sh "$helpers/read-only.sh" \
  sh -c '! : 2>/dev/null >"$MAZELOGRAF_DRIVE_C/x"' 2>/dev/null; then
  TT_LAUNCHER="unshare -m sh $helpers/read-only.sh"
fi

tt_start MAZELOGRAF_SEED=7
drive="$TT_DIR/drive-c"
if [ -z "${TT_LAUNCHER:-}" ]; then
  if [ "$(id -u)" != 0 ]; then
    chmod a-w "$drive"
    unlock="chmod u+w $drive"
  elif chattr +i "$drive" 2>/dev/null; then
    unlock="chattr -i $drive"
  fi
  if [ -z "$unlock" ] || : 2>/dev/null >"$drive/probe"; then
    echo "SKIP: tt-robust-readonly: no way to make a directory read-only here"
    exit 0
  fi
fi
(cd "$drive" && sha256sum ./*) >"$TT_DIR/before.sum"
tt_reach_main_menu
tt_shows "$disk_error" && fail "reading a read-only directory gave a disk error"

# Skips each disk error dialog and data-loss warning until the screen shows the text given.
skip_failed_saves_until() {
  local deadline=$(( $(tt_now) + 15000 )) before
  while ! tt_shows "$1" || tt_shows "$disk_error" || tt_shows "$data_loss"; do
    [ "$(tt_now)" -lt "$deadline" ] || fail "did not come to: $1"
    before="$(screen)"
    if [[ "$before" == *"$disk_error"* ]]; then
      send Escape
      tt_wait_change "$before"
    elif [[ "$before" == *"$data_loss"* ]]; then
      wait_for "Impossible to save data to disk !!!"
      warnings=$((warnings + 1))
      send Space
      tt_wait_change "$before"
    else
      sleep 0.05
    fi
  done
}

send 3
wait_for "MAZELOGRAF Edit Menu"
open_subject_words E
send_text $'KIWIFRUIT\r'
wait_for "KIWIFRUIT"
send Enter
wait_for "$disk_error"
wait_for "Error on drive C: while reading or writing."
warnings=0
skip_failed_saves_until "MAZELOGRAF Edit Menu"
[ "$warnings" = 2 ] || fail "$warnings data-loss warnings, not one each for the word file and the catalogue"
send 0
wait_for "$menu"

send 1
wait_for " SELECT A SUBJECT "
send E
wait_for "$disk_error"
warnings=0
skip_failed_saves_until "$menu"
wait_gone "WORDS HIDDEN IN MAZELOGRAF"

tt_quit
(cd "$drive" && sha256sum --quiet -c "$TT_DIR/before.sum") || fail "a file of the read-only directory changed"
[ "$(ls "$drive" | wc -l)" = "$(wc -l <"$TT_DIR/before.sum")" ] || fail "files came or went: $(ls "$drive")"
echo "PASS: tt-robust-readonly"
