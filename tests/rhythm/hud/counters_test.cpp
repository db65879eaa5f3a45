/*
 * Sets values on the combo, score and effect number views of one prefab and reads back the
 * pictures they show. Read turns a row of images into text, so a single comparison covers the
 * digits, their colours and which places are hidden. Values are set by direct calls, so the
 * results do not depend on frame updates.
 */
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "rhythm/hud/combo_view.h"
#include "rhythm/hud/effect_numbers.h"
#include "rhythm/hud/score_view.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

/// No frame is stepped, so the views never look for a play.
class CountersTest : public EngineTest {
 protected:
  /// The pictures of the row's shown images, from the left, without their folder.
  std::string Read(const char* row, const std::string& stem) const {
    // Children run from the lowest place upwards, so each name goes in front of the text to make
    // it read from the left. Hidden places are skipped.
    std::string text;
    for (const Ref<GameObject>& child : m_root->FindDeep(row)->Children()) {
      if (!child->Name().starts_with(stem) || !child->IsActiveInHierarchy()) continue;
      const std::string name = child->GetComponent<Image>()->Sprite()->Name();
      // A name without a slash stays whole, as npos + 1 wraps round to 0.
      text = name.substr(name.rfind('/') + 1) + (text.empty() ? "" : " ") + text;
    }
    return text;
  }
  bool Shows(const char* name) const { return m_root->FindDeep(name)->IsActiveInHierarchy(); }

  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/Counters"));
};

TEST_F(CountersTest, TheComboChangesColourByTier) {
  const Ref<ComboView> combo = m_root->GetComponentInChildren<ComboView>();
  const struct {
    int combo;
    const char* digits;
    bool bursts;
    bool announces;
  } cases[] = {{1, "", false, false},
               {2, "gray0 gray0 white2", false, false},
               {49, "gray0 white4 white9", false, false},
               {50, "gray0 blue5 blue0", true, true},
               {100, "yellow1 yellow0 yellow0", true, true},
               {200, "pink2 pink0 pink0", true, true},
               {400, "pink4 pink0 pink0", true, false},
               {1001, "pink1 pink0 pink0 pink1", false, false}};
  // Each case starts from a combo of 0 with the burst hidden, so that nothing left by the case
  // before can pass for its result.
  for (const auto& each : cases) {
    combo->OnValueChanged(0);
    m_root->FindDeep("Burst")->SetActive(false);
    // Grey zeros pad to three places, and 1001 takes a fourth. The burst comes on reaching 50,
    // 100, 200 and 400, but 400 stays pink like 200 and shows no TierEffect.
    combo->OnValueChanged(each.combo);
    EXPECT_EQ(Read("ColorNumbers", "Place"), each.digits);
    EXPECT_EQ(Shows("Burst"), each.bursts) << each.combo;
    EXPECT_EQ(Shows("TierEffect"), each.announces) << each.combo;
  }
}

TEST_F(CountersTest, TheScoreGreysWhatLiesAboveIt) {
  const Ref<ScoreView> score = m_root->GetComponentInChildren<ScoreView>();
  // At exactly 1000 the 1 is already white while the comma beside it is still grey; it changes at
  // 1001.
  score->OnValueChanged(1000);
  EXPECT_EQ(Read("Score", "Digit"), "gray0 gray0 gray0 white1 white0 white0 white0");
  EXPECT_EQ(Read("Score", "Comma"), "gray_comma gray_comma");
  score->OnValueChanged(1001);
  EXPECT_EQ(Read("Score", "Comma"), "gray_comma comma");
}

TEST_F(CountersTest, LeadingZerosFillWhatANumberLeaves) {
  // Two views share the work: the first shows the digits of 70, the second the one zero that fills
  // the remaining place.
  m_root->GetComponentInChildren<EffectNumbers>()->Set(70);
  m_root->GetComponentInChildren<EffectGrayNumbers>()->Set(70);
  EXPECT_EQ(Read("Row", "Digit"), "white7 white0");
  EXPECT_EQ(Read("Zeros", "Digit"), "white0");
}

}  // namespace
}  // namespace tunora
