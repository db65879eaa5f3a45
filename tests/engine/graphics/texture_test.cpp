/*
 * Checks where a texture's pixels are held as it is used: in main memory, on the graphics card, or
 * just in the file they can be decoded from. The tests put textures on images, call Photograph to
 * draw them, which brings them onto the card, and then ask Texture::Census what is held. Letting
 * go and shrinking are counted in frames, so the frame loops call ForgetUndrawn after each
 * Photograph, and scene changes are announced by hand. The census is shared by all textures, so a
 * test finds its own by width or by name.
 */
#include "engine/graphics/texture.h"

#include "tests/support/drawing_test.h"

namespace engine {
namespace {

using TextureTest = DrawingTest;

TEST_F(TextureTest, PixelsLetGoOfOnceUploadedAreReadFromTheCardAndTakenBackBeforeItGoes) {
  // Two squares of 4 pixels a side make the picture 8 wide, the width the census is searched for
  // below.
  const Shared<Texture> original = MakeTexture({"rg", "bw"}, 4);
  const Bitmap pixels = original->ReadPixels();
  const auto texture = MakeShared<Texture>(pixels);
  texture->LetGoOfPixelsOnceUploaded();
  Add<Image>({0, 0}, {40, 40})->SetSprite(MakeShared<Sprite>(texture));
  Photograph();
  EXPECT_THAT(At(-10, 10), Looks(RED));

  // The original is 8 wide too but was not drawn, so the search also asks for bytes on the card.
  // Returning 1 when nothing matches makes the check for 0 fail instead of passing on a missing
  // texture.
  const auto held = [&] {
    for (const Texture::Holding& holding : Texture::Census()) {
      if (holding.width == 8 && holding.gpuBytes > 0) return holding.pixelBytes;
    }
    return size_t{1};
  };
  EXPECT_EQ(held(), 0u);
  EXPECT_TRUE(std::ranges::equal(texture->ReadPixels().Pixels(), pixels.Pixels()));

  Texture::TakeBackPixels();
  EXPECT_TRUE(std::ranges::equal(texture->ReadPixels().Pixels(), pixels.Pixels()));
}

TEST_F(TextureTest, PixelsLetGoOfAreWrittenOnTheCardAloneAndReadBackWithTheWrite) {
  Bitmap pixels = MakeTexture({"rg", "bw"}, 4)->ReadPixels();
  const auto texture = MakeShared<Texture>(pixels);
  texture->LetGoOfPixelsOnceUploaded();
  Add<Image>({0, 0}, {40, 40})->SetSprite(MakeShared<Sprite>(texture));
  Photograph();

  // A patch that hangs over the right edge is cut to the picture.
  const Bitmap green = MakeTexture({"gg"}, 4)->ReadPixels();
  // The patch is 8 by 4, so from x 4 it would reach column 11, and columns 4 to 7 are kept. Rows
  // count down from the top: row 4 starts the lower half, so the white square turns green and the
  // blue one stays.
  texture->WritePixels(green, 4, 4);
  // The same paste on the plain bitmap gives the picture both reads below must match.
  pixels.Paste(green, 4, 4);
  const auto held = [&] {
    for (const Texture::Holding& holding : Texture::Census()) {
      if (holding.width == 8 && holding.gpuBytes > 0) return holding.pixelBytes;
    }
    return size_t{1};
  };
  // The write must not bring a copy back into main memory.
  EXPECT_EQ(held(), 0u);
  Photograph();
  EXPECT_THAT(At(10, -10), Looks(GREEN));
  EXPECT_THAT(At(-10, -10), Looks(BLUE));
  EXPECT_TRUE(std::ranges::equal(texture->ReadPixels().Pixels(), pixels.Pixels()));

  Texture::TakeBackPixels();
  EXPECT_TRUE(std::ranges::equal(texture->ReadPixels().Pixels(), pixels.Pixels()));
}

TEST_F(TextureTest, TexturesLeftUndrawnAfterAChangeOfSceneLetGoOfTheCardAndAreDecodedAgainWhenDrawn) {
  const auto named = [](Shared<Texture> texture, const std::string& name) {
    texture->SetName(name);
    return texture;
  };
  const auto fromFile = [&](const std::string& row, const std::string& name) {
    return named(Texture::FromFile(MakeTexture({row}, 4)->ReadPixels().EncodePng()), name);
  };
  const auto show = [&](const Shared<Texture>& texture, float x) -> Ref<GameObject> {
    const Ref<Image> image = Add<Image>({x, 0}, {40, 20});
    image->SetSprite(MakeShared<Sprite>(texture));
    return Ref<GameObject>(&image->Owner());
  };
  const auto onCard = [](const std::string& name) {
    const std::vector<Texture::Holding> census = Texture::Census();
    return std::ranges::any_of(census, [&](const auto& held) { return held.name == name && held.gpuBytes > 0; });
  };
  const auto drawFrames = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Photograph();
      // Comes after the drawing, so that a texture shown in this frame already counts as drawn.
      Texture::ForgetUndrawn();
    }
  };
  const Ref<GameObject> left = show(fromFile("rg", "left"), -50);
  show(fromFile("gb", "kept"), 0);
  const Ref<GameObject> pixels = show(named(MakeTexture({"bb"}, 4), "pixels"), 50);
  drawFrames(1);
  ASSERT_TRUE(onCard("left") && onCard("kept") && onCard("pixels"));

