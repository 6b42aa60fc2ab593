/*
 * Hands out the hooks a generation calls for files, lock, warning and progress; until others are
 * installed, these forward to the storage and screen functions.
 */
#include "generator/generator_hooks.h"

#include "screen/progress.h"
#include "storage/data_lock.h"
#include "storage/disk_error.h"

namespace {

ProgramGeneratorHooks programHooks;
GeneratorHooks* installed = &programHooks;

}  // namespace

// Without the leading :: the name would find this member, which would call itself without end.
void ProgramGeneratorHooks::showPlacedWords(int count) { ::showPlacedWords(count); }
FileOutcome ProgramGeneratorHooks::loadWords(std::int16_t subject) { return loadWordFile(subject); }
FileOutcome ProgramGeneratorHooks::saveWords(std::int16_t subject) { return saveWordFile(subject); }
void ProgramGeneratorHooks::warnDataLoss() { showDataLossWarning(); }
bool ProgramGeneratorHooks::holdFiles() { return holdDataLock(); }
void ProgramGeneratorHooks::releaseFiles() { releaseDataLock(); }

// Only the address is kept, so the caller's object must outlive its installation.
void installGeneratorHooks(GeneratorHooks& hooks) { installed = &hooks; }

void installProgramGeneratorHooks() { installed = &programHooks; }

GeneratorHooks& installedGeneratorHooks() { return *installed; }
