/*
 * Defines the one storageState record shared by the storage code.
 */
#include "storage/storage_state.h"

StorageState storageState;
