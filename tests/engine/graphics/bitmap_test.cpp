#include "engine/graphics/bitmap.h"

#include "engine/graphics/quick_png.h"

#include <SDL_image.h>

#include "tests/support/drawing_test.h"

namespace engine {
namespace {

using BitmapTest = DrawingTest;

TEST_F(BitmapTest, PngKeepsEveryPixelAndJpegComesClose) {
  Bitmap picture = MakeTexture({"rg", "bw"}, 32)->ReadPixels();
  picture.At(0, 0) = {10, 20, 30, 40};

  EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(picture.EncodePng()).value().Pixels(), picture.Pixels()));
  EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(EncodeQuickPng(picture)).value().Pixels(), picture.Pixels()));
  const Bitmap jpeg = Bitmap::Decode(picture.EncodeJpeg(95)).value();
  EXPECT_EQ(jpeg.Bounds(), picture.Bounds());
  EXPECT_THAT(jpeg.At(48, 16), Looks(GREEN));
  EXPECT_THAT(jpeg.At(16, 48), Looks(BLUE));
}

TEST_F(BitmapTest, HalvingAveragesFourPixelsByTheirAlphaAndAnOddSideRepeatsItsLast) {
  const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clearGreen{0, 255, 0, 0}, faintRed{255, 0, 0, 64};
  struct Case {
    std::vector<Pixel> four;  // left to right, then top to bottom
    Pixel half;
  };
  for (const auto& [four, half] : std::vector<Case>{{{red, red, blue, blue}, {128, 0, 128, 255}},
                                                    {{red, clearGreen, clearGreen, clearGreen}, faintRed},
                                                    {{faintRed, blue, clearGreen, blue}, {28, 0, 227, 144}},
                                                    {{clearGreen, clearGreen, clearGreen, clearGreen}, {}}}) {
    Bitmap square(2, 2);
    std::ranges::copy(four, square.Pixels().begin());
    const Bitmap halved = square.Halved();
    ASSERT_EQ(halved.Bounds(), (PixelRect{0, 0, 1, 1}));
    EXPECT_EQ(halved.At(0, 0), half) << testing::PrintToString(four);
  }

  Bitmap row(3, 1, red);
  row.At(1, 0) = blue;
  const Bitmap halved = row.Halved();
  ASSERT_EQ(halved.Bounds(), (PixelRect{0, 0, 2, 1}));
  EXPECT_EQ(halved.At(0, 0), (Pixel{128, 0, 128, 255}));
  EXPECT_EQ(halved.At(1, 0), red);
}

std::vector<uint8_t> SavedPng(SDL_Surface* surface) {
  std::vector<uint8_t> file(1 << 16);
  SDL_RWops* sink = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  EXPECT_EQ(IMG_SavePNG_RW(surface, sink, 0), 0) << SDL_GetError();
  file.resize(static_cast<size_t>(SDL_RWtell(sink)));
  SDL_RWclose(sink);
  SDL_FreeSurface(surface);
  return file;
}

/// Two pixels, (10, 20, 30) and (200, 100, 0), stored without alpha.
std::vector<uint8_t> RgbPng() {
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
  const std::array<uint8_t, 6> colours{10, 20, 30, 200, 100, 0};
  std::ranges::copy(colours, static_cast<uint8_t*>(rgb->pixels));
  return SavedPng(rgb);
}

/// Two pixels from a palette: a see-through one, and (250, 5, 5).
std::vector<uint8_t> PalettedPng() {
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
  const std::array<SDL_Color, 2> palette{SDL_Color{0, 0, 0, 0}, SDL_Color{250, 5, 5, 255}};
  SDL_SetPaletteColors(indexed->format->palette, palette.data(), 0, 2);
  static_cast<uint8_t*>(indexed->pixels)[1] = 1;
  return SavedPng(indexed);
}

// PNGs stored without alpha, or with a palette whose entries may be see-through, come out as they were drawn.
TEST_F(BitmapTest, PngsOfOtherPixelFormatsKeepTheirColoursAndTransparency) {
  const Bitmap opaque = Bitmap::Decode(RgbPng()).value();
  EXPECT_EQ(opaque.At(0, 0), (Pixel{10, 20, 30, 255}));
  EXPECT_EQ(opaque.At(1, 0), (Pixel{200, 100, 0, 255}));

  const Bitmap paletted = Bitmap::Decode(PalettedPng()).value();
  EXPECT_EQ(paletted.At(0, 0).a, 0);
  EXPECT_EQ(paletted.At(1, 0), (Pixel{250, 5, 5, 255}));
}

// Band by band, each kind of file comes out as it does whole, and one that is damaged is refused.
TEST_F(BitmapTest, PicturesDecodedInBandsComeOutAsTheyDoWhole) {
  Bitmap picture = MakeTexture({"rg", "bw"}, 5)->ReadPixels();
  picture.At(0, 0) = {10, 20, 30, 40};
  const Bitmap grey = Bitmap::Decode(Bitmap(4, 3, {90, 90, 90, 255}).EncodeJpeg()).value();
  for (const std::vector<uint8_t>& file :
       {picture.EncodePng(), picture.EncodeJpeg(), RgbPng(), PalettedPng(), grey.EncodePng()}) {
    const Bitmap whole = Bitmap::Decode(file).value();
    for (const int bandRows : {1, 3, 100}) {
      Bitmap assembled(whole.Width(), whole.Height());
      int nextRow = 0;
      const bool decoded = Bitmap::DecodeInBands(file, bandRows, [&](Bitmap band, int firstRow) {
        EXPECT_EQ(firstRow, nextRow);
        EXPECT_LE(band.Height(), bandRows);
        nextRow += band.Height();
        assembled.Paste(band, 0, firstRow);
      });
      ASSERT_TRUE(decoded) << bandRows;
      EXPECT_EQ(nextRow, whole.Height());
      EXPECT_TRUE(std::ranges::equal(assembled.Pixels(), whole.Pixels())) << bandRows;
    }
  }

  const auto refused = [](const std::vector<uint8_t>& file) {
    return !Bitmap::DecodeInBands(file, 2, [](Bitmap, int) {});
  };
  for (const std::vector<uint8_t>& file : {picture.EncodePng(), picture.EncodeJpeg()}) {
    for (auto end = file.begin(); end != file.end(); ++end) ASSERT_TRUE(refused({file.begin(), end}));
  }
  std::vector<uint8_t> damaged = picture.EncodePng();
  std::fill_n(damaged.end() - 30, 12, 0xAA);
  EXPECT_TRUE(refused(damaged));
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

// Pictures come from outside: one that begins as a JPEG is read as a JPEG or not at all, never as the drawing in
// another format that the rest of it may hold.
TEST_F(BitmapTest, AFileThatBeginsAsAJpegIsReadAsNothingElse) {
  // The start of a file and the frame of a picture 257 wide and 258 high, then no JPEG but a drawing of that size,
  // which a reader that guesses the format from what the file holds would take, and the end.
  std::string text = "\xFF\xD8\xFF\xC0\x08\x08\x08\x01\x02\x01\x01";
  text += R"(<svg xmlns="http://www.w3.org/2000/svg" width="257" height="258">)";
  text += R"(<rect width="257" height="258" fill="red"/></svg>)";
  text += "\xFF\xD9";
  const std::vector<uint8_t> file(text.begin(), text.end());
  ASSERT_EQ(Bitmap::Measure(file), (PixelRect{0, 0, 257, 258}));
  EXPECT_FALSE(Bitmap::Decode(file));
}

}  // namespace
}  // namespace engine
