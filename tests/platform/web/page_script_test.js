// The page's script without a browser: its decoding of the answers, the cells of a word, the
// matching of a pair, the remaining letters, the solution's text; and the colour pairs of the
// style sheet against the 4.5:1 contrast the page promises.
//   node --test tests/platform/web/page_script_test.js

"use strict";
const test = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const path = require("node:path");

const web = path.join(__dirname, "../../../src/platform/web");
const page = require(path.join(web, "page.js"));

test("decodes the answers as the program encodes them", () => {
  // What the program writes for the words CAT (1,1 to 1,3) and DOG (3,4 to 1,4), message ZEBU,
  // in puzzle nr 7.
  const encoded = "FkMNCh4LFFBbPWxcTUtJXUNUL009BEFVVlRAWzovTURaCBIJBAsKRUg6RG0oIy9HMRI=";
  assert.deepStrictEqual(page.decodeAnswers(encoded, "7"), {
    words: [
      [1, 1, 1, 3],
      [3, 4, 1, 4],
    ],
    message: ["ZEBU"],
  });
  assert.throws(() => page.decodeAnswers(encoded, "8"));
});

test("letters beyond ASCII come out of the answers whole", () => {
  const json = JSON.stringify({ words: [], message: ["STRAßE", "MÄHNE", "�"] });
  const key = Buffer.from("mazelograf12");
  const bytes = Buffer.from(json, "utf8").map((byte, i) => byte ^ key[i % key.length]);
  assert.deepStrictEqual(page.decodeAnswers(bytes.toString("base64"), "12").message, [
    "STRAßE",
    "MÄHNE",
    "�",
  ]);
});

test("the cells of a word run from its first letter to its last in any of eight directions", () => {
  const cases = [
    [[2, 2, 2, 4], [[2, 2], [2, 3], [2, 4]]],
    [[2, 4, 2, 2], [[2, 4], [2, 3], [2, 2]]],
    [[1, 3, 3, 3], [[1, 3], [2, 3], [3, 3]]],
    [[3, 3, 1, 3], [[3, 3], [2, 3], [1, 3]]],
    [[1, 1, 3, 3], [[1, 1], [2, 2], [3, 3]]],
    [[3, 3, 1, 1], [[3, 3], [2, 2], [1, 1]]],
    [[1, 3, 3, 1], [[1, 3], [2, 2], [3, 1]]],
    [[3, 1, 1, 3], [[3, 1], [2, 2], [1, 3]]],
  ];
  for (const [ends, cells] of cases) assert.deepStrictEqual(page.wordCells(ends), cells);
});

test("a pair matches the word whose ends it is, in either order, until it is found", () => {
  const words = [
    [1, 1, 1, 3],
    [3, 4, 1, 4],
  ];
  assert.strictEqual(page.matchingWord(words, [false, false], [1, 1], [1, 3]), 0);
  assert.strictEqual(page.matchingWord(words, [false, false], [1, 3], [1, 1]), 0);
  assert.strictEqual(page.matchingWord(words, [false, false], [1, 4], [3, 4]), 1);
  assert.strictEqual(page.matchingWord(words, [true, false], [1, 1], [1, 3]), -1);
  assert.strictEqual(page.matchingWord(words, [false, false], [1, 1], [1, 2]), -1);
  assert.strictEqual(page.matchingWord(words, [false, false], [1, 1], [1, 4]), -1);
});

test("the remaining letters are the letters no word covers, in reading order", () => {
  const rows = ["CATG", "ZE O", "BUXD"];
  const words = [
    [1, 1, 1, 3],
    [3, 4, 1, 4],
  ];
  assert.deepStrictEqual(page.remainingCells(rows, words), [
    [2, 1],
    [2, 2],
    [3, 1],
    [3, 2],
    [3, 3],
  ]);
});

test("the solution names the message words, or says the letters are at random", () => {
  assert.deepStrictEqual(page.solutionText("7", ["ZEBU", "GNU"]), [
    "The solution of MAZELOGRAF nr 7 is:",
    "ZEBU GNU",
  ]);
  assert.deepStrictEqual(page.solutionText("7", []), ["The remaining letters are at random."]);
});

