/*
 * Runs the chocolate widgets on a test prefab and reads the outcome from the scene objects they
 * change. Each test gets its own instance of the prefab, so a picture or a hidden object left by
 * one test can't reach the next.
 */
#include "screens/events/valentine/chocolate_making.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class ChocolateMakingTest : public EngineTest {
 protected:
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/ChocolateMaking"));
  Ref<ChocolateMaking> m_chocolate = m_root->Find("Chocolate")->GetComponent<ChocolateMaking>();
  Ref<Image> m_day = m_root->Find("Chocolate/Day")->GetComponent<Image>();
};

TEST_F(ChocolateMakingTest, TheDaysLeftPickTheirPictureAndACountBeyondThePicturesShowsNone) {
  const auto pill = Resources::Load<Sprite>("ui/pill");
  const auto circle = Resources::Load<Sprite>("ui/circle");
  const struct {
    int days;
    // A null sprite stands for a hidden Day object, so this one value decides both the expected
    // active state and whether a picture is compared at all.
    Shared<Sprite> shown;
  } cases[] = {{-2, pill}, {0, pill}, {1, circle}, {2, nullptr}, {30, nullptr}};
  for (const auto& count : cases) {
    m_chocolate->UpdateRemainDays(count.days);
    EXPECT_EQ(m_day->GetObject()->IsActiveSelf(), static_cast<bool>(count.shown)) << count.days;
    if (count.shown) EXPECT_EQ(m_day->Sprite(), count.shown) << count.days;
  }
}

TEST_F(ChocolateMakingTest, AGradeUpWithoutAnAnimationHidesAndEndsAtOnce) {
  const Ref<ChocolateGradeup> gradeup = m_root->Find("Gradeup")->GetComponent<ChocolateGradeup>();
  // No frame is stepped between the start and the checks, so Play has to finish inside
  // StartGlobalTask; a single awaited frame would leave the task running here.
  const TaskHandle played = StartGlobalTask(gradeup->Play(3));
  EXPECT_FALSE(played.IsRunning());
  EXPECT_FALSE(gradeup->Owner().IsActiveSelf());
  EXPECT_EQ(m_root->Find("Gradeup/Canvas")->ChildCount(), 1u) << "the instance stays for the next grade up";
}

}  // namespace
}  // namespace tunora
