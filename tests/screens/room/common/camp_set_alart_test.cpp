/*
 * Checks which localised text the placement alert shows, reading it back from the prefab's text
 * node after each setup call. The type and the wall flag pick the text together, except that type
 * 2 has one text for both.
 */
#include "screens/room/common/camp_set_alart.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class CampSetAlartTest : public EngineTest {
 protected:
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampSetAlart"));
  Ref<CampSetAlart> m_alert = m_root->GetComponentInChildren<CampSetAlart>();

  /// What the alert says.
  std::string Said() const { return m_root->Find("Alert/Text")->GetComponent<Text>()->GetText(); }
};

TEST_F(CampSetAlartTest, ChoosesTheTextByTypeAndWallAndLeavesOtherTypesEmpty) {
  struct Case {
    int type;
    bool isWall;
    const char* key;
  };
  const Case cases[] = {
      {0, false, "camp_set_alert/out_door"},         {0, true, "camp_set_alert/out_door_wall"},
      {1, false, "camp_set_alert/in_door"},          {1, true, "camp_set_alert/in_door_wall"},
      {2, false, "camp_set_alert/out_of_hold_size"}, {2, true, "camp_set_alert/out_of_hold_size"},
  };
  for (const auto& c : cases) {
    m_alert->SetupObject(c.type, c.isWall);
    EXPECT_EQ(Said(), LocalizationManager::GetText(c.key)) << c.type << c.isWall;
  }
  // The loop has left a text on the alert, so an empty result shows that an unknown type clears
  // it.
  m_alert->SetupObject(7, false);
  EXPECT_EQ(Said(), "");
  // A separate entry point with a text of its own, which does not go through the type.
  m_alert->SetupWall(true);
  EXPECT_EQ(Said(), LocalizationManager::GetText("camp_set_alert/out_wall_door"));
}

}  // namespace
}  // namespace tunora
