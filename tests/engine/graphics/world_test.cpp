/*
 * Checks what cameras make of sprites, canvases, lines, meshes and particles by drawing a frame
 * and reading single pixels back. Each test builds its scene under the fixture's world or canvas,
 * changes one setting at a time and photographs again, so a later expectation depends on the
 * settings made before it. Points are measured from the middle of the picture with y upwards,
 * while bitmaps read from a render texture count rows from the top. Where colours mix, the
 * expected value is worked out over a black background.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_effects.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/support/drawing_test.h"

namespace engine {
namespace {

class WorldTest : public DrawingTest {
 protected:
  // The picture is white, so the tint alone decides the colour seen. One texture pixel covers one
  // world unit: the default sprite reaches 50 to each side of its position.
  Ref<SpriteRenderer> AddSprite(Color color, Vec3 at = {}, int side = 100) {
    const Ref<SpriteRenderer> sprite = Add<SpriteRenderer>({}, {}, m_world);
    sprite->SetSprite(MakeShared<Sprite>(MakeTexture({"w"}, side)));
    sprite->SetColor(color);
    sprite->GetTransform().SetLocalPosition(at);
    return sprite;
  }

  // Draws a new frame before reading. A plain At call afterwards reads further points of that same
  // frame, so a changed scene needs another Shoot first.
  Pixel Shoot(int x = 0, int y = 0) {
    Photograph();
    return At(x, y);
  }

  Ref<Camera> m_camera = AddCamera();
};

TEST_F(WorldTest, SortsByLayerThenOrderThenDistanceWithCanvasesAmongSprites) {
  const Ref<SpriteRenderer> near = AddSprite(RED, {0, 0, 1});
  const Ref<SpriteRenderer> far = AddSprite(GREEN, {0, 0, 3});
  const Ref<Canvas> canvas = m_canvas->GetComponent<Canvas>();
  canvas->SetWorldCamera(m_camera);
  // The canvas now stands at distance 2, between the red sprite at 1 and the green one at 3, so
  // red covers it; at 0.5 it comes in front of both.
  canvas->SetPlaneDistance(2);
  AddBox(BLUE, {0, 0}, {20, 20});
  EXPECT_THAT(Shoot(), Looks(RED));
  canvas->SetPlaneDistance(0.5f);
  EXPECT_THAT(Shoot(), Looks(BLUE));
  // Order outranks distance, which brings the farthest sprite to the front. The layer set next
  // outranks order in turn.
  far->SetSortingOrder(1);
  EXPECT_THAT(Shoot(), Looks(GREEN));
  near->SetSortingLayerName("UI");
  EXPECT_THAT(Shoot(), Looks(RED));
  // Cuts away whatever is nearer than 2, the red sprite at 1 and the canvas at 0.5, and leaves
  // green although it sorts below red.
  m_camera->SetNearClipPlane(2);
  EXPECT_THAT(Shoot(), Looks(GREEN));
}

// What lies behind a sprite shows through its clear pixels: the top left and bottom right quarters here.
TEST_F(WorldTest, ASpriteIsOpaqueWhereItsPictureIsDrawnAsItIsPlacedAndFlipped) {
  const Ref<SpriteRenderer> sprite = Add<SpriteRenderer>({}, {}, m_world);
  sprite->SetSprite(MakeShared<Sprite>(MakeTexture({".r", "g."}, 10)));
  // The points asked about are in world units: the 20 by 20 picture covers x 90 to 110 and y 40 to
  // 60 here.
  sprite->GetTransform().SetLocalPosition(Vec3(100, 50, 0));
  struct Case {
    bool flipX, flipY;
    Vec2 drawn, clear;
  };
  for (const Case& each : {Case{false, false, {105, 55}, {95, 55}}, Case{true, false, {95, 55}, {105, 55}},
                           Case{false, true, {95, 55}, {95, 45}}}) {
    SCOPED_TRACE(testing::Message() << each.flipX << each.flipY);
    sprite->SetFlipX(each.flipX);
    sprite->SetFlipY(each.flipY);
    EXPECT_TRUE(sprite->IsOpaqueAt(each.drawn));
    EXPECT_FALSE(sprite->IsOpaqueAt(each.clear));
  }
  EXPECT_FALSE(sprite->IsOpaqueAt({125, 55})) << "beside the picture";
  sprite->SetEnabled(false);
  EXPECT_FALSE(sprite->IsOpaqueAt({105, 55})) << "a sprite turned off draws nothing";
}

// A picture with clear rows and columns about what it draws: its opaque bounds leave them out, as it is flipped.
TEST_F(WorldTest, ASpritesOpaqueBoundsLeaveOutTheClearEdgesOfItsPicture) {
  const Ref<SpriteRenderer> sprite = Add<SpriteRenderer>({}, {}, m_world);
  EXPECT_EQ(sprite->OpaqueBounds(), Rect{}) << "no sprite";
  sprite->SetSprite(MakeShared<Sprite>(MakeTexture({"....", ".r..", ".gg.", "...."}, 10)));
  const Rect picture = sprite->LocalBounds();
  // The picture is 40 a side with a clear border of 10, which leaves 20 by 20 starting 10 in from
  // its corner.
  const Rect expected{picture.min + Vec2(10, 10), Vec2(20, 20)};
  EXPECT_EQ(sprite->OpaqueBounds(), expected);
  sprite->SetFlipX(true);
  // Flipping mirrors about the sprite's own origin, so a span from a to b becomes -b to -a and the
  // old right edge, negated, is the new left one.
  EXPECT_EQ(sprite->OpaqueBounds(), (Rect{{-expected.Max().x, expected.min.y}, expected.size}));
  sprite->SetFlipX(false);
  sprite->SetSprite(MakeShared<Sprite>(MakeTexture({"..", ".."}, 10)));
  EXPECT_EQ(sprite->OpaqueBounds().size, Vec2(0)) << "a clear picture draws nothing";
}

TEST_F(WorldTest, CamerasDrawTheirLayersInOrderOfDepth) {
  AddSprite(RED);
  // Both this sprite and the blue one stand where the second camera looks, but that camera shows
  // just the layer "Other", so blue must stay out of its picture.
  AddSprite(GREEN, {500, 0, 0}, 20)->Owner().SetLayer(Layers::Index("Other"));
  AddSprite(BLUE, {500, 0, -1});
  const Ref<Camera> other = AddCamera();
  other->SetVisibleLayers({"Other"});
  other->GetTransform().SetLocalPosition(Vec2(500, 0));
  other->SetDepth(1);
  EXPECT_THAT(Shoot(), Looks(GREEN));
  // The green sprite is 20 wide, so 30 to the side the first camera's red must still show: the
  // later camera draws over the picture without wiping it.
  EXPECT_THAT(At(30, 0), Looks(RED));
  other->SetDepth(-1);
  EXPECT_THAT(Shoot(), Looks(RED));
  // The middle of the screen is at 100, 100, so 110 is 10 right of a camera standing at x 500. The
  // third number is the distance from the camera and comes back as z.
  EXPECT_EQ(other->ScreenToWorldPoint({110, 100, 4}), Vec3(510, 0, 4));
}

TEST_F(WorldTest, ARenderTextureIsReadBackAndShownInTheSameFrame) {
  const auto target = MakeShared<RenderTexture>(100, 100);
  m_camera->SetTargetTexture(target);
  m_camera->SetClears(true);
  // The target shows world points -50 to 50, so a sprite 100 wide centred on 50, 50 fills its top
  // right quarter. Half clear red over black then reads as 0.5.
  AddSprite(RED.WithAlpha(0.5f), {50, 50, 0});
  Add<RawImage>({0, 0}, {100, 100})->SetTexture(target);
  EXPECT_THAT(Shoot(25, 25), Looks(Color{0.5f, 0, 0}));

  // An inactive camera is left out of the frames, so the blue sprite added next can reach the
  // target through the direct Render call alone.
  m_camera->SetActive(false);
  AddSprite(BLUE, {-50, -50, 0});
  m_camera->Render();
  const Bitmap picture = target->ReadPixels();
  // Row 25 counts from the top, so this is the top right quarter. The alpha is kept as it was
  // drawn, and the untouched top left stays clear.
  EXPECT_THAT(picture.At(75, 25), Looks(RED.WithAlpha(0.5f)));
  EXPECT_THAT(picture.At(25, 75), Looks(BLUE));
  EXPECT_THAT(picture.At(25, 25), Looks(Color::CLEAR));
}

TEST_F(WorldTest, ShadersAddMultiplyAndWipe) {
  AddSprite({0.5f, 0.5f, 0});
  Material& material = AddSprite({0.5f, 0, 1})->GetMaterial();
  material.shader = Shader::Additive;
  // Added channel by channel: 0.5 + 0.5, 0.5 + 0 and 0 + 1. Multiplying gives 0.5 × 0.5 in red and
  // 0 in the others.
  EXPECT_THAT(Shoot(), Looks(Color{1, 0.5f, 1}));
  material.shader = Shader::Multiply;
  EXPECT_THAT(Shoot(), Looks(Color{0.25f, 0, 0}));

  material.shader = Shader::Wipe;
  material.mask_texture = MakeTexture({"kw"});
  // The mask is black on the left and white on the right, and a rising range wipes the dark part
  // first. The sprite below has no blue, so the blue channel tells whether the wiped one is still
  // there.
  for (const auto& [range, left, right] : {std::tuple{0.f, 255, 255}, {0.5f, 0, 255}, {1.f, 0, 0}}) {
    material.range = range;
    EXPECT_EQ(Shoot(-25, 0).b, left) << range;
    EXPECT_EQ(At(25, 0).b, right) << range;
  }
}

TEST_F(WorldTest, EffectsChangeOnlyTheirOwnCamerasPicture) {
  AddSprite(Color::WHITE, {}, 40);
  AddBox(BLUE, {80, 80}, {10, 10});
  const Ref<SepiaTone> sepia = m_camera->Owner().AddComponent<SepiaTone>();
  EXPECT_THAT(Shoot(), Looks(Color{1, 0.95f, 0.7f}));
  EXPECT_THAT(At(80, 80), Looks(BLUE));
  // The sprite ends at 20, so this point 2 beyond it is black until the bloom spreads light over
  // the edge.
  EXPECT_EQ(At(22, 0).g, 0);

  sepia->SetEnabled(false);
  m_camera->Owner().AddComponent<Bloom>();
  EXPECT_THAT(Shoot(), Looks(Color::WHITE));
  EXPECT_GT(At(22, 0).g, 8);

  // Fills the whole picture with one grey, so a darker corner can come from the vignette alone.
  AddSprite(Color::GRAY, {}, SIDE);
  m_camera->Owner().AddComponent<VignetteAndChromaticAberration>();
  EXPECT_THAT(Shoot(), Looks(Color::GRAY));
  EXPECT_LT(At(-95, -95).g, 90);
}

TEST_F(WorldTest, ALineTapersInWorldUnitsAndSkipsRepeatedPoints) {
  const Ref<LineRenderer> line = Add<LineRenderer>({-80, 0}, {}, m_world);
  // The scale stretches the points to x -80 to 80 but must leave the widths alone. Halfway along,
  // 80 tapering to 0 is 40, which reaches 20 to each side: 18 is inside and 21 outside.
  line->GetTransform().SetLocalScale(2);
  // The doubled first and last points make pieces of no length, which have no direction to build a
  // width across.
  line->SetPositions({{0, 0, 0}, {0, 0, 0}, {40, 0, 0}, {80, 0, 0}, {80, 0, 0}});
  line->SetWidths(80, 0);
  line->SetColor(RED);
  EXPECT_THAT(Shoot(0, 18), Looks(RED));
  EXPECT_THAT(At(0, 21), Looks(Color::BLACK));
  EXPECT_THAT(At(-78, -37), Looks(RED));
}

TEST_F(WorldTest, MeshPartsClipEachOtherAndJoinTheirCanvas) {
  const Ref<CanvasGroup> group = Add<CanvasGroup>({0, 0});
  group->SetAlpha(0.5f);
  std::vector<MeshPart>& parts = Add<MeshRenderer>({0, 0}, {}, group->GetObject())->Parts();
  // The first part is colourless yet still clips the second by its shape: the red square is 100
  // wide and just its right half, x 0 to 50, remains. The number in clippedBy is an index into
  // this list, so the order of parts matters.
  parts = {{.color = Color::CLEAR}, {.texture = MakeTexture({"r"}), .clippedBy = {0}}};
  parts[0].mesh.AddQuad({{0, -50}, {50, 100}}, Mesh::WHOLE_TEXTURE, Color::WHITE);
  parts[1].mesh.AddQuad({{-50, -50}, {100, 100}}, Mesh::WHOLE_TEXTURE, Color::WHITE);
  // Added after the mesh and outside the group, so it is drawn on top of the mesh and at full
  // strength.
  AddBox(BLUE, {25, 25}, {10, 10});
  EXPECT_THAT(Shoot(25, 0), Looks(Color{0.5f, 0, 0}));
  EXPECT_THAT(At(-25, 0), Looks(Color::BLACK));
  EXPECT_THAT(At(25, 25), Looks(BLUE));
}

TEST_F(WorldTest, ParticlesFlyHoldStillWhilePausedAndRunOut) {
  const Ref<ParticleSystem> parent = Add<ParticleSystem>({0, 0}, {}, m_world);
  parent->GetSettings().rate = 0;
  const Ref<ParticleSystem> sparks = Add<ParticleSystem>({0, 0}, {}, parent->GetObject());
  sparks->GetSettings() = {.loop = false, .rate = 0, .burst = 3, .direction = {90, 90}, .startColors = {RED}};
  // Called on the parent, which emits nothing itself, and must reach the sparks below it, as Pause
  // and Play do.
  parent->Restart();
  StepSeconds(0.5);
  EXPECT_EQ(sparks->ParticleCount(), 3);
  EXPECT_THAT(Shoot(0, 47), Looks(RED));

  parent->Pause();
  // Long enough to tell if a pause let time run: the sparks are gone after 1.3 seconds of play, so
  // 2 more counted here would have ended them.
  StepSeconds(2);
  EXPECT_THAT(Shoot(0, 47), Looks(RED));
  parent->Play();
  StepSeconds(0.3);
  // The 0.3 seconds since Play carried them 30 further up, and the paused time added nothing.
  EXPECT_THAT(Shoot(0, 77), Looks(RED));
  EXPECT_EQ(sparks->ParticleCount(), 3);
  StepSeconds(0.5);
  EXPECT_FALSE(sparks->IsAlive());
}

}  // namespace
}  // namespace engine
