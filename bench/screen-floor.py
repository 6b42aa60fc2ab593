#!/usr/bin/env python3
"""The floor of the bytes that turn one terminal screen into another: a lower bound, under the
terminal's own controls (read from its terminfo with infocmp), of what any updater must send to
write the cells that changed, starting from the terminal's real cursor and attributes.

What it counts. Each changed cell is written once, in its attributes, with its character's bytes
(UTF-8, or one byte from the line-drawing set in the C locale). Before a write the cursor gets
there by the cheapest of: cup; home; vpa, cuu/cud or cuu1/cud1 (and ind) repeated, then hpa,
cub/cuf or cub1/cuf1 repeated, or cr followed by a move right; nel and then on from the first
column; the automatic wrap after the last column; and rewriting up to REWRITE cells just before
it with what they show already (each in its own attributes). The attributes change by the
shortest of: the "on" controls of what is missing (bold, blink, rev) with rmso where it turns
reverse off, setaf/setab (the colour codes as the capture gives them) and op; or sgr0 first and
then all that is wanted; smacs/rmacs where the line-drawing set changes. Controls of the form
ESC [ ... m that follow each other count as one sequence, their parameters joined by ";" (the
reset written "0"), as an updater may join them. A run of blanks may be erased instead (ech,
el), where the erased cells take the background colour on (bce) or the terminal's own.

What it assumes. Cells that did not change are only ever rewritten as they show; no cell is
written twice; every glyph takes one column; the cursor is hidden (civis), so where it ends is
free. Tabs, rep, scrolling and inserting or deleting characters or lines are not counted (the
floor is the least within the controls above, not within every control a terminal has). The sgr
control is not counted apart: on these terminals it gives the reset and the attributes in one
ESC [ 0;... m with the line-drawing set's control beside it, which the reset and the joined
controls give too.

How. Up to EXACT changed cells, an exact search: the cheapest path (Dijkstra) over the states
(cells written so far, cursor, attributes), every order of the cells tried. Beyond that, a proven
bound: every write (or erase) follows some state, of the start or of another write, so the sum
over the cells of the cheapest way in from any of them, plus their bytes, is at most what any
order costs.

  bench/screen-floor.py --term TERM --utf8 0|1 --cursor ROW COLUMN --bytes FILE OFFSET SCREENS

SCREENS holds both screens as tmux capture-pane -e -p gives them, first then second, between them
a line "----". The start: the cursor at ROW, COLUMN (from 0), the attributes that the first OFFSET
bytes of FILE (what the terminal was sent) leave. Prints "CELLS FLOOR".
"""

import argparse
import heapq
import re
import subprocess
import sys

EXACT = 12
REWRITE = 8
ROWS, COLUMNS = 25, 80

# A look: (flags, fg, bg, alternate): flags a frozenset of SGR codes other than colours, fg and
# bg the colour's code as a string ("" for the terminal's own), alternate the line-drawing set.
PLAIN = (frozenset(), "", "", False)


def apply_sgr(look, parameters):
    """The look that ESC [ parameters m leaves."""
    flags, fg, bg, alternate = set(look[0]), look[1], look[2], look[3]
    parts = parameters.split(";") if parameters else ["0"]
    i = 0
    while i < len(parts):
        code = int(parts[i] or "0")
        if code == 0:
            flags, fg, bg = set(), "", ""
        elif code in (38, 48) and i + 2 < len(parts):
            if code == 38:
                fg = "38;5;" + parts[i + 2]
            else:
                bg = "48;5;" + parts[i + 2]
            i += 2
        elif 30 <= code <= 37 or 90 <= code <= 97:
            fg = str(code)
        elif 40 <= code <= 47 or 100 <= code <= 107:
            bg = str(code)
        elif code == 39:
            fg = ""
        elif code == 49:
            bg = ""
        elif code == 22:
            flags.discard("1")
        elif code == 25:
            flags.discard("5")
        elif code == 27:
            flags.discard("7")
        else:
            flags.add(str(code))
        i += 1
    return (frozenset(flags), fg, bg, alternate)