test("the keys move the cursor as in the screen puzzle, each coordinate kept in the grid", () => {
  const size = [4, 6];
  const cases = [
    ["ArrowUp", false, [2, 3], [1, 3]],
    ["ArrowDown", false, [2, 3], [3, 3]],
    ["ArrowLeft", false, [2, 3], [2, 2]],
    ["ArrowRight", false, [2, 3], [2, 4]],
    ["Home", false, [2, 3], [1, 2]],
    ["PageUp", false, [2, 3], [1, 4]],
    ["End", false, [2, 3], [3, 2]],
    ["PageDown", false, [2, 3], [3, 4]],
    ["Home", false, [1, 3], [1, 2]],  // along the top edge
    ["PageDown", false, [4, 6], [4, 6]],  // out of a corner: stays
    ["End", false, [2, 1], [3, 1]],
    ["Home", true, [2, 3], [1, 1]],
    ["PageUp", true, [2, 3], [1, 6]],
    ["End", true, [2, 3], [4, 1]],
    ["PageDown", true, [2, 3], [4, 6]],
    ["ArrowUp", true, [2, 3], null],  // no corner for the arrows
    ["a", false, [2, 3], null],
    ["Enter", false, [2, 3], null],
  ];
  for (const [key, ctrl, from, to] of cases) {
    assert.deepStrictEqual(page.keyTarget(key, ctrl, from, size), to, `${ctrl ? "Ctrl+" : ""}${key}`);
  }
});

test("a drag marks the line from its first cell to the finger, or the first cell alone", () => {
  const cases = [
    [[2, 2], [2, 4], [[2, 2], [2, 3], [2, 4]]],
    [[3, 3], [1, 1], [[3, 3], [2, 2], [1, 1]]],
    [[1, 3], [3, 1], [[1, 3], [2, 2], [3, 1]]],
    [[2, 2], [2, 2], [[2, 2]]],
    [[1, 1], [2, 3], [[1, 1]]],  // on no line of the eight directions
  ];
  for (const [from, to, cells] of cases) assert.deepStrictEqual(page.lineCells(from, to), cells);
});

test("a word's outline runs from its first cell to its last", () => {
  const cases = [
    [[2, 2, 2, 5], { row: 2, column: 2, length: 3, angle: 0 }],
    [[2, 5, 2, 2], { row: 2, column: 5, length: 3, angle: 180 }],
    [[1, 4, 4, 4], { row: 1, column: 4, length: 3, angle: 90 }],
    [[4, 1, 1, 4], { row: 4, column: 1, length: Math.hypot(3, 3), angle: -45 }],
  ];
  for (const [ends, shape] of cases) assert.deepStrictEqual(page.outlineShape(ends), shape);
});

