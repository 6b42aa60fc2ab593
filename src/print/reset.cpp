/*
 * Clears the shared printout state by assigning a default-constructed one.
 */
#include "print/reset.h"

#include "print/page_layout.h"

void resetPrintState() { printout = Printout{}; }
