/*
 * Feeds the scale's value, label and number-formatting functions small fixed inputs and compares
 * complete results, so a change in spacing, truncation, padding or end handling shows up as a
 * different number or string. The builders fill vectors passed by reference, while the formatters
 * write into or return a wide string. Nothing is drawn, and the numeric locale of the process is
 * the one piece of global state changed here.
 */
#include "draw/scale_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>

namespace {

using namespace Draw3;
using ::testing::ElementsAre;

TEST(BuildScaleValues, MajorsMinorsAndFlags) {
  std::vector<double> majors, minors;
  // Eleven majors over 0..100 lie 10 apart, and four minors cut each gap into steps of 2. Ten gaps
  // of four give 40 minors; the fifth is 12 because 10 is already a major.
  BuildScaleValues(11, majors, 4, minors, 1, 1, 0, 100);
  EXPECT_THAT(majors, ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
  ASSERT_EQ(minors.size(), 40u);
  EXPECT_THAT(std::vector<double>(minors.begin(), minors.begin() + 5), ElementsAre(2, 4, 6, 8, 12));
  EXPECT_DOUBLE_EQ(minors.back(), 98);

  std::vector<double> m2, n2;
  BuildScaleValues(11, m2, 4, n2, 0, 0, 0, 100);
  EXPECT_EQ(m2.front(), 10);  // the first major is gone, the last too...
  EXPECT_EQ(m2.back(), 90);
  EXPECT_EQ(n2, minors);      // ...but every minor stays

  std::vector<double> m3, n3;
  // One major leaves no gap to divide, so both lists must stay empty.
  BuildScaleValues(1, m3, 4, n3, 1, 1, 0, 100);
  EXPECT_TRUE(m3.empty());
  EXPECT_TRUE(n3.empty());
}

TEST(BuildScaleLabels, TextsAndSkippedEnds) {
  std::vector<std::wstring> texts;
  BuildScaleLabels(texts, 1, 1, 5, 1, -1, 1);
  EXPECT_THAT(texts, ElementsAre(L"-1.0", L"-0.5", L"0.0", L"0.5", L"1.0"));
  texts.clear();
  BuildScaleLabels(texts, 0, 0, 3, 0, 0, 100);
  EXPECT_THAT(texts, ElementsAre(L"50"));
  texts.clear();
  // Two refused inputs share the vector: -1 decimals, then a count of one. Neither may add a text.
  BuildScaleLabels(texts, 1, 1, 3, -1, 0, 100);
  BuildScaleLabels(texts, 1, 1, 1, 2, 0, 100);
  EXPECT_TRUE(texts.empty());
}

TEST(FormatScaleNumber, IntegerPartAndDecimals) {
  struct Case { double v; int decimals; const wchar_t* expected; } cases[] = {
      {-2.7, 0, L"-2"},  {2.7, 0, L"2"},     {-0.4, 0, L"0"},
      {3.14159, 2, L"3.14"}, {-1.005, 1, L"-1.0"}, {100, 3, L"100.000"},
      // past the 32-bit range the integer part is still printed in full
      {5e9 + 0.5, 0, L"5000000000"}, {-3e12, 0, L"-3000000000000"},
  };
  for (const auto& c : cases) {
    // Old text must be replaced, not appended to.
    std::wstring text = L"old";
    FormatScaleNumber(c.v, text, c.decimals);
    EXPECT_EQ(text, c.expected) << c.v;
  }
}

TEST(FormatScaleNumber, DecimalPointIgnoresTheLocale) {
  // setlocale returns null when the locale is not installed; the check then runs under the current
  // locale and there is nothing to put back.
  const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  std::wstring text;
  FormatScaleNumber(2.5, text, 1);
  EXPECT_EQ(text, L"2.5");
  if (set) std::setlocale(LC_NUMERIC, "C");
}

TEST(FormatNumberPadded, PadsAndCutsToWidth) {
  struct Case { double v; int decimals, width; wchar_t fill; const wchar_t* expected; } cases[] = {
      {12345, 0, 3, L'0', L"345"}, {7, 0, 3, L'0', L"007"}, {-7, 0, 3, L' ', L" -7"},
      {2.5, 1, 5, L'0', L"002.5"}, {7, 0, 0, L'0', L""},   {7, 0, -2, L'0', L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumberPadded(c.v, c.decimals, c.width, c.fill), c.expected) << c.v << " w" << c.width;
  }
}

TEST(SplitCommaList, EveryCommaEndsAPart) {
  EXPECT_THAT(SplitCommaList(L"a,,b"), ElementsAre(L"a", L"", L"b"));
  EXPECT_THAT(SplitCommaList(L"a,b,"), ElementsAre(L"a", L"b", L""));
  EXPECT_THAT(SplitCommaList(L""), ElementsAre(L""));
  EXPECT_THAT(SplitCommaList(L" x , y"), ElementsAre(L" x ", L" y"));
}

}  // namespace
