/*
 * Drives the room's camera through its manager and reads the result off the camera itself. The
 * size sets a zoom ratio, the ratio sets how far the camera may pan, and both the size and the
 * position feed the volume of sounds. Timed movement is tested by stepping frames: once with a
 * single glide command, once with the zoom that the manager runs by itself when the areas are laid
 * out.
 */
#include "screens/room/world/field/camp_camera_manager.h"

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/game_audio_source.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

class CampCameraTest : public EngineTest {
 protected:
  void SetUp() override { m_manager->Initialize(nullptr); }
  Vec2 Position() const { return Vec2(m_camera->GetTransform().LocalPosition()); }
  void MoveTo(float x, float y) { m_manager->UpdateCameraPosition(x, y, 0); }

  // The members are initialised in the order of their declaration, so the prefab has to stay
  // first: the other two are looked up in it. SetUp runs after all three.
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampCamera"));
  Ref<CampCameraManager> m_manager = m_root->GetComponentInChildren<CampCameraManager>();
  Ref<Camera> m_camera = m_root->FindDeep("RoomCamera")->GetComponent<Camera>();
};

// The size is held between 250 and 1400, and the ratio runs the other way, from 1 at 250 to 0 at
// 1400. The pan reaches 1200 × ratio to either side of x = 0 and 1000 × ratio above and below y =
// 736.
TEST_F(CampCameraTest, TheZoomStaysWithinItsRangeAndThePanWithinTheLimitsOfTheZoom) {
  m_manager->UpdateCameraSize(5000);
  EXPECT_EQ(m_manager->GetCameraSize(), 1400);
  EXPECT_EQ(m_manager->CameraScaleRatio(), 0);
  MoveTo(500, 900);
  EXPECT_EQ(Position(), Vec2(0, 736)) << "fully zoomed out the camera stays at the middle";

  m_manager->UpdateCameraSize(10);
  EXPECT_EQ(m_manager->GetCameraSize(), 250);
  EXPECT_EQ(m_manager->CameraScaleRatio(), 1);
  MoveTo(500, 900);
  EXPECT_EQ(Position(), Vec2(500, 900));
  MoveTo(-5000, -5000);
  EXPECT_EQ(Position(), Vec2(-1200, 736 - 1000));

  // (1400 - 825) / (1400 - 250) = 0.5. No move follows, so the change of size alone has to pull
  // the camera from (-1200, -264) in to (-600, 236).
  m_manager->UpdateCameraSize(825);  // half way
  EXPECT_FLOAT_EQ(m_manager->CameraScaleRatio(), 0.5f);
  EXPECT_EQ(Position(), Vec2(-600, 736 - 500)) << "zooming out pulls the camera back within the new limits";
}

TEST_F(CampCameraTest, TheRatioThatTheCameraIsGivenSetsHowFarItMayPan) {
  struct Case {
    float ratio;
    Vec2 far;
  };
  for (const Case& c : std::vector<Case>{{0, {0, 736}}, {0.5f, {600, 736 + 500}}, {1, {1200, 736 + 1000}}}) {
    // Only the ratio is set here, not the size, which shows that the pan limits follow the ratio.
    m_manager->SetCameraScaleRatio(c.ratio);
    MoveTo(5000, 5000);
    EXPECT_EQ(Position(), c.far) << c.ratio;
  }
}

TEST_F(CampCameraTest, TheZoomAndThePanActOnTheCameraThatTheRoomIsShownBy) {
  const Ref<GameObject> other = GameObject::Create("CloseUp", m_root);
  other->GetTransform().SetLocalPosition(Vec3(0, 736, -4500));
  const Ref<Camera> closeUp = other->AddComponent<Camera>();
  closeUp->SetOrthographicSize(400);
  m_manager->SetMainCamera(closeUp);
  m_manager->UpdateCameraSize(250);
  MoveTo(300, 900);
  EXPECT_EQ(closeUp->OrthographicSize(), 250);
  EXPECT_EQ(Vec2(closeUp->GetTransform().LocalPosition()), Vec2(300, 900));
  EXPECT_EQ(m_camera->OrthographicSize(), 550) << "the camera that the room was shown by is left as it was";
  EXPECT_EQ(Position(), Vec2(0, 736));
  // The centre is reported with z = 0, although the camera itself was placed at z = -4500.
  EXPECT_EQ(m_manager->GetCameraCenterPos(), Vec3(300, 900, 0));
}

