/*
 * Photographs images made from tiny lettered textures, where a letter stands for a block of one
 * colour and a dot for a clear one. The points sampled are those whose colour tells how texels
 * were mapped, filtered or filled.
 */
#include "engine/graphics/raw_image.h"
#include "tests/support/drawing_test.h"

namespace engine {
namespace {

using ImageTest = DrawingTest;

TEST_F(ImageTest, ShowsItsPartOfTheAtlasUprightTintedAndFlipped) {
  const Ref<Image> image = Add<Image>({0, 0}, {100, 100});
  image->SetSprite(MakeShared<Sprite>(MakeTexture({"krg", "kbw", "kkk"}), PixelRect{10, 0, 20, 20}));
  image->SetColor({1, 1, 0.5f});
  Photograph();
  EXPECT_THAT(At(-25, 25), Looks(RED));
  EXPECT_THAT(At(25, -25), Looks(Color{1, 1, 0.5f}));

  image->SetFlip(true, false);
  image->SetGradient(Color::WHITE, Color::BLACK);
  Photograph();
  // Flipped, the green cell is on the left. 25 above the middle of an image 100 high is three
  // quarters of the way from black up to white, hence 0.75.
  EXPECT_THAT(At(-25, 25), Looks(Color{0, 0.75f, 0}));
}

TEST_F(ImageTest, NineSliceKeepsItsBorderInLayoutUnits) {
  const auto dense = MakeShared<Texture>(MakeTexture({"ggg", "rwb", "kkk"}, 20)->ReadPixels(), 2);
  const Ref<Image> image = Add<Image>({0, 0}, {160, 100});
  image->SetSprite(MakeShared<Sprite>(dense, PixelRect{0, 0, 60, 60}, Vec2(0.5f), SpriteBorder{10, 10, 10, 10}));
  Photograph();
  EXPECT_THAT(At(-71, 0), Looks(RED));
  // At density 2 a border of 10 units is 20 pixels, the whole red cell, so white begins at -70.
  // Read as 10 pixels, it would leave half the red cell to be stretched, and red would show here.
  EXPECT_THAT(At(-65, 0), Looks(Color::WHITE));
  EXPECT_THAT(At(70, 0), Looks(BLUE));
  EXPECT_THAT(At(0, 40), Looks(GREEN));
  image->SetNativeSize();
  EXPECT_EQ(image->GetTransform().Size(), Vec2(30, 30));
}

TEST_F(ImageTest, FillsBarsAndSectors) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    std::string lit;  // the quarters: top left, top right, bottom left, bottom right
  };
  using enum FillMethod;
  using enum FillOrigin;
  const Case cases[] = {{Horizontal, Left, true, 0.5f, "x.x."}, {Horizontal, Right, true, 0.5f, ".x.x"},
                        {Vertical, Bottom, true, 0.5f, "..xx"}, {Vertical, Top, true, 0.5f, "xx.."},
                        {Radial, Top, true, 0.25f, ".x.."},     {Radial, Top, false, 0.75f, "x.xx"},
                        {Radial, Bottom, true, 0.25f, "..x."},  {Radial, Left, true, 0, "...."},
                        {Radial, Right, true, 1, "xxxx"}};
  const Ref<Image> image = AddBox(RED, {0, 0}, {100, 100});
  image->SetType(ImageType::Filled);
  for (const Case& fill : cases) {
    image->SetFillMethod(fill.method);
    image->SetFillOrigin(fill.origin);
    image->SetFillClockwise(fill.clockwise);
    image->SetFillAmount(fill.amount);
    Photograph();
    std::string lit;
    // The points lie off the centre lines, so none falls on the edge of a fill.
    for (const Pixel& pixel : {At(-30, 20), At(30, 20), At(-30, -20), At(30, -20)}) lit += pixel.r > 0 ? 'x' : '.';
    EXPECT_EQ(lit, fill.lit);
  }
}

TEST_F(ImageTest, TransparentTexelsLeaveNoDarkFringe) {
  AddBox(Color::WHITE, {0, 0}, {200, 200});
  Add<RawImage>({0, 0}, {100, 100})->SetTexture(MakeTexture({"w."}, 1));
  Photograph();
  // Halfway between a white and a clear texel: blended without regard to alpha, a clear texel
  // stored as black would leave grey here.
  EXPECT_THAT(At(0, 0), Looks(Color::WHITE));
}

TEST_F(ImageTest, AnOffsetTextureRepeatsAndAShrunkOneIsAveraged) {
  const Ref<RawImage> scrolled = Add<RawImage>({0, 50}, {90, 20});
  scrolled->SetTexture(MakeTexture({"rgb"}));
  scrolled->GetMaterial().uv_offset = {1 / 3.f, 0};
  // Eight equal rows make 8 by 8 texels on 2 by 2 pixels: a pixel covers 4 by 4, a quarter of them
  // white. Sampling only the texels nearest its middle would give black.
  Add<RawImage>({0, 0}, {2, 2})->SetTexture(MakeTexture({8, "wkkkwkkk"}, 1));
  Photograph();
  EXPECT_THAT(At(-30, 50), Looks(GREEN));
  EXPECT_THAT(At(30, 50), Looks(RED));
  EXPECT_THAT(At(0, 0), Looks(Color{0.25f, 0.25f, 0.25f}));
}

}  // namespace
}  // namespace engine
