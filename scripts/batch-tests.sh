#!/usr/bin/env bash
# The command-line runs of the real program, without a terminal (standard input from /dev/null,
# standard output and error into files): --list, --print with --copies numbered on from the
# puzzle-number file, the settings found as start-up finds them, and each failure with exit code
# 1, its message, and the puzzle-number file and the catalogue as they were. Each function
# case_NAME is one case; ctest runs each as the entry command_line.NAME.
#   scripts/batch-tests.sh [path/to/mazelograf [NAME...]]   (default build/mazelograf, all cases)
# With one NAME, a case that cannot run here ends with exit code 77 (skipped).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/mazelograf}"
case "$binary" in /*) ;; *) binary="$PWD/$binary" ;; esac
[ -x "$binary" ] || { echo "FAIL: no program at $binary (build it first)" >&2; exit 1; }
command -v pdftotext >/dev/null || { echo "FAIL: pdftotext (poppler-utils) is needed" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/mzl-batch-XXXXXX")"
unlock=""  # the command that makes the data directory writable again
trap 'if [ -n "$unlock" ]; then $unlock; fi; stop_print_server; rm -rf "$work"' EXIT

# No test reaches a print server: the default destination finds a closed port.
export CUPS_SERVER=127.0.0.1:1
export HOME="$work/home" XDG_DATA_HOME="$work/xdg-data" XDG_CONFIG_HOME="$work/xdg-config"
export MAZELOGRAF_DRIVE_C="$work/c" LC_ALL=C.UTF-8
unset MAZELOGRAF_PRINTER_CHARSET MAZELOGRAF_ANSWER_KEY
# The draws of the cases are the plain ones: the words to avoid only where a case asks for them.
export MAZELOGRAF_AVOID=none
failures=0
skipped=0

fail() {
  echo "FAIL: $case_name: $*" >&2
  echo "--- standard output ---" >&2; cat "$work/out" >&2
  echo "--- standard error ---" >&2; cat "$work/err" >&2
  failures=$((failures + 1))
}

skip() {
  echo "SKIP: $case_name: $*"
  skipped=$((skipped + 1))
}

# A fresh copy of the sample subjects as drive C:, an empty working directory to run in, a
# printer file and a known seed; the printer puzzle number starts at 12.
fresh() {
  case_name="$1"
  rm -rf "$work/c" "$work/run" "$work/printout.txt" "$work/taken"
  mkdir -p "$work/c" "$work/run" "$HOME" "$XDG_DATA_HOME"
  cp "$root"/examples/* "$work/c/"
  printf '12\r\n5\r\n' >"$work/c/PUZZELNR.QZ"
  export MAZELOGRAF_PRINTER="$work/printout.txt" MAZELOGRAF_SEED=7
}

# run [NAME=value ...] -- ARGUMENTS: the program in the working directory, without a terminal.
run() {
  local settings=()
  while [ "$1" != "--" ]; do settings+=("$1"); shift; done
  shift
  (cd "$work/run" && env "${settings[@]}" ${launcher:-} "$binary" "$@" </dev/null >"$work/out" 2>"$work/err")
  status=$?
}

expect_status() { [ "$status" = "$1" ] || fail "exit code $status, expected $1"; }
expect_in() { grep -qF -- "$2" "$1" || fail "$(basename "$1") lacks: $2"; }
crlf_file() { printf '%s\r\n' "$@"; }
# The run stopped before it made anything: exit code 2, the message, nothing printed.
expect_refused() {
  expect_status 2
  expect_in "$work/err" "$1"
  [ -e "$work/printout.txt" ] && fail "something was printed"
}

# The 25 lines of a settings file: the standard ones with the drive, path and printer puzzle size
# given.
settings_file() {
  local drive="$1" path="$2" rows="$3" columns="$4"
  crlf_file 10 10 "$rows" "$columns" 66 80 19 1 100 7 7 7 7 7 0 0 0 0 0 1 "$drive" "$path" 12 \
    RUBNAMEN 1
}

# The rows of the first framed grid, each with its letters.
first_grid() { tr -d '\r' <"$1" | awk '/┌/ { inside = 1; next } /└/ { exit } inside'; }

# A list of 17 pets, 124 letters: too few for a 12 x 12 puzzle, enough for 8 x 8.
seventeen_pets() {
  printf '%s\n' OX DOG HORSE RABBIT HAMSTER GOLDFISH PARROT TORTOISE "GUINEA PIG" CANARY FERRET \
    LIZARD "STICK INSECT" CHINCHILLA BUDGERIGAR KITTEN "POT BELLY PIG"
}

# Failures: exit code 1, the cause named, nothing printed on standard output, and the number
# file and the catalogue as they were.
failure_case() {  # NAME MESSAGE [NAME=value ...] -- ARGUMENTS; after fresh and any set-up
  local message="$2"
  case_name="$1"
  shift 2
  (cd "$work/c" && sha256sum RUBNAMEN.QZ PUZZELNR.QZ) >"$work/before.sum"
  run "$@"
  expect_status 1
  expect_in "$work/err" "$message"
  [ -s "$work/out" ] && fail "a puzzle was announced"
  (cd "$work/c" && sha256sum --quiet -c "$work/before.sum") >&2 || fail "a data file changed"
}

# start_print_server FAULT BYTES [paused | rejecting REASON]: a private print server on 127.0.0.1
# with the queue office, behind a relay whose connections go wrong as FAULT says (see
# tests/tools/print_server_relay_main.cpp); sets relay and server to their addresses. The relay
# says "fault N" on ${RELAY[0]} as each connection goes wrong.
start_print_server() {
  local tool
  tool="$(dirname "$binary")/tests/print_server_relay"
  [ -x "$tool" ] || { skip "no print server relay at $tool (build the tests)"; return 1; }
  coproc RELAY { exec "$tool" "$@"; }
  read -r -t 20 relay server <&"${RELAY[0]}" || { fail "the print server did not start"; return 1; }
}
stop_print_server() {
  [ -n "${RELAY_PID:-}" ] || return 0
  kill "$RELAY_PID" 2>/dev/null
  wait "$RELAY_PID" 2>/dev/null
  RELAY_PID=""
}
# The jobs the print server has not finished with; none is the empty text.
jobs_left() { CUPS_SERVER="$server" lpstat -o office; }
milliseconds() { echo $(($(date +%s%N) / 1000000)); }

keep_printout() {  # FILE NAME=value ... -- ARGUMENTS: the printout of a fresh run, kept in FILE
  local kept="$1"
  shift
  fresh "directions: $*"
  run "$@"
  expect_status 0
  cp "$work/printout.txt" "$kept"
}

# --help names both runs.
case_help() {
  fresh "--help"
  run -- --help
  expect_status 0
  expect_in "$work/out" "mazelograf --list"
  expect_in "$work/out" "mazelograf --print SUBJECT [--copies N] [--size ROWSxCOLUMNS|fit]"
  expect_in "$work/out" "--size fit"
  expect_in "$work/out" "--size 15x15"
  expect_in "$work/out" "--directions easy"
  expect_in "$work/out" "E,S,SE"
  expect_in "$work/out" "--unique"
  expect_in "$work/out" "MAZELOGRAF_UNIQUE"
  expect_in "$work/out" "--avoid FILE|none"
  expect_in "$work/out" "MAZELOGRAF_AVOID"
  expect_in "$work/out" "mazelograf --import NAME [--description TEXT] [--from-encoding NAME]"
  expect_in "$work/out" "--from-encoding windows-1252"
  expect_in "$work/out" "--alphabet CODE"
  expect_in "$work/out" "--import pets pets.txt"
  expect_in "$work/out" "mazelograf --export pets | mazelograf --import copy -"
  expect_in "$work/out" "belongs"
  expect_in "$work/out" "to one run at a time: a second run naming it is refused"
  # It fits a terminal of 80 columns.
  awk 'length > 80 { print "line " NR " is " length " wide: " $0; bad = 1 } END { exit bad }' \
    "$work/out" >&2 || fail "--help has lines wider than 80 columns"
}

# --list: the catalogue in aligned columns; a terminal that could not run the menus is no
# hindrance.
case_list() {
  fresh "--list"
  run TERM=dumb -- --list
  expect_status 0
  cat >"$work/expected" <<'LIST'
Nr  Name      Words  Description
 1  ANIMALS     115  ANIMALS OF FARM AND ZOO
 2  BODY         84  THE HUMAN BODY
 3  CLOTHES      89  CLOTHES AND SHOES
 4  COLOURS       6  A FEW COLOURS
 5  FRUIT        77  FRUIT
 6  HOUSE        88  IN AND AROUND THE HOUSE
 7  KITCHEN      86  THE KITCHEN
 8  SCHOOL       79  AT SCHOOL
 9  SPORTS       72  SPORTS AND GAMES
10  WEATHER      80  WEATHER AND SEASONS
LIST
  diff -u "$work/expected" "$work/out" >&2 || fail "the list differs from the catalogue"
  [ -s "$work/err" ] && fail "the list said something on standard error"
}

# --print NAME --copies 3: three printouts numbered 12 to 14, a line for each, the number file
# advanced to 15 with the screen puzzle number as it was, the subject's words marked as used.
case_print_copies() {
  fresh "--print animals --copies 3"
  cp "$work/c/RUBNAMEN.QZ" "$work/catalogue-before"
  run -- --print animals --copies 3
  expect_status 0
  for number in 12 13 14; do
    grep -qE "^MAZELOGRAF nr $number: ANIMALS, [0-9]+ words hidden, [0-9]+ message words?; printed to $work/printout.txt$" \
      "$work/out" || fail "no line for puzzle $number"
  done
  [ "$(wc -l <"$work/out")" = 3 ] || fail "not one line per puzzle"
  [ "$(grep -c 'Following words are hidden' "$work/printout.txt")" = 3 ] || fail "not three printouts"
  [ "$(grep -oE 'Nr: [0-9]+' "$work/printout.txt" | tr '\n' ' ')" = "Nr: 12 Nr: 13 Nr: 14 " ] ||
    fail "the printouts are not numbered 12, 13, 14"
  [ "$(cat "$work/c/PUZZELNR.QZ")" = "$(crlf_file 15 5)" ] || fail "the number file is not 15 and 5"
  cmp -s "$work/catalogue-before" "$work/c/RUBNAMEN.QZ" || fail "the catalogue changed"
  grep -qx $'1\r' "$work/c/ANIMALS.RBK" || fail "no word of ANIMALS is marked as used"
}

# The answer key follows the same rules as in the menus: asked for, each text printout is followed
# by its key sheet; a PDF has its key page unless it is turned off.
case_answer_key() {
  fresh "--print with the answer key"
  run MAZELOGRAF_ANSWER_KEY=1 -- --print animals --copies 2
  expect_status 0
  [ "$(grep -cE '^ *MAZELOGRAF nr 1[23]: answer key *'$'\r$' "$work/printout.txt")" = 2 ] ||
    fail "not a key sheet for each printout"
  for key in "" 0; do
    fresh "--print to a PDF, MAZELOGRAF_ANSWER_KEY=$key"
    run MAZELOGRAF_PRINTER="$work/run/puzzle.pdf" MAZELOGRAF_ANSWER_KEY="$key" -- --print animals
    expect_status 0
    pages="$(pdfinfo "$work/run/puzzle.pdf" | sed -n 's/^Pages: *//p')"
    [ "$pages" = "$([ -z "$key" ] && echo 2 || echo 1)" ] || fail "$pages pages"
  done
}

# A subject by its position; without MAZELOGRAF_PRINTER the printout goes to the default file.
case_print_by_position() {
  fresh "--print 5, default printer"
  unset MAZELOGRAF_PRINTER
  run -- --print 5
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 12: FRUIT, "
  expect_in "$work/run/mazelograf-printout.txt" "Nr: 12"
}

