#!/usr/bin/env python3
"""The web page printed by headless Chromium to PDF on A4 and on Letter: one sheet for every grid
up to 36 x 36, at most two for 55 x 36 with the grid whole on the first, the grid and every word in
the text (pdftotext); printed after "Show the answers", the marks are lines, not backgrounds.
Exit code 77 (skipped) as page_test.py, and when pdftotext or pdfinfo is missing.

  page_print_test.py --fixture PAGE_FIXTURE --examples DIR
"""

import base64
import shutil
import subprocess
import sys

import page_test as base
from page_devices_test import long_words
from page_test import By, check

SHEETS = {"A4": (8.27, 11.69), "Letter": (8.5, 11.0)}  # inches


def printed(page, target, sheet):
    """The page printed to a PDF file as a user does, with the browser's own margins."""
    width, height = SHEETS[sheet]
    pdf = page.browser.execute_cdp_cmd("Page.printToPDF", {
        "paperWidth": width, "paperHeight": height, "printBackground": False})
    target.write_bytes(base64.b64decode(pdf["data"]))
    return target


def page_count(pdf):
    info = subprocess.run(["pdfinfo", str(pdf)], capture_output=True, text=True, check=True)
    return int(next(line.split()[1] for line in info.stdout.splitlines()
                    if line.startswith("Pages:")))


def text_of(pdf, page):
    return subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), str(pdf), "-"],
                          capture_output=True, text=True, check=True).stdout


def check_printout(pdf, puzzle, most):
    name = f"{len(puzzle['rows'])} x {len(puzzle['rows'][0])} on {pdf.stem}"
    pages = page_count(pdf)
    check(1 <= pages <= most, f"{name}: {pages} pages")
    first = text_of(pdf, 1)
    # The grid whole on the first sheet: its rows in order, as lines of letters.
    lines = ["".join(line.split()) for line in first.splitlines()]
    rows = ["".join(row.split()) for row in puzzle["rows"]]
    at = lines.index(rows[0]) if rows[0] in lines else -1
    check(at >= 0 and lines[at:at + len(rows)] == rows, f"{name}: the grid is not whole on page 1")
    text = " ".join("".join(text_of(pdf, p) for p in range(1, pages + 1)).split())
    missing = [w["text"] for w in puzzle["words"] if w["text"] not in text]
    check(not missing, f"{name}: the printout lacks {missing}")


def check_answers_print_as_lines(page):
    """Printed, the answers' cells have no background and carry lines; the outlines print."""
    page.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    try:
        marks = page.browser.execute_script(
            """const cells = [...document.querySelectorAll('.cell.found, .cell.lit')];
            return [cells.filter((c) => getComputedStyle(c).backgroundColor !==
                      'rgba(0, 0, 0, 0)').length,
                    [...document.querySelectorAll('.cell.lit')].filter((c) =>
                      parseFloat(getComputedStyle(c).borderTopWidth) === 0).length,
                    document.querySelectorAll('.outline').length]""")
        check(marks[0] == 0, f"{marks[0]} answer cells print a background")
        check(marks[1] == 0, f"{marks[1]} remaining letters print without a frame")
        check(marks[2] > 0, "no outline of a found word")
    finally:
        page.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


def test_printouts(browser, fixture, examples, work):
    words = long_words(examples)
    cases = [((10, 10), 1, None), ((16, 16), 1, None), ((20, 20), 1, words),
             ((36, 36), 1, words), ((55, 36), 2, words)]
    for size, most, word_file in cases:
        print(f"{size[0]} x {size[1]} printed")
        folder = work / f"print-{size[0]}x{size[1]}"
        path = folder / "puzzle.html"
        puzzle, = base.make_pages(fixture, examples, folder, 5, size, 1, path,
                                  word_file=word_file)
        page = base.Page(browser, path)
        for sheet in SHEETS:
            check_printout(printed(page, folder / f"{sheet}.pdf", sheet), puzzle, most)
        page.section(puzzle["number"]).find_element(By.CSS_SELECTOR, ".show-answers").click()
        base.check_end(page, puzzle)
        check_answers_print_as_lines(page)
        for sheet in SHEETS:
            pdf = printed(page, folder / f"{sheet}-answers.pdf", sheet)
            check(page_count(pdf) <= most, f"{size} with the answers on {sheet}: too many pages")


def main():
    args = base.arguments()
    if not shutil.which("pdftotext") or not shutil.which("pdfinfo"):
        print("SKIPPED: pdftotext and pdfinfo (Debian: poppler-utils) are needed")
        return base.SKIPPED
    return base.run_tests(args, [test_printouts], "print tests")


if __name__ == "__main__":
    sys.exit(main())
