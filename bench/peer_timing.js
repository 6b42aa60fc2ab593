// Times the npm wordsearch generator (a black box) on the candidate lists our grid work chose.
//   node peer_timing.js MODULE_DIR SECONDS ROWSxCOLUMNS LISTS_FILE
// LISTS_FILE holds one puzzle's candidates a line, separated by commas, as our benchmark wrote
// them; the peer gets them in lower case, the only letters it places, one list a puzzle in turn.
// Prints one line: "peer ROWSxCOLUMNS MICROSECONDS_A_PUZZLE WORDS_GIVEN WORDS_PLACED RANDOM_CELLS",
// the last three the means over the lists.
'use strict';

const fs = require('fs');
const path = require('path');

const [moduleDir, seconds, size, listsFile] = process.argv.slice(2);
const wordsearch = require(path.join(moduleDir, 'node_modules', 'wordsearch'));
const lists = fs.readFileSync(listsFile, 'utf8')
  .split('\n')
  .filter((line) => line.length > 0)
  .map((line) => line.split(',').map((word) => word.toLowerCase()));
if (lists.length === 0) throw new Error(`no candidate lists in ${listsFile}`);

const [rows, columns] = size.split('x').map(Number);
for (let warmUp = 0; warmUp < 200; ++warmUp) wordsearch(lists[warmUp % lists.length], columns, rows);
const budget = BigInt(Math.round(Number(seconds) * 1e9));
let runs = 0;
const start = process.hrtime.bigint();
let elapsed = 0n;
while (elapsed < budget || runs < lists.length) {
  wordsearch(lists[runs % lists.length], columns, rows);
  ++runs;
  elapsed = process.hrtime.bigint() - start;
}
// What it makes of each list, counted outside the timed runs.
let given = 0;
let placed = 0;
let randomCells = 0;
for (const words of lists) {
  const puzzle = wordsearch(words, columns, rows);
  given += words.length;
  placed += words.length - puzzle.unplaced.length;
  for (const row of puzzle.solved) for (const cell of row) randomCells += cell === ' ' ? 1 : 0;
}
const micros = Number(elapsed) / 1000 / runs;
const mean = (total) => (total / lists.length).toFixed(1);
console.log(`peer ${size} ${micros.toFixed(1)} ${mean(given)} ${mean(placed)} ${mean(randomCells)}`);
