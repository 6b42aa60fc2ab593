/*
 * Overwrites the shared game state with a fresh default one.
 */
#include "play/reset.h"

#include "play/find_words.h"

void resetPlayState() { screenGame = ScreenGame{}; }
