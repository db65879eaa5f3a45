/*
 * Builds small scenes on canvases and checks up to three views of them: the pixels of a
 * photograph, the graphics a raycast finds at a point, and the number of draw calls. Points count
 * from the middle of the screen with y upwards, and on the fixture's 200 by 200 screen a layout
 * unit is a pixel. Siblings added later cover earlier ones, unless a canvas sorts apart. After a
 * change of screen size or parent, StepFrames runs before the new layout is read.
 */
#include "engine/graphics/canvas.h"

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/masks.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/rendering.h"
#include "engine/platform/screen.h"
#include "tests/support/drawing_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public DrawingTest {
 protected:
  // Takes the same offsets from the middle of the screen as At does, so that a test can compare
  // the pixel and the hits at one point. The order of the raycast is kept, front first.
  static std::vector<Ref<Graphic>> HitsAt(int x, int y) {
    std::vector<Ref<Graphic>> graphics;
    for (const GraphicHit& hit : RaycastGraphics(Screen::Size() / 2.f + Vec2(x, y))) graphics.push_back(hit.graphic);
    return graphics;
  }
};

TEST_F(CanvasTest, ShowsAllOfTheReferenceSizeOnAnyScreen) {
  const Ref<GameObject> canvas = GameObject::Create("Plain");
  canvas->AddComponent<Canvas>();
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{1920, 1080}, {1280, 720}}, {{2160, 1080}, {1440, 720}}, {{640, 480}, {1280, 960}}};
  // The scale is the smaller of width / 1280 and height / 720: 640 by 480 gives 0.5 against 0.67,
  // so the canvas is 1280 by 960 and nothing of the reference size is cut off.
  for (const auto& [screen, size] : cases) {
    Screen::SetSize(screen.x, screen.y);
    StepFrames();
    EXPECT_EQ(canvas->GetTransform().Size(), size);
    EXPECT_EQ(ScreenRectOf(canvas->GetTransform()), (Rect{{0, 0}, screen}));
  }
  canvas->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
  StepFrames();
  EXPECT_NEAR(canvas->GetTransform().Size().x, 960, 0.01);
}

TEST_F(CanvasTest, GetsItsPlacementBackWhenPutIntoAnother) {
  const Ref<GameObject> dialog = AddBox(RED, {5, 6}, {30, 40}, m_world)->GetObject();
  dialog->AddComponent<Canvas>();
  // While it has no canvas above it, its own size gives way to that of a root canvas. Without this
  // check the test could pass although the placement had never been overridden.
  ASSERT_NE(dialog->GetTransform().Size(), Vec2(30, 40));
  dialog->SetParent(m_canvas);
  StepFrames();
  EXPECT_EQ(ScreenRectOf(dialog->GetTransform()), (Rect{{90, 86}, {30, 40}}));
}

TEST_F(CanvasTest, FollowsItsCameraIntoAViewport) {
  const Ref<Camera> camera = AddCamera();
  camera->SetOrthographicSize(1);
  camera->SetViewport({{0.5f, 0}, {0.5f, 1}});
  camera->GetTransform().SetLocalPosition(Vec3(7, 3, -10));
  m_canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
  // At 400 wide the box would reach past the viewport, which begins at the middle of the screen,
  // so the pixel and the hits at -1 show the cut.
  const Ref<Image> box = AddBox(RED, {0, 50}, {400, 20});
  // With a z scale of 0 the box's matrix has no inverse in three dimensions, yet points must still
  // map both ways. The viewport's middle is (150, 100), so the box's is (150, 150), and (10, 5)
  // within it lies at (160, 155).
  box->GetTransform().SetLocalScale({1, 1, 0});

  Photograph();
  EXPECT_THAT(At(1, 50), Looks(RED));
  EXPECT_THAT(At(-1, 50), Looks(Color::BLACK));
  EXPECT_THAT(HitsAt(1, 50), ElementsAre(box));
  EXPECT_THAT(HitsAt(-1, 50), IsEmpty());
  EXPECT_LT(glm::distance(ScreenToLocal(box->GetTransform(), {160, 155}), Vec2(10, 5)), 0.01);
  EXPECT_LT(glm::distance(LocalToScreen(box->GetTransform(), {10, 5}), Vec2(160, 155)), 0.01);
}

