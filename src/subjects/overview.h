#pragma once
// The read-only overview of all subjects with their word counts, 39 to a page.

void showSubjectOverview();
