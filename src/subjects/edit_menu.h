#pragma once
// The edit menu: the six operations on subjects and their words, one digit each.

void runEditMenu();