TEST_F(CampCameraTest, SoundsFallWithTheDistanceAndRiseAsTheCameraZoomsIn) {
  m_manager->UpdateCameraSize(250);
  EXPECT_NEAR(m_manager->CalcVolume(Vec3(0, 736, 0)), 1.28f, 0.01f);
  EXPECT_NEAR(m_manager->CalcVolume(Vec3(600, 736 + 800, -50)), 0, 1e-4f) << "1000 units away";
  m_manager->UpdateCameraSize(500);
  // The offset (300, 400) is 500 units long, half of the 1000 at which a sound is silent, hence
  // 0.5. Depth doesn't count: the -50 above leaves the distance at 1000.
  EXPECT_NEAR(m_manager->CalcVolume(Vec3(300, 736 + 400, 0)), 0.5f, 1e-4f);
}

TEST_F(CampCameraTest, AGlideShowsItsStartFirstAndEndsExactlyAtItsTarget) {
  bool ended = false;
  CampCameraManager::CameraMoveCommand glide(m_camera, 0.1f, [&] { ended = true; });
  glide.SetTargetCameraPosition(Vec3(100, 500, -4500));
  glide.SetTargetCameraSize(600);
  // The first update applies the start values, so the size is still 550. The loop's 20 frames are
  // a bound that keeps a glide that doesn't end from hanging the test.
  glide.UpdateCameraMove();
  EXPECT_EQ(m_camera->OrthographicSize(), 550);
  for (int frame = 0; frame < 20 && !glide.IsEnd(); ++frame) {
    StepFrames();
    glide.UpdateCameraMove();
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(m_camera->OrthographicSize(), 600);
  EXPECT_EQ(Position(), Vec2(100, 500));
}

TEST_F(CampCameraTest, LayingOutTheAreasZoomsOutFromWhereTheCameraStandsFadesInAndZoomsBackOnceItEnds) {
  bool layingOut = false;
  int fades = 0, ends = 0;
  m_manager->SetRoom(
      {.isReady = [] { return true; }, .fadeIn = [&] { ++fades; }, .isLayoutMode = [&] { return layingOut; }});
  MoveTo(100, 800);
  layingOut = true;
  StepFrames(2);  // the first frame marks where the camera stands
  EXPECT_EQ(m_manager->GetCameraSize(), 700);
  EXPECT_EQ(Position(), Vec2(100, 800)) << "within the normal zoom the camera stays put";
  // 1650 lies beyond the 1400 that UpdateCameraSize allows, so the layout's zoom isn't held to the
  // normal range.
  EXPECT_TRUE(StepUntil([&] { return m_manager->GetCameraSize() >= 1650; }));
  StepFrames(5);
  EXPECT_EQ(m_manager->GetCameraSize(), 1650) << "and holds while the areas are laid out";
  EXPECT_EQ(Position(), Vec2(0, 480));
  EXPECT_EQ(fades, 1);

  m_manager->SetLayoutEndAction([&] { ++ends; });
  layingOut = false;
  EXPECT_TRUE(StepUntil([&] { return ends > 0; }));
  StepFrames(5);
  EXPECT_EQ(m_manager->GetCameraSize(), 1400);
  EXPECT_EQ(Position(), Vec2(0, 736)) << "back at the middle of the room";
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(m_manager->CameraScaleRatio(), 1) << "as the layout's zoom left it, until the zoom changes";
  // Setting the size works the ratio out anew, even though 1400 is the size the camera already
  // has.
  m_manager->UpdateCameraSize(1400);
  EXPECT_EQ(m_manager->CameraScaleRatio(), 0);
  EXPECT_EQ(Position(), Vec2(0, 736));
}

TEST_F(CampCameraTest, TheSoundsOfARegisteredObjectFallWithItsDistanceAndThoseOfOthersAreLeftAlone) {
  GameAudioManager::Instance()->Init();
  const Ref<GameObject> room = Instantiate(Resources::Load<Prefab>("Test/CampCameraSounds"));
  CampCameraManager& camera = *room->GetComponentInChildren<CampCameraManager>();
  // SetUp initialises only the fixture's own manager, and this one comes from a second prefab.
  camera.Initialize(nullptr);
  const auto volumeOf = [&](const char* name) {
    return room->FindDeep(name)->GetComponentInChildren<GameAudioSource>()->Volume();
  };
  for (const char* name : {"Near", "Aside"})
    camera.AddSoundObjectHash(CampCameraManager::SoundHashOf(*room->FindDeep(name)));
  camera.UpdateSoundVolume();
  EXPECT_FLOAT_EQ(volumeOf("Near"), 1);
  EXPECT_FLOAT_EQ(volumeOf("Aside"), 0.5f);
  camera.UpdateCameraSize(250);
  camera.UpdateSoundVolume();
  EXPECT_NEAR(volumeOf("Near"), 1.28f, 0.01f);
  EXPECT_FLOAT_EQ(volumeOf("Silent"), 1) << "not registered";
}

}  // namespace
}  // namespace tunora
