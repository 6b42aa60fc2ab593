/*
 * Checks the colour chooser, in which a star walks over eight items and plus or minus steps the
 * colour it stands at. Items 1 to 4 are the foregrounds of frame, heading, text and marked text on
 * the left, and 5 to 8 their backgrounds on the right. The chooser opens as the fourth window and
 * redraws itself after a change; leaving it rebuilds the three levels below. Loops that change
 * colours close the windows, reset the settings and reopen the levels, in that order, so that no
 * case inherits colours from the one before.
 */
#include "config/screen_colours.h"

#include <string>
#include <vector>

#include "config/configuration_menu.h"
#include "config_test.h"
#include "platform/keys/key_codes.h"
#include "screen/keys.h"
#include "settings/settings.h"

namespace {

constexpr AreaOrigin chooserArea{17, 11};

class ColourTest : public ConfigTest {
 protected:
  // The colour chooser as the configuration menu calls it.
  void SetUp() override {
    ConfigTest::SetUp();
    reopenConfigurationLevels();
  }

  // Which of the eight marker places shows the star; 0 when none or more than one do.
  int markedItem() const {
    // Holds 0 until a star is found, then its item; a second star makes it -1, and it stays -1
    // through any further ones.
    int found = 0;
    for (int item = 1; item <= colourItemCount; ++item) {
      const bool foreground = item <= 4;
      // Both halves use rows 4 to 7: item 2 is column 5, row 5, and item 6 is column 43, row 5.
      const std::string cell = foreground ? areaText(chooserArea, 5, item + 3, 1)
                                          : areaText(chooserArea, 43, item - 1, 1);
      if (cell == "*") found = found == 0 ? item : -1;
    }
    return found < 0 ? 0 : found;
  }
};

TEST_F(ColourTest, ChooserShowsItsLinesAndMarksTheFirstItem) {
  EXPECT_FALSE(run(chooseColours));
  EXPECT_EQ(areaText(chooserArea, 3, 2, 43), "Foreground.                     Background.");
  EXPECT_EQ(areaText(chooserArea, 5, 4, 28), "*               FRAME       ");
  EXPECT_EQ(areaText(chooserArea, 5, 5, 32), "        HEADING/FOOTER in kader.");
  EXPECT_EQ(areaText(chooserArea, 5, 6, 27), "            TEKST in frame.");
  EXPECT_EQ(areaText(chooserArea, 17, 7, 14), " MARKED TEXT. ");
  EXPECT_EQ(markedItem(), 1);
  EXPECT_EQ(windowDepth(), 4);
}

// Arrow keys pressed from the first item and the item the star should end on.
struct WalkCase {
  std::string keys;
  int item;
};

TEST_F(ColourTest, ArrowKeysWalkTheEightItemsAndWrap) {
  // "H", "P", "K" and "M" are Up, Down, Left and Right.
  const WalkCase cases[] = {
      {"", 1},     {"H", 8},  {"P", 2}, {"PPPPPPPP", 1}, {"M", 5},
      {"PPPK", 8}, {"HM", 4}, {"K", 5}, {"PPM", 7},      {"HHHH", 5},
  };
  // Up and down run through all eight and wrap, so H from 1 gives 8. Left and right move by four,
  // also round the end: "PPPK" goes from 1 to 4 and on to 8, and "HM" from 8 to 4.
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.keys);
    closeAllWindows();
    reopenConfigurationLevels();
    fake.pushKeys(c.keys);
    EXPECT_FALSE(run(chooseColours));
    EXPECT_EQ(markedItem(), c.item);
  }
}

TEST_F(ColourTest, ExtendedArrowKeysMoveTheMarker) {
  // Down gives item 2, and right from there gives its background, item 6.
  fake.pushExtended(platform::scan::down);
  fake.pushExtended(platform::scan::right);
  EXPECT_FALSE(run(chooseColours));
  EXPECT_EQ(markedItem(), 6);
}

// A key script and the four colour pairs expected after it.
struct StepCase {
  std::string keys;
  ColourPair frame, heading, text, marked;
};