def sent_look(data):
    """The look that the bytes sent to the terminal leave it in."""
    look = PLAIN
    for match in re.finditer(rb"\x1b\[([0-9;]*)m|\x1b\(([0B])|([\x0e\x0f])", data):
        if match.group(1) is not None:
            look = apply_sgr(look, match.group(1).decode())
        elif match.group(2) is not None:
            look = look[:3] + (match.group(2) == b"0",)
        else:
            look = look[:3] + (match.group(3) == b"\x0e",)
    return look


def read_screens(lines):
    """The two screens as {(row, column): (character, look)}; a cell past a line's end is blank."""
    screens, screen, row, look = [], {}, 0, PLAIN
    for line in lines + ["----"]:
        if line == "----":
            screens.append(screen)
            screen, row, look = {}, 0, PLAIN
            continue
        column, i = 0, 0
        while i < len(line):
            match = re.match(r"\x1b\[([0-9;]*)m", line[i:])
            if match:
                look = apply_sgr(look, match.group(1))
                i += match.end()
                continue
            character = line[i]
            i += 1
            # tmux gives the line-drawing set's cells between SO and SI.
            if character in "\x0e\x0f":
                look = look[:3] + (character == "\x0e",)
                continue
            screen[row, column] = (character, look)
            column += 1
        row += 1
    return screens[0], screens[1]


class Terminal:
    """The lengths of a terminal's controls, from its terminfo."""

    def __init__(self, name):
        text = subprocess.run(["infocmp", "-1", name], capture_output=True, text=True,
                              check=True).stdout
        self.caps = {}
        for line in text.splitlines():
            line = line.strip().rstrip(",")
            if "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                self.caps[key] = unescape(value)
            elif line and "#" not in line and "|" not in line:
                self.caps[line] = True
        self.bce = "bce" in self.caps
        acs_off = self.caps.get("rmacs", "")
        reset = self.caps.get("sgr0", "\x1b[m")
        # The reset's own part beside the line-drawing set's control.
        self.reset_csi = reset.replace(acs_off, "") if acs_off else reset
        self.reset_leaves_set = bool(acs_off) and acs_off in reset

    def length(self, cap, *numbers):
        """The length of a control with its numbers filled in; None where the terminal lacks it."""
        value = self.caps.get(cap)
        if not isinstance(value, str):
            return None
        numbers = list(numbers)
        if "%i" in value:
            numbers = [n + 1 for n in numbers]
        fixed = re.sub(r"%i|%p[0-9]%d", "", value)
        if "%" in fixed:
            return None
        return len(fixed) + sum(len(str(n)) for n in numbers)

    def csi_parameters(self, cap):
        """The parameters of a control of the form ESC [ ... m, else None."""
        value = self.caps.get(cap)
        match = re.fullmatch(r"\x1b\[([0-9;]*)m", value) if isinstance(value, str) else None
        return match.group(1) if match else None


def unescape(value):
    out, i = [], 0
    escapes = {"E": "\x1b", "e": "\x1b", "r": "\r", "n": "\n", "t": "\t", "b": "\b", "s": " ",
               "\\": "\\", ",": ",", ":": ":", "^": "^"}
    while i < len(value):
        c = value[i]
        if c == "\\" and i + 1 < len(value):
            nxt = value[i + 1]
            if nxt.isdigit():
                out.append(chr(int(value[i + 1:i + 4], 8)))
                i += 4
                continue
            out.append(escapes.get(nxt, nxt))
            i += 2
        elif c == "^" and i + 1 < len(value):
            out.append(chr(ord(value[i + 1]) & 0x1F))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


