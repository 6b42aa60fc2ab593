"use strict";
// The play of every puzzle on the page: a pair of cells that are the ends of a hidden word marks
// it found; when all are found the remaining letters light up and the solution shows. The answers
// come encoded in the section, so that the source does not give them away at a glance.

// The answers of a section: the words' end cells, in list order, and the message words. The
// JSON text is UTF-8, so that letters beyond ASCII come out whole.
function decodeAnswers(encoded, number) {
  const key = "mazelograf" + number;
  const mixed = atob(encoded);
  const bytes = new Uint8Array(mixed.length);
  for (let i = 0; i < mixed.length; ++i) {
    bytes[i] = mixed.charCodeAt(i) ^ key.charCodeAt(i % key.length);
  }
  return JSON.parse(new TextDecoder("utf-8", { fatal: true }).decode(bytes));
}

// The cells of a word from its first letter to its last, as [row, column] pairs.
function wordCells(ends) {
  const [firstRow, firstColumn, lastRow, lastColumn] = ends;
  const rowStep = Math.sign(lastRow - firstRow);
  const columnStep = Math.sign(lastColumn - firstColumn);
  const length = Math.max(Math.abs(lastRow - firstRow), Math.abs(lastColumn - firstColumn)) + 1;
  const cells = [];
  for (let i = 0; i < length; ++i) {
    cells.push([firstRow + i * rowStep, firstColumn + i * columnStep]);
  }
  return cells;
}

// The index of the word not yet found whose end cells are a and b, in either order; -1 if none.
function matchingWord(words, found, a, b) {
  const same = (cell, row, column) => cell[0] === row && cell[1] === column;
  return words.findIndex(([firstRow, firstColumn, lastRow, lastColumn], i) => {
    if (found[i]) return false;
    const forward = same(a, firstRow, firstColumn) && same(b, lastRow, lastColumn);
    const backward = same(b, firstRow, firstColumn) && same(a, lastRow, lastColumn);
    return forward || backward;
  });
}

// The cells that no word covers and that hold a letter, in reading order.
function remainingCells(rowTexts, words) {
  const covered = new Set();
  for (const ends of words) {
    for (const [row, column] of wordCells(ends)) covered.add(row + "," + column);
  }
  const cells = [];
  rowTexts.forEach((text, r) => {
    [...text].forEach((letter, c) => {
      if (letter.trim() !== "" && !covered.has(r + 1 + "," + (c + 1))) cells.push([r + 1, c + 1]);
    });
  });
  return cells;
}

function solutionText(number, messageWords) {
  if (messageWords.length === 0) return ["The remaining letters are at random."];
  return ["The solution of MAZELOGRAF nr " + number + " is:", messageWords.join(" ")];
}

const wrongPairShownFor = 2500;  // milliseconds

class PagePuzzle {
  constructor(section) {
    this.section = section;
    this.number = section.dataset.number;
    this.answers = decodeAnswers(section.dataset.answers, this.number);
    this.found = this.answers.words.map(() => false);
    this.grid = section.querySelector(".grid");
    this.rows = [...this.grid.querySelectorAll('[role="row"]')].map((row) => [
      ...row.querySelectorAll(".cell"),
    ]);
    this.items = [...section.querySelectorAll(".word-list li")];
    this.status = section.querySelector(".status");
    this.solution = section.querySelector(".solution");
    this.answersButton = section.querySelector(".show-answers");
    this.first = null;
    this.pressed = null;
    this.cursor = this.rows[0][0];
    this.statusTimer = 0;
    this.listen();
  }

  listen() {
    this.grid.addEventListener("pointerdown", (event) => this.press(event));
    this.grid.addEventListener("keydown", (event) => this.key(event));
    document.addEventListener("pointerup", (event) => this.release(event));
    document.addEventListener("pointercancel", () => (this.pressed = null));
    if (this.answersButton) this.answersButton.addEventListener("click", () => this.showAnswers());
  }

  position(cell) {
    return [Number(cell.dataset.row), Number(cell.dataset.col)];
  }

  cellAt(row, column) {
    return this.rows[row - 1][column - 1];
  }

  press(event) {
    const cell = event.target.closest(".cell");
    if (!cell || event.button > 0) return;
    event.preventDefault();
    this.pressed = cell;
    this.moveCursor(cell);
  }