TEST_F(CanvasTest, RaycastsListWhatIsDrawnFrontFirst) {
  const Ref<Image> popup = AddBox(GREEN, {0, 0}, {10, 10});
  const Ref<Canvas> popupCanvas = popup->Owner().AddComponent<Canvas>();
  popupCanvas->SetOverrideSorting(true);
  popupCanvas->SetSortingOrder(1);
  const Ref<Image> parent = AddBox(RED, {0, 0}, {100, 100});
  const Ref<Image> child = AddBox(BLUE, {0, 0}, {50, 50}, parent->GetObject());
  // A fully clear graphic draws nothing but still catches the pointer. The four after it are
  // passed over: by their flag, for being disabled or inactive, or for having no area.
  const Ref<Image> invisible = AddBox(Color::CLEAR, {0, 0}, {50, 50});
  AddBox(Color::CLEAR, {0, 0}, {50, 50})->SetRaycastTarget(false);
  AddBox(Color::WHITE, {0, 0}, {50, 50})->SetEnabled(false);
  AddBox(Color::WHITE, {0, 0}, {50, 50})->SetActive(false);
  AddBox(Color::WHITE, {0, 0}, {50, 50})->GetTransform().SetLocalScale(0);
  // As a root canvas it fills its camera's view whatever the size given here, and even an order of
  // 99 leaves it behind the main canvas, which has no camera in this test.
  const Ref<Image> behind = AddBox(Color::WHITE, {0, 0}, {0, 0}, m_world);
  behind->Owner().AddComponent<Canvas>()->SetWorldCamera(AddCamera());
  behind->GetComponent<Canvas>()->SetSortingOrder(99);

  EXPECT_THAT(HitsAt(0, 0), ElementsAre(popup, invisible, child, parent, behind));
  Photograph();
  EXPECT_THAT(At(0, 0), Looks(GREEN));
  EXPECT_THAT(At(20, 0), Looks(BLUE));
  EXPECT_THAT(At(40, 0), Looks(RED));
  EXPECT_THAT(At(60, 0), Looks(Color::WHITE));
}

// A dialog within a holder, beside a header at 100. Raised to 300, it comes over the header and all of a holder that
// sorts below it; in a holder that sorts above it, it keeps its place there, over the holder's backdrop and under what
// the holder draws after it.
TEST_F(CanvasTest, ACanvasThatRaisesOnlyLiftsItsTreeButNeverSinksBelowItsHolder) {
  struct Case {
    std::string layer;
    int order;
    Color overCover;
  };
  // The layer outranks the number: 300 beats a holder at 0 in Default, but neither one at 1000 nor
  // one at 0 in the Dialog layer.
  const Case cases[] = {{"Default", 0, GREEN}, {"Default", 1000, BLUE}, {"Dialog", 0, BLUE}};
  for (const Case& sample : cases) {
    SCOPED_TRACE(fmt::format("a holder at {} {}", sample.layer, sample.order));
    const Ref<Image> header = AddBox(RED, {-30, 0}, {20, 20});
    header->Owner().AddComponent<Canvas>()->SetOverrideSorting(true);
    header->GetComponent<Canvas>()->SetSortingOrder(100);
    const Ref<GameObject> holder = AddBox(Color::WHITE, {0, 0}, {100, 100})->GetObject();
    const Ref<Canvas> holderCanvas = holder->AddComponent<Canvas>();
    holderCanvas->SetOverrideSorting(true);
    holderCanvas->SetSortingLayerName(sample.layer);
    holderCanvas->SetSortingOrder(sample.order);
    const Ref<Image> dialog = AddBox(GREEN, {0, 0}, {100, 100}, holder);
    const Ref<Canvas> dialogCanvas = dialog->Owner().AddComponent<Canvas>();
    dialogCanvas->SetOverrideSorting(true);
    dialogCanvas->SetRaisesOnly(true);
    dialogCanvas->SetSortingOrder(300);
    AddBox(BLUE, {30, 0}, {20, 20}, holder);

    EXPECT_EQ(dialogCanvas->SortsApart(), sample.order == 0 && sample.layer == "Default");
    Photograph();
    EXPECT_THAT(At(-30, 0), Looks(GREEN)) << "the header";
    EXPECT_THAT(At(0, 0), Looks(GREEN)) << "the holder's backdrop";
    EXPECT_THAT(At(30, 0), Looks(sample.overCover)) << "what the holder draws after the dialog";
    ASSERT_FALSE(HitsAt(0, 0).empty());
    EXPECT_EQ(HitsAt(0, 0).front(), dialog) << "a tap finds what is drawn";
    // Both go at once, so that the next case is not drawn together with this one's boxes.
    header->Owner().DestroyImmediate();
    holder->DestroyImmediate();
  }
}

