# Shared by the benchmark scripts: the median of numbers with their least and most.

# "MEDIAN LEAST MOST" of the numbers given.
median_spread() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}
