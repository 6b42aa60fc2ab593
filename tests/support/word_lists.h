#pragma once
// Word lists of the tests in other alphabets than latin, in UTF-8.

#include <string>
#include <vector>

// 57 Russian animals, Ё and Й among their letters.
const std::vector<std::string>& russianAnimals();
