#!/usr/bin/env python3
"""The web page of printouts in a real browser: headless Chromium through WebDriver opens pages of
several seeds and sizes from file:// and plays them from the generator's table, which the test
fixture writes beside each page. Exit code 77 (skipped) when Chromium, its driver or Selenium is
missing.

  page_test.py --fixture PAGE_FIXTURE --examples DIR [--screenshot FILE]
"""

import argparse
import base64
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import traceback
from pathlib import Path

SKIPPED = 77
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("SKIPPED: python3-selenium is not installed")
    sys.exit(SKIPPED)

WAIT_SECONDS = 15
RUN_SECONDS = 120


def program_path(setting, *names):
    found = os.environ.get(setting)
    for name in names:
        found = found or shutil.which(name)
    return found


def settings_file(rows, columns):
    """SETUP.QZ with the standard values, drive C: and the printer puzzle size given."""
    lines = [10, 10, rows, columns, 66, 80, 19, 1, 100, 7, 7, 7, 7, 7, 0, 0, 0, 0, 0, 1,
             "C:", "\\", 12, "RUBNAMEN", 1]
    return "".join(f"{line}\r\n" for line in lines)


def write_alphabet_subjects(data, code, subjects):
    """Makes sample subjects ones of the alphabet of that code: for each name, its description
    and its words, in UTF-8 as the program keeps them."""
    (data / "RUBNAMEN.ABC").write_bytes(
        "".join(f"{name.upper()}\r\n{code}\r\n" for name in sorted(subjects)).encode())
    catalogue = (data / "RUBNAMEN.QZ").read_bytes().split(b"\r\n")
    for name, (description, words) in subjects.items():
        catalogue[catalogue.index(name.upper().encode()) + 1] = description.encode()
        (data / f"{name.upper()}.RBK").write_bytes(
            "".join(f"{word}\r\n0\r\n" for word in words).encode())
    (data / "RUBNAMEN.QZ").write_bytes(b"\r\n".join(catalogue))


def make_pages(fixture, examples, work, seed, size, copies, printer, subject="animals",
               answer_key=None, word_file=None, errors=None, alphabet=None):
    """Runs the fixture on a fresh copy of the samples, the subject's word file replaced by
    word_file when given, and subjects of another alphabet made by alphabet, (code, subjects) as
    write_alphabet_subjects takes them; returns the table, a puzzle a line. The lines of standard
    error go to the list errors when given."""
    data, run = work / "c", work / "run"
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(examples, data)
    if word_file is not None:
        (data / f"{subject.upper()}.RBK").write_bytes(word_file)
    if alphabet is not None:
        write_alphabet_subjects(data, *alphabet)
    run.mkdir(parents=True)
    (run / "SETUP.QZ").write_bytes(settings_file(*size).encode())
    table = work / "table.jsonl"
    env = dict(os.environ, MAZELOGRAF_DRIVE_C=str(data), MAZELOGRAF_SEED=str(seed),
               MAZELOGRAF_PRINTER=str(printer), CUPS_SERVER="127.0.0.1:1", HOME=str(work),
               LC_ALL="C.UTF-8")
    env.pop("MAZELOGRAF_ANSWER_KEY", None)
    if answer_key is not None:
        env["MAZELOGRAF_ANSWER_KEY"] = answer_key
    done = subprocess.run([fixture, str(table), "--print", subject, "--copies", str(copies)],
                          cwd=run, env=env, check=True, timeout=RUN_SECONDS,
                          stdout=subprocess.DEVNULL,
                          stderr=None if errors is None else subprocess.PIPE)
    if errors is not None:
        errors += done.stderr.decode().splitlines()
    return [json.loads(line) for line in table.read_text().splitlines()]


def start_browser(profile):
    chromium = program_path("MAZELOGRAF_CHROMIUM", "chromium", "chromium-browser")
    driver = program_path("MAZELOGRAF_CHROMEDRIVER", "chromedriver")
    if not chromium or not driver:
        print("SKIPPED: chromium and chromedriver (Debian: chromium chromium-driver) are needed")
        sys.exit(SKIPPED)
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-dev-shm-usage", f"--user-data-dir={profile}",
                 "--window-size=1280,1000", "--host-resolver-rules=MAP * ~NOTFOUND"]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    browser = webdriver.Chrome(service=Service(executable_path=driver), options=options)
    browser.set_page_load_timeout(WAIT_SECONDS)
    browser.set_script_timeout(WAIT_SECONDS)
    return browser


