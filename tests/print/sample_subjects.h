#pragma once
// The sample subjects in drive C: (A ANIMALS ... D COLOURS, too few letters, E FRUIT), every
// layer's state fresh, no puzzle-number file; printer puzzle number 1, screen puzzle number 5.

#include "support/screen_test.h"

class SampleSubjectsTest : public ScreenTest {
 protected:
  void SetUp() override;
};
