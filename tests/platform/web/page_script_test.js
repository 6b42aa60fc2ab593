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

function luminance(hex) {
  const channels = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
  const linear = channels.map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
  return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

function contrast(a, b) {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test("every pair of text and background colours keeps 4.5:1", () => {
  const css = fs.readFileSync(path.join(web, "page.css"), "utf8");
  const colour = {};
  for (const [, name, value] of css.matchAll(/--([a-z-]+):\s*(#[0-9a-f]{6});/g)) {
    colour[name] = value;
  }
  const pairs = [
    ["ink", "paper"],
    ["quiet", "paper"],
    ["chosen-ink", "chosen"],
    ["ink", "found"],
    ["lit-ink", "lit"],
    ["wrong", "paper"],
    ["chosen", "paper"],
  ];
  for (const [text, background] of pairs) {
    assert.ok(colour[text] && colour[background], `--${text} and --${background} are defined`);
    const ratio = contrast(colour[text], colour[background]);
    assert.ok(ratio >= 4.5, `--${text} on --${background}: ${ratio.toFixed(2)}:1`);
  }
});
