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

// Where a key takes the cursor from [row, column] in a grid of [rows, columns], as in the screen
// puzzle: the arrows and Home, PgUp, End, PgDn (the diagonals) move one cell, each coordinate
// kept inside the grid on its own; with Ctrl the last four go to the corners. Null for other keys.
function keyTarget(key, ctrl, [row, column], [rows, columns]) {
  const corners = { Home: [1, 1], PageUp: [1, columns], End: [rows, 1], PageDown: [rows, columns] };
  if (ctrl) return corners[key] || null;
  const moves = {
    ArrowUp: [-1, 0],
    ArrowDown: [1, 0],
    ArrowLeft: [0, -1],
    ArrowRight: [0, 1],
    Home: [-1, -1],
    PageUp: [-1, 1],
    End: [1, -1],
    PageDown: [1, 1],
  };
  if (!moves[key]) return null;
  const within = (value, last) => Math.min(Math.max(value, 1), last);
  return [within(row + moves[key][0], rows), within(column + moves[key][1], columns)];
}

// The cells from a to b when they lie on one line in one of the eight directions; else a alone.
function lineCells(a, b) {
  const rows = b[0] - a[0];
  const columns = b[1] - a[1];
  const straight = rows === 0 || columns === 0 || Math.abs(rows) === Math.abs(columns);
  return wordCells(straight ? [...a, ...b] : [...a, ...a]);
}

