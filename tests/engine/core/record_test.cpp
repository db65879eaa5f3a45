/*
 * Reads records from JSON text, copies them and writes them back, with a derived record that nests
 * shared records and arrays. It also checks the names of enum values in both directions.
 */
#include "engine/core/record.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Values count on from the last one given, so Spades is 11. Favourite shares 10 with Clubs, and
// the name declared first is the one given back.
NAMED_ENUM(Suit, Invalid = -1, Hearts, Clubs = 10, Spades, Favourite = Clubs);

struct Prize {
  std::string code;
  float rate = 1.5f;
  RECORD_FIELDS(code, rate)
};

struct Bonus : Prize {
  // "friend" is a C++ keyword, hence the underscore, which the JSON name does without.
  int friend_ = 0;
  Shared<Prize> extra;
  Array<Shared<Prize>> more;
  Array<int> ids;
  DERIVED_RECORD_FIELDS(Prize, friend_, extra, more, ids)
};

TEST(RecordTest, ReadingKeepsDefaultsAndTellsAbsentFromEmpty) {
  const auto bonus = FromJsonText<Bonus>(R"({"code":"a","friend":3,"unknown":1,"more":[]})");
  EXPECT_EQ(bonus.rate, 1.5f);
  EXPECT_EQ(bonus.friend_, 3);
  EXPECT_FALSE(bonus.extra);
  EXPECT_TRUE(bonus.more.IsPresent());
  EXPECT_FALSE(bonus.ids.IsPresent());
}

TEST(RecordTest, ADeepCopyWritesTheSameTextAndSharesNothing) {
  // The text is compared character by character, so it has to be in the writer's own form: base
  // fields first, numbers with an exponent, and null for an absent array.
  const std::string text =
      R"({"code":"a","rate":1E-1,"friend":0,"extra":null,"more":[null,{"code":"b","rate":2E0}],"ids":null})";
  const auto original = FromJsonText<Bonus>(text);
  const Bonus copy = DeepCopy(original);
  // Changed after the copy was made, so a nested record still shared by both would show up in the
  // text.
  original.more[1]->code = "changed";
  EXPECT_EQ(ToJsonText(copy), text);
}

TEST(RecordTest, AWrongKindNamesTheField) {
  // The message gives the path down to the bad value, array index included. 4294967296 is 2 to the
  // power of 32, too large for the int field.
  for (const auto& [text, message] :
       std::map<std::string, std::string>{{R"({"more":[{"rate":"x"}]})", "more: 0: rate: expected a number"},
                                          {R"({"friend":4294967296})", "friend: expected an integer in range"},
                                          {R"({"code":)", "not JSON"}}) {
    EXPECT_THAT([&] { FromJsonText<Bonus>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
  }
}

TEST(NamedEnumTest, NamesFollowTheDeclaredValues) {
  EXPECT_EQ(EnumName(Suit::Hearts), "Hearts");
  EXPECT_EQ(EnumName(Suit::Favourite), "Clubs");
  EXPECT_EQ(EnumName(static_cast<Suit>(7)), "7");
  EXPECT_EQ(ParseEnum<Suit>("Spades"), Suit::Spades);
  EXPECT_EQ(ParseEnum<Suit>("spades"), std::nullopt);
}

}  // namespace
}  // namespace engine
