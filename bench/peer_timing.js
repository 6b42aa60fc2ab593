// Times the npm wordsearch generator (a black box) on the grid sizes of our grid-work benchmark.
//   node peer_timing.js MODULE_DIR WORD_FILE SECONDS ROWSxCOLUMNS...
// For each size it gets a fixed random choice of the word file's words with as many letters as
// our candidate list has (1.9 letters a cell), in lower case, the only letters it places.
// Prints one line a size: "peer ROWSxCOLUMNS MICROSECONDS words placed randomCells".
'use strict';

const fs = require('fs');
const path = require('path');

const [moduleDir, wordFile, seconds, ...sizes] = process.argv.slice(2);
const wordsearch = require(path.join(moduleDir, 'node_modules', 'wordsearch'));
const allWords = fs.readFileSync(wordFile, 'utf8')
  .split('\n')
  .filter((line) => line.length > 0)
  .map((word) => word.toLowerCase());

// The same choice in every run: a small linear congruential generator with a fixed seed.
function chooseWords(cellCount) {
  let state = 7;
  const next = () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state / 2147483648;
  };
  const pool = allWords.slice();
  const chosen = [];
  let letters = 0;
  while (pool.length > 0 && letters * 10 < 19 * cellCount) {
    const word = pool.splice(Math.floor(next() * pool.length), 1)[0];
    chosen.push(word);
    letters += word.length;
  }
  return chosen;
}

for (const size of sizes) {
  const [rows, columns] = size.split('x').map(Number);
  const words = chooseWords(rows * columns);
  for (let warmUp = 0; warmUp < 200; ++warmUp) wordsearch(words, columns, rows);
  const budget = BigInt(Math.round(Number(seconds) * 1e9));
  let runs = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < budget) {
    wordsearch(words, columns, rows);
    ++runs;
    elapsed = process.hrtime.bigint() - start;
  }
  // What it makes, counted outside the timed runs.
  let placed = 0;
  let randomCells = 0;
  const counted = 100;
  for (let run = 0; run < counted; ++run) {
    const puzzle = wordsearch(words, columns, rows);
    placed += words.length - puzzle.unplaced.length;
    for (const row of puzzle.solved) for (const cell of row) randomCells += cell === ' ' ? 1 : 0;
  }
  const micros = Number(elapsed) / 1000 / runs;
  console.log(`peer ${size} ${micros.toFixed(1)} ${words.length} ${(placed / counted).toFixed(1)} ` +
              `${(randomCells / counted).toFixed(1)}`);
}
