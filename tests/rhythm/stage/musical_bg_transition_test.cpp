/*
 * Checks how two sprite layers take turns to change the backdrop, and how large a picture is
 * drawn. The layers swap roles after a transition: the outgoing picture fades or is wiped away
 * while the other layer already holds the new one. The tests therefore look layers up by name and
 * advance the engine clock to points inside and after a transition of about one second.
 */
#include "rhythm/stage/musical_bg_transition.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class BgTransitionTest : public EngineTest {
 protected:
  static Shared<Sprite> Picture(const std::string& name) { return Resources::Load<Sprite>("play/" + name); }
  SpriteRenderer& Layer(const char* name) const {
    return *m_changer->Owner().Find(name)->GetComponent<SpriteRenderer>();
  }

  Ref<MusicalBgTransition> m_changer = Instantiate<MusicalBgTransition>(Resources::Load<Prefab>("Test/BgTransition"));
};

TEST_F(BgTransitionTest, AFadeDropsOtherRequestsAndFreezesInAPause) {
  m_changer->Init(Picture("ball"), true);
  m_changer->PlayTransition(Picture("halo"), "fade", false);
  StepSeconds(0.5);
  // This comes halfway through the running fade, so it is dropped and not queued: Layer1 keeps the
  // halo.
  m_changer->PlayTransition(Picture("rays"), "fade", false);
  EXPECT_EQ(Layer("Layer1").Sprite(), Picture("halo"));

  m_changer->Pause();
  const float alpha = Layer("Layer2").Color().a;
  const float zoom = Layer("Layer2").GetTransform().LocalScale().x;
  EXPECT_NEAR(alpha, 0.5, 0.1);
  EXPECT_GT(zoom, 1);
  // Two seconds would be more than enough to finish the fade if the pause did not hold it.
  StepSeconds(2);
  EXPECT_EQ(Layer("Layer2").Color().a, alpha);
  EXPECT_EQ(Layer("Layer2").GetTransform().LocalScale().x, zoom);

  m_changer->Play();
  // With the 0.5 seconds before the pause this makes 1.2, past the end of the fade, so the layers
  // have changed places in depth.
  StepSeconds(0.7);
  EXPECT_LT(Layer("Layer1").GetTransform().LocalPosition().z, Layer("Layer2").GetTransform().LocalPosition().z);
}

TEST_F(BgTransitionTest, AWipeAfterAFadeRevealsAWholePicture) {
  m_changer->Init(Picture("ball"), false);
  m_changer->PlayTransition(Picture("halo"), "fade", false);
  StepSeconds(1.2);
  m_changer->PlayTransition(Picture("rays"), "curtain", false);
  StepSeconds(0.5);
  EXPECT_EQ(Layer("Layer1").GetMaterial().shader, Shader::Wipe);
  EXPECT_NEAR(Layer("Layer1").GetMaterial().range, 0.5, 0.1);
  EXPECT_EQ(Layer("Layer2").Sprite(), Picture("rays"));
  // The earlier fade left this layer transparent, so its alpha has to be restored before it is
  // used again.
  EXPECT_EQ(Layer("Layer2").Color().a, 1);
}

// Width can set the scale: 960 units across the middle 1280 pixels give 0.75, where filling the
// height would give 1 and show just 960 of the 1600 pixels.
TEST(BackdropScale, CoversTheScreenButLosesNoMoreOfTheSidesThanSixteenByNine) {
  struct Case {
    Vec2 area;
    Vec2 picture;
    float scale;
  };
  for (const Case& shown : {
           Case{{1280, 720}, {1600, 720}, 1},     // 16:9 shows the middle 1280 pixels
           Case{{1440, 720}, {1600, 720}, 1},     // 2:1 shows more of the sides
           Case{{960, 720}, {1600, 720}, 0.75f},  // 4:3 shows the same 1280 pixels, smaller
           Case{{1280, 720}, {640, 360}, 2},      // a small picture is scaled up to cover
           Case{{960, 720}, {640, 360}, 1.5f},
           Case{{1280, 720}, {1280, 1000}, 1},  // a tall one keeps its size and loses its top and bottom
       }) {
    EXPECT_FLOAT_EQ(BackdropScale(shown.area, shown.picture), shown.scale) << shown.area.x << "x" << shown.area.y;
  }
}

}  // namespace
}  // namespace tunora
