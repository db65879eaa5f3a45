/*
 * Pins the output of the text helpers as literal inputs beside their results: number and date
 * patterns, parsing, Unicode text and URL escapes. Bad input is part of the contract: Format
 * throws on it, while the parsers give a result that tests false. The time zone is state of the
 * whole process, so the test that changes it puts it back.
 */
#include "engine/format/format.h"

#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "engine/format/unicode.h"
#include "engine/format/url.h"

namespace engine {
namespace {

TEST(Format, NumberPatterns) {
  struct Case {
    FormatArgument value;
    const char* pattern;
    const char* expected;
  };
  // Rounding goes by the shortest decimal that names the value, halves away from zero: 2.675f lies
  // just below 2.675 in binary, yet F2 gives 2.68. The section is chosen after rounding, so -0.001
  // counts as 0 and takes the first one, "+0".
  const Case cases[] = {
      {1234567, "#,0", "1,234,567"},
      {0, "#,0", "0"},
      {0, "#,#", ""},
      {-1000, "N0", "-1,000"},
      {7, "D2", "07"},
      {-7, "d3", "-007"},
      {123, "00", "123"},
      {255, "X4", "00FF"},
      {INT64_MIN, "#,0", "-9,223,372,036,854,775,808"},
      {0.1f, "", "0.1"},
      {3.0, "", "3"},
      {1.f / 3, "", "0.3333333"},
      {2.5, "f0", "3"},
      {2.675f, "F2", "2.68"},
      {0.0005, "f3", "0.001"},
      {999.996, "N2", "1,000.00"},
      {-0.004, "f2", "0.00"},
      {0.00004, "0.##", "0"},
      {12.5f, "#0.##", "12.5"},
      {1.5, "#0.##0", "1.500"},
      {0.256, "0.#%", "25.6%"},
      {1.25, "+#0.##;-#0.##", "+1.25"},
      {-0.5, "+#0.##;-#0.##", "-0.5"},
      {-0.001, "+#0.##;-#0.##", "+0"},
      {0, "+##;-##;0", "0"},
      {-3, "+#;-#;0;", "-3"},
      {0, "+#;-#;", "+"},
      {1234567, "000-000", "1234-567"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected) << c.pattern;
}

TEST(Format, Placeholders) {
  EXPECT_EQ(Format("{1}{{{0}}}{1}", "a", 2, "unused"), "2{a}2");
  EXPECT_EQ(Format("[{0,3:00}][{1, -3}]", 5, "あ"), "[ 05][あ  ]");
  EXPECT_EQ(Format("{0:yyyy/M/d H:mm} {0:ddd dd MMM}", DateTime::Utc(2024, 2, 9, 7, 5)), "2024/2/9 7:05 Fri 09 Feb");
  for (const char* bad : {"{1}", "{0", "}", "{}", "{-1}", "{0,x}"}) {
    EXPECT_THROW(Format(bad, 1), std::invalid_argument) << bad;
  }
}

TEST(DateTime, CalendarArithmeticAndLimits) {
  EXPECT_EQ(DateTime::Utc(2001, 9, 9, 1, 46, 40).UnixSeconds(), 1'000'000'000);
  EXPECT_EQ(DateTime::UtcFromUnix(-1).ToString(), "1969/12/31 23:59:59");
  EXPECT_EQ(DateTime::Utc(2024, 3, 31).AddMonths(-1).Day(), 29);
  EXPECT_EQ(DateTime::LocalFromUnix(INT64_MAX).Year(), 9999);
  EXPECT_EQ(DateTime::Parse("2024-3-15 9:05"), DateTime::Local(2024, 3, 15, 9, 5));
  EXPECT_FALSE(DateTime::Parse("2023/02/29"));
}

TEST(DateTime, LocalTimeFollowsClockChanges) {
  const char* zone = std::getenv("TZ");
  // Copied before setenv, which may overwrite or free what getenv pointed to.
  const std::string oldZone = zone ? zone : "";
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  const DateTime eve = DateTime::Local(2024, 3, 9, 12);
  EXPECT_EQ(eve, DateTime::Utc(2024, 3, 9, 17));
  // AddDays keeps the clock at noon: from 17:00 UTC to 16:00 UTC the next day, as the clocks go
  // forward on 10 March.
  EXPECT_EQ((eve.AddDays(1) - eve).TotalHours(), 23);
  EXPECT_EQ(DateTime::Local(2024, 3, 10, 2, 30).ToString("H:mm"), "3:30");
  zone ? setenv("TZ", oldZone.c_str(), 1) : unsetenv("TZ");
  tzset();
}

TEST(Parse, TakesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseFloat("-.5e1"), -5.f);
  for (const char* bad : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Unicode, CountsCutsAndSortsAsAReaderWould) {
  EXPECT_EQ(Utf16Length("aあ😄"), 4);
  // The emoji takes two UTF-16 units, so a limit of 3 would split it; it is dropped whole.
  EXPECT_EQ(TruncateUtf16("aあ😄", 3), "aあ");
  EXPECT_THAT(Graphemes("e\u0301🇯🇵a"), testing::ElementsAre("e\u0301", "🇯🇵", "a"));
  EXPECT_EQ(Trim("\u3000 a b\n"), "a b");
  EXPECT_EQ(DecodeUtf8("a\xE3\x81"), U"a\uFFFD");
  // Katakana sorts among hiragana though its code points come later. Below, voicing yields to the
  // letters that follow, so い before き decides.
  EXPECT_LT(CompareText("アキ", "いと"), 0);
  EXPECT_LT(CompareText("がい", "かき"), 0);
}

TEST(Url, EscapingIsReversibleAndLeavesNoQuotes) {
  EXPECT_EQ(EscapeUrl("a/b c'+(é)"), "a%2fb+c%27%2b(%c3%a9)");
  // %zz and the cut-off %2 are no escapes and stay as they are.
  EXPECT_EQ(UnescapeUrl("a%2fb+c%27%2B(%c3%a9)%zz%2"), "a/b c'+(é)%zz%2");
}

}  // namespace
}  // namespace engine
