/*
 * Puts the shared storageState back to its declared start values.
 */
#include "storage/reset.h"

#include "storage/storage_state.h"

void resetStorageState() { storageState = StorageState{}; }