TEST_F(CanvasTest, GroupsMultiplyAndLetThePointerThrough) {
  const Ref<CanvasGroup> outer = Add<CanvasGroup>({0, 0});
  const Ref<CanvasGroup> inner = Add<CanvasGroup>({0, 0}, {}, outer->GetObject());
  const Ref<Image> box = AddBox(RED, {0, 0}, {20, 20}, inner->GetObject());
  outer->SetAlpha(0.5f);
  outer->SetBlocksRaycasts(false);
  outer->SetInteractable(false);
  inner->SetAlpha(0.5f);
  Photograph();
  // 0.5 * 0.5 = 0.25 of red over black. Once the inner group ignores its parents, only its own 0.5
  // counts.
  EXPECT_THAT(At(0, 0), Looks(Color{0.25f, 0, 0}));
  EXPECT_THAT(HitsAt(0, 0), IsEmpty());
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(box->GetTransform()));

  inner->SetIgnoreParentGroups(true);
  Photograph();
  EXPECT_THAT(At(0, 0), Looks(Color{0.5f, 0, 0}));
  EXPECT_THAT(HitsAt(0, 0), ElementsAre(box));
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(box->GetTransform()));
}

TEST_F(CanvasTest, MasksNestAndEndWithTheirObject) {
  const Ref<RectMask> clip = Add<RectMask>({0, 0}, {120, 200});
  const Ref<SoftMask> soft = Add<SoftMask>({0, 0}, {160, 160}, clip->GetObject());
  soft->SetAlphaMask(MakeTexture({"ww", ".w"}));
  const Ref<RawImage> shape = Add<RawImage>({0, 0}, {160, 160}, soft->GetObject());
  shape->SetTexture(MakeTexture({"w.", "ww"}));
  // The shape still cuts by its texture's alpha, though its own colour is clear and it draws
  // nothing.
  shape->SetColor(Color::CLEAR);
  shape->Owner().AddComponent<Mask>();
  const Ref<Image> content = AddBox(RED, {0, 0}, {200, 200}, shape->GetObject());
  // Lies beyond the clip and outside the masked tree, to show that clipping ends with that tree.
  AddBox(BLUE, {-80, -80}, {10, 10});

  Photograph();
  EXPECT_THAT(At(-59, 40), Looks(RED));
  EXPECT_THAT(At(40, -40), Looks(RED));
  // Cut in turn by the rect mask's edge at x = -60, the clear upper right of the shape, the clear
  // lower left of the soft mask, and the top edge of both pictures at y = 80.
  for (auto [x, y] : {std::pair{-61, 40}, {40, 40}, {-40, -40}, {-40, 85}}) {
    EXPECT_THAT(At(x, y), Looks(Color::BLACK)) << x << ", " << y;
  }
  EXPECT_THAT(At(-80, -80), Looks(BLUE));
  EXPECT_EQ(HitsAt(-59, 40).at(0), content);
  EXPECT_THAT(HitsAt(-61, 40), IsEmpty());
}

TEST_F(CanvasTest, SpritesOfOneAtlasShareADrawCallAndWhatIsOutOfSightTakesNone) {
  const Shared<Texture> atlas = MakeTexture({"rg"});
  for (int i = 0; i < 50; ++i) {
    Add<Image>({i, 0}, {10, 10})->SetSprite(MakeShared<Sprite>(atlas, PixelRect{i % 2 * 10, 0, 10, 10}));
    AddBox(RED, {500, 0}, {10, 10});
    AddBox(Color::CLEAR, {0, 0}, {10, 10});
  }
  EXPECT_EQ(Rendering::CountDrawCalls(), 1);
  AddBox(RED, {0, 0}, {10, 10});
  EXPECT_EQ(Rendering::CountDrawCalls(), 2);
}