// Where the outline of a word lies: its first cell, the distance between the middles of its end
// cells in cells, and its angle.
function outlineShape([firstRow, firstColumn, lastRow, lastColumn]) {
  const rows = lastRow - firstRow;
  const columns = lastColumn - firstColumn;
  return {
    row: firstRow,
    column: firstColumn,
    length: Math.hypot(rows, columns),
    angle: (Math.atan2(rows, columns) * 180) / Math.PI,
  };
}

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
    this.wordList = section.querySelector(".word-list");
    this.items = [...this.wordList.querySelectorAll("li")];
    this.status = section.querySelector(".status");
    this.solution = section.querySelector(".solution");
    this.answersButton = section.querySelector(".show-answers");
    this.first = null;
    this.pressed = null;
    this.path = [];
    this.wrong = [];
    this.touches = new Map();  // the fingers on the grid, for a pan by two of them
    this.cursor = this.rows[0][0];
    this.listen();
  }

  listen() {
    this.grid.addEventListener("pointerdown", (event) => this.press(event));
    this.grid.addEventListener("keydown", (event) => this.key(event));
    document.addEventListener("pointermove", (event) => this.move(event));
    document.addEventListener("pointerup", (event) => this.release(event));
    document.addEventListener("pointercancel", (event) => this.cancel(event));
    if (this.answersButton) this.answersButton.addEventListener("click", () => this.showAnswers());
    // The message sticks to the top by itself; sideways, across a grid wider than the window,
    // it follows the page.
    window.addEventListener("scroll", () => (this.status.style.translate = scrollX + "px 0"), {
      passive: true,
    });
  }

  position(cell) {
    return [Number(cell.dataset.row), Number(cell.dataset.col)];
  }

  cellAt(row, column) {
    return this.rows[row - 1][column - 1];
  }

  cellUnder(event) {
    const under = document.elementFromPoint(event.clientX, event.clientY);
    const cell = under && under.closest(".cell");
    return cell && this.grid.contains(cell) ? cell : null;
  }

  press(event) {
    const cell = event.target.closest(".cell");
    if (!cell || event.button > 0) return;
    event.preventDefault();
    if (event.pointerType === "touch") {
      this.touches.set(event.pointerId, [event.clientX, event.clientY]);
      // A second finger turns the drag into a pan of the page.
      if (this.touches.size > 1) {
        this.pressed = null;
        this.markPath([]);
        return;
      }
    }
    this.startAction();
    this.pressed = cell;
    this.moveCursor(cell);
    this.markPath([cell]);
  }

  move(event) {
    if (this.touches.size > 1 && this.touches.has(event.pointerId)) {
      this.pan(event);
    } else if (this.pressed) {
      const cell = this.cellUnder(event);
      if (cell) {
        const cells = lineCells(this.position(this.pressed), this.position(cell));
        this.markPath(cells.map(([row, column]) => this.cellAt(row, column)));
      }
    }
  }

  // The page follows the middle of the fingers.
  pan(event) {
    const middle = (points) => [0, 1].map((i) => points.reduce((sum, p) => sum + p[i], 0) / 2);
    const before = middle([...this.touches.values()]);
    this.touches.set(event.pointerId, [event.clientX, event.clientY]);
    const after = middle([...this.touches.values()]);
    window.scrollBy(before[0] - after[0], before[1] - after[1]);
  }

  // A release on another cell than the press is a drag from one end to the other; on the same
  // cell it is a tap.
  release(event) {
    const panned = this.touches.size > 1;
    this.touches.delete(event.pointerId);
    const pressed = this.pressed;
    if (!pressed || panned) return;
    this.pressed = null;
    this.markPath([]);
    const cell = this.cellUnder(event);
    if (!cell) return;
    if (cell === pressed) {
      this.tap(cell);
    } else {
      this.choose(null);
      this.tryPair(pressed, cell);
    }
  }

  cancel(event) {
    this.touches.delete(event.pointerId);
    this.pressed = null;
    this.markPath([]);
  }

  key(event) {
    const target = keyTarget(event.key, event.ctrlKey, this.position(this.cursor), [
      this.rows.length,
      this.rows[0].length,
    ]);
    if (target) {
      this.moveCursor(this.cellAt(...target));
    } else if (event.key === "Enter" || event.key === " ") {
      this.startAction();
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
    cell.focus({ preventScroll: true });
    cell.scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  markPath(cells) {
    for (const cell of this.path) cell.classList.remove("path");
    this.path = cells;
    for (const cell of cells) cell.classList.add("path");
  }

  // What the last action left, a message and a wrong pair's mark, goes with the next.
  startAction() {
    for (const cell of this.wrong) cell.classList.remove("wrong");
    this.wrong = [];
    this.say("", false);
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
      this.say(["First letter ", { subject: cell.textContent }, " chosen."], false);
    } else if (this.first === cell) {
      this.choose(null);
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
      this.wrong = [a, b];
      for (const cell of this.wrong) cell.classList.add("wrong");
      this.say("not a hidden word", true);
      return;
    }
    this.markFound(index);
    const count = this.found.filter(Boolean).length;
    this.say(
      [
        { subject: this.items[index].dataset.word },
        " found: " + count + " of " + this.found.length + ".",
      ],
      false,
    );
    if (this.allFound()) this.finish("All words found.");
  }

  markFound(index) {
    this.found[index] = true;
    const ends = this.answers.words[index];
    for (const [row, column] of wordCells(ends)) {
      const cell = this.cellAt(row, column);
      if (!cell.classList.contains("found")) {
        cell.classList.add("found");
        cell.setAttribute("aria-label", cell.getAttribute("aria-label") + ", found");
      }
    }
    const shape = outlineShape(ends);
    const outline = document.createElement("div");
    outline.className = "outline";
    outline.setAttribute("aria-hidden", "true");  // the cells say "found" themselves
    outline.style.setProperty("--row", shape.row);
    outline.style.setProperty("--column", shape.column);
    outline.style.setProperty("--length", shape.length);
    outline.style.setProperty("--angle", shape.angle + "deg");
    this.grid.append(outline);
    this.items[index].dataset.found = "true";
    this.items[index].classList.add("found");
  }

  allFound() {
    return this.found.every(Boolean);
  }

  showAnswers() {
    const byPlayer = this.found.filter(Boolean).length;
    this.startAction();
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
        // The message words are the subject's, in the language of its word list; the line
        // before them is the page's own.
        if (i === 1) {
          paragraph.className = "message";
          if (this.wordList.lang) paragraph.lang = this.wordList.lang;
        }
        return paragraph;
      }),
    );
    this.solution.hidden = false;
    if (this.answersButton) this.answersButton.disabled = true;
    this.say(ending, false);
  }

  // A message stays until the next action. It is the page's own English, but for its parts
  // { subject: text }, a word or a letter of the subject, in the language of the word list.
  say(parts, isWrong) {
    const pieces = (Array.isArray(parts) ? parts : [parts]).map((part) => {
      if (typeof part === "string") return part;
      if (!this.wordList.lang) return part.subject;
      const span = document.createElement("span");
      span.lang = this.wordList.lang;
      span.textContent = part.subject;
      return span;
    });
    this.status.replaceChildren(...pieces);
    this.status.classList.toggle("wrong", isWrong);
  }
}

if (typeof document !== "undefined") {
  for (const section of document.querySelectorAll("section.puzzle")) new PagePuzzle(section);
}
if (typeof module !== "undefined") {
  module.exports = {
    decodeAnswers,
    wordCells,
    matchingWord,
    remainingCells,
    solutionText,
    keyTarget,
    lineCells,
    outlineShape,
  };
}
