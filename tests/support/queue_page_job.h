#pragma once
// A printout of nr 4 for the print-queue tests: a page with a line of text and its key page, so
// that its PDF carries the font (some ten kilobytes), and a text printout ending in a form feed.

#include "platform/print_job/print_job.h"

platform::PrintJob queuePageJob();