function luminance(hex) {
  const channels = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
  const linear = channels.map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
  return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// The style sheet's rules outside @-blocks, each selector on its own: its states of a cell (the
// classes after .cell; :focus and :focus-visible stand for the cursor), its specificity and its
// declarations. Rules of other elements are left out.
function cellRules(css) {
  const text = css.replace(/\/\*[\s\S]*?\*\//g, "");
  const rules = [];
  let depth = 0;
  let inAt = false;
  let start = 0;
  for (let i = 0; i < text.length; ++i) {
    if (text[i] === "{") {
      const prelude = text.slice(start, i).trim();
      if (depth === 0) inAt = prelude.startsWith("@");
      if (depth === 0 && !inAt) {
        const end = text.indexOf("}", i);
        const declarations = {};
        for (const line of text.slice(i + 1, end).split(";")) {
          const colon = line.indexOf(":");
          if (colon > 0) declarations[line.slice(0, colon).trim()] = line.slice(colon + 1).trim();
        }
        for (const selector of prelude.split(",").map((part) => part.trim())) {
          const last = selector.split(/\s+/).pop();
          if (!last.startsWith(".cell")) continue;
          const [compound, pseudoElement = ""] = last.split("::");
          const states = [...compound.matchAll(/\.([a-z-]+)/g)].map((m) => m[1]).slice(1);
          if (/:focus/.test(compound)) states.push("cursor");
          const specificity = (selector.match(/[.:][a-z-]+/g) || []).length;
          rules.push({ states, pseudoElement, specificity, declarations, order: rules.length });
        }
        i = end;
        start = end + 1;
        continue;
      }
      ++depth;
      start = i + 1;
    } else if (text[i] === "}") {
      --depth;
      start = i + 1;
    }
  }
  return rules;
}

// The value a property of a cell in these states has, as the cascade gives it.
function cascaded(rules, states, property, pseudoElement = "") {
  const applying = rules
    .filter((rule) => rule.pseudoElement === pseudoElement && property in rule.declarations)
    .filter((rule) => rule.states.every((state) => states.includes(state)))
    .sort((a, b) => a.specificity - b.specificity || a.order - b.order);
  return applying.length ? applying[applying.length - 1].declarations[property] : undefined;
}

function subsets(items) {
  return items.reduce((all, item) => all.concat(all.map((set) => [...set, item])), [[]]);
}

const css = fs.readFileSync(path.join(web, "page.css"), "utf8");
const colour = {};
for (const [, name, value] of css.matchAll(/--([a-z-]+):\s*(#[0-9a-f]{6});/g)) colour[name] = value;
const resolved = (value, fallback) => {
  const name = value && value.match(/var\(--([a-z-]+)\)/);
  return name ? colour[name[1]] : value || fallback;
};
const rules = cellRules(css);
const states = [...new Set(rules.flatMap((rule) => rule.states))].sort();

test("the style sheet has the states of a cell that the page sets", () => {
  assert.deepStrictEqual(states, ["chosen", "cursor", "found", "lit", "path", "wrong"]);
});

test("every text on every combination of cell states keeps 4.5:1, the focus ring 3:1", () => {
  for (const set of subsets(states)) {
    const background = resolved(cascaded(rules, set, "background-color"), colour.paper);
    const text = resolved(cascaded(rules, set, "color"), colour.ink);
    const ratio = contrast(text, background);
    assert.ok(ratio >= 4.5, `${set.join("+") || "plain"}: text ${ratio.toFixed(2)}:1`);
    if (!set.includes("cursor")) continue;
    // The ring lies inside the cell with some of the cell between it and the edge, so its
    // neighbours on both sides are the cell's own background.
    const width = parseFloat(cascaded(rules, set, "outline").split(/\s+/)[0]);
    const offset = parseFloat(cascaded(rules, set, "outline-offset"));
    assert.ok(-offset > width, `${set.join("+")}: the ring reaches the cell's edge`);
    const ring = resolved(
      cascaded(rules, set, "outline-color"),
      resolved(cascaded(rules, set, "outline").split(/\s+/)[2]),
    );
    const ringRatio = contrast(ring, background);
    assert.ok(ringRatio >= 3, `${set.join("+")}: focus ring ${ringRatio.toFixed(2)}:1`);
  }
});

test("each state adds a mark besides colour to every combination of the others", () => {
  const marks = (set) =>
    JSON.stringify([
      ...["text-decoration-line", "border-radius", "outline", "box-shadow", "animation"].map(
        (property) => cascaded(rules, set, property),
      ),
      cascaded(rules, set, "content", "before"),
    ]);
  for (const set of subsets(states)) {
    for (const state of states.filter((s) => !set.includes(s))) {
      assert.notStrictEqual(marks([...set, state]), marks(set), `${state} on ${set.join("+")}`);
    }
  }
});

test("the other colour pairs keep their contrast", () => {
  const pairs = [
    ["ink", "paper", 4.5],
    ["quiet", "paper", 4.5],
    ["wrong", "paper", 4.5],
    ["chosen", "paper", 4.5],
    ["found-edge", "found", 3],
    ["found-edge", "paper", 3],
  ];
  for (const [text, background, least] of pairs) {
    assert.ok(colour[text] && colour[background], `--${text} and --${background} are defined`);
    const ratio = contrast(colour[text], colour[background]);
    assert.ok(ratio >= least, `--${text} on --${background}: ${ratio.toFixed(2)}:1`);
  }
});
