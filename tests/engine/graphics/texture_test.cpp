#include "engine/graphics/texture.h"

#include "tests/support/drawing_test.h"

namespace engine {
namespace {

using TextureTest = DrawingTest;

TEST_F(TextureTest, PixelsLetGoOfOnceUploadedAreReadFromTheCardAndTakenBackBeforeItGoes) {
  const Shared<Texture> original = MakeTexture({"rg", "bw"}, 4);
  const Bitmap pixels = original->ReadPixels();
  const auto texture = MakeShared<Texture>(pixels);
  texture->LetGoOfPixelsOnceUploaded();
  Add<Image>({0, 0}, {40, 40})->SetSprite(MakeShared<Sprite>(texture));
  Photograph();
  EXPECT_THAT(At(-10, 10), Looks(RED));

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

}  // namespace
}  // namespace engine