  // A release on another cell than the press is a drag from one end to the other; on the same
  // cell it is a tap.
  release(event) {
    const pressed = this.pressed;
    if (!pressed) return;
    this.pressed = null;
    const under = document.elementFromPoint(event.clientX, event.clientY);
    const cell = under && under.closest(".cell");
    if (!cell || !this.grid.contains(cell)) return;
    if (cell === pressed) {
      this.tap(cell);
    } else {
      this.choose(null);
      this.tryPair(pressed, cell);
    }
  }

  key(event) {
    const moves = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
    if (moves[event.key]) {
      const [row, column] = this.position(this.cursor);
      const [rowStep, columnStep] = moves[event.key];
      const newRow = Math.min(Math.max(row + rowStep, 1), this.rows.length);
      const newColumn = Math.min(Math.max(column + columnStep, 1), this.rows[0].length);
      this.moveCursor(this.cellAt(newRow, newColumn));
    } else if (event.key === "Enter" || event.key === " ") {
      this.tap(this.cursor);
    } else {
      return;
    }
    event.preventDefault();
  }

  moveCursor(cell) {
    this.cursor.classList.remove("cursor");
    this.cursor.tabIndex = -1;
    this.cursor = cell;
    cell.classList.add("cursor");
    cell.tabIndex = 0;
    cell.focus();
  }

  choose(cell) {
    if (this.first) this.first.classList.remove("chosen");
    this.first = cell;
    if (cell) cell.classList.add("chosen");
  }

  tap(cell) {
    if (this.allFound()) return;
    if (!this.first) {
      this.choose(cell);
      this.say("First letter " + cell.textContent + " chosen.", false);
    } else if (this.first === cell) {
      this.choose(null);
      this.say("", false);
    } else {
      const first = this.first;
      this.choose(null);
      this.tryPair(first, cell);
    }
  }

  tryPair(a, b) {
    if (this.allFound()) return;
    const index = matchingWord(this.answers.words, this.found, this.position(a), this.position(b));
    if (index < 0) {
      this.say("not a hidden word", true);
      return;
    }
    this.markFound(index);
    const count = this.found.filter(Boolean).length;
    this.say(
      this.items[index].dataset.word + " found: " + count + " of " + this.found.length + ".",
      false,
    );
    if (this.allFound()) this.finish("All words found.");
  }

  markFound(index) {
    this.found[index] = true;
    for (const [row, column] of wordCells(this.answers.words[index])) {
      const cell = this.cellAt(row, column);
      if (!cell.classList.contains("found")) {
        cell.classList.add("found");
        cell.setAttribute("aria-label", cell.getAttribute("aria-label") + ", found");
      }
    }
    this.items[index].dataset.found = "true";
    this.items[index].classList.add("found");
  }

  allFound() {
    return this.found.every(Boolean);
  }

  showAnswers() {
    const byPlayer = this.found.filter(Boolean).length;
    this.choose(null);
    this.found.forEach((isFound, index) => isFound || this.markFound(index));
    this.finish(
      "Answers shown: " + byPlayer + " of " + this.found.length + " words were found by you.",
    );
  }

  // The solution stands in its own element; the message says only how the play ended.
  finish(ending) {
    const texts = this.rows.map((row) => row.map((cell) => cell.textContent || " ").join(""));
    remainingCells(texts, this.answers.words).forEach(([row, column], order) => {
      const cell = this.cellAt(row, column);
      cell.style.setProperty("--order", order);
      cell.classList.add("lit");
    });
    const lines = solutionText(this.number, this.answers.message);
    this.solution.replaceChildren(
      ...lines.map((line, i) => {
        const paragraph = document.createElement("p");
        paragraph.textContent = line;
        if (i === 1) paragraph.className = "message";
        return paragraph;
      }),
    );
    this.solution.hidden = false;
    if (this.answersButton) this.answersButton.disabled = true;
    this.say(ending, false);
  }

  // A wrong pair's message goes away by itself; others stay until the next.
  say(text, isWrong) {
    clearTimeout(this.statusTimer);
    this.status.textContent = text;
    this.status.classList.toggle("wrong", isWrong);
    if (isWrong) {
      this.statusTimer = setTimeout(() => {
        this.status.textContent = "";
        this.status.classList.remove("wrong");
      }, wrongPairShownFor);
    }
  }
}

if (typeof document !== "undefined") {
  for (const section of document.querySelectorAll("section.puzzle")) new PagePuzzle(section);
}
if (typeof module !== "undefined") {
  module.exports = { decodeAnswers, wordCells, matchingWord, remainingCells, solutionText };
}
