/*
 * Drives the number font, the stars and the bonus icons that already stand in the gallery's
 * layout, and a counter that needs no scene. Numbers are read back from the sprites shown, so the
 * checks see what a player would read.
 */
#include "engine/assets/resources.h"
#include "scenes/indicators/get_up_icon_manager.h"
#include "scenes/indicators/num_counter_anim.h"
#include "scenes/indicators/number_font.h"
#include "scenes/indicators/stars.h"
#include "tests/journeys/icons/icon_gallery.h"

namespace tunora::journey {
namespace {

/// Reads the glyphs from left to right.
std::string Read(const NumberFont& font, const std::map<const Sprite*, char>& signs) {
  // Sorting by x gives the reading order whatever order the children have. A sprite missing from
  // the table makes at() throw, and two glyphs at the same x would count as one.
  std::map<float, char> run;
  for (const auto& glyph : font.GetComponentsInChildren<Image>()) {
    run[glyph->GetTransform().LocalPosition().x] = signs.at(glyph->Sprite().Get());
  }
  std::string text;
  for (const auto& [x, sign] : run) text += sign;
  return text;
}

JOURNEY(icons, numbers_stars_and_bonuses) {
  Play(IconGallery::OPTIONS, [](Player& player) {
    IconGallery& gallery = IconGallery::Enter(player);
    // The keys are addresses, so this relies on Load giving the same sprite object that the font
    // uses.
    std::map<const Sprite*, char> signs{{Resources::Load<Sprite>("numbers/comma").Get(), ','},
                                        {Resources::Load<Sprite>("numbers/plus").Get(), '+'}};
    for (char digit = '0'; digit <= '9'; ++digit) {
      signs[Resources::Load<Sprite>(std::string("numbers/digit_") + digit).Get()] = digit;
    }
    const auto font = gallery.Find<NumberFont>();
    font->SetData(7, {1, 1, 1, 1}, false, 3, false, false, NumberFont::Align::Right);
    const std::pair<int, const char*> numbers[] = {{1234567, "1,234,567"}, {1234, "1,234"}, {0, "0"}, {100, "100"}};
    for (const auto& [number, text] : numbers) {
      // One font goes from seven digits down to one and back to three, so a glyph left over from a
      // longer number would be read too.
      font->SetNumber(number, -4, -8);
      EXPECT_EQ(Read(*font, signs), text);
    }
    font->SetData(4, {1, 1, 1, 1}, false, 3, true, false, NumberFont::Align::Left);
    int ends = 0;
    font->SetNumberCountUp(5, -4, -8, 0.1f, [&] { ends += 10; });
    // Replaces the count begun just before. The first callback would add 10 and this one adds 1,
    // so a total of 1 proves that only the second count ended.
    font->SetNumberCountUp(1000, -4, -8, 1, [&] { ++ends; });
    player.Step(10);
    EXPECT_THAT(Read(*font, signs), testing::AnyOf("+180", "+200"));
    player.Step(45);
    EXPECT_EQ(Read(*font, signs), "+1,000");
    EXPECT_EQ(ends, 1);

    NumCounterAnim counter(0, 7382, 3);
    std::vector<int> counted;
    for (int number; (number = counter.NumUpdate()) != NumCounterAnim::FINISHED;) counted.push_back(number);
    // The values come from the tail of 7382: first its last digit, 2, and just before the end mark
    // its last three digits, 382.
    EXPECT_EQ(counted.at(0), 2);
    EXPECT_EQ(counted.back(), 382);

    const auto stars = gallery.Find<Stars>();
    // A whole star is one image, and any other one for each point; each has a back.
    for (const auto& [level, images] : {std::pair(0, 0u), {3, 4u}, {10, 4u}, {12, 7u}}) {
      // Five points make a whole star. So 12 is two whole stars of two images each, plus a back
      // and two points: 4 + 3 = 7.
      stars->SetValue(level);
      player.Step();
      EXPECT_EQ(stars->GetComponentsInChildren<Image>().size(), images) << level;
    }

    const auto up = gallery.Find<GetUpIconManager>();
    up->SetUp({1, 3});
    // The third entry repeats the first, to see the turn begin again after the last icon.
    for (const char* shown : {"bonus/gold", "bonus/card_exp", "bonus/gold"}) {
      EXPECT_EQ(up->GetComponentInChildren<Image>()->Sprite(), Resources::Load<Sprite>(shown));
      // The icons take turns every two seconds.
      player.Wait(2);
    }
    player.Shot("indicators");
    up->SetUp({});
    EXPECT_FALSE(up->IsActiveSelf());
  });
}

}  // namespace
}  // namespace tunora::journey
