#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "GameLevel/CellPos.h"

using game::CellPos;

namespace game {
void PrintTo(const CellPos& c, std::ostream* os) { *os << c.text(); }
}  // namespace game

TEST(CellPos, WritesParenthesisedPairWithMinusSigns) {
  EXPECT_EQ((CellPos{12, -3}).text(), "(12, -3)");
  EXPECT_EQ((CellPos{0, 0}).text(), "(0, 0)");
  EXPECT_EQ(nlohmann::json(CellPos{-1, 7}), "(-1, 7)");
}

TEST(CellPos, TextRoundTripsForExtremeCells) {
  for (const CellPos c : {CellPos{-1, -1}, CellPos{INT_MAX, INT_MIN}, CellPos{5, -40}})
    EXPECT_EQ(CellPos::from_text(c.text()), c) << c.text();
}

TEST(CellPos, ReadsLenientTexts) {
  struct Case {
    const char* text;
    CellPos cell;
  };
  const Case cases[] = {
      {"(4, 5)", {4, 5}},
      {"4, 5", {4, 5}},              // no parentheses
      {"(7.9, 2)", {7, 2}},          // stops at the "."
      {"(-7.9, -0.5)", {-7, 0}},     // sign kept, "-0" is 0
      {"(4, 5", {4, 5}},             // no ")"
      {"4, 5)", {4, 5}},             // no "("
      {"x(a1b2, c-3d)z", {12, -3}},  // non-digits skipped, "-" before the digits
      {"(5-3, 1)", {53, 1}},         // a "-" after digits is skipped
      {"(1, 2, 3)", {1, 2}},         // further parts ignored
      {"((1, 2))", {1, 2}},          // inner "(" and ")" are skipped as non-digits
      {"(4,5)", {45, 0}},            // no comma-and-blank: one part
      {"", {0, 0}},
      {"(, )", {0, 0}},
      {")9, 9(", {0, 0}},  // ")" before "(": nothing between them
      {"(99999999999999999999, -99999999999999999999)", {INT_MAX, INT_MIN}},
  };
  for (const auto& c : cases) EXPECT_EQ(CellPos::from_text(c.text), c.cell) << c.text;
}
