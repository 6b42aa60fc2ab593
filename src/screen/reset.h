#pragma once
// The screen layer as at start-up: no window open, the request fields blank, no key read or
// logged, the field editor's fields empty, and the standard screen colours.

void resetScreenState();