class Floor:
    def __init__(self, terminal, before, after, utf8):
        self.t = terminal
        self.utf8 = utf8
        blank = (" ", PLAIN)
        cells = set(before) | set(after)
        self.target = {cell: after.get(cell, blank) for cell in cells}
        self.changed = sorted(c for c in cells if before.get(c, blank) != after.get(c, blank))
        self.move_cache = {}
        self.sgr_cache = {}
        t = terminal
        self.one_step = {d: t.length(cap) for d, cap in
                         (("up", "cuu1"), ("down", "cud1"), ("left", "cub1"), ("right", "cuf1"))}
        index_length = t.length("ind")
        if index_length is not None and (self.one_step["down"] is None
                                         or index_length < self.one_step["down"]):
            self.one_step["down"] = index_length
        self.many = {"up": "cuu", "down": "cud", "left": "cub", "right": "cuf"}

    def look(self, cell):
        return self.target.get(cell, (" ", PLAIN))[1]

    def character_bytes(self, cell):
        character = self.target.get(cell, (" ", PLAIN))[0]
        return len(character.encode()) if self.utf8 else 1

    # --- the cursor ---

    def steps(self, way, count):
        options = []
        if self.one_step[way] is not None:
            options.append(self.one_step[way] * count)
        many = self.t.length(self.many[way], count)
        if many is not None:
            options.append(many)
        return min(options) if options else None

    def vertical(self, row_from, row_to):
        if row_from == row_to:
            return 0
        options = [self.steps("down" if row_to > row_from else "up", abs(row_to - row_from)),
                   self.t.length("vpa", row_to)]
        options = [o for o in options if o is not None]
        return min(options) if options else None

    def horizontal(self, column_from, column_to):
        if column_from == column_to:
            return 0
        way = "right" if column_to > column_from else "left"
        options = [self.steps(way, abs(column_to - column_from)), self.t.length("hpa", column_to)]
        carriage = self.t.length("cr")
        if carriage is not None:
            onwards = 0 if column_to == 0 else self.steps("right", column_to)
            if onwards is not None:
                options.append(carriage + onwards)
        options = [o for o in options if o is not None]
        return min(options) if options else None

    def move(self, origin, to):
        """The cheapest cursor move from origin to to; origin's column may be COLUMNS (after the
        last column, where the next character wraps)."""
        key = (origin, to)
        if key in self.move_cache:
            return self.move_cache[key]
        (r0, c0), (r1, c1) = origin, to
        best = 0 if origin == to else None
        if c0 == COLUMNS:
            if (r1, c1) == (r0 + 1, 0) and r1 < ROWS:
                best = 0
            c0 = COLUMNS - 1
        options = [best, self.t.length("cup", r1, c1)]
        if (r1, c1) == (0, 0):
            options.append(self.t.length("home"))
        v, h = self.vertical(r0, r1), self.horizontal(c0, c1)
        if v is not None and h is not None:
            options.append(v + h)
        nel = self.t.length("nel")
        if nel is not None and r1 > r0:
            v, h = self.vertical(r0 + 1, r1), self.horizontal(0, c1)
            if v is not None and h is not None:
                options.append(nel + v + h)
        best = min(o for o in options if o is not None)
        self.move_cache[key] = best
        return best

    # --- the attributes ---

    def sgr(self, have, want):
        """The shortest change of look; from None (any look at all) nothing."""
        if have == want or have is None:
            return 0
        key = (have, want)
        if key not in self.sgr_cache:
            self.sgr_cache[key] = min(c for c in (self.sgr_kept(have, want),
                                                  self.sgr_reset(have, want)) if c is not None)
        return self.sgr_cache[key]

    def flag_on(self, flag):
        cap = {"1": "bold", "5": "blink", "7": "rev"}.get(flag)
        return self.t.csi_parameters(cap) if cap else flag

    def reverse_off(self):
        t = self.t
        if t.csi_parameters("smso") is not None and t.caps.get("smso") == t.caps.get("rev"):
            return t.csi_parameters("rmso")
        return None

    def set_change(self, have, want):
        if have == want:
            return 0
        return self.t.length("smacs" if want else "rmacs")

    def sgr_kept(self, have, want):
        items = [self.flag_on(f) for f in want[0] - have[0]]
        for flag in have[0] - want[0]:
            off = self.reverse_off() if flag == "7" else None
            if off is None:
                return None
            items.append(off)
        colours_off = self.t.csi_parameters("op")
        if (have[1] != want[1] and want[1] == "") or (have[2] != want[2] and want[2] == ""):
            if colours_off is None:
                return None
            items.append(colours_off)
            have = (have[0], "", "", have[3])
        items += [code for code, had in ((want[1], have[1]), (want[2], have[2])) if code != had]
        change = self.set_change(have[3], want[3])
        return None if change is None or None in items else joined(items) + change

    def sgr_reset(self, have, want):
        match = re.fullmatch(r"\x1b\[([0-9;]*)m", self.t.reset_csi)
        if not match:
            return None
        items = [self.flag_on(f) for f in want[0]] + [code for code in (want[1], want[2]) if code]
        # Alone the reset keeps its own form; joined to others it is written "0".
        items = [match.group(1) or "0"] + items if items else [match.group(1)]
        set_after = have[3] and not self.t.reset_leaves_set
        change = self.set_change(set_after, want[3])
        return None if change is None or None in items else joined(items) + change

    # --- the search ---

    def rewritable(self, cell, written):
        return cell not in self.changed_set or cell in written

    def way_in(self, cursor, look, cell, written):
        """The cheapest way from the cursor and look to writing cell in its own look: a move and
        the attributes, or a move to a cell a little before it and the cells between rewritten."""
        row, column = cell
        want = self.look(cell)
        best = self.move(cursor, cell) + self.sgr(look, want)
        for start in range(column - 1, max(-1, column - 1 - REWRITE), -1):
            between = (row, start)
            if not self.rewritable(between, written):
                break
            # The cells from start to column - 1 in their looks, then the cell's own.
            cost, on = 0, look
            for c in range(start, column):
                cost += self.sgr(on, self.look((row, c))) + self.character_bytes((row, c))
                on = self.look((row, c))
            cost += self.sgr(on, want) + self.move(cursor, between)
            best = min(best, cost)
        return best

    def erasable(self, cell, background):
        character, look = self.target.get(cell, (" ", PLAIN))
        return (character == " " and not look[0] and not look[3]
                and look[2] == (background if self.t.bce else ""))

    def stretch(self, cell):
        """The blanks side by side in cell's row that one erase may give with cell's own: their
        columns as a range, empty where cell is none of them."""
        row, column = cell
        background = self.look(cell)[2]
        if not self.erasable(cell, background):
            return range(0)
        begin, end = column, column + 1
        while begin > 0 and self.erasable((row, begin - 1), background):
            begin -= 1
        while end < COLUMNS and self.erasable((row, end), background):
            end += 1
        return range(begin, end)

    def erases(self, cell, written):
        """The erases that cover a changed blank: (where, bytes, cells covered, background)."""
        row = cell[0]
        background = self.look(cell)[2]
        columns = self.stretch(cell)
        out = []
        for begin in columns:
            if begin > cell[1]:
                break
            for end in columns:
                if end >= cell[1] and (row, end) in self.changed_set and (row, end) not in written:
                    ech = self.t.length("ech", end - begin + 1)
                    if ech is not None:
                        covered = frozenset((row, c) for c in range(begin, end + 1))
                        out.append(((row, begin), ech, covered, background))
            if columns.stop == COLUMNS and self.t.length("el") is not None:
                covered = frozenset((row, c) for c in range(begin, COLUMNS))
                out.append(((row, begin), self.t.length("el"), covered, background))
        return out

    def erase_looks(self, look, background):
        """The looks to erase in, with what it costs to get there: the look on where it gives the
        background, else any look of the cells with that background or that background alone."""
        if not self.t.bce or look[2] == background:
            return [(look, 0)]
        wanted = {self.look(cell) for cell in self.changed if self.look(cell)[2] == background}
        wanted.add((frozenset(), look[1], background, look[3]))
        return [(want, self.sgr(look, want)) for want in wanted]

    def exact(self, cursor, look):
        self.changed_set = set(self.changed)
        index = {cell: i for i, cell in enumerate(self.changed)}
        full = (1 << len(self.changed)) - 1
        start = (0, cursor, look)
        done = {start: 0}
        queue = [(0, 0, cursor, look)]
        while queue:
            cost, mask, cursor, look = heapq.heappop(queue)
            if mask == full:
                return cost
            if done.get((mask, cursor, look), cost) < cost:
                continue
            written = {c for c in self.changed if mask >> index[c] & 1}
            for cell in self.changed:
                if mask >> index[cell] & 1:
                    continue
                step = self.way_in(cursor, look, cell, written) + self.character_bytes(cell)
                after = (cell[0], cell[1] + 1)
                self.push(queue, done, cost + step, mask | 1 << index[cell], after, self.look(cell))
                for where, erase, covered, background in self.erases(cell, written):
                    bits = mask
                    for c in covered:
                        if c in index:
                            bits |= 1 << index[c]
                    for erase_in, price in self.erase_looks(look, background):
                        step = self.move(cursor, where) + price + erase
                        self.push(queue, done, cost + step, bits, where, erase_in)
        return None

    @staticmethod
    def push(queue, done, cost, mask, cursor, look):
        key = (mask, cursor, look)
        if done.get(key, cost + 1) > cost:
            done[key] = cost
            heapq.heappush(queue, (cost, mask, cursor, look))

    def bound(self, cursor, look):
        """Each write's cheapest way in from the start, after any other write or after an erase
        (in whatever look suits it best), its bytes added; the changed blanks that one erase may
        cover cost at least an erase and a move into their blanks, where that is less."""
        self.changed_set = set(self.changed)
        everything = self.changed_set
        states = [(cursor, look, None)] + [((r, c + 1), self.look((r, c)), (r, c))
                                           for r, c in self.changed]
        erases = [x for x in (self.t.length("ech", 1), self.t.length("el")) if x is not None]
        cheapest_erase = min(erases) if erases else None
        stretches = {}
        if cheapest_erase is not None:
            for cell in self.changed:
                columns = self.stretch(cell)
                if columns:
                    stretches.setdefault((cell[0], columns.start, columns.stop), []).append(cell)
        erased_at = {(row, c) for row, begin, end in stretches for c in range(begin, end)}
        per_cell = {}
        for cell in self.changed:
            row, column = cell
            left = (row, column - 1)
            per_cell[cell] = self.character_bytes(cell)
            if left in everything and self.look(left) == self.look(cell):
                continue
            ways = [self.way_in(s_cursor, s_look, cell, everything)
                    for s_cursor, s_look, s_cell in states if s_cell != cell]
            ways += [self.way_in(where, None, cell, everything) for where in erased_at]
            per_cell[cell] += min(ways)
        total = sum(per_cell.values())
        for (row, begin, end), cells in stretches.items():
            entry = min(self.move(s_cursor, (row, c)) for c in range(begin, end)
                        for s_cursor, _, _ in states)
            written = sum(per_cell[c] for c in cells)
            total -= written - min(written, entry + cheapest_erase)
        return total


def joined(items):
    """ESC [ items joined by ; m."""
    return 2 + sum(len(i) for i in items) + len(items) if items else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--term", required=True)
    parser.add_argument("--utf8", type=int, default=1)
    parser.add_argument("--cursor", nargs=2, type=int, required=True)
    parser.add_argument("--bytes", nargs=2)
    parser.add_argument("screens")
    arguments = parser.parse_args()
    look = PLAIN
    if arguments.bytes:
        with open(arguments.bytes[0], "rb") as sent:
            look = sent_look(sent.read()[:int(arguments.bytes[1])])
    with open(arguments.screens, encoding="utf-8", errors="replace") as screens:
        before, after = read_screens(screens.read().split("\n")[:-1])
    floor = Floor(Terminal(arguments.term), before, after, arguments.utf8)
    cursor = tuple(arguments.cursor)
    if len(floor.changed) <= EXACT:
        bytes_needed = floor.exact(cursor, look)
    else:
        bytes_needed = floor.bound(cursor, look)
    print(len(floor.changed), bytes_needed)


if __name__ == "__main__":
    sys.exit(main())
