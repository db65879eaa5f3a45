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

TEST_F(SpriteSheetTest, PicturesLookTheSameFromTheSheet) {
  const Shared<Texture> strip = MakeTexture({"rgb", "wkr"}, 10);
  const std::vector<Shared<Sprite>> sprites = {MakeShared<Sprite>(strip, PixelRect{10, 0, 20, 20}),
                                               MakeShared<Sprite>(MakeTexture({"gb"}, 10))};
  const auto draw = [&](const std::vector<Shared<Sprite>>& shown) {
    for (size_t i = 0; i < shown.size(); ++i) {
      Add<Image>({-50 + 60.f * i, 0}, {37, 23})->SetSprite(shown[i]);
    }
    Photograph();
    Bitmap photo = m_photo;
    for (const Ref<GameObject>& child : m_canvas->Children()) child->DestroyImmediate();
    return photo;
  };
  const Bitmap before = draw(sprites);
  const Bitmap after = draw(PackSprites(sprites, "sheet"));
  ASSERT_EQ(before.Pixels().size(), after.Pixels().size());
  int worst = 0;
  for (size_t i = 0; i < before.Pixels().size(); ++i) {
    const Pixel a = before.Pixels()[i], b = after.Pixels()[i];
    for (auto [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}})
      worst = std::max(worst, std::abs(x - y));
  }
  EXPECT_LE(worst, 1);
}

}  // namespace
}  // namespace engine
