/*
 * Checks small interface helpers that share no state: cleaning of keyboard text, paging of
 * subtitles, the outline effect, and dragging with its after-run. The text helpers are called
 * directly with edge cases. The others are attached to bare objects and driven by hand, so a test
 * decides how many updates take place.
 */
#include "engine/graphics/canvas.h"
#include "engine/graphics/mesh.h"
#include "engine/platform/screen.h"
#include "scenes/input/common_keyboard.h"
#include "scenes/input/drag_move_base_view.h"
#include "scenes/widgets/outline8.h"
#include "scenes/widgets/voice_subtitle_panel.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, KeyboardTextIsTrimmedCutAndFreeOfLongCharacters) {
  EXPECT_EQ(CommonKeyboard::Clean("  abc  ", 2), "ab");
  EXPECT_EQ(CommonKeyboard::Clean(" a😀é ", CommonKeyboard::NO_LIMIT), "a??é");
  // The emoji counts as two units, so a limit of 2 cuts it in half. The half is removed, not
  // replaced by a question mark.
  EXPECT_EQ(CommonKeyboard::Clean("a😀", 2), "a") << "half a pair is no text";
}

TEST_F(WidgetsTest, SubtitlesBreakBetweenWordsAndByWidth) {
  const auto split = &VoiceSubtitlePanel::SplitIntoPages;
  // Width is measured in full-width characters and a Latin letter takes half of one, so a width of
  // 3 holds six letters.
  EXPECT_THAT(split("abcdefgh", 3, 2), ElementsAre("abcdef\ngh\n"));
  EXPECT_THAT(split("abcd efgh", 3, 2), ElementsAre("abcd \nefgh\n"));
  EXPECT_THAT(split("あいうえお", 2, 2), ElementsAre("あい\nうえ\n", "お\n"));
  // The first two characters take 1.5 and the word 2, together more than 3, so the word moves on
  // whole.
  EXPECT_THAT(split("aあbcde", 3, 1), ElementsAre("aあ\n", "bcde\n"));
  // A width of zero still puts one character on a line, or the split would never advance.
  EXPECT_THAT(split("ab", 0, 2), ElementsAre("a\nb\n"));
  EXPECT_THAT(split("", 3, 2), ElementsAre());
}

TEST_F(WidgetsTest, AnOutlineLiesBetweenTheShadowAndTheGraphic) {
  const auto outline = GameObject::Create("Text")->AddComponent<Outline8>();
  outline->SetShadowEnabled(true);
  outline->SetOutlineThick(2);
  Mesh mesh;
  mesh.AddQuad({{0, 0}, {10, 10}}, Mesh::WHOLE_TEXTURE, {1, 0, 0, 1});
  // Copied by value, because ModifyMesh rebuilds the vertex list.
  const Vertex corner = mesh.vertices[0];
  outline->ModifyMesh(mesh);

  // Four corners for the shadow, 8 x 4 for the outline and 4 for the graphic. Later triangles are
  // drawn on top, so the graphic has to come last, from index 36.
  ASSERT_EQ(mesh.vertices.size(), 40u);
  EXPECT_EQ(mesh.vertices[0].position, corner.position + Vec2(2, -2));
  EXPECT_EQ(mesh.vertices[8].position, corner.position + Vec2(0, -2));
  EXPECT_EQ(mesh.vertices[8].color, outline->OutlineColor());
  EXPECT_EQ(mesh.vertices[36].color, corner.color);
  EXPECT_GE(mesh.indices.back(), 36u);
}

TEST_F(WidgetsTest, ADragCoastsUntilItFadesOrIsPressed) {
  const auto view = GameObject::Create("List")->AddComponent<DragMoveBaseView>();
  std::vector<float> steps;
  int ends = 0;
  view->SetDragMode(DragMoveBaseView::Mode::ModeX, {}, {}, [&](float step) { steps.push_back(step); }, [&] { ++ends; });
  const auto drag = [&](float distance) {
    view->OnBeginDrag({});
    // The large vertical movement must leave no trace in ModeX.
    view->OnDrag({.delta = {distance, 999}});
    view->OnEndDrag({});
  };

  drag(-110);
  for (int frame = 0; frame < 5; ++frame) view->UpdateDragMove();
  // The coast starts at 15% of the last movement and keeps 96% per update: 110 gives 16.5, 15.84
  // and 15.2064. It then ends, so the last two of the five updates add nothing.
  EXPECT_THAT(steps, ElementsAre(FloatEq(-16.5f), FloatEq(-15.84f), FloatEq(-15.2064f)));
  EXPECT_EQ(ends, 1);

  drag(400);
  // A press stops the coast before its first step, and the end is still reported.
  view->OnPointerDown({});
  view->UpdateDragMove();
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_EQ(ends, 2);
}

TEST_F(WidgetsTest, ADragGoesAsFarAsTheFingerOnAScreenOfAnySize) {
  // Where a layout's 1280 units of width take 960 pixels.
  Screen::SetSize(960, 720);
  const Ref<GameObject> canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  const auto view = GameObject::Create("List", canvas)->AddComponent<DragMoveBaseView>();
  std::vector<float> moves;
  view->SetDragMode(DragMoveBaseView::Mode::ModeX, [&](float step) { moves.push_back(step); }, {}, {}, {});
  // The canvas takes its scale from the screen size set above, so this has to come before the
  // drag.
  Canvas::FitAll();
  view->OnBeginDrag({});
  view->OnDrag({.position = {555, 360}, .delta = {75, 0}});
  // The screen size is global, so it is put back for the tests that follow.
  Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
  // 75 pixels x 1280 / 960 = 100 layout units.
  EXPECT_THAT(moves, ElementsAre(FloatEq(100)));
}

}  // namespace
}  // namespace tunora
