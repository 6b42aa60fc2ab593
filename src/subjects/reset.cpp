#include "subjects/reset.h"

#include "subjects/maintenance.h"
#include "subjects/picker.h"

void resetSubjectsState() { chosenSubject = 0; }