# Each line says where its printout went: a file by its absolute path, quoted for the shell where
# it needs it, or the command. Each case is MAZELOGRAF_PRINTER (unset: "-"), a tab, and what the
# line ends with.
case_destination_lines() {
  mkdir -p "$work/with space"
  while IFS=$'\t' read -r printer destination; do
    fresh "--print to $printer"
    [ "$printer" = - ] && unset MAZELOGRAF_PRINTER || MAZELOGRAF_PRINTER="$printer"
    run -- --print animals
    expect_status 0
    said="$(sed -n 's/^MAZELOGRAF nr 12: ANIMALS, [0-9]* words hidden, [0-9]* message words*; printed to //p' "$work/out")"
    [ "$said" = "$destination" ] || fail "the line does not end with: printed to $destination"
  done <<CASES
$work/printout.txt	$work/printout.txt
-	$work/run/mazelograf-printout.txt
copy-%n.txt	$work/run/copy-12.txt
../run/./puzzle.pdf	$work/run/puzzle.pdf
$work/with space/it's-%n.pdf	'$work/with space/it'\''s-12.pdf'
|cat >/dev/null	command cat >/dev/null
CASES
}

# A PDF destination with %n: one file a puzzle, named and numbered after it.
case_pdf_per_puzzle() {
  fresh "--print to PDF files with %n"
  mkdir "$work/pdf"
  run MAZELOGRAF_PRINTER="$work/pdf/puzzle-%n.pdf" -- --print animals --copies 3
  expect_status 0
  [ "$(ls "$work/pdf" | tr '\n' ' ')" = "puzzle-12.pdf puzzle-13.pdf puzzle-14.pdf " ] ||
    fail "not one PDF file a puzzle: $(ls "$work/pdf" | tr '\n' ' ')"
  for number in 12 13 14; do
    pdftotext "$work/pdf/puzzle-$number.pdf" - 2>/dev/null | grep -qx "Nr: $number" ||
      fail "puzzle-$number.pdf does not show the number $number"
  done
  [ "$(cat "$work/c/PUZZELNR.QZ")" = "$(crlf_file 15 5)" ] || fail "the number file is not 15 and 5"
}

# Four runs at once on one data directory, five puzzles each: every number from 1 to 20 is
# handed out once, each printout is whole in its own file, and the number file then holds 21.
case_four_runs_at_once() {
  fresh "four --print runs at once"
  mkdir "$work/shared"
  printf '1\r\n1\r\n' >"$work/c/PUZZELNR.QZ"
  for runner in 1 2 3 4; do
    (cd "$work/run" && MAZELOGRAF_PRINTER="$work/shared/nr-%n.txt" MAZELOGRAF_SEED=$runner \
      "$binary" --print animals --copies 5 </dev/null >"$work/out.$runner" 2>"$work/err.$runner") &
  done
  wait
  cat "$work"/out.? >"$work/out"
  cat "$work"/err.? >"$work/err"
  [ -s "$work/err" ] && fail "a run said something on standard error"
  [ "$(grep -o 'nr [0-9]*' "$work/out" | sort -t' ' -k2n | tr '\n' ' ')" = \
    "$(for n in $(seq 1 20); do printf 'nr %s ' "$n"; done)" ] ||
    fail "the numbers announced are not 1 to 20 once each"
  [ "$(ls "$work/shared" | wc -l)" = 20 ] || fail "not 20 printout files: $(ls "$work/shared")"
  for number in $(seq 1 20); do
    printout="$work/shared/nr-$number.txt"
    [ "$(grep -c "Nr: $number\b" "$printout")" = 1 ] || fail "nr-$number.txt does not hold puzzle $number once"
    # Whole: it ends with the form feed that closes every printout (the solution block is there
    # only when the letters left over form words, which depends on which run drew first).
    [ "$(tail -c 3 "$printout" | od -An -c | tr -d ' \n')" = '\f\r\n' ] || fail "nr-$number.txt is not whole"
  done
  [ "$(cat "$work/c/PUZZELNR.QZ")" = "$(crlf_file 21 1)" ] || fail "the number file is not 21 and 1"
}

# A lock file that is no lock: a FIFO (whose open would block), a directory, a symbolic link
# loop and a file the run may not open (a colleague's, mode 600) each end the run within 2 s, in
# one line that names the file and what is wrong, with nothing changed. Root may open any file,
# so that run is made as another user.
case_lock_file_that_is_no_lock() {
  local kind
  for kind in fifo directory loop unreadable; do
    fresh "lock file: $kind"
    local lock="$work/c/.mazelograf-lock" as=() reason
    case "$kind" in
      fifo) mkfifo "$lock"; reason="it is a FIFO, not a regular file" ;;
      directory) mkdir "$lock"; reason="it is a directory, not a regular file" ;;
      loop) ln -s .mazelograf-lock "$lock"; reason="it is a symbolic link, not a regular file" ;;
      unreadable)
        : >"$lock"
        chmod 600 "$lock"
        reason="permission denied"
        if [ "$(id -u)" = 0 ]; then
          command -v setpriv >/dev/null || { skip "setpriv is needed to run as another user"; continue; }
          chmod 755 "$work"
          chown -R 65534:65534 "$work/c" "$work/run"
          chown 0:0 "$lock"
          as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        else
          chmod 000 "$lock"
        fi ;;
    esac
    cp "$work/c/ANIMALS.RBK" "$work/words-before"
    local started=$SECONDS
    launcher="timeout 10 ${as[*]}"
    failure_case "lock file: $kind" \
      "mazelograf: cannot lock C:\\.mazelograf-lock ($lock): $reason; nothing changed" \
      -- --print animals --copies 2
    launcher=""
    [ $((SECONDS - started)) -le 2 ] || fail "the run took $((SECONDS - started)) s"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "more than one line on standard error"
    cmp -s "$work/words-before" "$work/c/ANIMALS.RBK" || fail "the word file changed"
    [ -e "$work/printout.txt" ] && fail "a puzzle was printed"
    # An import is stopped the same way, in the same one line.
    printf 'GNU\nOKAPI\n' >"$work/run/new.txt"
    launcher="timeout 10 ${as[*]}"
    failure_case "lock file: $kind, import" \
      "mazelograf: cannot lock C:\\.mazelograf-lock ($lock): $reason; nothing changed" \
      -- --import animals new.txt
    launcher=""
    [ "$(wc -l <"$work/err")" = 1 ] || fail "the import said more than one line on standard error"
    cmp -s "$work/words-before" "$work/c/ANIMALS.RBK" || fail "the import changed the word file"
  done
}

# Eight runs at once into one .pdf and into one .html without %n: the file belongs to the run
# that claimed it first, and every other run is refused before it takes a number, in one line
# that names the holder. The data directory's lock is held meanwhile, so that the winner cannot
# end (and free the file for a later run) before every other run has tried it.
case_runs_sharing_a_set_file() {
  command -v flock >/dev/null || { skip "flock (util-linux) is needed"; return; }
  local kind
  for kind in pdf html; do
    fresh "eight runs into one .$kind"
    printf '1\r\n1\r\n' >"$work/c/PUZZELNR.QZ"
    local set="$work/run/all.$kind"
    flock "$work/c/.mazelograf-lock" sleep 600 </dev/null >/dev/null 2>&1 &
    local gate=$!
    until ! flock -n "$work/c/.mazelograf-lock" true; do sleep 0.02; done
    local pids=() runner
    for runner in 1 2 3 4 5 6 7 8; do
      (cd "$work/run" && MAZELOGRAF_PRINTER="$set" MAZELOGRAF_SEED=$runner \
        "$binary" --print animals --copies 5 </dev/null >"$work/out.$runner" 2>"$work/err.$runner"
        echo $? >"$work/status.$runner") &
      pids+=($!)
    done
    # Seven are refused at once; the eighth waits for the gate.
    local deadline=$((SECONDS + 20))
    until [ "$(ls "$work"/status.? 2>/dev/null | wc -l)" -ge 7 ] || [ $SECONDS -ge $deadline ]; do
      sleep 0.05
    done
    pkill -KILL -P "$gate" 2>/dev/null; kill -KILL "$gate" 2>/dev/null; wait "${pids[@]}" 2>/dev/null
    wait "$gate" 2>/dev/null
    cat "$work"/out.? >"$work/out"
    cat "$work"/err.? >"$work/err"
    local printed=0 refused=0
    for runner in 1 2 3 4 5 6 7 8; do
      case "$(cat "$work/status.$runner")" in
        0) printed=$((printed + 1))
           [ -s "$work/err.$runner" ] && fail "run $runner printed and said something on standard error" ;;
        1) refused=$((refused + 1))
           [ -s "$work/out.$runner" ] && fail "refused run $runner announced a puzzle"
           [ "$(wc -l <"$work/err.$runner")" = 1 ] || fail "refused run $runner said more than one line"
           grep -qE "^mazelograf: $set is being written by another MAZELOGRAF \(process [0-9]+\)$" \
             "$work/err.$runner" || fail "run $runner was not refused with the holder named" ;;
        *) fail "run $runner ended with $(cat "$work/status.$runner")" ;;
      esac
    done
    [ "$printed" = 1 ] && [ "$refused" = 7 ] || fail "$printed runs printed and $refused were refused"
    [ "$(grep -o 'nr [0-9]*' "$work/out" | tr '\n' ' ')" = "nr 1 nr 2 nr 3 nr 4 nr 5 " ] ||
      fail "the announced numbers are not 1 to 5"
    if [ "$kind" = pdf ]; then
      in_file="$(pdftotext "$set" - | grep -oE '^Nr: [0-9]+' | tr '\n' ' ')"
      [ "$in_file" = "Nr: 1 Nr: 2 Nr: 3 Nr: 4 Nr: 5 " ] || fail "the PDF holds $in_file"
    else
      in_file="$(grep -oE '<section[^>]*data-number="[0-9]+"' "$set" | grep -oE '[0-9]+"$' | tr -d '"' | tr '\n' ' ')"
      [ "$in_file" = "1 2 3 4 5 " ] || fail "the page holds the puzzles $in_file"
    fi
    [ "$(cat "$work/c/PUZZELNR.QZ")" = "$(crlf_file 6 1)" ] || fail "the number file is not 6 and 1"
    [ -f "$work/run/.all.$kind.lock" ] || fail "the claim's lock file is gone"
    rm -f "$work"/status.? "$work"/out.? "$work"/err.?
  done
}

# A PDF destination without %n holds the run's set: written once after the last puzzle, the
# three printouts in number order, then one page with their three keys.
case_pdf_set() {
  fresh "--print --copies 3 into one PDF"
  run MAZELOGRAF_PRINTER="$work/run/class.pdf" PAPERSIZE=a4 -- --print animals --copies 3
  expect_status 0
  # Written as the puzzles come, with the keys drawn again at the end from what the set kept of
  # them: the text is that of the whole set drawn at once.
  pdftotext -layout "$work/run/class.pdf" - | diff -u "$root/tests/print/golden/class-set.pdftotext" - >&2 ||
    fail "the set's text differs from tests/print/golden/class-set.pdftotext"
  [ "$(grep -c '^MAZELOGRAF nr 1[234]: ANIMALS' "$work/out")" = 3 ] || fail "not three puzzles announced"
  pages="$(pdfinfo "$work/run/class.pdf" | sed -n 's/^Pages: *//p')"
  [ "$pages" = 4 ] || fail "$pages pages, not three printouts and one page of keys"
  [ "$(pdftotext -l 3 "$work/run/class.pdf" - | grep -oE '^Nr: [0-9]+' | tr '\n' ' ')" = \
    "Nr: 12 Nr: 13 Nr: 14 " ] || fail "the printouts are not 12, 13, 14 in order"
  [ "$(pdftotext -f 4 -l 4 "$work/run/class.pdf" - | grep -oE 'MAZELOGRAF nr [0-9]+: answer key' |
    tr '\n' ' ')" = "MAZELOGRAF nr 12: answer key MAZELOGRAF nr 13: answer key MAZELOGRAF nr 14: answer key " ] ||
    fail "the last page does not hold the keys of 12, 13 and 14"
  [ "$(cat "$work/c/PUZZELNR.QZ")" = "$(crlf_file 15 5)" ] || fail "the number file is not 15 and 5"
}