  Texture::NoteSceneryChange();
  left->SetActive(false);
  pixels->SetActive(false);
  // The limit is 30 undrawn frames: 29 leave the texture on the card, and one more takes it off.
  drawFrames(29);
  EXPECT_TRUE(onCard("left"));
  drawFrames(1);
  EXPECT_FALSE(onCard("left"));
  EXPECT_TRUE(onCard("kept"));
  // Pixels of no file stay, since nothing could make them again.
  EXPECT_TRUE(onCard("pixels"));

  // What the new scene shows only at first, as a loading view does, goes as well.
  const Ref<GameObject> opening = show(fromFile("bg", "opening"), 100);
  // The five drawn frames do not count towards the limit; its 30 frames run from the last drawing.
  drawFrames(5);
  opening->SetActive(false);
  drawFrames(29);
  EXPECT_TRUE(onCard("opening"));
  drawFrames(1);
  EXPECT_FALSE(onCard("opening"));

  // Nothing is left on the card, so this drawing needs the file decoded again. The image spans x
  // -70 to -30, red up to -50 and green after it.
  left->SetActive(true);
  drawFrames(1);
  EXPECT_THAT(At(-60, 0), Looks(RED));
  EXPECT_THAT(At(-40, 0), Looks(GREEN));
  // Some time after the change, what the scene has drawn stays however long it is not drawn, until the next change.
  drawFrames(120);
  left->SetActive(false);
  drawFrames(40);
  EXPECT_TRUE(onCard("left"));
  EXPECT_FALSE(onCard("opening"));
  Texture::NoteSceneryChange();
  drawFrames(31);
  EXPECT_FALSE(onCard("left"));
}

TEST_F(TextureTest, APictureFromAFileDrawnAtHalfItsSizeIsHeldAtHalfAndWholeOnceDrawnLarger) {
  const auto onCard = [](const std::string& name) {
    for (const Texture::Holding& held : Texture::Census()) {
      if (held.name == name) return held.gpuBytes;
    }
    return size_t{0};
  };
  const auto fromFile = [&](const Bitmap& pixels, const std::string& name) {
    const Shared<Texture> texture = Texture::FromFile(pixels.EncodePng());
    texture->SetName(name);
    return texture;
  };
  // The picture is 40 by 40 and drawn at 20 by 20, exactly half, so a quarter of its bytes is
  // expected.
  const Ref<Image> image = Add<Image>({0, 0}, {20, 20});
  image->SetSprite(MakeShared<Sprite>(fromFile(MakeTexture({"rg", "bw"}, 20)->ReadPixels(), "squares")));
  // An odd side cannot be halved, and is drawn whole however small.
  Add<Image>({60, 0}, {20, 20})->SetSprite(MakeShared<Sprite>(fromFile(Bitmap(41, 40, {0, 0, 255, 255}), "odd")));
  Photograph();
  EXPECT_EQ(onCard("squares"), 20u * 20 * sizeof(Pixel));
  EXPECT_EQ(onCard("odd"), 41u * 40 * sizeof(Pixel));
  EXPECT_THAT(At(-5, 5), Looks(RED));
  EXPECT_THAT(At(5, 5), Looks(GREEN));
  EXPECT_THAT(At(-5, -5), Looks(BLUE));
  EXPECT_THAT(At(60, 0), Looks(BLUE));

  image->Owner().GetTransform().SetSize({40, 40});
  Photograph();
  EXPECT_EQ(onCard("squares"), 40u * 40 * sizeof(Pixel));
  EXPECT_THAT(At(-15, 15), Looks(RED));
  EXPECT_THAT(At(15, -15), Looks(Color{1, 1, 1}));

  // Drawn small again, it stays whole through a change within a scene, and goes back to half once a new scene has drawn
  // it only small for its first frames.
  const auto drawFrames = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Photograph();
      Texture::ForgetUndrawn();
    }
  };
  image->Owner().GetTransform().SetSize({20, 20});
  Texture::NoteSceneryChange();
  drawFrames(40);
  EXPECT_EQ(onCard("squares"), 40u * 40 * sizeof(Pixel));
  Texture::NoteSceneChange();
  drawFrames(30);
  EXPECT_EQ(onCard("squares"), 40u * 40 * sizeof(Pixel));
  // The step back to half may come in either of these two frames: not within the first 30, but by
  // the 32nd.
  drawFrames(2);
  EXPECT_EQ(onCard("squares"), 20u * 20 * sizeof(Pixel));
  EXPECT_EQ(onCard("odd"), 41u * 40 * sizeof(Pixel));
  EXPECT_THAT(At(-5, 5), Looks(RED));
  EXPECT_THAT(At(5, -5), Looks(Color{1, 1, 1}));

  // Drawn large at any time in those frames, it stays whole.
  image->Owner().GetTransform().SetSize({40, 40});
  // The checks above left the picture at half, so one large drawing makes it whole before the
  // change is announced.
  Photograph();
  image->Owner().GetTransform().SetSize({20, 20});
  Texture::NoteSceneChange();
  Photograph();
  image->Owner().GetTransform().SetSize({40, 40});
  // A single large frame after the change is enough to keep it whole through the 40 small ones
  // that follow.
  drawFrames(1);
  image->Owner().GetTransform().SetSize({20, 20});
  drawFrames(40);
  EXPECT_EQ(onCard("squares"), 40u * 40 * sizeof(Pixel));
}

}  // namespace
}  // namespace engine
