// SPDX-License-Identifier: MIT
// The headless calculator's contract and calc-replay's script language, line by line.
#include "tools/replay_script.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calc/headless.h"

namespace {

TEST(HeadlessCalculator, KeepsTheExamplesOfItsHeader) {
  calc::HeadlessCalculator h;
  for (const char* caption : {"7", "/", "2", "="}) EXPECT_FALSE(h.Press(caption)) << caption;
  EXPECT_EQ(h.display().line, "3.5");
  EXPECT_EQ(h.display().trace, "43.523.5");
  h.Type("abc");
  const calc::Raised raised = h.Press("+");
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->kind(), calc::ErrorKind::kConvert);
  EXPECT_EQ(raised->message(), "'abc' is not a valid floating point value");
}

// The error as the box shows it: a long quoted text is cut, as the window's box cuts it.
TEST(HeadlessCalculator, ShowsWhatAKeyRaisedAsTheErrorBoxDoes) {
  calc::HeadlessCalculator h;
  EXPECT_EQ(calc::ShownText(h.Press("1")), "");
  h.Type(std::string(101, 'x'));
  const calc::Raised raised = h.Press("Sqrt");
  ASSERT_TRUE(raised);
  EXPECT_EQ(calc::ShownText(raised), calc::BoxText(*raised));
  EXPECT_NE(calc::ShownText(raised), calc::ShownMessage(raised->message()));
}

struct LineCase {
  std::string line;
  std::string refused;  // "" when the line is run
  std::string display;  // the display line afterwards
};

// Each line runs after "1 +" on a fresh calculator, whose display then shows "1".
const LineCase kLines[] = {
    {"2 =", "", "3"},
    {"  2   =  ", "", "3"},   // any run of blanks parts captions
    {">  2\t", "", "  2\t"},  // a typed line keeps its blanks and tabs
    {">", "", ""},            // and may be empty
    {"", "", "1"},            // an empty line does nothing
    {"reset", "", "0"},
    {"2 sin =", "unknown key \"sin\"", "1"},  // refused whole: the 2 before it is not pressed
    {"2 \xFF", "not valid UTF-8", "1"},
    {">\xC3", "not valid UTF-8", "1"},
    {"sep ,,", "a separator is one character: sep ,,", "1"},
    {"sep", "unknown key \"sep\"", "1"},  // only "sep " with its blank begins a separator line
    {"Reset", "unknown key \"Reset\"", "1"},
};

TEST(ScriptLines, RunOrAreRefusedWhole) {
  for (const LineCase& c : kLines) {
    calc::HeadlessCalculator h;
    ASSERT_EQ(replay::RunLine(h, "1 +"), "");
    EXPECT_EQ(replay::RunLine(h, c.line), c.refused) << c.line;
    EXPECT_EQ(h.display().line, c.display) << c.line;
  }
}

// "sep X" changes how the keys read and write numbers; "reset" keeps it.
TEST(ScriptLines, ASeparatorOutlivesAReset) {
  calc::HeadlessCalculator h;
  for (const char* line : {"sep \xD9\xAB", "reset", "7 / 2 ="})
    ASSERT_EQ(replay::RunLine(h, line), "") << line;
  EXPECT_EQ(h.display().line,
            "3\xD9\xAB"
            "5");
}

// The observer hears of every key pressed and every typed line, with what each raised.
TEST(ScriptLines, ReportEveryStep) {
  calc::HeadlessCalculator h;
  std::vector<std::string> steps;
  const replay::StepObserver note = [&](std::string_view step, const calc::Raised& raised) {
    steps.push_back(std::string(step) + (raised ? " raised" : ""));
  };
  for (const char* line : {">x", "+ 1", "sep ,", "reset", ""}) ASSERT_EQ(replay::RunLine(h, line, note), "");
  EXPECT_EQ(steps, (std::vector<std::string>{">", "+ raised", "1"}));
}

}  // namespace