class Page:
    """One page open in the browser, played through its test contract."""

    def __init__(self, browser, path):
        self.browser = browser
        self.url = path.resolve().as_uri()
        browser.get_log("performance")  # what earlier pages asked for
        browser.get(self.url)
        self.wait(lambda: browser.execute_script("return document.readyState") == "complete")

    def wait(self, condition, what="condition"):
        return WebDriverWait(self.browser, WAIT_SECONDS).until(lambda _: condition(), what)

    def section(self, number):
        return self.browser.find_element(By.CSS_SELECTOR, f'section[data-number="{number}"]')

    def cell(self, number, row, column):
        return self.section(number).find_element(
            By.CSS_SELECTOR, f'.cell[data-row="{row}"][data-col="{column}"]')

    def grid_rows(self, number):
        return self.browser.execute_script(
            """const rows = [];
            for (const cell of arguments[0].querySelectorAll('[data-row][data-col]')) {
              const r = Number(cell.dataset.row) - 1, c = Number(cell.dataset.col) - 1;
              rows[r] = rows[r] || [];
              rows[r][c] = cell.textContent || ' ';
            }
            return rows.map((row) => row.join(''));""", self.section(number))

    def item(self, number, index):
        return self.section(number).find_elements(By.CSS_SELECTOR, "[data-word]")[index]

    def found_shown(self, number, index, word):
        """The list word is marked found and struck through, and its cells are found."""
        item = self.item(number, index)
        struck = "line-through" in item.value_of_css_property("text-decoration-line")
        cells = word_cells(word)
        found_cells = self.browser.execute_script(
            """return arguments[1].filter(([r, c]) => arguments[0].querySelector(
                 `[data-row="${r}"][data-col="${c}"]`).classList.contains('found')).length""",
            self.section(number), cells)
        return item.get_attribute("data-found") == "true" and struck and found_cells == len(cells)

    def found_count(self, number):
        return len(self.section(number).find_elements(By.CSS_SELECTOR, '[data-found="true"]'))

    def solution(self, number):
        sections = self.browser.find_elements(By.CSS_SELECTOR, "section[data-number]")
        wanted = "#solution" if len(sections) == 1 else ".solution"
        return self.section(number).find_element(By.CSS_SELECTOR, wanted)

    def requests(self):
        """What was asked for since the page was opened: each URL with the page it was for."""
        asked = []
        for entry in self.browser.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                params = message["params"]
                asked.append((params["request"]["url"], params.get("documentURL", "")))
        return asked


def word_cells(word):
    (r1, c1), (r2, c2) = word["first"], word["last"]
    steps = max(abs(r2 - r1), abs(c2 - c1))
    dr, dc = (r2 > r1) - (r2 < r1), (c2 > c1) - (c2 < c1)
    return [[r1 + i * dr, c1 + i * dc] for i in range(steps + 1)]


def remaining_cells(puzzle):
    covered = {tuple(cell) for word in puzzle["words"] for cell in word_cells(word)}
    return [[r + 1, c + 1] for r, row in enumerate(puzzle["rows"]) for c, letter in enumerate(row)
            if letter != " " and (r + 1, c + 1) not in covered]


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def wrong_pair(puzzle):
    """Two cells of row 1 that are not the two ends of any hidden word."""
    ends = {frozenset((tuple(w["first"]), tuple(w["last"]))) for w in puzzle["words"]}
    for column in range(2, len(puzzle["rows"][0]) + 1):
        if frozenset(((1, 1), (1, column))) not in ends:
            return (1, 1), (1, column)
    raise AssertionError("no wrong pair in row 1")


def check_grid_and_layout(page, puzzle):
    number = puzzle["number"]
    check(page.grid_rows(number) == puzzle["rows"], f"nr {number}: the grid differs")
    size = page.cell(number, 1, 1).size
    check(size["width"] >= 32 and abs(size["width"] - size["height"]) < 1,
          f"nr {number}: cells of {size} are not squares of at least 32 pixels")
    label = page.cell(number, 1, 1).get_attribute("aria-label")
    check(label == f"row 1, column 1, letter {puzzle['rows'][0][0]}", f"cell label {label!r}")
    check(page.solution(number).get_attribute("hidden") is not None,
          f"nr {number}: the solution shows before the end")


