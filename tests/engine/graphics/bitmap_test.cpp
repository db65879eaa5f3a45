#include "engine/graphics/bitmap.h"

#include "tests/support/drawing_test.h"

namespace engine {
namespace {

using BitmapTest = DrawingTest;

TEST_F(BitmapTest, PngKeepsEveryPixelAndJpegComesClose) {
  Bitmap picture = MakeTexture({"rg", "bw"}, 32)->ReadPixels();
  picture.At(0, 0) = {10, 20, 30, 40};

  EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(picture.EncodePng()).value().Pixels(), picture.Pixels()));
  const Bitmap jpeg = Bitmap::Decode(picture.EncodeJpeg(95)).value();
  EXPECT_EQ(jpeg.Bounds(), picture.Bounds());
  EXPECT_THAT(jpeg.At(48, 16), Looks(GREEN));
  EXPECT_THAT(jpeg.At(16, 48), Looks(BLUE));
}

TEST_F(BitmapTest, AFileCutShortAnywhereIsRefused) {
  const Bitmap picture = MakeTexture({"rgb"})->ReadPixels();
  for (const std::vector<uint8_t>& file : {picture.EncodePng(), picture.EncodeJpeg()}) {
    EXPECT_EQ(Texture::FromFile(file, 2)->Size(), Vec2(15, 5));
    for (auto end = file.begin(); end != file.end(); ++end) {
      ASSERT_FALSE(Texture::FromFile({file.begin(), end})) << end - file.begin();
    }
  }
}

TEST_F(BitmapTest, ADamagedPictureIsReportedOnceAndDrawnAsNothing) {
  std::vector<uint8_t> file = MakeTexture({"rgb"})->ReadPixels().EncodePng();
  std::fill_n(file.end() - 30, 12, 0xAA);
  Add<Image>({0, 0}, {50, 50})->SetSprite(MakeShared<Sprite>(Texture::FromFile(file)));
  Photograph();
  Photograph();
  EXPECT_THAT(At(0, 0), Looks(Color::BLACK));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
}

}  // namespace
}  // namespace engine
