/*
 * Checks that PreviousStoryCode lowers the number after the last underscore by one and keeps it at
 * least four digits wide, so 0010 gives 0009 and 10000 gives 9999. Zero, an empty or signed
 * number, a letter among the digits and fourteen nines all give no code.
 */
#include <gmock/gmock.h>

#include "screens/events/item/story_terms.h"

namespace tunora {
namespace {

TEST(StoryTermsTest, TheStoryBeforeIsTheEpisodeOneLessAndCodesOfOtherShapesHaveNone) {
  const struct {
    std::string code;
    std::optional<std::string> previous;
  } cases[] = {
      {"story_30_0201_0002", "story_30_0201_0001"},
      {"story_30_0201_0010", "story_30_0201_0009"},
      {"story_30_0201_10000", "story_30_0201_9999"},
      {"story_30_0201_0000", std::nullopt},
      {"story_30_0201_", std::nullopt},
      {"story_30_0201_00a1", std::nullopt},
      {"story_30_0201_-001", std::nullopt},
      {"story_30_0201_99999999999999", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& story : cases) {
    EXPECT_EQ(PreviousStoryCode(story.code), story.previous) << story.code;
  }
}

}  // namespace
}  // namespace tunora