# The worksheet layout: a pupil's page and a key page a puzzle, the keys after all the pupils'
# pages; with the key off, no solution anywhere. Another value is refused before anything is made.
case_worksheets() {
  fresh "--print worksheets into one PDF"
  run MAZELOGRAF_PDF_LAYOUT=worksheet MAZELOGRAF_PRINTER="$work/run/class.pdf" -- --print animals --copies 2
  expect_status 0
  pages="$(pdfinfo "$work/run/class.pdf" | sed -n 's/^Pages: *//p')"
  [ "$pages" = 3 ] || fail "$pages pages, not two worksheets and a page of their keys"
  for page in 1 2; do
    pdftotext -f $page -l $page "$work/run/class.pdf" - | grep -q "^Name:" ||
      fail "page $page is no pupil's page"
    pdftotext -f $page -l $page "$work/run/class.pdf" - | grep -qi "solution" &&
      fail "page $page shows the solution"
  done
  [ "$(pdftotext -f 3 "$work/run/class.pdf" - | grep -oE 'MAZELOGRAF nr 1[23]: answer key' | tr '\n' ' ')" = \
    "MAZELOGRAF nr 12: answer key MAZELOGRAF nr 13: answer key " ] || fail "the keys are not 12 and 13"
  fresh "--print a worksheet without its key"
  run MAZELOGRAF_PDF_LAYOUT=worksheet MAZELOGRAF_ANSWER_KEY=0 MAZELOGRAF_PRINTER="$work/run/w.pdf" -- --print animals
  expect_status 0
  [ "$(pdfinfo "$work/run/w.pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "not the pupil's page alone"
  pdftotext "$work/run/w.pdf" - | grep -qiE "solution|answer key" && fail "a solution is printed"
  fresh "MAZELOGRAF_PDF_LAYOUT=pupil"
  run MAZELOGRAF_PDF_LAYOUT=pupil MAZELOGRAF_PRINTER="$work/run/w.pdf" -- --print animals
  expect_status 2
  expect_in "$work/err" "MAZELOGRAF_PDF_LAYOUT takes printout or worksheet"
  [ -e "$work/run/w.pdf" ] && fail "something was printed"
}

# A class set of 25 worksheets: 25 pupils' pages, each a puzzle of its own in number order with the
# name line, then 7 pages of keys four a page, in the same order.
case_worksheet_class_set() {
  fresh "--print a class set of worksheets"
  run MAZELOGRAF_PDF_LAYOUT=worksheet MAZELOGRAF_PRINTER="$work/run/class.pdf" -- --print animals \
    --copies 25
  expect_status 0
  local pdf="$work/run/class.pdf" page number keys=""
  [ "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = 32 ] || fail "not 25 pupils' pages and 7 of keys"
  for page in $(seq 1 25); do
    number=$((11 + page))
    pdftotext -f "$page" -l "$page" "$pdf" - >"$work/page"
    grep -q "MAZELOGRAF nr $number\$" "$work/page" && grep -q "^Name:" "$work/page" ||
      fail "page $page is not the pupils' sheet of nr $number"
    grep -q "answer key" "$work/page" && fail "page $page holds a key"
  done
  for page in $(seq 26 32); do
    keys+="$(pdftotext -f "$page" -l "$page" "$pdf" - | grep -c 'answer key') "
  done
  [ "$keys" = "4 4 4 4 4 4 1 " ] || fail "the key pages hold $keys keys"
  [ "$(pdftotext -f 26 "$pdf" - | grep -oE 'nr [0-9]+: answer key' | sed 's/nr \([0-9]*\).*/\1/' |
    tr '\n' ' ')" = "$(seq -s ' ' 12 36) " ] || fail "the keys are not 12 to 36 in order"
}

# A name outside ASCII, given in UTF-8, finds the subject whose name the catalogue holds in the
# PC character set; the announcement shows it in UTF-8.
case_name_outside_ascii() {
  fresh "--print a name outside ASCII"
  mv "$work/c/FRUIT.RBK" "$work/c/FRÜCHTE.RBK"
  sed -i $'s/^FRUIT\r$/FR\x9aCHTE\r/' "$work/c/RUBNAMEN.QZ"
  run -- --print FRÜCHTE
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 12: FRÜCHTE, "
}

# The settings as start-up finds them: SETUP.QZ of the working directory names drive D: and a
# path without its closing backslash; the SETUP.QZ there sets an 8 x 5 printer puzzle, and its
# own drive line is not followed.
case_settings_search() {
  fresh "settings of the working directory, then of the data directory"
  mkdir -p "$work/d/SUB"
  cp "$root"/examples/* "$work/d/SUB/"
  settings_file D: '\SUB' 12 12 >"$work/run/SETUP.QZ"
  settings_file C: '\' 8 5 >"$work/d/SUB/SETUP.QZ"
  cp "$work/c/PUZZELNR.QZ" "$work/c-numbers-before"
  run MAZELOGRAF_DRIVE_D="$work/d" -- --print fruit
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 1: FRUIT, "
  [ "$(first_grid "$work/printout.txt" | grep -cE '^ *│( .){5} │$')" = 8 ] ||
    fail "the grid is not 8 x 5"
  [ "$(cat "$work/d/SUB/PUZZELNR.QZ")" = "$(crlf_file 2 0)" ] || fail "D:\\SUB\\PUZZELNR.QZ not advanced"
  cmp -s "$work/c-numbers-before" "$work/c/PUZZELNR.QZ" || fail "drive C: was written"
}

# Another subject's missing word list is passed over in the search for message words: the skip
# is said, the message words come from the next subject, the puzzle is printed.
case_missing_word_list() {
  fresh "a missing word list passed over"
  mkdir "$work/template"
  for word in BUTTERSCOTCH HANDKERCHIEF THUNDERSTORM CHAMPIONSHIP GRASSHOPPERS BLACKCURRANT \
    CATERPILLARS HIPPOPOTAMUS MARSHMALLOWS MOUNTAINEERS NEWSPAPERMAN OCEANOGRAPHY PHOTOGRAPHER \
    QUARTERBACKS RATTLESNAKES SKATEBOARDER STRAWBERRIES UNDERCURRENT WHEELBARROWS XYLOPHONISTS \
    TRAMPOLINIST BREAKTHROUGH ACCOMPLISHED ARCHITECTURE; do
    crlf_file "$word" 0
  done >"$work/template/LONG.RBK"
  for word in AB CD EF GH IJ KL AT TO UP GO BE ME SUN CAT DOG HAT PEN BOX; do
    crlf_file "$word" 0
  done >"$work/template/TINY.RBK"
  crlf_file 3 LONG "TWELVE LETTERS" 24 GONE "NO WORD FILE" 5 TINY "SHORT WORDS" 18 \
    >"$work/template/RUBNAMEN.QZ"
  passed_over=0
  for seed in 1 2 3 4 5 6 7 8 9 10; do
    rm -rf "$work/c" "$work/printout.txt"
    cp -R "$work/template" "$work/c"
    run MAZELOGRAF_SEED="$seed" -- --print long
    expect_status 0
    expect_in "$work/out" "MAZELOGRAF nr 1: LONG, "
    if grep -qF 'cannot read C:\GONE.RBK' "$work/err" &&
      grep -qF 'words from the subject SHORT WORDS' "$work/printout.txt"; then
      passed_over=$((passed_over + 1))
    fi
  done
  [ "$passed_over" -gt 0 ] || fail "no seed took message words past the missing list"
}

case_subject_failures() {
  fresh "unknown subject"
  failure_case "unknown subject" "no subject named or numbered NOPE in the catalogue C:\\RUBNAMEN.QZ" \
    -- --print NOPE
  fresh "position past the catalogue"
  failure_case "position past the catalogue" "no subject named or numbered 11" -- --print 11
  fresh "subject too small"
  failure_case "subject too small" \
    "too few letters in subject COLOURS for a 12 x 12 printer puzzle" -- --print colours
  fresh "word list missing"
  rm "$work/c/BODY.RBK"
  failure_case "word list missing" "cannot read C:\\BODY.RBK ($work/c/BODY.RBK): no such file" \
    -- --print body
  fresh "drive C: names no directory"
  failure_case "drive C: names no directory" \
    "cannot read C:\\RUBNAMEN.QZ (drive C: is $work/gone, not a directory): drive not ready" \
    MAZELOGRAF_DRIVE_C="$work/gone" -- --print animals
}

case_printer_failures() {
  fresh "printer command fails"
  failure_case "printer command fails" "the printout could not be delivered: Printer command exit 3" \
    MAZELOGRAF_PRINTER='|exit 3' -- --print animals
  fresh "printer file cannot be opened"
  failure_case "printer file cannot be opened" "Cannot open $work/none/out.txt" \
    MAZELOGRAF_PRINTER="$work/none/out.txt" -- --print animals
  fresh "PDF file cannot be written"
  failure_case "PDF file cannot be written" "the printout could not be delivered: " \
    MAZELOGRAF_PRINTER="$work/none/puzzle-%n.pdf" -- --print animals
  fresh "PDF set file cannot be written"
  failure_case "PDF set file cannot be written" \
    "the printout could not be delivered: Cannot write $work/none/class.pdf: No such file or directory" \
    MAZELOGRAF_PRINTER="$work/none/class.pdf" -- --print animals --copies 3
  # The file is written as the puzzles come: a file that cannot be begun stops the run at the first.
  [ "$(wc -l <"$work/err")" = 1 ] || fail "the run went on after the file could not be begun"
  fresh "PDF set file is a directory"
  mkdir "$work/run/class.pdf"
  failure_case "PDF set file is a directory" "Cannot write $work/run/class.pdf: it is a directory" \
    MAZELOGRAF_PRINTER="$work/run/class.pdf" -- --print animals
  fresh "PDF without its font"
  printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
  failure_case "PDF without its font" \
    "Cannot make the PDF: the font DejaVu Sans Mono is not installed (Debian package fonts-dejavu-core)" \
    FONTCONFIG_FILE="$work/no-fonts.conf" MAZELOGRAF_PRINTER="$work/run/puzzle.pdf" -- --print animals
  [ -e "$work/run/puzzle.pdf" ] && fail "a PDF was written without its font"
  fresh "print server cannot be reached"
  failure_case "print server cannot be reached" "the printout could not be delivered: " \
    MAZELOGRAF_PRINTER=lp: -- --print animals
}

# A print server that stalls after 3000 bytes, one that stalls after the queue's lookup and one
# that closes in the middle of the document: each is a printer failure that names the server
# within the wait MAZELOGRAF_PRINT_SERVER_WAIT gives and two seconds, the number and the catalogue
# stay, and no job is left on the server.
case_print_server_faults() {
  local fault bytes reason started
  while read -r fault bytes reason; do
    fresh "print server that $fault"
    start_print_server "$fault" "$bytes" || return
    started=$(milliseconds)
    failure_case "print server that $fault" \
      "the printout could not be delivered: The print server $relay $reason" \
      MAZELOGRAF_PRINTER=lp:office CUPS_SERVER="$relay" MAZELOGRAF_PRINT_SERVER_WAIT=0.5 \
      -- --print animals
    [ $(($(milliseconds) - started)) -lt 2500 ] || fail "it took $(($(milliseconds) - started)) ms"
    [ -z "$(jobs_left)" ] || fail "jobs left on the server: $(jobs_left)"
    stop_print_server
  done <<'END'
stall-after-bytes 3000 did not confirm the document
stall-after-first-answer 0 does not answer
close-after-bytes 3000 did not confirm the document
END
}

# An ending signal while the program waits for a stalled print server ends it within a second,
# with exit status 128 + the signal; the number and the words are given back (every word file
# as before the run) and no job is left on the server.
case_print_server_signal() {
  local fault bytes signal expected pid sent
  while read -r fault bytes signal expected; do
    fresh "SIG$signal while the print server $fault"
    start_print_server "$fault" "$bytes" || return
    (cd "$work/run" && MAZELOGRAF_PRINTER=lp:office CUPS_SERVER="$relay" \
      exec "$binary" --print animals </dev/null >"$work/out" 2>"$work/err") &
    pid=$!
    read -r -t 10 _ <&"${RELAY[0]}" || fail "the relay saw no fault"
    sleep 0.3
    sent=$(milliseconds)
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    [ $(($(milliseconds) - sent)) -lt 1000 ] || fail "it ended $(($(milliseconds) - sent)) ms after SIG$signal"
    expect_status "$expected"
    [ "$(head -n 1 "$work/c/PUZZELNR.QZ")" = $'12\r' ] || fail "the number was not given back"
    for words in "$root"/examples/*.RBK; do
      cmp -s "$words" "$work/c/${words##*/}" || fail "${words##*/} is not as before the run"
    done
    [ -s "$work/out" ] && fail "a puzzle was announced"
    [ -z "$(jobs_left)" ] || fail "jobs left on the server: $(jobs_left)"
    stop_print_server
  done <<'END'
stall-after-bytes 3000 TERM 143
stall-after-first-answer 0 TERM 143
stall-after-bytes 3000 HUP 129
stall-after-first-answer 0 INT 130
stall-after-bytes 3000 QUIT 131
END
}

# A paused queue takes the job and the line says so; a queue that rejects jobs is named with the
# server's reason and the administrator's.
case_print_server_queue_states() {
  fresh "paused queue"
  start_print_server none 0 paused || return
  run MAZELOGRAF_PRINTER=lp:office CUPS_SERVER="$relay" -- --print animals
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 12: ANIMALS, "
  expect_in "$work/out" "; queued; queue office is paused"
  [ -n "$(jobs_left)" ] || fail "no job waits in the paused queue"
  stop_print_server
  fresh "rejecting queue"
  start_print_server none 0 rejecting "Out of toner until Monday" || return
  failure_case "rejecting queue" "the printout could not be delivered: Print queue office refuses \
the job: Destination \"office\" is not accepting jobs. The queue says: Out of toner until Monday" \
    MAZELOGRAF_PRINTER=lp:office CUPS_SERVER="$relay" -- --print animals
  stop_print_server
}

# A data directory without a catalogue has no subjects yet: the list says so and where it looked.
# A catalogue that is there but cannot be read is a failure.
case_catalogue_missing() {
  fresh "catalogue missing, list"
  rm "$work/c/RUBNAMEN.QZ"
  run -- --list
  expect_status 0
  echo "No subjects yet: there is no catalogue C:\\RUBNAMEN.QZ ($work/c/RUBNAMEN.QZ)" |
    diff -u - "$work/out" >&2 || fail "not the line that says there are no subjects"
  [ -s "$work/err" ] && fail "something was said on standard error"
  for damage in directory format; do
    fresh "catalogue unreadable ($damage), list"
    rm "$work/c/RUBNAMEN.QZ"
    if [ "$damage" = directory ]; then mkdir "$work/c/RUBNAMEN.QZ"; else echo x >"$work/c/RUBNAMEN.QZ"; fi
    run -- --list
    expect_status 1
    expect_in "$work/err" "cannot read C:\\RUBNAMEN.QZ"
    [ -s "$work/out" ] && fail "a list was printed"
  done
}

# A puzzle-number file with a number that a counter cannot hold: the next puzzle is number 1.
case_puzzle_number_out_of_range() {
  for number in -5 0 40000; do
    fresh "puzzle number $number"
    crlf_file "$number" 0 >"$work/c/PUZZELNR.QZ"
    run -- --print animals
    expect_status 0
    expect_in "$work/out" "MAZELOGRAF nr 1: ANIMALS, "
    [ "$(cat "$work/c/PUZZELNR.QZ")" = "$(crlf_file 2 0)" ] || fail "the number file is not 2 and 0"
  done
}

# Standard output that cannot take the list or the announcements.
case_full_standard_output() {
  for arguments in "--list" "--print animals"; do
    fresh "$arguments into a full disk"
    # shellcheck disable=SC2086  # the arguments are split on purpose
    (cd "$work/run" && "$binary" $arguments </dev/null >/dev/full 2>"$work/err")
    status=$?
    : >"$work/out"
    expect_status 1
    expect_in "$work/err" "cannot write standard output: No space left on device"
  done
}

# A printer that takes the first printout and then fails: that puzzle stays printed and
# numbered, the run stops at the second.
case_printer_fails_at_second_copy() {
  fresh "printer fails at the second copy"
  cat >"$work/printer.sh" <<PRINTER
[ -e "$work/taken" ] && exit 4
cat >"$work/taken"
PRINTER
  run MAZELOGRAF_PRINTER="|sh $work/printer.sh" -- --print animals --copies 3
  expect_status 1
  [ "$(grep -c '^MAZELOGRAF nr' "$work/out")" = 1 ] && expect_in "$work/out" "MAZELOGRAF nr 12:" ||
    fail "not just the first puzzle announced"
  expect_in "$work/err" "failed with exit code 4"
  expect_in "$work/taken" "Nr: 12"
  [ "$(cat "$work/c/PUZZELNR.QZ")" = "$(crlf_file 13 5)" ] || fail "the number file is not 13 and 5"
}

# The copies for a print queue go as one job at the end: when the print server cannot be reached,
# none is announced, the run says so and fails, and the number file is as before.
case_queue_class_set_not_delivered() {
  fresh "a class set for a queue whose server cannot be reached"
  run MAZELOGRAF_PRINTER=lp:office -- --print animals --copies 3
  expect_status 1
  grep -q '^MAZELOGRAF nr' "$work/out" && fail "a puzzle was announced"
  expect_in "$work/err" "the printout could not be delivered"
  expect_in "$work/err" "the 3 puzzles of this run were not delivered; the next puzzle gets number 12 again"
  [ "$(cat "$work/c/PUZZELNR.QZ")" = "$(crlf_file 12 5)" ] || fail "the number file is not 12 and 5"
}

# A data directory that cannot be written: the used marks cannot be stored, so the puzzle is
# discarded. Root passes over file permissions: a read-only bind mount in a mount namespace of
# the program's own, or else the immutable attribute.
case_data_directory_not_writable() {
  fresh "data directory not writable"
  cat >"$work/read-only.sh" <<'LAUNCHER'
mount --bind -o ro "$MAZELOGRAF_DRIVE_C" "$MAZELOGRAF_DRIVE_C" || exit 97
exec "$@"
LAUNCHER
  if unshare -m sh "$work/read-only.sh" sh -c '! : 2>/dev/null >"$MAZELOGRAF_DRIVE_C/x"' 2>/dev/null; then
    launcher="unshare -m sh $work/read-only.sh"
  elif [ "$(id -u)" != 0 ]; then
    chmod a-w "$work/c" && unlock="chmod u+w $work/c"
  elif chattr +i "$work/c" 2>/dev/null; then
    unlock="chattr -i $work/c"
  fi
  if [ -n "${launcher:-}" ] || [ -n "$unlock" ]; then
    cp "$work/c/ANIMALS.RBK" "$work/words-before"
    failure_case "data directory not writable" "cannot write C:\\ANIMALS.RBK" -- --print animals
    expect_in "$work/err" "puzzle discarded"
    cmp -s "$work/words-before" "$work/c/ANIMALS.RBK" || fail "the word file changed"
    [ -s "$work/printout.txt" ] && fail "the discarded puzzle was printed"
  else
    skip "no way to make a directory read-only here"
  fi
  launcher=""
  if [ -n "$unlock" ]; then $unlock; unlock=""; fi
}

# A wrong argument: one line on standard error that names it and points to --help, exit code 2,
# nothing run. Each case is the arguments, a tab, and the line.
case_wrong_arguments() {
  while IFS=$'\t' read -r arguments message; do
    fresh "arguments: $arguments"
    # shellcheck disable=SC2086  # the arguments are split on purpose
    run -- $arguments
    expect_status 2
    printf 'mazelograf: %s (see mazelograf --help)\n' "$message" | diff -u - "$work/err" >&2 ||
      fail "not the one line expected"
    [ -s "$work/out" ] && fail "something was printed on standard output"
    [ -e "$work/printout.txt" ] && fail "something was printed"
  done <<'CASES'
--foo	unknown option --foo
--print animals --colour=red	unknown option --colour
-h	unknown option -h
--print	--print needs a subject, by its name or position
--print animals --copies 0	--copies needs a number from 1 to 999
--print=animals --copies=	--copies needs a number from 1 to 999
--list extra	--list takes no other arguments
--list=all	--list takes no value
animals	unexpected argument animals
CASES
}

# The value of an option may follow an equals sign.
case_option_values_after_equals() {
  fresh "--print=NAME --copies=N"
  run -- --print=animals --copies=2
  expect_status 0
  [ "$(grep -c '^MAZELOGRAF nr 1[23]: ANIMALS, ' "$work/out")" = 2 ] || fail "not two puzzles"
}

# --help and --version into a full or a closed standard output: exit code 1 and the reason.
case_help_into_full_or_closed_output() {
  for arguments in --help --version; do
    for into in full closed; do
      fresh "$arguments into a $into output"
      if [ "$into" = full ]; then
        (cd "$work/run" && "$binary" "$arguments" </dev/null >/dev/full 2>"$work/err")
      else
        (cd "$work/run" && "$binary" "$arguments" </dev/null >&- 2>"$work/err")
      fi
      status=$?
      : >"$work/out"
      expect_status 1
      expect_in "$work/err" "mazelograf: cannot write standard output: "
    done
  done
}

# A run that prints nothing loads no printing library: --list, held by strace at its first write
# to standard output, maps none of cairo, fontconfig, libpaper and libcups. (The leak check of a
# sanitizer build cannot run under strace.)
case_list_maps_no_printing_library() {
  fresh "--list maps no printing library"
  if command -v strace >/dev/null; then
    (cd "$work/run" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" exec strace \
      -o /dev/null -P "$work/out" -e trace=write -e inject=write:delay_enter=3000000:when=1 \
      "$binary" --list </dev/null >"$work/out" 2>"$work/err") &
    tracer=$!
    held=""
    for _ in $(seq 200); do
      program="$(pgrep -P "$tracer" || true)"
      if [ -n "$program" ] && grep -q '^1 0x1 ' "/proc/$program/syscall" 2>/dev/null; then
        held="$program"
        break
      fi
      sleep 0.05
    done
    if [ -z "$held" ]; then
      fail "--list did not come to its first write"
    elif grep -qE 'lib(cairo|fontconfig|paper|cups)\.so' "/proc/$held/maps"; then
      fail "--list maps: $(grep -oE 'lib(cairo|fontconfig|paper|cups)\.so[^ ]*' "/proc/$held/maps" | sort -u)"
    fi
    wait "$tracer"
    status=$?
    expect_status 0
    expect_in "$work/out" " 1  ANIMALS     115  ANIMALS OF FARM AND ZOO"
  else
    skip "strace is needed"
  fi
}

# The program without its printing module: a PDF printout fails naming the module's file, with
# the puzzle number kept; a text printout needs no module.
case_without_printing_module() {
  fresh "without the printing module"
  mkdir "$work/alone"
  cp "$binary" "$work/alone/mazelograf"
  binary_with_module="$binary"
  binary="$work/alone/mazelograf"
  cp "$work/c/PUZZELNR.QZ" "$work/numbers-before"
  run MAZELOGRAF_PRINTER="$work/run/puzzle.pdf" -- --print animals
  expect_status 1
  expect_in "$work/err" "mazelograf: the printout could not be delivered: The printing module mazelograf-printing.so is missing"
  cmp -s "$work/numbers-before" "$work/c/PUZZELNR.QZ" || fail "the puzzle number changed"
  run -- --print animals
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 12: ANIMALS, "
  binary="$binary_with_module"
}

# The samples' start script, with a stand-in for the program that prints once and spoils its data:
# one folder for the user, named before the program starts; fresh samples in data/ at each start;
# the printouts of every start kept in printouts/.
case_start_with_samples() {
  case_name="start-with-samples.sh"
  cat >"$work/stand-in.sh" <<'STANDIN'
#!/bin/sh
echo "started in $PWD with $MAZELOGRAF_DRIVE_C"
echo "printout $(ls "$MAZELOGRAF_DRIVE_C" | wc -l)" >>"$MAZELOGRAF_PRINTER"
rm "$MAZELOGRAF_DRIVE_C/FRUIT.RBK"
STANDIN
  chmod +x "$work/stand-in.sh"
  for start in 1 2; do
    (unset MAZELOGRAF_PRINTER; XDG_STATE_HOME="$work/state" \
      "$root/scripts/start-with-samples.sh" "$work/stand-in.sh" </dev/null >"$work/out" 2>"$work/err")
    status=$?
    expect_status 0
    samples="$work/state/mazelograf-samples"
    printf '%s\n' "Sample subjects (fresh at each start): $samples/data" \
      "Printouts go to: $samples/printouts/printout.txt" \
      "started in $samples with $samples/data" | diff -u - "$work/out" >&2 ||
      fail "start $start: not the folder named before the start"
  done
  count="$(ls "$root/examples" | wc -l)"
  [ "$(cat "$samples/printouts/printout.txt")" = "$(printf 'printout %s\n' "$count" "$count")" ] ||
    fail "not the printouts of both starts, each on fresh samples"
}

# The program named by a path relative to where the script is started, although the script starts
# it from the samples' folder.
case_start_with_samples_relative_program() {
  case_name="start-with-samples.sh with a relative path"
  printf '#!/bin/sh\necho "started $0"\n' >"$work/stand-in.sh"
  chmod +x "$work/stand-in.sh"
  (cd "$work" && unset MAZELOGRAF_PRINTER && XDG_STATE_HOME="$work/state" \
    "$root/scripts/start-with-samples.sh" ./stand-in.sh </dev/null >"$work/out" 2>"$work/err")
  status=$?
  expect_status 0
  expect_in "$work/out" "started $work/./stand-in.sh"
}

# --size for one run: a 15 x 15 printout although the settings say 12 x 12, the settings file as
# it was; a size outside the printer puzzle's limits is refused with them.
case_size() {
  fresh "--size 15x15"
  settings_file C: '\' 12 12 >"$work/c/SETUP.QZ"
  cp "$work/c/SETUP.QZ" "$work/setup-before"
  run -- --print animals --size 15x15
  expect_status 0
  [ "$(first_grid "$work/printout.txt" | grep -cE '^ *│( .){15} │$')" = 15 ] ||
    fail "the grid is not 15 x 15"
  cmp -s "$work/setup-before" "$work/c/SETUP.QZ" || fail "the settings file changed"
  fresh "--size 60x60"
  run -- --print animals --size 60x60
  expect_refused "--size needs ROWSxCOLUMNS, from 8x5 to 55x36"
}

# The directions: a value the variable does not take stops the run before anything is made; the
# option wins over the variable, so both together print what the option alone prints.
case_directions() {
  for value in up "E,,S" "easy medium"; do
    fresh "MAZELOGRAF_DIRECTIONS=$value"
    run MAZELOGRAF_DIRECTIONS="$value" -- --print animals
    expect_refused "MAZELOGRAF_DIRECTIONS takes easy, medium, hard or compass names"
  done
  keep_printout "$work/all-eight" -- --print animals
  keep_printout "$work/easy" MAZELOGRAF_DIRECTIONS=easy -- --print animals
  cmp -s "$work/easy" "$work/all-eight" && fail "easy printed the puzzle of all eight directions"
  keep_printout "$work/easy-option" -- --print animals --directions EASY
  cmp -s "$work/easy-option" "$work/easy" || fail "--directions easy differs from the variable"
  keep_printout "$work/hard-over-easy" MAZELOGRAF_DIRECTIONS=easy -- --print animals --directions hard
  cmp -s "$work/hard-over-easy" "$work/all-eight" || fail "--directions hard did not win"
  keep_printout "$work/eight-named" MAZELOGRAF_DIRECTIONS=N,NE,E,SE,S,SW,W,NW -- --print animals
  cmp -s "$work/eight-named" "$work/all-eight" || fail "all eight by name differ from the default"
}

# Each word found once: MAZELOGRAF_UNIQUE takes 1 or 0; --unique wins over 0. With seed 8 the
# puzzle of animals differs from the one without the option.
case_unique() {
  fresh "MAZELOGRAF_UNIQUE=yes"
  run MAZELOGRAF_UNIQUE=yes -- --print animals
  expect_refused "MAZELOGRAF_UNIQUE takes 1 or 0"
  keep_printout "$work/plain" MAZELOGRAF_SEED=8 -- --print animals
  keep_printout "$work/unique" MAZELOGRAF_SEED=8 MAZELOGRAF_UNIQUE=1 -- --print animals
  cmp -s "$work/plain" "$work/unique" && fail "MAZELOGRAF_UNIQUE=1 printed the plain puzzle"
  keep_printout "$work/unique-option" MAZELOGRAF_SEED=8 MAZELOGRAF_UNIQUE=0 -- --print animals --unique
  cmp -s "$work/unique-option" "$work/unique" || fail "--unique did not win over MAZELOGRAF_UNIQUE=0"
  keep_printout "$work/unique-off" MAZELOGRAF_SEED=8 MAZELOGRAF_UNIQUE=0 -- --print animals
  cmp -s "$work/unique-off" "$work/plain" || fail "MAZELOGRAF_UNIQUE=0 changed the puzzle"
}

# Each word found once with words of characters beyond the capitals (@, -, ', a code page 437
# letter, a blank), which also come as message words: the two puzzles are the ones kept in
# tests/print/golden, made before any word list was avoided; the subject runs short, so the word
# file marks the words of the second alone.
case_unique_odd_characters() {
  fresh "--unique with words of odd characters"
  local word words=(E@MAIL T-REX "ROCK'N'ROLL" $'K\x8eFER' $'B\x8eR' @HOME X-RAY "O'CLOCK" YO-YO
    CAT DOG OWL HEN FOX PIG COW BEE ANT EMU YAK GNU APE ELK BAT RAT EEL GIRAFFE ELEPHANT
    "GUINEA PIG" "SEA LION" TIGER ZEBRA MOUSE HORSE SHEEP GOAT CAMEL LLAMA)
  for word in "${words[@]}"; do crlf_file "$word" 0; done >"$work/c/ODD.RBK"
  { crlf_file 11; tail -n +2 "$work/c/RUBNAMEN.QZ"; crlf_file ODD "ODD CHARACTERS" 38; } \
    >"$work/catalogue" && mv "$work/catalogue" "$work/c/RUBNAMEN.QZ"
  run MAZELOGRAF_SEED=4 -- --print odd --copies 2 --size 8x10 --unique
  expect_status 0
  diff -u "$root/tests/print/golden/unique-odd-characters.printout" "$work/printout.txt" >&2 ||
    fail "the printouts differ from tests/print/golden/unique-odd-characters.printout"
  [ "$(grep -c '^MAZELOGRAF nr 1[23]: ODD, 14 words hidden, 1 message word;' "$work/out")" = 2 ] ||
    fail "not the two puzzles of 14 hidden words and a message word"
  [ "$(tr -d '\r' <"$work/c/ODD.RBK" | paste - - | awk -F '\t' '$2 == 1 { print $1 }' | tr '\n' ,)" = \
    "E@MAIL,T-REX,X-RAY,O'CLOCK,YO-YO,HEN,FOX,YAK,GIRAFFE,ELEPHANT,GUINEA PIG,SEA LION,ZEBRA,GOAT," ] ||
    fail "the word file does not mark the words of the second puzzle alone"
}

# Words to avoid: a teacher's list by the variable or the option (which wins), folded as an import
# is; with seed 7 it changes the puzzle of animals, and none is the plain puzzle. The program's own
# list beside it is taken when the variable is unset or empty.
case_avoid_teachers_list() {
  printf 'eat\r\nT\xC3\xA9a\n\n ate \none\nten\nnet\nrat\ntar\nart\n' >"$work/avoid.txt"
  keep_printout "$work/plain" -- --print animals
  keep_printout "$work/avoiding" MAZELOGRAF_AVOID="$work/avoid.txt" -- --print animals
  cmp -s "$work/plain" "$work/avoiding" && fail "the teacher's list did not change the puzzle"
  keep_printout "$work/avoid-option" -- --print animals --avoid "$work/avoid.txt"
  cmp -s "$work/avoid-option" "$work/avoiding" || fail "--avoid FILE differs from the variable"
  keep_printout "$work/avoid-none" MAZELOGRAF_AVOID="$work/avoid.txt" -- --print animals \
    --avoid none
  cmp -s "$work/avoid-none" "$work/plain" || fail "--avoid none did not win over the variable"
  keep_printout "$work/own-list" MAZELOGRAF_AVOID= -- --print animals
}

# A copy of the program without its list beside it (nor in a data directory) refuses to make
# puzzles, naming where it looked, until told none; --list needs no list.
case_avoid_list_missing() {
  mkdir -p "$work/elsewhere"
  cp "$binary" "$work/elsewhere/mazelograf"
  fresh "no list of words to avoid beside the program"
  (cd "$work/run" && env -u MAZELOGRAF_AVOID "$work/elsewhere/mazelograf" --print animals \
    </dev/null >"$work/out" 2>"$work/err")
  status=$?
  expect_status 2
  expect_in "$work/err" \
    "the list of words to avoid is missing: it is neither at $work/elsewhere/avoided-words.txt"
  expect_in "$work/err" "MAZELOGRAF_AVOID=none goes without it"
  [ -e "$work/printout.txt" ] && fail "something was printed"
  (cd "$work/run" && env -u MAZELOGRAF_AVOID "$work/elsewhere/mazelograf" --list \
    </dev/null >"$work/out" 2>"$work/err")
  status=$?
  expect_status 0
  (cd "$work/run" && "$work/elsewhere/mazelograf" --print animals </dev/null >"$work/out" 2>"$work/err")
  status=$?
  expect_status 0
}

# A list that cannot be read or holds a word the list refuses ends the run with exit code 2 and the
# reason, with its line, before anything is printed.
case_avoid_bad_lists() {
  printf 'cat\nA b\n' >"$work/short"
  printf '\xCE\x94\xCE\xAD\n' >"$work/greek"
  local bad
  for bad in "missing.txt|MAZELOGRAF_AVOID: cannot read $work/missing.txt: No such file or directory" \
    "short|MAZELOGRAF_AVOID: $work/short line 2: AB has fewer than 3 letters" \
    "greek|MAZELOGRAF_AVOID: $work/greek line 1: "; do
    fresh "words to avoid: ${bad%%|*}"
    run MAZELOGRAF_AVOID="$work/${bad%%|*}" -- --print animals
    expect_refused "${bad#*|}"
  done
  fresh "--avoid with a file that cannot be read"
  run -- --print animals --avoid "$work/missing.txt"
  expect_status 2
  expect_in "$work/err" "--avoid: cannot read $work/missing.txt"
}

# --import: every kind of line of a word list, from a file, into a new subject; the file's lines
# kept, changed or dropped, each change and drop named, the subject where its name belongs.
case_import_new_subject() {
  fresh "--import into a new subject"
  printf '\xEF\xBB\xBFCr\xC3\xA8me br\xC3\xBBl\xC3\xA9e\r\n  hen  \r\n+\r\n-\r\nA\r\n\xD0\x9F\xD1\x80\xD0\xB8\r\nHEN\r\nGUINEA PIG\nijsbeer\nzebra!' \
    >"$work/run/list.txt"
  run -- --import pets --description "Pets at home" list.txt
  expect_status 0
  for said in 'line 1: "Crème brûlée" becomes CREME BRULEE (accents removed)' \
    'line 2: "  hen  " becomes HEN (blanks trimmed)' \
    'line 3: "+" dropped: fewer than two letters' 'line 4: "-" dropped: fewer than two letters' \
    'line 5: "A" dropped: fewer than two letters' \
    'line 6: "При" dropped: П has no form in the letters A to Z: it is a letter of the Cyrillic script' \
    'line 7: "HEN" dropped: HEN is in the list before' \
    'line 10: "zebra!" becomes ZEBRA ("!" removed)'; do
    expect_in "$work/err" "$said"
  done
  [ "$(wc -l <"$work/err")" = 8 ] || fail "more lines are named than were changed or dropped"
  sed -n 's/^mazelograf: line \([0-9]*\):.*/\1/p' "$work/err" | sort -n -c 2>/dev/null ||
    fail "the lines are not named in their order"
  expect_in "$work/out" "PETS: 5 words added, 5 in all"
  [ "$(cat "$work/c/PETS.RBK")" = "$(crlf_file "CREME BRULEE" 0 "GUINEA PIG" 0 HEN 0 IJSBEER 0 ZEBRA 0)" ] ||
    fail "PETS.RBK does not hold the five words, sorted and unused"
  run -- --list
  grep -qE '^ 8  PETS          5  PETS AT HOME$' "$work/out" || fail "PETS is not listed eighth"
}

# Into an existing subject from standard input: its description stays (with a note), its words
# keep their used flags, the new ones come in unused where they belong.
case_import_existing_subject() {
  fresh "--import into an existing subject"
  sed -i $'2s/^0\r$/1\r/' "$work/c/ANIMALS.RBK"  # ANT used
  tr -d '\r' <"$work/c/ANIMALS.RBK" | paste - - >"$work/flags-before"
  printf 'aardvark\nant\nzebu\n' >"$work/run/more.txt"
  (cd "$work/run" && "$binary" --import Animals --description Other - <more.txt >"$work/out" 2>"$work/err")
  status=$?
  expect_status 0
  expect_in "$work/err" '--description ignored: ANIMALS keeps its description "ANIMALS OF FARM AND ZOO"'
  expect_in "$work/err" 'line 2: "ant" dropped: ANT is in the subject already'
  expect_in "$work/out" "ANIMALS: 2 words added, 117 in all"
  tr -d '\r' <"$work/c/ANIMALS.RBK" | paste - - >"$work/flags-after"
  grep -vxE $'(AARDVARK|ZEBU)\t0' "$work/flags-after" | cmp -s - "$work/flags-before" ||
    fail "the old words or their flags changed"
  [ "$(head -1 "$work/flags-after")" = $'AARDVARK\t0' ] || fail "AARDVARK is not first"
  [ "$(grep -c . "$work/flags-after")" = 117 ] || fail "not 117 words"
  run -- --list
  expect_in "$work/out" " 1  ANIMALS     117  ANIMALS OF FARM AND ZOO"
}

# A list whose words are all there already: nothing to save, exit code 0.
case_import_known_words() {
  fresh "--import of words the subject has"
  printf 'ANT\nbat\n' >"$work/run/list.txt"
  (cd "$work" && find c -type f -exec sha256sum {} +) >"$work/before.sum"
  run -- --import animals list.txt
  expect_status 0
  expect_in "$work/out" "ANIMALS: 0 words added, 115 in all"
  expect_in "$work/err" 'line 2: "bat" dropped: BAT is in the subject already'
  (cd "$work" && sha256sum --quiet -c "$work/before.sum") >&2 || fail "a data file changed"
}

# Files that change nothing: not UTF-8 (the first bad line named), nothing usable, or missing.
case_import_changing_nothing() {
  for entry in $'not utf-8|HEN\nCR\xC8ME\n\xFF\n|is not UTF-8 text: line 2' \
    $'nothing usable|+\n-\nA\n  \n1234\n|no word to import in list.txt; nothing changed'; do
    content="${entry#*|}"
    fresh "--import: ${entry%%|*}"
    printf '%s' "${content%|*}" >"$work/run/list.txt"
    (cd "$work" && find c -type f -exec sha256sum {} +) >"$work/before.sum"
    run -- --import pets list.txt
    expect_status 1
    expect_in "$work/err" "${content##*|}"
    (cd "$work" && sha256sum --quiet -c "$work/before.sum") >&2 || fail "a data file changed"
    [ "$(ls "$work/c" | wc -l)" = "$(wc -l <"$work/before.sum")" ] || fail "a file was added"
  done
}

# Past 500 words a subject takes no more: those lines are named; a 201st subject is refused with
# the maximum-subjects text.
case_import_limits() {
  fresh "--import past 500 words"
  { cat "$root/bench/words500.txt"; printf 'ONE MORE\nAND ANOTHER\n'; } >"$work/run/list.txt"
  run -- --import big list.txt
  expect_status 0
  expect_in "$work/err" 'line 501: "ONE MORE" dropped: the subject holds 500 words, as many as it can'
  expect_in "$work/err" 'line 502: "AND ANOTHER" dropped'
  expect_in "$work/out" "BIG: 500 words added, 500 in all"
  fresh "--import a 201st subject"
  { printf '200\r\n'; for i in $(seq 100 299); do crlf_file "S$i" "SUBJECT $i" 0; done; } \
    >"$work/c/RUBNAMEN.QZ"
  cp "$work/c/RUBNAMEN.QZ" "$work/catalogue-before"
  printf 'HEN\n' >"$work/run/list.txt"
  run -- --import pets list.txt
  expect_status 1
  expect_in "$work/err" "You reached the maximum number of subjects. You can not add new subjects."
  cmp -s "$work/catalogue-before" "$work/c/RUBNAMEN.QZ" || fail "the catalogue changed"
  [ -e "$work/c/PETS.RBK" ] && fail "a word file was written"
}

# A name the subject dialog would not take is refused before anything is read.
case_import_names() {
  for name in 1AB ABCDEFGHI "A-B" ""; do
    fresh "--import name $name"
    run -- --import="$name" list.txt
    expect_status 2
    expect_in "$work/err" "--import needs a subject name of 1 to 8 characters"
  done
}

# A data directory without a catalogue, where every new user starts: --import makes the first
# subject, as the add-subject menu does; a catalogue that is there but cannot be read stops it.
case_import_empty_directory() {
  fresh "--import into an empty data directory"
  rm -f "$work/c"/*
  seventeen_pets >"$work/run/pets.txt"
  run -- --import pets --description "Pets at home" pets.txt
  expect_status 0
  expect_in "$work/out" "PETS: 17 words added, 17 in all"
  [ -s "$work/err" ] && fail "something was said on standard error"
  [ "$(head -4 "$work/c/RUBNAMEN.QZ")" = "$(crlf_file 1 PETS "PETS AT HOME" 17)" ] ||
    fail "the catalogue does not hold PETS"
  run -- --print pets --size fit
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 1: PETS, "
  [ "$(first_grid "$work/printout.txt" | wc -l)" = 8 ] || fail "the puzzle is not 8 rows high"
  fresh "--import with a catalogue that cannot be read"
  rm -f "$work/c"/*
  mkdir "$work/c/RUBNAMEN.QZ"
  printf 'cat\n' >"$work/run/pets.txt"
  run -- --import pets --description "Pets at home" pets.txt
  expect_status 1
  expect_in "$work/err" "cannot read C:\\RUBNAMEN.QZ"
  [ -d "$work/c/RUBNAMEN.QZ" ] || fail "the catalogue was replaced"
  [ -e "$work/c/PETS.RBK" ] && fail "a word file was written"
}

# The README's own example, as a user types it on a fresh HOME with no directory of their own.
case_import_readme_example() {
  fresh "--import as the README shows it, on a fresh HOME"
  local example
  example="$(sed -n 's/^    \(mazelograf --import pets --description .* pets.txt\)$/\1/p' "$root/README.md")"
  [ -n "$example" ] || { fail "the README shows no --import pets example"; return; }
  seventeen_pets >"$work/run/pets.txt"
  local fresh_home=(env -u MAZELOGRAF_DRIVE_C -u XDG_DATA_HOME HOME="$work/fresh-home")
  (cd "$work/run" && "${fresh_home[@]}" PATH="$(dirname "$binary"):$PATH" bash -c "$example" \
    </dev/null >"$work/out" 2>"$work/err")
  status=$?
  expect_status 0
  expect_in "$work/out" "PETS: 17 words added, 17 in all"
  [ -f "$work/fresh-home/.local/share/mazelograf/PETS.RBK" ] || fail "no PETS.RBK in the default directory"
  (cd "$work/run" && "${fresh_home[@]}" "$binary" --print pets --size fit </dev/null >"$work/out" 2>"$work/err")
  status=$?
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 1: PETS, "
}

# Two imports at once into an empty data directory: both subjects stay.
case_import_two_at_once() {
  fresh "two --import runs at once into an empty data directory"
  rm -f "$work/c"/*
  printf 'cat\ndog\n' >"$work/run/pets.txt"
  printf 'oak\nelm\n' >"$work/run/trees.txt"
  (cd "$work/run" || exit
    "$binary" --import pets pets.txt >/dev/null 2>"$work/err1" &
    "$binary" --import trees trees.txt >/dev/null 2>"$work/err2"
    wait)
  run -- --list
  expect_in "$work/out" "PETS          2  PETS"
  expect_in "$work/out" "TREES         2  TREES"
}

# Two imports at once, one of a Russian subject and one of a latin one, round after round: both
# subjects are listed each time, and the Russian one keeps its alphabet.
case_import_two_alphabets_at_once() {
  local round
  for round in 1 2 3 4 5; do
    fresh "a Russian and a latin --import at once, round $round"
    rm -f "$work/c"/*
    printf 'кот\nёж\n' >"$work/run/zoo.txt"
    printf 'oak\nelm\n' >"$work/run/trees.txt"
    (cd "$work/run" || exit
      "$binary" --import zoo --alphabet ru zoo.txt >/dev/null 2>"$work/err1" &
      "$binary" --import trees trees.txt >/dev/null 2>"$work/err2"
      wait)
    run -- --list
    expect_in "$work/out" "TREES         2  TREES"
    expect_in "$work/out" "ZOO           2  ZOO (ru)"
    [ "$(cat "$work/c/RUBNAMEN.ABC")" = $'ZOO\r\nru\r' ] || fail "RUBNAMEN.ABC is not ZOO's entry alone"
  done
}

# A subject of another alphabet on disk: its words and description in UTF-8, its alphabet in
# RUBNAMEN.ABC; --list names the alphabet after its description and leaves the latin lines as
# they were; --export gives its words in UTF-8.
case_alphabet_files() {
  fresh "--list and --export of a subject of another alphabet"
  run -- --list
  cp "$work/out" "$work/latin-list"
  printf 'кот\nёж\n' >"$work/run/zoo.txt"
  run -- --import zoo --alphabet ru --description "Звери и птицы" zoo.txt
  expect_status 0
  [ "$(od -An -c "$work/c/RUBNAMEN.ABC" | tr -d ' \n')" = 'ZOO\r\nru\r\n' ] ||
    fail "RUBNAMEN.ABC holds $(od -c "$work/c/RUBNAMEN.ABC")"
  [ "$(tr -d '\r' <"$work/c/ZOO.RBK")" = $'ЁЖ\n0\nКОТ\n0' ] || fail "ZOO.RBK holds $(cat "$work/c/ZOO.RBK")"
  tr -d '\r' <"$work/c/RUBNAMEN.QZ" | grep -qx "ЗВЕРИ И ПТИЦЫ" || fail "the catalogue lacks the description"
  run -- --list
  expect_status 0
  { cat "$work/latin-list"; echo "11  ZOO           2  ЗВЕРИ И ПТИЦЫ (ru)"; } >"$work/expected"
  diff -u "$work/expected" "$work/out" >&2 || fail "the list differs"
  run -- --export zoo
  expect_status 0
  [ "$(cat "$work/out")" = $'ЁЖ\nКОТ' ] || fail "the export differs"
  # Changed by hand: a line that is no Russian word is said and left out; the rest is exported.
  printf 'CAT\r\n0\r\nКОТ\r\n1\r\n' >"$work/c/ZOO.RBK"
  run -- --export zoo
  expect_status 0
  expect_in "$work/err" "ZOO.RBK ($work/c/ZOO.RBK): its content is not in the file's format;"
  expect_in "$work/err" "the lines that are no words are left out, the rest is read"
  [ "$(cat "$work/out")" = 'КОТ' ] || fail "the export of the damaged file differs"
  # An alphabet file changed by hand is said too: its subject without an entry is latin.
  printf 'ZOO\r\nxx\r\n' >"$work/c/RUBNAMEN.ABC"
  run -- --list
  expect_status 0
  expect_in "$work/err" "RUBNAMEN.ABC ($work/c/RUBNAMEN.ABC): its content is not in the file's format;"
  expect_in "$work/err" "the lines that name no subject's alphabet are left out, and a subject without one is taken as latin"
}

# Word lists in the encodings other systems write: UTF-16 and UTF-32 with and without their
# byte-order mark, and lines ended by CR alone, all read as the same three words.
case_import_encodings() {
  local form
  for form in utf-16le-mark utf-16be-mark utf-16le utf-16be utf-32le utf-32be cr-only; do
    fresh "--import of a word list in $form"
    case "$form" in
      cr-only) printf 'cat\rdog\rbird\r' ;;
      *-mark) printf '\xEF\xBB\xBFcat\r\ndog\r\nbird\r\n' | iconv -f utf-8 -t "${form%-mark}" ;;
      *) printf 'cat\r\ndog\r\nbird\r\n' | iconv -f utf-8 -t "$form" ;;
    esac >"$work/run/list.txt"
    run -- --import pets list.txt
    expect_status 0
    expect_in "$work/out" "PETS: 3 words added, 3 in all"
    [ "$(cat "$work/c/PETS.RBK")" = "$(crlf_file BIRD 0 CAT 0 DOG 0)" ] || fail "PETS.RBK is not the three words"
    case "$form" in
      *-mark | cr-only) [ -s "$work/err" ] && fail "something was said on standard error" ;;
      *) expect_in "$work/err" "list.txt is read as ${form^^} text, by its NUL bytes" ;;
    esac
  done
  fresh "--import of UTF-16 that breaks off"
  { printf '\xFF\xFEc\0a\0t\0\n\0'; printf '\x00\xD8\n\0'; } >"$work/run/list.txt"
  run -- --import pets list.txt
  expect_status 1
  expect_in "$work/err" "list.txt is not UTF-16LE text: line 2 is not; nothing imported"
}

# Control characters and escape sequences are named by their codes, never written raw to the
# terminal, and each message is one line, NULs and CRs included.
case_import_control_characters() {
  fresh "--import of lines with control characters"
  printf 'cat\nd\0og\n\033[2J\033[31mred\033[0m\nb\033]0;title\007ird\nhen\x7f\n' >"$work/run/list.txt"
  run -- --import pets list.txt
  expect_status 0
  expect_in "$work/err" 'line 2: "d<U+0000>og" dropped: it holds the control character U+0000'
  expect_in "$work/err" 'line 3: "<U+001B>[2J<U+001B>[31mred<U+001B>[0m" dropped: it holds the control character U+001B'
  expect_in "$work/err" 'line 5: "hen<U+007F>" dropped: it holds the control character U+007F'
  [ "$(wc -l <"$work/err")" = 4 ] || fail "not one line for each of the four lines dropped"
  LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err" && fail "a control character reached standard error"
  [ "$(tr -cd '\000' <"$work/err" | wc -c)" = 0 ] || fail "a NUL reached standard error"
  expect_in "$work/out" "PETS: 1 word added, 1 in all"
}

# A line of a megabyte and a list of ten: standard error stays short, each line quoted to 60
# characters and the messages past 20 counted in one line.
case_import_huge_input() {
  fresh "--import of a line of a megabyte"
  { echo hen; head -c 1048576 /dev/zero | tr '\0' 'a'; echo; } >"$work/run/list.txt"
  run -- --import pets list.txt
  expect_status 0
  [ "$(wc -l <"$work/err")" = 1 ] || fail "not one line for the long line"
  [ "$(wc -c <"$work/err")" -lt 300 ] || fail "the long line is quoted at length"
  expect_in "$work/err" "line 2: \"$(printf 'a%.0s' $(seq 60))...\" dropped: "
  fresh "--import of ten megabytes"
  awk 'BEGIN { srand(3); while (n < 10485760) { w = ""; for (k = 0; k < 8; k++) w = w sprintf("%c", 97 + int(rand() * 26)); print w " !"; n += 11 } }' \
    >"$work/run/list.txt"
  run -- --import big list.txt
  expect_status 0
  [ "$(wc -l <"$work/err")" -lt 25 ] || fail "$(wc -l <"$work/err") lines on standard error"
  expect_in "$work/err" 'line 1: "'
  expect_in "$work/err" 'line 20: "'
  grep -q 'line 21: ' "$work/err" && fail "a 21st line was named"
  expect_in "$work/err" "and $(($(wc -l <"$work/run/list.txt") - 20)) more lines changed or dropped, not named"
  expect_in "$work/out" "BIG: 500 words added, 500 in all"
}

# A Latin-1 or Windows-1252 file is refused with the command that converts it, or read when
# --from-encoding names its encoding; an encoding that does not exist is refused at once.
case_import_latin1() {
  fresh "--import of a Latin-1 file"
  printf 'hen\ncr\xe8me br\xfbl\xe9e\n\x93quoted\x94\n' >"$work/run/list.txt"
  run -- --import pets list.txt
  expect_status 1
  expect_in "$work/err" "list.txt is not UTF-8 text: line 2 is not; nothing imported"
  expect_in "$work/err" "give --from-encoding windows-1252, or convert it with: iconv -f windows-1252 -t utf-8 list.txt"
  [ -e "$work/c/PETS.RBK" ] && fail "a word file was written"
  run -- --import pets --from-encoding windows-1252 list.txt
  expect_status 0
  expect_in "$work/err" 'line 2: "crème brûlée" becomes CREME BRULEE (accents removed)'
  expect_in "$work/err" 'line 3: "“quoted”" becomes QUOTED ("“”" removed)'
  expect_in "$work/out" "PETS: 3 words added, 3 in all"
  fresh "--import from an unknown encoding"
  run -- --import pets --from-encoding klingon list.txt
  expect_status 2
  expect_in "$work/err" "--from-encoding needs the name of an encoding"
}

# A fresh data directory (see fresh) with the subject PETS of the words on standard input.
fresh_with_pets() {
  fresh "$1"
  cat >"$work/run/pets.txt"
  run -- --import pets pets.txt
}

# A subject too short for its grid: the message names the largest grid of the same shape that
# it fills, in the form --size takes, and how many letters the asked grid needs; that size then
# works, and --size fit makes it. The words longer than the grid are named as left out.
case_short_subject() {
  fresh_with_pets "a subject of 17 words at 12 x 12" < <(seventeen_pets)
  failure_case "a subject of 17 words at 12 x 12" \
    "too few letters in subject PETS for a 12 x 12 printer puzzle: it needs 274 letters of words, PETS has 124; the largest grid of that shape it fills is --size 8x8 (--size fit makes it)" \
    -- --print pets --size 12x12
  grep -q "left out" "$work/err" && fail "left-out words named for a puzzle not made"
  run -- --print pets --size 8x8
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 12: PETS, "
  expect_in "$work/err" "left out, longer than the 8 x 8 grid is wide or high: BUDGERIGAR, CHINCHILLA, GUINEA PIG, POT BELLY PIG, STICK INSECT"
  [ "$(first_grid "$work/printout.txt" | wc -l)" = 8 ] || fail "the puzzle is not 8 rows high"
  rm "$work/printout.txt"
  run -- --print pets --size fit --copies 2
  expect_status 0
  expect_in "$work/out" "MAZELOGRAF nr 14: PETS, "
  [ "$(grep -c "left out" "$work/err")" = 1 ] || fail "the left-out words are not named once"
  [ "$(first_grid "$work/printout.txt" | wc -l)" = 8 ] || fail "--size fit is not 8 rows high"
  fresh_with_pets "a subject of 17 words at 20 x 15" < <(seventeen_pets)
  failure_case "a subject of 17 words at 20 x 15" \
    "it needs 570 letters of words, PETS has 124; the largest grid of that shape it fills is --size 9x6" \
    -- --print pets --size 20x15
  fresh_with_pets "a subject that fills no grid of the shape" < <(printf 'CAT\nDOG\n')
  failure_case "a subject that fills no grid of the shape" \
    "too few letters in subject PETS for a 12 x 12 printer puzzle: it needs 274 letters of words, PETS has 6; it fills no grid of that shape: give it more words" \
    -- --print pets --size fit
}

# Fewer directions than all leave rows or columns unused: a word longer than the lines the words
# may run along is named as left out too, and a direction along the longer side keeps the words
# that fit it.
case_short_lines() {
  fresh_with_pets "words longer than the rows of an 8 x 5 grid" < <(seventeen_pets)
  run -- --print pets --size 8x5 --directions E
  expect_status 0
  expect_in "$work/err" "left out, longer than the lines words may run along in the 8 x 5 grid (5 cells): BUDGERIGAR, CANARY, CHINCHILLA, FERRET, GOLDFISH, GUINEA PIG, HAMSTER, KITTEN, LIZARD, PARROT, POT BELLY PIG, RABBIT, STICK INSECT, TORTOISE"
  run -- --print pets --size 8x5 --directions S
  expect_status 0
  expect_in "$work/err" "left out, longer than the 8 x 5 grid is wide or high: BUDGERIGAR, CHINCHILLA, GUINEA PIG, POT BELLY PIG, STICK INSECT"
}

# A description as the dialog stores it: typographic quotes, apostrophes and dashes as the plain
# signs; an empty one is refused, as the dialog refuses it.
case_import_descriptions() {
  fresh "--import with a typographic description"
  printf 'cat\n' >"$work/run/list.txt"
  run -- --import pets --description "Ann’s pets – “at home”" list.txt
  expect_status 0
  run -- --list
  expect_in "$work/out" "PETS          1  ANN'S PETS - \"AT HOME\""
  fresh "--import with an empty description"
  run -- --import pets --description "" list.txt
  expect_status 2
  expect_in "$work/err" "--description needs 1 to 30 letters, digits, blanks or signs"
}

# --alphabet: an unknown code is refused before anything is read, naming the codes; a subject
# keeps the alphabet it was made in, so an import naming another changes nothing.
case_import_alphabet_refused() {
  fresh "--import with an unknown alphabet"
  printf 'Zebra\n' >"$work/run/list.txt"
  run -- --import zoo --alphabet fr list.txt
  expect_refused "--alphabet needs the code of an alphabet: latin, de, es,"
  expect_in "$work/err" "ru, uk, bg or sr"
  [ -e "$work/c/ZOO.RBK" ] && fail "ZOO.RBK was made"
  fresh "--import into a subject of another alphabet"
  printf 'Zebra\n' >"$work/run/list.txt"
  failure_case "--import into a subject of another alphabet" \
    "ANIMALS is written in the alphabet latin (Latin), not in de (German); nothing imported" \
    -- --import animals --alphabet de list.txt
}

# refused_in_cp437 CASE CODE LETTER: the words of list.txt, imported as the subject ZOO of the
# alphabet CODE, are refused by a code page 437 printer, naming LETTER; nothing is printed.
refused_in_cp437() {
  run -- --import zoo --alphabet "$2" list.txt
  expect_status 0
  failure_case "$1" \
    "the printout could not be delivered: MAZELOGRAF_PRINTER_CHARSET is cp437, and code page 437 lacks letters of this printout's alphabet, such as $3" \
    MAZELOGRAF_PRINTER_CHARSET=cp437 -- --print zoo --size 8x5
  [ -e "$work/printout.txt" ] && fail "something was printed"
}

# MAZELOGRAF_PRINTER_CHARSET=cp437: a printout goes out in code page 437 when that has every
# letter of its alphabet (German umlauts); one of Cyrillic or Danish letters is a printer failure
# that names a letter, and nothing is printed or taken; in UTF-8 it prints.
case_print_alphabet_charset() {
  fresh "--print of a German subject in code page 437"
  printf '%s\n' BÄR LÖWE MÜCKE KÄFER HUND KATZE MAUS AFFE ESEL PFERD ZIEGE FUCHS DACHS ADLER \
    BIENE AMEISE HAMSTER >"$work/run/list.txt"
  run -- --import tiere --alphabet de list.txt
  expect_status 0
  run MAZELOGRAF_PRINTER_CHARSET=cp437 -- --print tiere --size 8x5
  expect_status 0
  grep -qa $'\x8e' "$work/printout.txt" || fail "no Ä of code page 437 in the printout"
  fresh "--print of a Russian subject in code page 437"
  printf '%s\n' КОШКА СОБАКА КОРОВА ЛОШАДЬ МЕДВЕДЬ ВОЛК ЛИСА ЗАЯЦ ЁЖИК БЕЛКА МЫШЬ КОЗА ОВЦА \
    ТИГР ЛЕВ СЛОН ЖИРАФ >"$work/run/list.txt"
  refused_in_cp437 "--print of a Russian subject in code page 437" ru "А (U+0410)"
  run -- --print zoo --size 8x5
  expect_status 0
  expect_in "$work/printout.txt" "MAZELOGRAF nr 12"
  [ "$(grep -c "│ . . . . . │" "$work/printout.txt")" = 8 ] || fail "not 8 rows of 5 letters"
  grep "│ . . . . . │" "$work/printout.txt" | grep -q "[A-Za-z]" && fail "a latin letter in the grid"
  # The alphabet decides, not the letters a grid drew: Danish words without Ø are refused too.
  fresh "--print of a Danish subject in code page 437"
  printf '%s\n' HUS KAT HUND ÆBLE ÅL FISK BIL SKIB TOG BOG MUS HEST KANIN GRIS FÅR GED ÆSEL \
    ELEFANT GIRAF KAMEL ZEBRA >"$work/run/list.txt"
  refused_in_cp437 "--print of a Danish subject in code page 437" da "Ø (U+00D8)"
}

# Word lists in other alphabets, written as their languages write them (accents, final sigma).
german_animals() {
  printf '%s\n' Bär Käfer Löwe Möwe Känguru Eichhörnchen Füchse Äffchen Hund Katze Maus Vogel \
    Frösche Schildkröte Hühner Kühe Schwäne Bienen Mücke Wölfe Ziege Pferd Esel Schafe Igel Dachs \
    Eule Strauß Büffel Rentier Волк
}
russian_animals() {
  printf '%s\n' волк лиса медведь заяц ёж белка лось кабан барсук олень тигр лев слон жираф зебра \
    верблюд обезьяна крокодил черепаха змея попугай пингвин тюлень морж кенгуру носорог бегемот \
    леопард енот хомяк
}
russian_birds() {
  printf '%s\n' воробей ворона голубь синица сорока дятел сова орёл ястреб ласточка журавль аист \
    лебедь утка гусь цапля чайка скворец соловей снегирь щегол кукушка фламинго страус павлин \
    пеликан колибри филин глухарь тетерев
}
greek_animals() {
  printf '%s\n' σκύλος μαϊμού άλογο αγελάδα πρόβατο κατσίκα γουρούνι κότα πάπια χήνα λαγός αλεπού \
    λύκος αρκούδα ελάφι λιοντάρι τίγρη ελέφαντας καμηλοπάρδαλη ζέβρα γάτα φίδι χελώνα βάτραχος \
    ψάρι δελφίνι φάλαινα χταπόδι αετός κουκουβάγια
}
german_letters=ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ
russian_letters=АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ
greek_letters=ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ

# printed_words FILE LETTERS [OPTIONS]: the puzzles of FILE read by an independent search; each
# hidden word a word of the subject exported to $work/words.
printed_words() {
  local file="$1" letters="$2"
  shift 2
  python3 "$root/tests/tools/printed_grid_words.py" "$file" --letters "$letters" \
    --words "$work/words" "$@" >"$work/found" 2>&1 || fail "$(cat "$work/found")"
}

# --import --alphabet de: Ä, Ö and Ü stay, ß becomes SS, a Cyrillic word drops with its script
# named; the word file and the description are UTF-8 and the alphabet is named beside the
# catalogue and in --list; the printed grid holds the words in their letters.
case_alphabet_german_import() {
  fresh "--import --alphabet de"
  german_animals >"$work/run/tiere.txt"
  run -- --import tiere --alphabet de --description "Tiere für Kinder" tiere.txt
  expect_status 0
  expect_in "$work/out" "TIERE: 30 words added, 30 in all"
  expect_in "$work/err" 'line 28: "Strauß" becomes STRAUSS (ß made SS)'
  expect_in "$work/err" 'line 31: "Волк" dropped: В has no form in the letters of the German alphabet: it is a letter of the Cyrillic script'
  [ "$(wc -l <"$work/err")" = 2 ] || fail "other lines than two are named"
  grep -qx $'BÄR\r' "$work/c/TIERE.RBK" || fail "TIERE.RBK lacks BÄR in UTF-8"
  printf 'Hase\n' >"$work/run/hase.txt"
  run -- --import tiere --description Andere hase.txt
  expect_in "$work/err" '--description ignored: TIERE keeps its description "TIERE FÜR KINDER"'
  expect_in "$work/out" "TIERE: 1 word added, 31 in all"
  [ "$(cat "$work/c/RUBNAMEN.ABC")" = "$(crlf_file TIERE de)" ] ||
    fail "RUBNAMEN.ABC does not name TIERE as de"
  run -- --list
  expect_in "$work/out" "10  TIERE        31  TIERE FÜR KINDER (de)"
  expect_in "$work/out" " 1  ANIMALS     115  ANIMALS OF FARM AND ZOO"
  run -- --export tiere
  cp "$work/out" "$work/words"
  for word in ÄFFCHEN BÄR EICHHÖRNCHEN FÜCHSE HÜHNER KÄFER LÖWE MÖWE SCHILDKRÖTE STRAUSS WÖLFE; do
    grep -qx "$word" "$work/words" || fail "the export lacks $word"
  done
  run -- --print tiere --size fit
  expect_status 0
  expect_in "$work/err" "left out, longer than the 9 x 9 grid is wide or high: EICHHÖRNCHEN, SCHILDKRÖTE"
  printed_words "$work/printout.txt" "$german_letters"
  first_grid "$work/printout.txt" | grep -q '[ÄÖÜ]' || fail "the grid holds no Ä, Ö or Ü"
}

# check_printouts SUBJECT LETTERS CODE: the subject's puzzle as a text printout, a PDF and a web
# page, each holding the subject's words in their letters and filler only of the alphabet, every
# hidden word found in the grid; with --unique each found once.
check_printouts() {
  local subject="$1" letters="$2" code="$3"
  run -- --export "$subject"
  cp "$work/out" "$work/words"
  run -- --print "$subject" --size fit
  expect_status 0
  printed_words "$work/printout.txt" "$letters" --message
  rm -f "$work/printout.txt"
  run MAZELOGRAF_PRINTER="$work/puzzle.pdf" -- --print "$subject" --size fit
  expect_status 0
  pdftotext -layout "$work/puzzle.pdf" "$work/puzzle.pdf.txt"
  printed_words "$work/puzzle.pdf.txt" "$letters" --message
  run MAZELOGRAF_PRINTER="$work/puzzle.html" -- --print "$subject" --size fit
  expect_status 0
  printed_words "$work/puzzle.html" "$letters"
  for part in 'class="description"' 'class="cell"[^>]*><span' 'class="word-list"'; do
    grep -q "$part[^>]*lang=\"$code\"" "$work/puzzle.html" || fail "the page's $part lacks lang=$code"
  done
  # The English labels of the grid and its cells, and the solution's English first line, not.
  for part in 'class="grid" role="grid"' 'class="cell"' 'class="solution"'; do
    ! grep -q "$part[^>]*lang=" "$work/puzzle.html" || fail "the page's $part has a lang"
  done
  grep -q '<html lang="en"' "$work/puzzle.html" || fail "the page's own text is not English"
  run -- --print "$subject" --size fit --unique --copies 3
  expect_status 0
  printed_words "$work/printout.txt" "$letters" --unique
}

# A Russian subject: Й and Ё stay; its puzzles on paper, in a PDF and on a page are Cyrillic.
case_alphabet_russian_printouts() {
  fresh "--import --alphabet ru and its printouts"
  russian_animals >"$work/run/zoo.txt"
  run -- --import zoo --alphabet ru --description "Звери" zoo.txt
  expect_status 0
  expect_in "$work/out" "ZOO: 30 words added, 30 in all"
  [ -s "$work/err" ] && fail "a Russian line was changed or dropped"
  run -- --export zoo
  for word in ЁЖ ПОПУГАЙ ЗАЯЦ; do grep -qx "$word" "$work/out" || fail "the export lacks $word"; done
  check_printouts zoo "$russian_letters" ru
}

# A Greek subject: tonos and dialytika go, the final ς is Σ, unnamed; its puzzles are Greek.
case_alphabet_greek_printouts() {
  fresh "--import --alphabet el and its printouts"
  greek_animals >"$work/run/zoo.txt"
  run -- --import zoo --alphabet el --description "Ζώα" zoo.txt
  expect_status 0
  expect_in "$work/out" "ZOO: 30 words added, 30 in all"
  # Tonos, dialytika and the final ς are how Greek writes a word in capitals: no line is named.
  [ -s "$work/err" ] && fail "an ordinary Greek line was named: $(head -3 "$work/err")"
  run -- --list
  expect_in "$work/out" "11  ZOO          30  ΖΩΑ (el)"
  check_printouts zoo "$greek_letters" el
}

# Two Russian subjects beside the latin samples: the leftover letters of a Russian puzzle spell
# words of a Russian subject, its own or the other one once its own words run short, never of a
# latin one.
case_alphabet_russian_message() {
  fresh "a message in a Russian puzzle"
  russian_animals >"$work/run/zoo.txt"
  russian_birds >"$work/run/birds.txt"
  run -- --import zoo --alphabet ru --description "Звери" zoo.txt
  run -- --import birds --alphabet ru --description "Птицы" birds.txt
  run -- --export zoo
  cp "$work/out" "$work/words"
  run -- --export birds
  cat "$work/out" >>"$work/words"
  run -- --print zoo --size 9x9 --copies 5
  expect_status 0
  printed_words "$work/printout.txt" "$russian_letters" --message
  grep -c "message from ЗВЕРИ\|message from ПТИЦЫ" "$work/found" | grep -qx 5 ||
    fail "not every puzzle spells a message of a Russian subject: $(cat "$work/found")"
  grep -q "message from ПТИЦЫ" "$work/found" || fail "no message of the other subject: $(cat "$work/found")"
}

# --export: the words one a line in UTF-8; into --import they give a subject the same words in
# the same order, all unused.
case_export() {
  fresh "--export | --import"
  sed -i $'2s/^0\r$/1\r/' "$work/c/ANIMALS.RBK"
  run -- --export animals
  expect_status 0
  [ "$(cat "$work/out")" = "$(tr -d '\r' <"$work/c/ANIMALS.RBK" | awk 'NR % 2 == 1')" ] ||
    fail "the export is not the word list"
  (cd "$work/run" && "$binary" --export 1 | "$binary" --import copy - >/dev/null 2>"$work/err")
  status=$?
  expect_status 0
  [ -s "$work/err" ] && fail "the round trip named a line"
  [ "$(tr -d '\r' <"$work/c/COPY.RBK" | awk 'NR % 2 == 1')" = "$(cat "$work/out")" ] ||
    fail "COPY does not hold the words of ANIMALS in their order"
  [ "$(tr -d '\r' <"$work/c/COPY.RBK" | awk 'NR % 2 == 0' | sort -u)" = 0 ] || fail "a copied word is used"
  fresh "--export of an unknown subject"
  failure_case "--export of an unknown subject" "no subject named or numbered NOPE" -- --export NOPE
}

# The build installed to a prefix given only at install time, and relative to where the install
# runs: the manual page names that prefix's examples and printing module (check-install.sh).
case_install() {
  fresh "install into a relative prefix"
  local build
  build="$(dirname "$binary")"
  [ -f "$build/cmake_install.cmake" ] || { skip "no install step beside $binary"; return; }
  (cd "$work/run" && cmake --install "$build" --prefix relative-prefix >/dev/null &&
    "$root/scripts/check-install.sh" relative-prefix) >"$work/out" 2>"$work/err"
  status=$?
  expect_status 0
  expect_in "$work/out" "PASS: installation in $work/run/relative-prefix"
}

# The cases in the order of this file, as ctest finds them.
mapfile -t every_case < <(sed -n 's/^case_\([a-z0-9_]*\)() {$/\1/p' "${BASH_SOURCE[0]}")
chosen=("${@:2}")
[ ${#chosen[@]} -gt 0 ] || chosen=("${every_case[@]}")
for name in "${chosen[@]}"; do
  declare -F "case_$name" >/dev/null || { echo "FAIL: no case $name" >&2; exit 1; }
  "case_$name"
done

if [ "$failures" -gt 0 ]; then
  echo "Command-line tests: $failures failed" >&2
  exit 1
fi
[ ${#chosen[@]} = 1 ] && [ "$skipped" -gt 0 ] && exit 77
echo "Command-line tests passed"