def check_wrong_pair_refused(page, puzzle):
    number = puzzle["number"]
    before = page.found_count(number)
    (r1, c1), (r2, c2) = wrong_pair(puzzle)
    page.cell(number, r1, c1).click()
    page.cell(number, r2, c2).click()
    status = page.section(number).find_element(By.CSS_SELECTOR, ".status")
    page.wait(lambda: status.is_displayed() and status.text == "not a hidden word",
              "the wrong pair's message")
    check(page.found_count(number) == before, "a wrong pair marked a word")
    check(not page.section(number).find_elements(By.CSS_SELECTOR, ".chosen"),
          "a wrong pair left its first cell chosen")


def play_word_with_keys(page, puzzle, index):
    """Tab into the grid, then the arrows to each end of the word and Enter and Space there."""
    number, word = puzzle["number"], puzzle["words"][index]
    grid = page.section(number).find_element(By.CSS_SELECTOR, ".grid")
    actions = ActionChains(page.browser)
    for _ in range(200):
        if page.browser.execute_script(
                "return arguments[0].contains(document.activeElement)", grid):
            break
        actions.send_keys(Keys.TAB).perform()
    at = [int(page.browser.switch_to.active_element.get_attribute(a)) for a in
          ("data-row", "data-col")]
    for target, mark in ((word["first"], Keys.ENTER), (word["last"], Keys.SPACE)):
        keys = []
        keys += [Keys.DOWN if target[0] > at[0] else Keys.UP] * abs(target[0] - at[0])
        keys += [Keys.RIGHT if target[1] > at[1] else Keys.LEFT] * abs(target[1] - at[1])
        ActionChains(page.browser).send_keys(*keys, mark).perform()
        at = list(target)
    page.wait(lambda: page.found_shown(number, index, word), f"{word['text']} found by keys")


def play_by_pointer(page, puzzle, skip=()):
    """Every word not yet found: a drag for the first, then clicks, the ends in turn in both
    orders."""
    number = puzzle["number"]
    for index, word in enumerate(puzzle["words"]):
        if index in skip:
            continue
        ends = [word["first"], word["last"]]
        if index % 2:
            ends.reverse()
        first, last = (page.cell(number, *end) for end in ends)
        if index == 0:
            ActionChains(page.browser).click_and_hold(first).move_to_element(last).release(
                last).perform()
        else:
            first.click()
            last.click()
        page.wait(lambda: page.found_shown(number, index, word), f"{word['text']} found")


def check_end(page, puzzle):
    number = puzzle["number"]
    solution = page.solution(number)
    page.wait(lambda: solution.is_displayed(), "the solution")
    if puzzle["message"]:
        for word in puzzle["message"]:
            check(word in solution.text, f"nr {number}: the solution lacks {word}")
    else:
        check("The remaining letters are at random." in solution.text, "no random sentence")
    lit = page.browser.execute_script(
        """return [...arguments[0].querySelectorAll('.cell.lit')].map((cell) =>
             [Number(cell.dataset.row), Number(cell.dataset.col),
              Number(cell.style.getPropertyValue('--order'))])""", page.section(number))
    check([cell[:2] for cell in lit] == remaining_cells(puzzle),
          f"nr {number}: other cells light up than the remaining letters")
    check([cell[2] for cell in lit] == list(range(len(lit))), "not lit in reading order")


def check_source_keeps_solution(path, puzzles):
    """No message word in the file but inside texts the page shows before the end."""
    source = path.read_text(encoding="utf-8")
    for puzzle in puzzles:
        shown = [w["text"] for w in puzzle["words"]]
        for match in re.finditer(r'<p class="(?:description|remaining)">([^<]*)</p>', source):
            shown.append(match.group(1))
        stripped = source
        for text in sorted(shown, key=len, reverse=True):
            stripped = stripped.replace(text, "")
        for word in puzzle["message"]:
            check(len(word) < 3 or word not in stripped, f"{path.name} holds {word} in plain")


def check_no_requests(page):
    """Nothing but the page itself for the page, and nothing from the network for anyone (the
    browser's own pages ask for chrome:// resources)."""
    asked = page.requests()
    check(any(url == page.url for url, _ in asked), "the page's own request went unseen")
    for url, document in asked:
        ours = document.split("#")[0] == page.url
        check(not (ours and url.split("#")[0] != page.url), f"the page asked for {url}")
        check(not re.match(r"(https?|wss?|ftp):", url), f"{document} asked for {url}")


