/*
 * Checks the build time text of the level-up menu and the counter of the sell popup. The group
 * popup holds the object to sell and the check popup holds the count, so the object is set on the
 * group before the check is set up. Buttons, prices and limits are read back from the prefab's
 * nodes.
 */
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/long_press_button.h"
#include "screens/room/popups/objects/camp_object_levelup_menu.h"
#include "screens/room/popups/objects/camp_object_sell_popup.h"
#include "tests/screens/room/world/objects/room_object_record.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

TEST(CampObjectLevelupMenu, WritesTheBuildTimeWithTwoDigitsAfterTheLargestUnit) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The largest unit is not padded, an exact
  // hour drops its zero parts, and zero or less gives no text.
  const std::pair<int, const char*> cases[] = {
      {3725, "1h 02m 05s to go"}, {125, "2m 05s to go"}, {45, "45s to go"}, {3600, "1h to go"}, {0, ""}, {-3, ""},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(CampObjectLevelupMenu::RemainingTimeText(seconds), text) << seconds;
}

class CampObjectSellPopupTest : public EngineTest {
 protected:
  // Four owned less one in use leaves three free to sell, and 1000 is the balance before the sale.
  CampObjectSellPopupTest() {
    auto vase = RecordOf({.name = "Vase", .sell_price = 25});
    vase->roomObjectQuantity = 4;
    vase->roomObjectUseQuantity = 1;
    m_group->SetSellObjectData(vase);
    m_check->Setup(1000, {});
  }
  // A button that cannot be used shows its "Disable" child.
  bool Covered(const char* button) const { return m_root->FindDeep(button)->FindDeep("Disable")->IsActiveSelf(); }
  std::string Text(const char* node) const {
    return m_root->FindDeep(node)->FindDeep("Value")->GetComponent<engine::Text>()->GetText();
  }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampSellPopup"));
  Ref<CampObjectSellPopup> m_group = m_root->GetComponentInChildren<CampObjectSellPopup>(Search::IncludeInactive);
  Ref<CampObjectSellCheckPopup> m_check =
      m_root->GetComponentInChildren<CampObjectSellCheckPopup>(Search::IncludeInactive);
};

TEST_F(CampObjectSellPopupTest, TheCountStepsBetweenOneAndTheFreePiecesAndPricesTheSale) {
  EXPECT_EQ(Text("Free"), "3");
  EXPECT_TRUE(Covered("Minus"));
  EXPECT_FALSE(Covered("Plus"));
  m_check->SellNumPlus();
  m_check->SellNumPlus();
  // The count goes 1, 2, 3 and this third press changes nothing.
  m_check->SellNumPlus();
  EXPECT_EQ(Text("Count"), "3") << "no more than are free";
  EXPECT_TRUE(Covered("Plus"));
  EXPECT_EQ(m_group->SellObjectQuantity(), 3);
  // Three pieces at 25 make 75, which added to 1000 gives the 1,075 below.
  EXPECT_EQ(Text("Get"), "75");
  EXPECT_EQ(m_root->FindDeep("SellCheck")->FindDeep("After")->GetComponent<engine::Text>()->GetText(), "1,075");
  m_check->SellNumMinus();
  m_check->SellNumMinus();
  // The lower end holds in the same way: 3, 2, 1 and still 1.
  m_check->SellNumMinus();
  EXPECT_EQ(Text("Count"), "1");
  EXPECT_TRUE(Covered("Minus"));
}

TEST_F(CampObjectSellPopupTest, HoldingPlusRepeatsEveryFrameAfterHalfASecond) {
  // Works on a copy of the record. With 40 owned and one in use the limit is 39, which leaves room
  // for the repeats.
  auto many = std::make_shared<CampObjectData>(*m_group->SellObjectData());
  many->roomObjectQuantity = 40;
  m_group->SetSellObjectData(many);
  m_check->Setup(0, {});
  const auto plus = m_root->FindDeep("Plus")->GetComponent<LongPressButton>();
  plus->PressDown();
  StepSeconds(0.4);
  EXPECT_EQ(Text("Count"), "1");
  // Brings the hold to about 0.6 seconds, past the half second. The count reached depends on the
  // frame length, so it is read here and later checks are relative to it.
  StepSeconds(0.2);
  const int after = std::stoi(Text("Count"));
  EXPECT_GT(after, 1);
  StepFrames(3);
  EXPECT_EQ(Text("Count"), std::to_string(after + 3));
  plus->PressUp();
  // After the release, further frames must not raise the count.
  StepFrames(3);
  EXPECT_EQ(Text("Count"), std::to_string(after + 3));
}

}  // namespace
}  // namespace tunora
