#!/usr/bin/env python3
"""The web page on a phone, a tablet and a laptop in headless Chromium: the grid within reach of
touch (cells that fit, drags that find words, a pan for a grid wider than the phone), the message
in view, the states of a cell told apart, the keys of the screen puzzle and the word list in sight.
Exit code 77 (skipped) as page_test.py.

  page_devices_test.py --fixture PAGE_FIXTURE --examples DIR
"""

import re
import sys

import page_test as base
from page_test import By, Keys, ActionChains, check

PHONE = (360, 640)
TABLET = (768, 1024)
LAPTOP = (1366, 768)


def long_words(examples):
    """A word file of the 500 longest words of all samples, letters enough for any grid."""
    words = set()
    for path in examples.glob("*.RBK"):
        lines = path.read_bytes().split(b"\r\n")
        words.update(lines[i] for i in range(0, len(lines) - 1, 2))
    chosen = sorted(words, key=lambda word: (-len(word), word))[:500]
    return b"".join(word + b"\r\n0\r\n" for word in chosen)


class Device:
    """The browser as a screen of that size; a phone also has touch."""

    def __init__(self, browser, size, touch):
        self.browser, self.size, self.touch = browser, size, touch
        browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": size[0], "height": size[1], "deviceScaleFactor": 2 if touch else 1,
            "mobile": touch})
        browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                {"enabled": touch, "maxTouchPoints": 5})

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def rect(page, element):
    return page.browser.execute_script("return arguments[0].getBoundingClientRect().toJSON()",
                                       element)


def centre(page, element):
    box = rect(page, element)
    return box["x"] + box["width"] / 2, box["y"] + box["height"] / 2


def viewport(page):
    return page.browser.execute_script("return [innerWidth, innerHeight]")


def touches(page, kind, points):
    page.browser.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": kind, "touchPoints": [{"x": x, "y": y, "id": i} for i, (x, y) in
                                      enumerate(points)]})


def classes(page, number, cells):
    return page.browser.execute_script(
        """return arguments[1].map(([r, c]) => [...arguments[0].querySelector(
             `[data-row="${r}"][data-col="${c}"]`).classList])""", page.section(number), cells)


def touch_drag(page, puzzle, word):
    """One finger from the first letter to the last, the cells under it marked on the way."""
    number = puzzle["number"]
    first = centre(page, page.cell(number, *word["first"]))
    last = centre(page, page.cell(number, *word["last"]))
    touches(page, "touchStart", [first])
    steps = 4
    for step in range(1, steps + 1):
        at = [first[i] + (last[i] - first[i]) * step / steps for i in (0, 1)]
        touches(page, "touchMove", [at])
    page.wait(lambda: all("path" in cell for cell in classes(page, number, base.word_cells(word))),
              f"{word['text']}: the drag marks its cells")
    touches(page, "touchEnd", [])


def check_cells_in_width(page, puzzle):
    number = puzzle["number"]
    width, _ = viewport(page)
    rows, columns = len(puzzle["rows"]), len(puzzle["rows"][0])
    for row, column in ((1, 1), (rows, columns)):
        box = rect(page, page.cell(number, row, column))
        check(box["x"] >= 0 and box["x"] + box["width"] <= width,
              f"{rows} x {columns}: cell {row}, {column} at {box} outside {width} px")
    scroll = page.browser.execute_script("return document.documentElement.scrollWidth")
    check(scroll <= width, f"{rows} x {columns}: the page is {scroll} px wide in {width}")


def test_phone(browser, fixture, examples, work):
    print("a phone: 12 x 12 and 20 x 20 in its width, 12 x 12 played by touch alone")
    with Device(browser, PHONE, touch=True):
        path = work / "phone-20" / "puzzle.html"
        large, = base.make_pages(fixture, examples, work / "phone-20", 4, (20, 20), 1, path,
                                 word_file=long_words(examples))
        check_cells_in_width(base.Page(browser, path), large)
        path = work / "phone-12" / "puzzle.html"
        puzzle, = base.make_pages(fixture, examples, work / "phone-12", 6, (12, 12), 1, path)
        page = base.Page(browser, path)
        check_cells_in_width(page, puzzle)
        for index, word in enumerate(puzzle["words"]):
            touch_drag(page, puzzle, word)
            page.wait(lambda: page.found_shown(puzzle["number"], index, word),
                      f"{word['text']} found by touch")
        base.check_end(page, puzzle)


