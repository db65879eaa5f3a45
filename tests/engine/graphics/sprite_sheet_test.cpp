#include "engine/graphics/sprite_sheet.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/sprite_renderer.h"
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

TEST_F(SpriteSheetTest, AnAtlasTakesAsFewPagesAsItsPicturesFitOnAndEachDensityItsOwn) {
  // Four of these fill a page.
  std::vector<Shared<Sprite>> large;
  for (const char* color : {"r", "g", "b", "w", "k", "r"})
    large.push_back(MakeShared<Sprite>(MakeTexture({color}, 700)));
  const auto fine = [](Pixel pixel) { return MakeShared<Sprite>(MakeShared<Texture>(Bitmap(8, 8, pixel), 2.f)); };
  const std::vector<Shared<Sprite>> sharp = {fine({255, 0, 0, 255}), fine({0, 0, 255, 255})};
  const auto drawn = MakeShared<Sprite>(MakeShared<RenderTexture>(8, 8));
  const auto alone = MakeShared<Sprite>(MakeShared<Texture>(Bitmap(8, 8, {0, 255, 0, 255}), 3.f));

  SpriteAtlas atlas("room");
  std::vector<Shared<Sprite>> all = large;
  all.insert(all.end(), {sharp[0], nullptr, drawn, alone, sharp[1], large[0]});
  atlas.Add(all);
  EXPECT_EQ(atlas.PageCount(), 3);
  std::map<std::string, int> onPage;
  for (const Shared<Sprite>& sprite : large) {
    const Shared<Sprite> copy = atlas.CopyOf(sprite);
    ASSERT_NE(copy, sprite);
    ++onPage[copy->GetTexture()->Name()];
    EXPECT_EQ(copy->Size(), sprite->Size());
    EXPECT_EQ(copy->GetTexture()->ReadPixels().Crop(copy->Area()).Pixels()[4321],
              sprite->GetTexture()->ReadPixels().Pixels()[4321]);
  }
  EXPECT_EQ(onPage, (std::map<std::string, int>{{"room", 4}, {"room_2", 2}}));
  EXPECT_EQ(atlas.CopyOf(sharp[0])->GetTexture(), atlas.CopyOf(sharp[1])->GetTexture());
  EXPECT_EQ(atlas.CopyOf(sharp[0])->GetTexture()->Density(), 2);
  EXPECT_EQ(atlas.CopyOf(sharp[1])->Size(), Vec2(4));
  // Drawn into, or alone at its density: as it was.
  EXPECT_EQ(atlas.CopyOf(drawn), drawn);
  EXPECT_EQ(atlas.CopyOf(alone), alone);
  EXPECT_EQ(atlas.CopyOf(nullptr), nullptr);

  // What it has copied is not copied again; a new picture with one left alone makes a page.
  const auto other = MakeShared<Sprite>(MakeShared<Texture>(Bitmap(8, 8, {9, 9, 9, 255}), 3.f));
  atlas.Add({large[1], sharp[0], alone, other});
  EXPECT_EQ(atlas.PageCount(), 4);
  EXPECT_EQ(atlas.CopyOf(alone)->GetTexture(), atlas.CopyOf(other)->GetTexture());
}

/// Sprites held as a component holds them: alone, in lists, in records and by name.
class AtlasTestCells : public Component {
  COMPONENT(AtlasTestCells, Component);

 public:
  struct Grade {
    std::vector<Shared<Sprite>> List;
    RECORD_FIELDS(List)
  };

  Shared<Sprite> m_single;
  std::vector<Grade> m_grades;
  std::map<std::string, Shared<Sprite>> m_byName;
  Shared<Texture> m_texture;
};

DESCRIBE(AtlasTestCells) { FIELDS(m_single, m_grades, m_byName, m_texture); }

TEST_F(SpriteSheetTest, AnAtlasPutsItsCopiesInEveryFieldBelowAnObjectAndTheirDrawsShareACall) {
  // Four pictures of their own textures, which overlap in turn, and one that the atlas leaves out.
  std::vector<Shared<Sprite>> pictures;
  for (const char* color : {"r", "g", "b", "w"}) pictures.push_back(MakeShared<Sprite>(MakeTexture({color, "."}, 20)));
  const auto left = MakeShared<Sprite>(MakeTexture({"k"}, 20));
  const Ref<Camera> camera = AddCamera();
  const Ref<GameObject> room = GameObject::Create("Room", m_world);
  for (int i = 0; i < 4; ++i) {
    const Ref<SpriteRenderer> renderer = Add<SpriteRenderer>({}, {}, room);
    renderer->SetSprite(pictures[i]);
    // Far to near, each over the last: nothing may move in front of another.
    renderer->GetTransform().SetLocalPosition({-30.f + 15 * i, 0, 10.f - i});
  }
  const Ref<AtlasTestCells> cells = GameObject::Create("Cells", room)->AddComponent<AtlasTestCells>();
  cells->m_single = pictures[0];
  cells->m_grades = {{{pictures[1], left}}, {{pictures[2], nullptr}}};
  cells->m_byName = {{"three", pictures[3]}};
  cells->m_texture = pictures[0]->GetTexture();
  cells->Owner().SetActive(false);

  const std::vector<Shared<Sprite>> held = SpriteAtlas::SpritesOf(*room);
  EXPECT_EQ(held, (std::vector<Shared<Sprite>>{pictures[0], pictures[1], pictures[2], pictures[3], left}));
  Photograph();
  const Bitmap before = m_photo;
  EXPECT_EQ(Rendering::CountDrawCalls(), 4);

  SpriteAtlas atlas("room");
  atlas.Add(pictures);
  EXPECT_EQ(atlas.Apply(*room), 4 + 4);
  EXPECT_EQ(cells->m_single, atlas.CopyOf(pictures[0]));
  EXPECT_EQ(cells->m_grades[0].List, (std::vector<Shared<Sprite>>{atlas.CopyOf(pictures[1]), left}));
  EXPECT_EQ(cells->m_grades[1].List[0], atlas.CopyOf(pictures[2]));
  EXPECT_EQ(cells->m_byName["three"], atlas.CopyOf(pictures[3]));
  EXPECT_EQ(cells->m_texture, pictures[0]->GetTexture());
  EXPECT_EQ(atlas.Apply(*room), 0);

  Photograph();
  EXPECT_EQ(Worst(before, m_photo), 0);
  EXPECT_EQ(Rendering::CountDrawCalls(), 1);
  camera->Owner().DestroyImmediate();
}

}  // namespace
}  // namespace engine
