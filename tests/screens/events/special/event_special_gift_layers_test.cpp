/*
 * Checks how the gift pile of a special event grows with the player's rank. UpdateLevel takes a
 * level counted from zero, so rank 1 is level 0, and switches images on and off. The tests read
 * the result back from the active state of the objects in a test prefab. Every table ends with a
 * lower rank on the same component, which shows that the pile is set anew for each level and can
 * shrink.
 */
#include "screens/events/special/event_special_gift_layers.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/image.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class EventSpecialGiftLayersTest : public EngineTest {
 protected:
  /// Each layer as the player sees it: the number of gifts shown, "pack", or "" for nothing.
  std::vector<std::string> Pile() const {
    std::vector<std::string> layers;
    for (const auto& layer : m_full->m_eventSpecialGiftLayer) {
      // Counts the images switched on themselves, whatever the state of their parents.
      const auto shown = std::ranges::count_if(
          layer->m_images, [](const Ref<Image>& image) { return image->GetObject()->IsActiveSelf(); });
      const bool isPacked = layer->m_packImage->GetObject()->IsActiveSelf();
      EXPECT_FALSE(isPacked && shown > 0) << "a pack replaces its gifts";
      layers.push_back(isPacked ? "pack" : shown == 0 ? "" : std::to_string(shown));
    }
    return layers;
  }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/EventSpecialGiftLayers"));
  Ref<EventSpecialGiftLayers> m_full = m_root->Find("Full")->GetComponent<EventSpecialGiftLayers>();
};

TEST_F(EventSpecialGiftLayersTest, EachRankPastTheFirstAddsAGiftAndAFullLayerOfFewerSlotsTurnsIntoItsPack) {
  // Each expected pile below has ten entries, one for each layer from the first on.
  ASSERT_EQ(m_full->m_eventSpecialGiftLayer.size(), 10u);
  using Layers = std::vector<std::string>;
  // The first layer has ten slots and keeps showing its gifts when full. The others have fewer
  // slots and turn into a pack: rank 13 is level 12, so ten gifts fill the first layer and the
  // remaining two fill the second, which becomes "pack". From rank 101 on nothing more can be
  // added.
  const Layers allPacked{"10", "pack", "pack", "pack", "pack", "pack", "pack", "pack", "pack", "pack"};
  const struct {
    int rank;
    Layers pile;
  } cases[] = {
      {1, Layers(10, "")},
      {2, {"1", "", "", "", "", "", "", "", "", ""}},
      {11, {"10", "", "", "", "", "", "", "", "", ""}},
      {12, {"10", "1", "", "", "", "", "", "", "", ""}},
      {13, {"10", "pack", "", "", "", "", "", "", "", ""}},
      {101, allPacked},
      {150, allPacked},
      {5, {"4", "", "", "", "", "", "", "", "", ""}},
  };
  // Rank 5 follows rank 150, so packs and gifts of the higher rank have to be switched off again.
  for (const auto& c : cases) {
    m_full->UpdateLevel(c.rank - 1);
    EXPECT_EQ(Pile(), c.pile) << "rank " << c.rank;
  }
}

TEST_F(EventSpecialGiftLayersTest, ASimpleGiftShowsFromItsRankOn) {
  const auto simple = m_root->Find("Simple")->GetComponent<EventSpecialSimpleGiftLayers>();
  const Ref<GameObject> first = m_root->Find("Simple/First");
  const Ref<GameObject> fifth = m_root->Find("Simple/Fifth");
  const struct {
    int rank;
    bool first, fifth;
  } cases[] = {{1, true, false}, {4, true, false}, {5, true, true}, {30, true, true}, {2, true, false}};
  // The first gift is there from rank 1 and the fifth from rank 5. Going from 30 back to 2 has to
  // hide the fifth again.
  for (const auto& c : cases) {
    simple->UpdateLevel(c.rank - 1);
    EXPECT_EQ(first->IsActiveSelf(), c.first) << "rank " << c.rank;
    EXPECT_EQ(fifth->IsActiveSelf(), c.fifth) << "rank " << c.rank;
  }
}

}  // namespace
}  // namespace tunora
