#!/usr/bin/env bash
# Environment values: a value that a variable does not take is named on standard error with the
# values it takes, and the program ends with exit code 2 before it takes the terminal; the values
# it takes, in any case, and empty ones start it as usual.
source "$(dirname "$0")/lib.sh"

seed_takes="mazelograf: MAZELOGRAF_SEED takes a decimal number up to 18446744073709551615"
charset_takes="mazelograf: MAZELOGRAF_PRINTER_CHARSET takes utf-8 or cp437"
key_takes="mazelograf: MAZELOGRAF_ANSWER_KEY takes 1 or 0"
wait_takes="mazelograf: MAZELOGRAF_PRINT_SERVER_WAIT takes a number of seconds from 0.1 to 3600, with at most three decimals"
directions_takes="mazelograf: MAZELOGRAF_DIRECTIONS takes easy, medium, hard or compass names joined by commas (E, SE, S, SW, W, NW, N, NE)"

for entry in "MAZELOGRAF_SEED=12x|$seed_takes" "MAZELOGRAF_SEED=18446744073709551616|$seed_takes" \
  "MAZELOGRAF_PRINTER_CHARSET=latin1|$charset_takes" "MAZELOGRAF_ANSWER_KEY=yes|$key_takes" \
  "MAZELOGRAF_DIRECTIONS=E,UP|$directions_takes" \
  "MAZELOGRAF_UNIQUE=on|mazelograf: MAZELOGRAF_UNIQUE takes 1 or 0" \
  "MAZELOGRAF_PRINT_SERVER_WAIT=0|$wait_takes"; do
  assignment="${entry%%|*}"
  message="${entry#*|}"
  tt_start "$assignment"
  expect_exit 2
  # The screen is 80 columns wide: a longer message is looked for up to where it wraps.
  tt_shows "${message:0:80}" || fail "no message for $assignment"
  tt_shows "SET DRIVE AND PATH" && fail "the program started with $assignment"
  expect_terminal_given_back
  tt_cleanup
  # Without a terminal too: the value is what is wrong.
  status=0
  errors="$(env "$assignment" "$MZL_BIN" </dev/null 2>&1 >/dev/null)" || status=$?
  [ "$status" = 2 ] || fail "without a terminal, $assignment gave exit code $status"
  [ "$errors" = "$message" ] || fail "without a terminal, $assignment said: $errors"
done

for assignments in "MAZELOGRAF_SEED=007 MAZELOGRAF_PRINTER_CHARSET=CP437 MAZELOGRAF_ANSWER_KEY=1" \
  "MAZELOGRAF_DIRECTIONS=Medium MAZELOGRAF_UNIQUE=1 MAZELOGRAF_PRINT_SERVER_WAIT=0.5" \
  "MAZELOGRAF_DIRECTIONS=" \
  "MAZELOGRAF_SEED= MAZELOGRAF_PRINTER_CHARSET=UTF-8" "MAZELOGRAF_PRINTER_CHARSET="; do
  # shellcheck disable=SC2086
  tt_start $assignments
  tt_reach_main_menu
  tt_quit
  tt_cleanup
done

echo "PASS: tt-environment"