def check_script_allowed_by_hash(path):
    """The page's policy allows its script by the script's hash and never inline as such."""
    source = path.read_text(encoding="utf-8")
    policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', source)[1]
    scripts = re.search(r"script-src ([^;]*)", policy)[1].split()
    script = re.search(r"<script>(.*?)</script>", source, re.S)[1]
    digest = base64.b64encode(hashlib.sha256(script.encode()).digest()).decode()
    check(scripts == [f"'sha256-{digest}'"], f"script-src {scripts}")


def check_print_style(page):
    """As printed: no buttons, links, help or messages; the grid and the word lists stay."""
    page.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    try:
        for hidden in ("button", "nav", ".help", ".status"):
            for element in page.browser.find_elements(By.CSS_SELECTOR, hidden):
                check(not element.is_displayed(), f"{hidden} is printed")
        for kept in (".grid", ".word-list"):
            elements = page.browser.find_elements(By.CSS_SELECTOR, kept)
            check(elements and all(e.is_displayed() for e in elements), f"{kept} is not printed")
    finally:
        page.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


def test_single_pages(browser, fixture, examples, work):
    cases = [(7, (10, 10)), (3, (12, 15)), (11, (15, 19)), (5, (6, 8))]
    for seed, size in cases:
        print(f"page of seed {seed}, {size[0]} x {size[1]}")
        path = work / f"seed-{seed}" / "puzzle-%n.html"
        puzzle, = make_pages(fixture, examples, work / f"seed-{seed}", seed, size, 1, path)
        path = path.with_name(f"puzzle-{puzzle['number']}.html")
        check_source_keeps_solution(path, [puzzle])
        check_script_allowed_by_hash(path)
        page = Page(browser, path)
        check(browser.title == f"MAZELOGRAF nr {puzzle['number']}", f"title {browser.title}")
        check(browser.execute_script("return document.documentElement.lang") == "en", "lang")
        headings = [h.text for h in browser.find_elements(By.CSS_SELECTOR, "h1")]
        check(headings == [browser.title], f"a page of one puzzle is headed {headings}")
        check_grid_and_layout(page, puzzle)
        check_wrong_pair_refused(page, puzzle)
        keyed = len(puzzle["words"]) - 1
        play_word_with_keys(page, puzzle, keyed)
        play_by_pointer(page, puzzle, skip={keyed})
        check_end(page, puzzle)
        check_no_requests(page)


def test_run_page(browser, fixture, examples, work):
    print("one page of three puzzles")
    path = work / "set" / "puzzles.html"
    puzzles = make_pages(fixture, examples, work / "set", 13, (10, 12), 3, path)
    pages = sorted(p.name for p in path.parent.glob("*.html"))
    check(len(puzzles) == 3 and pages == ["puzzles.html"], f"not one page of three: {pages}")
    check_source_keeps_solution(path, puzzles)
    page = Page(browser, path)
    links = browser.find_elements(By.CSS_SELECTOR, "nav a")
    check([link.get_attribute("hash") for link in links] ==
          [f"#puzzle-{p['number']}" for p in puzzles], "the list of puzzles at the top")
    check_print_style(page)
    for puzzle in puzzles[:2]:
        check_grid_and_layout(page, puzzle)
        play_by_pointer(page, puzzle)
        check_end(page, puzzle)
    last = puzzles[2]
    check_grid_and_layout(page, last)
    play_by_pointer(page, last, skip=set(range(1, len(last["words"]))))
    section = page.section(last["number"])
    section.find_element(By.CSS_SELECTOR, ".show-answers").click()
    check_end(page, last)
    check(page.found_count(last["number"]) == len(last["words"]), "answers not all marked")
    status = section.find_element(By.CSS_SELECTOR, ".status").text
    said = f"Answers shown: 1 of {len(last['words'])} words were found by you."
    check(status == said, f"the answers button says {status!r}")
    message = " ".join(last["message"]) or "The remaining letters are at random."
    check(section.text.count(message) == 1, "the solution does not stand once")
    check_no_requests(page)


def test_without_answers(browser, fixture, examples, work):
    print("a page without the answers button")
    path = work / "no-key" / "puzzle.html"
    make_pages(fixture, examples, work / "no-key", 9, (10, 10), 1, path, answer_key="0")
    page = Page(browser, path)
    check(not browser.find_elements(By.CSS_SELECTOR, "button"), "a button without answer key")
    check_no_requests(page)