def test_phone_pan(browser, fixture, examples, work):
    print("a phone: 55 x 36 panned to its last column, which stays tappable")
    with Device(browser, PHONE, touch=True):
        path = work / "phone-55" / "puzzle.html"
        puzzle, = base.make_pages(fixture, examples, work / "phone-55", 8, (55, 36), 1, path,
                                  word_file=long_words(examples))
        page = base.Page(browser, path)
        number, columns = puzzle["number"], len(puzzle["rows"][0])
        last = page.cell(number, 1, columns)
        width, _ = viewport(page)
        check(rect(page, last)["x"] > width, "the last column shows without a pan")
        # A swipe that starts outside the grid, on the subject's description, moves the page.
        y = centre(page, page.section(number).find_element(By.CSS_SELECTOR, ".description"))[1]
        touches(page, "touchStart", [(width - 20, y)])
        for x in range(width - 50, 0, -30):
            touches(page, "touchMove", [(x, y)])
        touches(page, "touchEnd", [])
        page.wait(lambda: rect(page, last)["x"] + 16 <= width, "the page panned")
        box = rect(page, last)
        check(box["x"] >= 0 and box["x"] + box["width"] <= width,
              f"after a swipe beside the grid the last column is at {box}")
        x, y = centre(page, last)
        touches(page, "touchStart", [(x, y)])
        touches(page, "touchEnd", [])
        status = page.section(number).find_element(By.CSS_SELECTOR, ".status")
        page.wait(lambda: status.text == f"First letter {puzzle['rows'][0][-1]} chosen.",
                  "the last column's cell chosen by a tap")
        page.wait(lambda: in_viewport(page, status), "the message in view across the pan")
        # Two fingers on the grid move the page back and neither drags nor chooses.
        scrolled = browser.execute_script("return scrollX")
        points = [(x - 60, y + 100), (x - 20, y + 100)]
        touches(page, "touchStart", points[:1])
        touches(page, "touchStart", points)
        for step in range(1, 6):
            touches(page, "touchMove", [(px + 40 * step, py) for px, py in points])
        touches(page, "touchEnd", [])
        back = browser.execute_script("return scrollX")
        check(back <= scrolled - 150, f"two fingers moved the page from {scrolled} to {back}")
        check(not page.section(number).find_elements(By.CSS_SELECTOR, ".path"),
              "two fingers left cells marked as a drag")
        check(page.found_count(number) == 0, "two fingers marked a word")


