#pragma once
// The line of a waiting window that counts the words a puzzle generation has placed so far.

// 0 writes the label as placement starts; a later count goes behind it.
void showPlacedWords(int count);
