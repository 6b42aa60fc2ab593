#!/bin/bash
# Lists the writable objects of static storage (nm sections B and D) in the layers' libraries and
# fails on any that the listing header does not name as a layer's record, a hook or a signal flag.
# Usage: check-static-state.sh LISTING.h LAYER=LIBRARY...
set -euo pipefail

listing=$1
shift
allowed=$(sed -nE 's#^//   (record|hook|signal|once) +([a-z_/]+) +([^ ]+).*#\2 \3#p' "$listing")
if [[ -z $allowed ]]; then
  echo "$listing lists no record, hook or signal flag" >&2
  exit 2
fi

# Writable data only: the relocated read-only data (vtables, tables of pointers) is left out, and
# so are the compiler's own guard variables and type descriptions and the sanitizers' objects
# (their names begin with two underscores, which no program name may).
writable_objects() {
  nm -C --defined-only --format=sysv "$1" | awk -F'|' '
    $3 ~ /[bBdD]/ && $7 !~ /rel\.ro|rodata/ {
      name = $1
      sub(/ +$/, "", name)
      if (name ~ /^(guard variable|typeinfo|vtable) / || name ~ /^__/) next
      gsub(/\(anonymous namespace\)::/, "", name)
      sub(/^platform::/, "", name)
      sub(/\[abi:cxx11\]/, "", name)
      print name
    }' | sort -u
}

status=0
for pair in "$@"; do
  layer=${pair%%=*}
  library=${pair#*=}
  while IFS= read -r name; do
    [[ -z $name ]] && continue
    if ! grep -qxF "$layer $name" <<<"$allowed"; then
      echo "$layer: $name is neither the layer's record nor a listed hook or signal flag"
      status=1
    fi
  done < <(writable_objects "$library")
done
exit $status