def test_letters_beyond_ascii(browser, fixture, examples, work):
    """Code page 437 letters as such on the page; control characters as U+FFFD, each named."""
    print("letters beyond ASCII and control characters of a word file")
    words = [b"K\x07\x8eSE", b"BL\x07\x8eSER", b"SCH\x07\x8eRFE", b"K\x8eSE", b"B\x8eR",
             b"H\x8eNDE", b"M\x8eHNE", b"K\x8eFER", b"L\x8eRM", b"S\x8eGE", b"T\x8eLER",
             b"GL\x8eSER", b"N\x8eGEL", b"B\x8eCKER", b"W\x8eLDER", b"D\x8eCHER", b"F\x8eHRE",
             b"SCH\x8eL", b"R\x8eDER", b"\x8eRGER", b"G\x8eRTEN", b"M\x8eNNER", b"ST\x8eDTE",
             b"PL\x8eTZE", b"K\x8eMME", b"BL\x8eTTER", b"H\x8eFEN", b"\x8ePFEL"]
    path = work / "letters" / "puzzle.html"
    errors = []
    puzzle, = make_pages(fixture, examples, work / "letters", 5, (8, 8), 1, path,
                         subject="colours", errors=errors,
                         word_file=b"".join(word + b"\r\n0\r\n" for word in words))
    shown = lambda text: text.replace("\x07", "\ufffd")
    named = [(kind, w) for kind, texts in (("word", [w["text"] for w in puzzle["words"]]),
                                          ("message word", puzzle["message"]))
             for w in texts if "\x07" in w]
    check(named and errors == [f'mazelograf: web page: nr {puzzle["number"]} {kind} '
                               f'"{shown(w)}": control character U+0007 written as U+FFFD'
                               for kind, w in named], f"standard error: {errors}")
    check(any("\u00c4" in word for word in puzzle["message"]), "no message word with \u00c4")
    check(not re.search(r"[\x00-\x09\x0b-\x1f\x7f]", path.read_text(encoding="utf-8")),
          "a control character reached the page")
    page = Page(browser, path)
    section = page.section(puzzle["number"])
    listed = [item.get_attribute("data-word") for item in
              section.find_elements(By.CSS_SELECTOR, "[data-word]")]
    check(listed == [shown(w["text"]) for w in puzzle["words"]], f"the list shows {listed}")
    section.find_element(By.CSS_SELECTOR, ".show-answers").click()
    solution = page.solution(puzzle["number"])
    page.wait(lambda: solution.is_displayed(), "the solution")
    message = " ".join(shown(word) for word in puzzle["message"])
    check(message in solution.text, f"the solution shows {solution.text!r}, not {message!r}")


def take_screenshot(browser, fixture, examples, work, target):
    path = work / "shot" / "puzzle-%n.html"
    puzzle, = make_pages(fixture, examples, work / "shot", 7, (12, 14), 1, path, subject="fruit")
    browser.set_window_size(1200, 900)
    page = Page(browser, path.with_name(f"puzzle-{puzzle['number']}.html"))
    for index, word in enumerate(puzzle["words"][:3]):
        page.cell(puzzle["number"], *word["first"]).click()
        page.cell(puzzle["number"], *word["last"]).click()
        page.wait(lambda: page.found_shown(puzzle["number"], index, word), "found")
    browser.save_screenshot(str(target))


def arguments(more=()):
    parser = argparse.ArgumentParser()
    parser.add_argument("--fixture", required=True, type=Path)
    parser.add_argument("--examples", required=True, type=Path)
    for name, kind in more:
        parser.add_argument(name, type=kind)
    args = parser.parse_args()
    args.fixture, args.examples = args.fixture.resolve(), args.examples.resolve()
    return args


def run_tests(args, tests, what):
    """Each test with the browser, a fixture and a work folder; 1 on the first failure."""
    with tempfile.TemporaryDirectory(prefix="mzl-browser-") as temporary:
        work = Path(temporary)
        browser = start_browser(work / "profile")
        try:
            for test in tests:
                test(browser, args.fixture, args.examples, work)
        except Exception:  # every failure is reported, the browser closed
            traceback.print_exc()
            return 1
        finally:
            browser.quit()
    print(f"{what} passed")
    return 0


def main():
    args = arguments([("--screenshot", Path)])
    if args.screenshot:
        def screenshot(browser, fixture, examples, work):
            take_screenshot(browser, fixture, examples, work, args.screenshot)
        return run_tests(args, [screenshot], "screenshot")
    return run_tests(args, [test_single_pages, test_run_page, test_without_answers,
                            test_letters_beyond_ascii], "browser tests")


if __name__ == "__main__":
    sys.exit(main())