def luminance(rgb):
    def linear(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def colours(page, element):
    """The text and background colours as the browser computes them, once animations end."""
    texts = page.browser.execute_script(
        """const style = getComputedStyle(arguments[0]);
        return [style.color, style.backgroundColor];""", element)
    return tuple(tuple(int(v) for v in re.findall(r"\d+", text)[:3]) for text in texts)


def click_pair(page, number, a, b):
    page.cell(number, *a).click()
    page.cell(number, *b).click()


def in_viewport(page, element):
    box = rect(page, element)
    width, height = viewport(page)
    return box["y"] >= 0 and box["y"] + box["height"] <= height and box["x"] >= 0 and \
        box["x"] + box["width"] <= width


def test_feedback(browser, fixture, examples, work):
    path = work / "feedback" / "puzzle.html"
    puzzle, = base.make_pages(fixture, examples, work / "feedback", 12, (20, 20), 1, path,
                              word_file=long_words(examples))
    number, rows = puzzle["number"], len(puzzle["rows"])
    ends = {frozenset((tuple(w["first"]), tuple(w["last"]))) for w in puzzle["words"]}
    wrong = next(((rows, 1), (rows, c)) for c in range(2, 21)
                 if frozenset(((rows, 1), (rows, c))) not in ends)
    word = puzzle["words"][0]
    for size, touch in ((PHONE, True), (TABLET, False), (LAPTOP, False)):
        print(f"{size[0]} x {size[1]}: the message in view, a chosen found cell seen")
        with Device(browser, size, touch):
            page = base.Page(browser, path)
            section = page.section(number)
            status = section.find_element(By.CSS_SELECTOR, ".status")
            # The wrong pair is on the last row, so the page is scrolled to reach it.
            browser.execute_script("arguments[0].scrollIntoView({block: 'end'})",
                                   page.cell(number, rows, 1))
            click_pair(page, number, *wrong)
            page.wait(lambda: status.text == "not a hidden word", "the wrong pair's message")
            check(in_viewport(page, status), f"{size}: the message is out of view")
            marked = classes(page, number, [list(cell) for cell in wrong])
            check(all("wrong" in cell for cell in marked), f"{size}: wrong pair marked {marked}")
            click_pair(page, number, word["first"], word["last"])
            page.wait(lambda: page.found_shown(number, 0, word), "the first word found")
            check(not section.find_elements(By.CSS_SELECTOR, ".cell.wrong"),
                  f"{size}: the wrong pair's mark outlived the next action")
            found = page.cell(number, *word["last"])
            chosen = page.cell(number, *word["first"])
            chosen.click()
            page.wait(lambda: "chosen" in chosen.get_attribute("class"), "chosen")
            found_ink, found_paper = colours(page, found)
            ink, paper = colours(page, chosen)
            check((ink, paper) != (found_ink, found_paper),
                  f"{size}: a chosen found cell looks like a found one")
            check(contrast(ink, paper) >= 4.5,
                  f"{size}: a chosen found cell at {contrast(ink, paper):.2f}:1")


def test_message_stays(browser, fixture, examples, work):
    print("a message stays until the next action")
    path = work / "stays" / "puzzle.html"
    puzzle, = base.make_pages(fixture, examples, work / "stays", 7, (10, 10), 1, path)
    page = base.Page(browser, path)
    number = puzzle["number"]
    click_pair(page, number, *base.wrong_pair(puzzle))
    status = page.section(number).find_element(By.CSS_SELECTOR, ".status")
    page.wait(lambda: status.text == "not a hidden word", "the wrong pair's message")
    browser.execute_script("return new Promise((done) => setTimeout(done, 3000))")
    check(status.text == "not a hidden word", "the message went by itself")


def test_keys(browser, fixture, examples, work):
    print("the keys of the screen puzzle, taken only on the grid")
    path = work / "keys" / "puzzle.html"
    puzzle, = base.make_pages(fixture, examples, work / "keys", 3, (30, 15), 1, path,
                              word_file=long_words(examples))
    page = base.Page(browser, path)
    number, rows, columns = puzzle["number"], len(puzzle["rows"]), len(puzzle["rows"][0])

    def at():
        active = browser.switch_to.active_element
        return [int(active.get_attribute("data-row")), int(active.get_attribute("data-col"))]

    def press(*keys):
        ActionChains(browser).send_keys(*keys).perform()

    def ctrl(key):
        ActionChains(browser).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    # Whether the page took each key from the browser, which would scroll with it.
    browser.execute_script("""window.taken = [];
        addEventListener('keydown', (e) => e.key === 'Control' || taken.push(e.defaultPrevented));""")
    page.cell(number, 1, 1).click()
    page.cell(number, 1, 1).click()  # the second tap takes the choice back
    corners = [(Keys.PAGE_DOWN, [rows, columns]), (Keys.HOME, [1, 1]),
               (Keys.END, [rows, 1]), (Keys.PAGE_UP, [1, columns])]
    for key, corner in corners:
        ctrl(key)
        check(at() == corner, f"Ctrl with {key!r} went to {at()}, not {corner}")
    ctrl(Keys.HOME)
    moves = [(Keys.PAGE_DOWN, [2, 2]), (Keys.PAGE_UP, [1, 3]), (Keys.END, [2, 2]),
             (Keys.HOME, [1, 1]), (Keys.HOME, [1, 1]), (Keys.END, [2, 1])]
    for key, target in moves:
        press(key)
        check(at() == target, f"{key!r} went to {at()}, not {target}")
    diagonal = next(i for i, w in enumerate(puzzle["words"])
                    if w["first"][0] != w["last"][0] and w["first"][1] != w["last"][1])
    word = puzzle["words"][diagonal]
    for target, mark in ((word["first"], Keys.ENTER), (word["last"], Keys.SPACE)):
        ctrl(Keys.HOME)
        steps = min(target[0], target[1]) - 1
        keys = [Keys.PAGE_DOWN] * steps + [Keys.DOWN] * (target[0] - 1 - steps) + \
            [Keys.RIGHT] * (target[1] - 1 - steps)
        press(*keys, mark)
    page.wait(lambda: page.found_shown(number, diagonal, word), f"{word['text']} by the keys")
    taken = browser.execute_script("return taken.filter(Boolean).length")
    check(taken == len(browser.execute_script("return taken")), "a key on the grid was not taken")
    # Away from the grid the same keys are the browser's again.
    browser.execute_script("document.activeElement.blur(); taken = []")
    press(Keys.PAGE_DOWN, Keys.HOME, Keys.DOWN, Keys.SPACE)
    check(browser.execute_script("return taken") == [False] * 4, "keys off the grid were taken")


def test_words_in_sight(browser, fixture, examples, work):
    print("the word list beside the grid when wide, under it in columns when narrow")
    path = work / "words" / "puzzle.html"
    puzzle, = base.make_pages(fixture, examples, work / "words", 10, (20, 20), 1, path,
                              word_file=long_words(examples))
    number = puzzle["number"]
    for size, touch, beside in ((LAPTOP, False, True), (PHONE, True, False)):
        with Device(browser, size, touch):
            page = base.Page(browser, path)
            grid = rect(page, page.section(number).find_element(By.CSS_SELECTOR, ".grid"))
            items = [rect(page, page.item(number, i)) for i in range(len(puzzle["words"]))]
            first = items[0]
            if beside:
                check(first["x"] >= grid["x"] + grid["width"] and first["y"] < viewport(page)[1],
                      f"{size}: the list at {first} is not beside the grid at {grid}")
            else:
                check(0 <= first["y"] - (grid["y"] + grid["height"]) < 80,
                      f"{size}: the list at {first} is not under the grid at {grid}")
                check(len({round(item["x"]) for item in items}) >= 2,
                      f"{size}: the list is one column")


GREEK_SUBJECTS = {
    "animals": ("ΖΩΑ ΤΗΣ ΦΑΡΜΑΣ", [
        "ΓΑΤΑ", "ΣΚΥΛΟΣ", "ΑΛΟΓΟ", "ΑΓΕΛΑΔΑ", "ΠΡΟΒΑΤΟ", "ΚΑΤΣΙΚΑ", "ΓΟΥΡΟΥΝΙ", "ΚΟΤΑ",
        "ΠΑΠΙΑ", "ΧΗΝΑ", "ΓΑΙΔΟΥΡΙ", "ΛΑΓΟΣ", "ΑΛΕΠΟΥ", "ΛΥΚΟΣ", "ΑΡΚΟΥΔΑ", "ΕΛΑΦΙ",
        "ΠΟΝΤΙΚΙ", "ΚΟΚΟΡΑΣ", "ΜΟΣΧΑΡΙ", "ΠΕΡΔΙΚΑ", "ΤΙΓΡΗΣ"]),
    "body": ("ΤΟ ΣΩΜΑ", [
        "ΧΕΡΙ", "ΠΟΔΙ", "ΜΑΤΙ", "ΑΥΤΙ", "ΜΥΤΗ", "ΣΤΟΜΑ", "ΔΟΝΤΙ", "ΚΑΡΔΙΑ", "ΠΛΑΤΗ",
        "ΓΟΝΑΤΟ", "ΩΜΟΣ", "ΛΑΙΜΟΣ", "ΔΑΧΤΥΛΟ", "ΜΑΛΛΙΑ", "ΚΕΦΑΛΙ", "ΦΡΥΔΙ"]),
}


def languages(page, number, selector):
    """For each element: the language it is in (its nearest lang) and that of its text."""
    return page.browser.execute_script(
        """return [...arguments[0].querySelectorAll(arguments[1])].map((element) => {
             const text = element.firstElementChild || element;
             return [element.closest('[lang]').lang, text.closest('[lang]').lang];
           })""", page.section(number), selector)


def test_greek_phone(browser, fixture, examples, work):
    print("a phone: a Greek puzzle in its width, played by touch; only its own texts are Greek")
    with Device(browser, PHONE, touch=True):
        path = work / "greek" / "puzzle.html"
        puzzle, = base.make_pages(fixture, examples, work / "greek", 3, (8, 8), 1, path,
                                  alphabet=("el", GREEK_SUBJECTS))
        greek = set("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ ")
        check(all(set(row) <= greek for row in puzzle["rows"]), f"not Greek: {puzzle['rows']}")
        check(puzzle["message"], "no message of the other Greek subject")
        page = base.Page(browser, path)
        number = puzzle["number"]
        check_cells_in_width(page, puzzle)
        # The cells' labels, the grid's and the solution's first line are the page's English.
        check(set(map(tuple, languages(page, number, ".cell:not(:empty)"))) == {("en", "el")},
              "a cell's label is not English or its letter not Greek")
        check(set(map(tuple, languages(page, number, ".grid"))) == {("en", "en")},
              "the grid's label is not English")
        check(set(map(tuple, languages(page, number, ".word-list li"))) == {("el", "el")},
              "the word list is not Greek")
        status = page.section(number).find_element(By.CSS_SELECTOR, ".status")
        for index, word in enumerate(puzzle["words"]):
            touch_drag(page, puzzle, word)
            page.wait(lambda: page.found_shown(number, index, word),
                      f"{word['text']} found by touch")
            # The message is English but for the word found, in Greek.
            said = browser.execute_script(
                """return [arguments[0].closest('[lang]').lang,
                           [...arguments[0].querySelectorAll('[lang]')].map(
                             (part) => part.lang + ' ' + part.textContent)]""", status)
            if index < len(puzzle["words"]) - 1:
                check(said == ["en", [f"el {word['text']}"]], f"the message's languages: {said}")
        base.check_end(page, puzzle)
        check(languages(page, number, ".solution p") == [["en", "en"], ["el", "el"]],
              "the solution's lines are not English, then Greek")
        message = page.section(number).find_element(By.CSS_SELECTOR, ".solution .message")
        check(message.text == " ".join(puzzle["message"]), f"the solution shows {message.text}")


def main():
    return base.run_tests(base.arguments(), [test_phone, test_phone_pan, test_feedback,
                                             test_message_stays, test_keys, test_words_in_sight,
                                             test_greek_phone],
                          "device tests")


if __name__ == "__main__":
    sys.exit(main())
