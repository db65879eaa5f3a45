/*
 * Draws text components and compares the pixels, draw calls and atlas pages that result. Each test
 * sets up the shared text, takes a photograph and either samples colours or compares the whole
 * image with an earlier one. The atlas tests crowd out the shared text's glyphs with a second,
 * huge text and expect the same picture afterwards. The remaining tests measure preferred size and
 * ink, and check text placed in the world.
 */
#include "engine/text/text.h"

#include "engine/graphics/rendering.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/world_text.h"
#include "tests/support/drawing_test.h"

namespace engine {
namespace {

class TextTest : public DrawingTest {
 protected:
  int CountPixels(const std::function<bool(const Pixel&)>& test) const {
    return static_cast<int>(std::ranges::count_if(m_photo.Pixels(), test));
  }

  Ref<Text> m_text = Add<Text>({0, 0}, {180, 100});
};

TEST_F(TextTest, DrawsShadowOutlineAndLettersInOneCall) {
  m_text->SetText("<color=#f00>■</color>");
  m_text->SetFontSize(60);
  m_text->SetOutlineWidth(6);
  m_text->SetOutlineColor(GREEN);
  m_text->SetShadowOffset({20, 0});
  m_text->SetShadowColor(BLUE);
  Photograph();
  std::vector<Pixel> crossed;
  // Walks right from the middle of the letter. A colour counts only where the pixel two further on
  // is the same, which skips the blended pixels at each edge, and a run of one colour is noted
  // once.
  for (int x = 0; x < 90; ++x) {
    if (At(x, 0) == At(x + 2, 0) && (crossed.empty() || crossed.back() != At(x, 0))) crossed.push_back(At(x, 0));
  }
  EXPECT_THAT(crossed, testing::ElementsAre(Looks(RED), Looks(GREEN), Looks(BLUE), Looks(Color::BLACK)));
  EXPECT_EQ(Rendering::CountDrawCalls(), 1);
}

TEST_F(TextTest, IsAsSharpScaledUpAsAtTheLargerSize) {
  m_text->SetText("Hあ");
  m_text->SetFontSize(60);
  Photograph();
  const Bitmap large = m_photo;
  // Without enough fully lit pixels, two blank pictures would pass as equal below.
  ASSERT_GT(CountPixels([](const Pixel& pixel) { return pixel.r == 255; }), 500);

  m_text->SetFontSize(15);
  // Size 15 scaled by 4 covers the same pixels as size 60, so it matches only if the glyphs are
  // made for the size on screen.
  m_text->GetTransform().SetLocalScale(4);
  Photograph();
  EXPECT_TRUE(std::ranges::equal(m_photo.Pixels(), large.Pixels()));
}

TEST_F(TextTest, LooksTheSameAfterTheAtlasHasFilledUp) {
  m_text->SetText("Hello");
  Photograph();
  const Bitmap before = m_photo;

  const Ref<Text> filler = Add<Text>({0, 0}, {5000, 400});
  filler->SetText("曜闘魔驚議護響競");
  for (int size = 300; size < 312; ++size) {
    filler->SetFontSize(size);
    // The count is not used; the call is made at each size so that 8 letters at 12 sizes, 96 large
    // glyphs, pass through the atlas.
    Rendering::CountDrawCalls();
  }
  filler->SetActive(false);
  Photograph();
  EXPECT_TRUE(std::ranges::equal(m_photo.Pixels(), before.Pixels()));
}

TEST_F(TextTest, GlyphsOfScenesBeforeThatFillMoreThanAPageGoWithTheNextScene) {
  // The atlas pages are told apart from other textures by having no name and measuring 1024x1024.
  const auto pages = [] {
    return std::ranges::count_if(Texture::Census(), [](const Texture::Holding& held) {
      return held.name.empty() && held.width == 1024 && held.height == 1024;
    });
  };
  m_text->SetText("Hello");
  Photograph();
  const Bitmap before = m_photo;

  const Ref<Text> filler = Add<Text>({0, 0}, {5000, 400});
  filler->SetText("曜闘魔驚議護響競");
  for (int size = 300; size < 303; ++size) {
    filler->SetFontSize(size);
    Rendering::CountDrawCalls();
  }
  filler->SetActive(false);
  Photograph();
  // With a single page here, the check after the scene change would prove nothing.
  ASSERT_GT(pages(), 1);

  // The photograph that follows is needed too: pages are counted only after the text has been
  // drawn again and has its glyphs back.
  GlyphAtlas::Instance().NoteSceneChange();
  Photograph();
  EXPECT_EQ(pages(), 1);
  EXPECT_TRUE(std::ranges::equal(m_photo.Pixels(), before.Pixels()));
}

TEST_F(TextTest, PreferredSizeFollowsTheTextAndHoldsIt) {
  m_text->SetFontSize(20);
  m_text->SetText("あいうえおかきくけこ");
  // The preferred width is that of one unbroken line, 10 * 20, though the box is only 180 wide.
  // The preferred height is taken at the box's width, where the tenth letter wraps: 2 * 25.
  EXPECT_EQ(m_text->PreferredWidth(), 200);
  EXPECT_EQ(m_text->PreferredHeight(), 50);
  m_text->SetText("Wavy, kerned Type 1.1");
  m_text->SetNativeSize();
  EXPECT_EQ(m_text->GetTransform().Size().y, 25);
  // Kerning makes the width a fraction, and a box even slightly too narrow would push the last
  // word to a second line.
  EXPECT_EQ(m_text->Layout().lines.size(), 1u);
}

TEST_F(TextTest, InkIsWhereItsLinesAreSetWithinTheBox) {
  m_text->SetFontSize(20);
  m_text->SetText("あいう");
  const Rect box = m_text->GetTransform().GetRect();
  EXPECT_EQ(m_text->Ink(), (Rect{box.Center() - Vec2(30, 12.5f), {60, 25}})) << "in the middle, as it is set";
  m_text->SetAlignment(TextAnchor::LowerRight);
  m_text->SetText("あ\nあいうえ");
  // The widest line has 4 letters, 80 across, and two lines are 50 high, so the ink ends at the
  // box's right and lower edges.
  EXPECT_EQ(m_text->Ink(), (Rect{{box.Max().x - 80, box.min.y}, {80, 50}})) << "both lines, at the corner";
  m_text->SetText("");
  EXPECT_EQ(m_text->Ink().size, Vec2(0, 0));
}

TEST_F(TextTest, WorldTextHangsFromItsAnchor) {
  AddCamera();
  const Ref<WorldText> text = Add<WorldText>({0, 0}, {}, m_world);
  text->SetText("■");
  text->SetFontSize(120);
  text->SetPixelsPerUnit(2);
  text->SetAlignment(TextAnchor::UpperLeft);
  Photograph();
  EXPECT_THAT(At(30, -37), Looks(Color::WHITE));
  EXPECT_THAT(At(-2, -37), Looks(Color::BLACK));
  EXPECT_THAT(At(62, -37), Looks(Color::BLACK));
}

}  // namespace
}  // namespace engine
