#!/usr/bin/env python3
"""Reads the puzzles of a printout as a pupil does and checks what it finds.

Usage: printed_grid_words.py FILE --letters LETTERS [--words LIST] [--unique] [--message]

FILE is a text printout, the text of a PDF (pdftotext -layout) or a web page (.html). For each
puzzle (an answer key's grid is passed over) it checks that
  - every cell of the grid is one of LETTERS;
  - every word of the list of hidden words is a word of LIST (one a line) when given, and can be
    read in the grid along one of the eight directions: at least once, or with --unique exactly
    once;
  - with --message (not for a web page, whose solution the page's script holds): the puzzle has
    a solution, each of its words a word of LIST when given, and for one place of each hidden
    word (a word read in two places is hidden in one of them) the letters of the cells that no
    hidden word covers, read row by row, are its words one after another.
It prints a line for each puzzle, the faults on standard error, and exits 1 when there are any.
The search is its own, so that it does not share a fault with the program's.
"""

import argparse
import html
import itertools
import re
import sys

DIRECTIONS = [(0, 1), (1, 0), (1, 1), (-1, 1), (0, -1), (-1, 0), (-1, -1), (1, -1)]


class Puzzle:
    def __init__(self):
        self.grid = []  # rows of one-character cells
        self.words = []
        self.solution = []
        self.message_subject = ""


def text_grid_row(line):
    """The cells of a grid line "│ A B C │": every other character inside the bars."""
    inner = line[line.index("│") + 1 : line.rindex("│")]
    return list(inner[1::2])


def ends_section(line):
    return line.lstrip().startswith("---") or "┌" in line or "\f" in line


def read_text(lines):
    puzzles = []
    i = 0
    while i < len(lines):
        line = lines[i]
        if "┌" in line:
            answer_key = any("answer key" in lines[k] for k in range(max(0, i - 3), i))
            rows = []
            i += 1
            while i < len(lines) and "└" not in lines[i]:
                rows.append(text_grid_row(lines[i]))
                i += 1
            if not answer_key:
                puzzles.append(Puzzle())
                puzzles[-1].grid = rows
        elif "Following words are hidden" in line and puzzles:
            i += 1
            while i < len(lines) and "remaining letters" not in lines[i] and not ends_section(lines[i]):
                puzzles[-1].words += lines[i].split()
                i += 1
            continue
        elif "The remaining letters form" in line and puzzles:
            i += 1
            while i < len(lines) and not lines[i].strip():
                i += 1
            found = re.search(r"from the subject (.*)$", lines[i].strip()) if i < len(lines) else None
            puzzles[-1].message_subject = found.group(1) if found else ""
        elif re.search(r"The solution of MAZELOGRAF nr \d+ is:", line) and puzzles:
            i += 1
            while i < len(lines) and not ends_section(lines[i]) and "MAZELOGRAF nr" not in lines[i]:
                puzzles[-1].solution += lines[i].split()
                i += 1
            continue
        i += 1
    return puzzles


def read_page(text):
    puzzles = []
    for grid in re.findall(r'<div class="grid" role="grid".*?</div>\s*</div>\s*</div>', text, re.S):
        # A letter of another alphabet than latin stands in a span with its language.
        cells = re.findall(r'data-row="(\d+)" data-col="(\d+)"[^>]*>(?:<span[^>]*>)?([^<]*)<',
                           grid)
        rows = max(int(r) for r, _, _ in cells)
        columns = max(int(c) for _, c, _ in cells)
        puzzle = Puzzle()
        puzzle.grid = [[" "] * columns for _ in range(rows)]
        for r, c, letter in cells:
            puzzle.grid[int(r) - 1][int(c) - 1] = html.unescape(letter) or " "
        puzzles.append(puzzle)
    lists = re.findall(r'<ul class="word-list"[^>]*>(.*?)</ul>', text, re.S)
    for puzzle, words in zip(puzzles, lists):
        puzzle.words = [html.unescape(w) for w in re.findall(r'data-word="([^"]*)"', words)]
    return puzzles


def occurrences(grid, word):
    """Each place the word can be read: the cells it covers."""
    found = []
    rows, columns = len(grid), len(grid[0])
    for r in range(rows):
        for c in range(columns):
            for dr, dc in DIRECTIONS:
                cells = [(r + k * dr, c + k * dc) for k in range(len(word))]
                if all(0 <= y < rows and 0 <= x < columns for y, x in cells) and all(
                    grid[y][x] == letter for (y, x), letter in zip(cells, word)
                ):
                    found.append(cells)
    return found


def left_over(grid, chosen):
    covered = set().union(*chosen)
    return "".join(
        cell for r, row in enumerate(grid) for c, cell in enumerate(row) if (r, c) not in covered
    )


def message_read(puzzle, all_places):
    """Whether one place for each hidden word leaves the letters of the solution."""
    message = "".join(puzzle.solution)
    choices = itertools.islice(itertools.product(*all_places), 100000)
    return any(left_over(puzzle.grid, chosen) == message for chosen in choices)


def check(puzzle, number, options, listed, faults):
    def fault(text):
        faults.append(f"puzzle {number}: {text}")

    if not puzzle.grid or not puzzle.words:
        fault("no grid or no list of hidden words")
        return
    outside = sorted({cell for row in puzzle.grid for cell in row if cell not in options.letters})
    if outside:
        fault("cells outside the alphabet: " + " ".join(repr(c) for c in outside))
    all_places = []
    for word in puzzle.words:
        if listed is not None and word not in listed:
            fault(f"{word} is not a word of the subject")
        places = occurrences(puzzle.grid, word)
        all_places.append(places)
        if not places:
            fault(f"{word} is not in the grid")
        elif options.unique and len(places) != 1:
            fault(f"{word} is in the grid {len(places)} times")
    if options.message and all(all_places):
        if not puzzle.solution:
            fault("no solution")
        elif not message_read(puzzle, all_places):
            fault(f"no letters left over read the solution {' '.join(puzzle.solution)}")
        for word in puzzle.solution:
            if listed is not None and word not in listed:
                fault(f"{word} of the solution is not a word of the subjects")
    print(
        f"puzzle {number}: {len(puzzle.grid)} x {len(puzzle.grid[0])}, "
        f"{len(puzzle.words)} words found; message from {puzzle.message_subject or '-'}: "
        f"{' '.join(puzzle.solution) or '-'}"
    )


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--letters", required=True)
    parser.add_argument("--words")
    parser.add_argument("--unique", action="store_true")
    parser.add_argument("--message", action="store_true")
    options = parser.parse_args()
    with open(options.file, encoding="utf-8") as f:
        text = f.read()
    puzzles = read_page(text) if options.file.endswith(".html") else read_text(text.splitlines())
    listed = None
    if options.words:
        with open(options.words, encoding="utf-8") as f:
            listed = set(f.read().split())
    faults = [] if puzzles else ["no puzzle in " + options.file]
    for number, puzzle in enumerate(puzzles, 1):
        check(puzzle, number, options, listed, faults)
    for text in faults:
        print(text, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