TEST_F(ColourTest, PlusAndMinusStepEachColourRoundItsRange) {
  // Foregrounds go round 0 to 15 and backgrounds 0 to 7, so eight minus steps take the frame from
  // 7 through 0 to 15. The marked foreground goes round 128 to 143: nine plus steps take 135
  // through 143 to 128.
  const ColourPair standard{7, 0};
  const StepCase cases[] = {
      {"+", {8, 0}, standard, standard, {135, 0}},
      {"M-", {7, 7}, standard, standard, {135, 0}},
      {"--------", {15, 0}, standard, standard, {135, 0}},
      {"+++++++++", {0, 0}, standard, standard, {135, 0}},
      {"M++++++++", {7, 0}, standard, standard, {135, 0}},
      {"P+", standard, {8, 0}, standard, {135, 0}},
      {"PPM-", standard, standard, {7, 7}, {135, 0}},
      {"H++", standard, standard, standard, {135, 2}},
      {"PPP+", standard, standard, standard, {136, 0}},
      {"PPP" + std::string(9, '+'), standard, standard, standard, {128, 0}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.keys);
    closeAllWindows();
    resetToStandard();
    reopenConfigurationLevels();
    fake.pushKeys(c.keys);
    EXPECT_FALSE(run(chooseColours));
    EXPECT_EQ(settings.frameColours, c.frame);
    EXPECT_EQ(settings.headingColours, c.heading);
    EXPECT_EQ(settings.textColours, c.text);
    EXPECT_EQ(settings.markedColours, c.marked);
    // The table keeps the marked foreground without its 128, so 136 is stored as 8.
    EXPECT_EQ(settings.colourTable[9], c.marked.foreground % 16);
    EXPECT_EQ(settings.screenColours, standard);
  }
}

TEST_F(ColourTest, ChooserIsRepaintedInTheNewColoursWithTheMarkerKept) {
  fake.pushKeys("+PMH+++");  // frame foreground 8, then frame background 3
  EXPECT_FALSE(run(chooseColours));
  // This is the upper left corner of the chooser's own frame.
  EXPECT_EQ(fake.attributeAt(15, 8), attribute(8, 3));
  EXPECT_EQ(markedItem(), 5);
  // The repaint must replace the chooser's window and not put another on top of it.
  EXPECT_EQ(windowDepth(), 4);
}

TEST_F(ColourTest, MarkedTextBlinksWhateverItsForeground) {
  for (int steps = 0; steps < 16; ++steps) {
    SCOPED_TRACE(steps);
    closeAllWindows();
    resetToStandard();
    reopenConfigurationLevels();
    fake.pushKeys("PPP" + std::string(steps, '+'));
    EXPECT_FALSE(run(chooseColours));
    // The foreground starts at 7 and goes round at 16, and 128 is added after that: nine steps
    // give 128 + 0.
    EXPECT_EQ(areaAttribute(chooserArea, 17, 7), attribute(128 + (7 + steps) % 16, 0));
    // The cell just left of the marked sample is in the ordinary text colours and must not blink.
    EXPECT_EQ(areaAttribute(chooserArea, 16, 7), attribute(7, 0));
  }
}

TEST_F(ColourTest, SameTextColoursStillLeaveTheMarkerWorking) {
  // Two down and one right reach item 7, where minus takes the text background from 0 round to 7;
  // four up lead back to item 3.
  fake.pushKeys("PPM-HHHH");  // text 7 on 7, then back to the text foreground
  EXPECT_FALSE(run(chooseColours));
  EXPECT_EQ(settings.textColours, (ColourPair{7, 7}));
  EXPECT_EQ(markedItem(), 3);
}

TEST_F(ColourTest, OtherKeysBeep) {
  // 0 and ";" are wrong keys here, although other dialogs take them to leave or as F1.
  fake.pushKeys("xa0;");
  EXPECT_FALSE(run(chooseColours));
  EXPECT_EQ(fake.bellCount, 4);
  EXPECT_EQ(markedItem(), 1);
}

TEST_F(ColourTest, LeavingRebuildsTheScreenInTheChosenColours) {
  for (const char* leave : {"\r", "\x1b"}) {
    SCOPED_TRACE(static_cast<int>(leave[0]));
    closeAllWindows();
    resetToStandard();
    reopenConfigurationLevels();
    // + makes the frame foreground 8, M crosses to its background and two more steps make that 2.
    fake.pushKeys(std::string("+M++") + leave);  // frame 8 on 2
    EXPECT_TRUE(run(chooseColours));
    EXPECT_EQ(windowDepth(), 3);
    EXPECT_EQ(fake.attributeAt(1, 1), attribute(8, 2));   // title window
    EXPECT_EQ(fake.attributeAt(10, 6), attribute(8, 2));  // main menu
    EXPECT_EQ(fake.attributeAt(20, 9), attribute(8, 2));  // configuration menu
    EXPECT_EQ(fake.textAt(25, 16, 17), "4. Screen colors.");
    EXPECT_EQ(fake.screenText().find("SELECTING SCREEN COLORS"), std::string::npos);
  }
}

}  // namespace