TEST_F(CanvasTest, ADrawCallIsSharedAcrossOthersThatCoverNoneOfItsPixels) {
  const Shared<Texture> red = MakeTexture({"r"});
  const Shared<Texture> green = MakeTexture({"g"});
  const auto addPicture = [&](const Shared<Texture>& texture, Vec2 at) {
    Add<Image>(at, {20, 20})->SetSprite(MakeShared<Sprite>(texture));
  };
  addPicture(red, {-60, 0});
  addPicture(green, {-30, 0});
  addPicture(red, {0, 0});
  addPicture(green, {30, 0});
  // The red one at 0 covers no pixel of the green one before it, so it can be drawn early, with
  // the first red.
  EXPECT_EQ(Rendering::CountDrawCalls(), 2);

  // Drawn over the green one, it must come after it: a third call, not a second red picture below.
  addPicture(red, {25, 0});
  EXPECT_EQ(Rendering::CountDrawCalls(), 3);
  Photograph();
  EXPECT_THAT(At(-60, 0), Looks(RED));
  EXPECT_THAT(At(-30, 0), Looks(GREEN));
  EXPECT_THAT(At(22, 0), Looks(RED));
  EXPECT_THAT(At(38, 0), Looks(GREEN));
}

// A call whose pictures lie apart does not stand in the way of one that falls in the gap between them.
TEST_F(CanvasTest, ADrawCallIsSharedAcrossTheGapsOfAnotherOne) {
  const Shared<Texture> red = MakeTexture({"r"});
  const Shared<Texture> green = MakeTexture({"g"});
  const auto addPicture = [&](const Shared<Texture>& texture, Vec2 at) {
    Add<Image>(at, {20, 20})->SetSprite(MakeShared<Sprite>(texture));
  };
  addPicture(red, {-60, 0});
  addPicture(green, {-60, 60});
  addPicture(green, {60, 60});
  addPicture(red, {0, 60});
  // Taken as one rectangle, the green ones span x from -70 to 70 and would hold the red one at 0.
  // Only when compared picture by picture do they leave it free.
  EXPECT_EQ(Rendering::CountDrawCalls(), 2) << "the middle red one goes with the first";

  addPicture(red, {60, 55});
  EXPECT_EQ(Rendering::CountDrawCalls(), 3) << "one over a green picture still comes after it";
  Photograph();
  EXPECT_THAT(At(-60, 0), Looks(RED));
  EXPECT_THAT(At(-60, 60), Looks(GREEN));
  EXPECT_THAT(At(0, 60), Looks(RED));
  EXPECT_THAT(At(60, 50), Looks(RED));
  EXPECT_THAT(At(60, 68), Looks(GREEN));
}

// A picture under a scale of 0, such as a closed menu's, shows nothing and stands in the way of no other.
TEST_F(CanvasTest, APictureSqueezedToAPointMakesNoDrawCall) {
  const Shared<Texture> red = MakeTexture({"r"});
  const Shared<Texture> green = MakeTexture({"g"});
  Add<Image>({-60, 0}, {20, 20})->SetSprite(MakeShared<Sprite>(red));
  const Ref<Image> closed = Add<Image>({0, 0}, {20, 20});
  closed->SetSprite(MakeShared<Sprite>(green));
  closed->GetTransform().SetLocalScale(0);
  Add<Image>({0, 0}, {20, 20})->SetSprite(MakeShared<Sprite>(red));
  // Counted at its unscaled size, the green picture would lie over the first red in order and
  // under the second in place, which would take three calls.
  EXPECT_EQ(Rendering::CountDrawCalls(), 1);
  Photograph();
  EXPECT_THAT(At(-60, 0), Looks(RED));
  EXPECT_THAT(At(0, 0), Looks(RED));
}

}  // namespace
}  // namespace engine
