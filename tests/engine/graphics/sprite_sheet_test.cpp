#include "engine/graphics/sprite_sheet.h"

#include "tests/support/drawing_test.h"

namespace engine {
namespace {

using SpriteSheetTest = DrawingTest;

Shared<Sprite> Named(Shared<Sprite> sprite, std::string name) {
  sprite->SetName(std::move(name));
  return sprite;
}

TEST_F(SpriteSheetTest, CopiesSpritesOfSeveralTexturesOntoOneWithWhatFilteringReads) {
  // Of a sheet whose pictures touch, and a whole texture.
  const Shared<Texture> strip = MakeTexture({"rgb"}, 4);
  const Shared<Texture> whole = MakeTexture({"wk"}, 4);
  const auto green = Named(MakeShared<Sprite>(strip, PixelRect{4, 0, 4, 4}, Vec2(0, 1), SpriteBorder{1, 0, 1, 0}), "g");
  const auto all = Named(MakeShared<Sprite>(whole), "all");
  const auto target = MakeShared<RenderTexture>(8, 8);
  const auto drawn = MakeShared<Sprite>(target);

  const std::vector<Shared<Sprite>> copies = PackSprites({green, all, nullptr, green, drawn}, "sheet");
  ASSERT_EQ(copies.size(), 5u);
  EXPECT_EQ(copies[0], copies[3]);
  EXPECT_EQ(copies[2], nullptr);
  EXPECT_EQ(copies[4], drawn);
  ASSERT_EQ(copies[0]->GetTexture(), copies[1]->GetTexture());
  EXPECT_EQ(copies[0]->GetTexture()->Name(), "sheet");
  EXPECT_EQ(copies[0]->Name(), "g");
  EXPECT_EQ(copies[0]->Size(), green->Size());
  EXPECT_EQ(copies[0]->Pivot(), green->Pivot());
  EXPECT_EQ(copies[0]->Border().left, 1);

  const Bitmap sheet = copies[0]->GetTexture()->ReadPixels();
  const PixelRect area = copies[0]->Area();
  EXPECT_EQ(sheet.Crop(area).Pixels()[0], (Pixel{0, 255, 0, 255}));
  // Beside it, its neighbours of the strip; at the strip's end, its own edge.
  EXPECT_EQ(sheet.At(area.x - 1, area.y), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(sheet.At(area.x + area.width, area.y), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(sheet.At(area.x, area.y - 1), (Pixel{0, 255, 0, 255}));
  const PixelRect wholeArea = copies[1]->Area();
  EXPECT_EQ(sheet.At(wholeArea.x - 2, wholeArea.y), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(sheet.At(wholeArea.x + wholeArea.width + 1, wholeArea.y), (Pixel{0, 0, 0, 255}));
}

/// The most that a channel of one picture differs from the other's.
int Worst(const Bitmap& before, const Bitmap& after) {
  if (before.Pixels().size() != after.Pixels().size()) return 255;
  int worst = 0;
  for (size_t i = 0; i < before.Pixels().size(); ++i) {
    const Pixel a = before.Pixels()[i], b = after.Pixels()[i];
    for (auto [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}})
      worst = std::max(worst, std::abs(x - y));
  }
  return worst;
}

TEST_F(SpriteSheetTest, PicturesLookTheSameFromTheSheet) {
  const Shared<Texture> strip = MakeTexture({"rgb", "wkr"}, 10);
  // Pictures with clear margins, which the sheet leaves off: a small one off the middle, and one that shows nothing.
  const Shared<Texture> off = MakeTexture({"......", ".g....", "..b...", "......", "......"}, 8);
  const std::vector<Shared<Sprite>> sprites = {
      MakeShared<Sprite>(strip, PixelRect{10, 0, 20, 20}), MakeShared<Sprite>(MakeTexture({"gb"}, 10)),
      MakeShared<Sprite>(off, PixelRect{0, 0, 48, 40}, Vec2(0.2f, 0.7f)), MakeShared<Sprite>(MakeTexture({".."}, 10))};
  // Sliced and simple, stretched and flipped.
  const auto draw = [&](const std::vector<Shared<Sprite>>& shown) {
    for (size_t i = 0; i < shown.size(); ++i) {
      const float y = 70 - 45.f * static_cast<float>(i);
      Add<Image>({-70, y}, {37, 23})->SetSprite(shown[i]);
      const Ref<Image> simple = Add<Image>({-20, y}, {37, 41});
      simple->SetSprite(shown[i]);
      simple->SetType(ImageType::Simple);
      simple->SetFlip(true, false);
    }
    Photograph();
    Bitmap photo = m_photo;
    for (const Ref<GameObject>& child : m_canvas->Children()) child->DestroyImmediate();
    return photo;
  };
  const Bitmap before = draw(sprites);
  const std::vector<Shared<Sprite>> copies = PackSprites(sprites, "sheet");
  EXPECT_LE(Worst(before, draw(copies)), 1);

  // Each keeps its size and pivot, and takes no more of the sheet than it shows and a fringe.
  for (size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(copies[i]->Size(), sprites[i]->Size()) << i;
    EXPECT_EQ(copies[i]->Pivot(), sprites[i]->Pivot()) << i;
  }
  EXPECT_EQ(copies[0]->Area().width, 20);
  EXPECT_EQ(copies[2]->Area().width, 32);
  EXPECT_EQ(copies[2]->Area().height, 32);
  EXPECT_EQ(copies[2]->Margins().left, 0);
  EXPECT_EQ(copies[2]->Margins().top, 0);
  EXPECT_EQ(copies[2]->Margins().right, 16);
  EXPECT_EQ(copies[2]->Margins().bottom, 8);
  EXPECT_EQ(copies[3]->Area().width * copies[3]->Area().height, 1);
}

TEST_F(SpriteSheetTest, SpritesPackedAgainShareTheSheetWhileItsCopiesAreHeld) {
  const auto make = [&](const std::string& color) {
    return std::vector<Shared<Sprite>>{MakeShared<Sprite>(MakeTexture({color}, 4)),
                                       MakeShared<Sprite>(MakeTexture({"w" + color}, 4)), nullptr};
  };
  std::vector<Shared<Sprite>> sprites = make("r");
  std::vector<Shared<Sprite>> first = PackSprites(sprites, "one");
  EXPECT_EQ(PackSprites(sprites, "two"), first);
  EXPECT_EQ(first[0]->GetTexture()->Name(), "one");
  EXPECT_NE(PackSprites({sprites[1], sprites[0], nullptr}, "three")[0]->GetTexture(), first[0]->GetTexture());

  // Once its copies go, the sprites get a sheet again.
  first.clear();
  const std::vector<Shared<Sprite>> kept = PackSprites(sprites, "four");
  EXPECT_EQ(kept[0]->GetTexture()->Name(), "four");
  // New sprites, even where the old ones lay, get a sheet of their own pictures while the old copies are held.
  sprites.clear();
  sprites = make("g");
  const std::vector<Shared<Sprite>> fresh = PackSprites(sprites, "five");
  EXPECT_EQ(fresh[0]->GetTexture()->Name(), "five");
  EXPECT_EQ(fresh[0]->GetTexture()->ReadPixels().Crop(fresh[0]->Area()).Pixels()[0], (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(fresh[2], nullptr);
}

}  // namespace
}  // namespace engine
