/*
 * Builds packs from manifests, layouts, pictures and texts, and reads them back through the
 * engine's own loader. The fixture's manifest makes one pack for each row of a cards table, with
 * row b encrypted and row a plain, and most tests start from these two. The others cover shared
 * atlases, rebuilds from the cache, merged texts, and the errors for bad manifests and damaged
 * packs.
 */
#include "engine/assets/text_asset.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "foundation/codecs/aes_cryptography.h"
#include "foundation/utils/texture_2d_binary_builder.h"
#include "tests/content/content_test.h"

namespace tunora::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

class PackBuildTest : public ContentTest {
 protected:
  PackBuildTest() {
    Write("content/masters/samples/cards.yaml", "- {code: a, ink: red}\n- {code: b, ink: blue}");
    Write("content/card.svg", Square(16, "{{ card.ink }}"));
    Write("content/cards.pack.yaml", R"(
for: {card: cards}
pack: cards/{{card.code}}.orvex3d
encrypt: =card.code == 'b'
assets:
  ./Icon.png: {file: card.svg, size: 8}
  ./name.txt: {text: "Card {{card.code}}"}
  ./secret.png.bytes: card.svg
)");
  }

  // The build takes its settings from Settings::DefaultFile, so the current settings must hold the
  // same key and iv for this to decrypt its output.
  static AesCryptography Cipher() {
    return AesCryptography::Create(Settings::Current().assetsKey.key, Settings::Current().assetsKey.iv);
  }

  /// The version of each download, whose listed size must be its real one.
  std::map<std::string, std::string> Versions() const {
    std::map<std::string, std::string> versions;
    const Json list = ParseJson(ReadFileText(m_options.output / "masters/assets_masters.json"));
    for (const Json& row : list.at("assets_masters").as_array()) {
      const auto code = FromJson<std::string>(row.at("code"));
      // The code of a row is also the path of its file below packs, which lets the listed size be
      // compared with the real one.
      EXPECT_EQ(row.at("file_size"), file_size(m_options.output / "packs" / code));
      versions[code] = FromJson<std::string>(row.at("version"));
    }
    return versions;
  }
};

TEST_F(PackBuildTest, AManifestMakesAPackForEachRowThatLayoutsCanAddTo) {
  Write("src/frame.layout.yaml", "pack: cards/a.orvex3d\nasset: frame.prefab\nimage: cards/a/icon.png");
  const Shared<Pack> pack = BuildPack("packs/cards/a.orvex3d");
  const std::string folder = "assets/assetbundle/cards/a/";
  // A name that starts with ./ goes into a folder called after the pack, and one without it goes
  // directly below assets/assetbundle. Names are stored in lower case, yet the sprite is still
  // called Icon.
  EXPECT_THAT(pack->AssetNames(), ElementsAre(folder + "icon.png", folder + "name.txt", folder + "secret.png.bytes",
                                              "assets/assetbundle/frame.prefab"));
  EXPECT_EQ(pack->Load<TextAsset>(folder + "NAME.txt")->Text(), "Card a");
  EXPECT_FALSE(pack->Load<Texture>(folder + "name.txt"));

  const std::vector<Shared<Asset>> all = pack->LoadAll();
  // Four names give five assets, because the picture yields a texture and then a sprite that uses
  // it.
  ASSERT_EQ(all.size(), 5u);
  const Shared<Sprite> sprite = all[1].As<Sprite>();
  EXPECT_EQ(sprite->Name(), "Icon");
  EXPECT_EQ(sprite->Size(), Vec2(8));
  EXPECT_EQ(sprite->GetTexture(), all[0]);
  // The sprite is 8 units wide but drawn at two pixels to the unit, so 15 is its last pixel.
  EXPECT_EQ(sprite->GetTexture()->ReadPixels().At(15, 15), RED);
  EXPECT_EQ(Instantiate<Image>(all[4].As<Prefab>())->Sprite(), sprite);
}

TEST_F(PackBuildTest, EncryptedPacksAndPicturesOpenWithTheKeyOfTheSettings) {
  // This manifest has no encrypt key, yet its pack is listed with the .e ending, as the encrypted
  // cards/b is.
  Write("content/song.pack.yaml", "pack: contents/musical/music/a.orvex3d");
  ASSERT_EQ(RunBuild(), "");
  EXPECT_THAT(Versions(), ElementsAre(testing::Key("cards/a.orvex3d"), testing::Key("cards/b.orvex3d.e"),
                                      testing::Key("contents/musical/music/a.orvex3d.e")));

  const Shared<Pack> pack = Pack::OpenMemory(Cipher().Decrypt(m_options.output / "packs/cards/b.orvex3d.e"));
  // The picture is encrypted by itself inside the encrypted pack, so it takes a second decryption
  // after the pack has been opened.
  const Bytes secret = Cipher().Decrypt(pack->Load<TextAsset>("assets/assetbundle/cards/b/secret.png.bytes")->Bytes());
  const Bitmap pixels = Texture2DBinaryBuilder::FromBytes(secret)->ReadPixels();
  EXPECT_EQ(pixels.Width(), 16);
  EXPECT_EQ(pixels.At(3, 3), BLUE);
}

TEST_F(PackBuildTest, SmallArtSharesAnAtlasThatIsFreedWithItsLastSprite) {
  Write("content/art/ui/a.svg", Square(10, "red", R"(data-border="1 2 3 4")"));
  Write("content/art/ui/b.svg", Square(30, "blue"));
  Write("content/art/ui/tile.svg", Square(10, "blue", R"(data-atlas="no" data-scale="1")"));
  const Shared<Pack> pack = BuildPack();
  Shared<Sprite> sprite = pack->Load<Sprite>("ui/a");
  // A weak reference lets the test watch the atlas without keeping it alive.
  const Weak<Texture> atlas = sprite->GetTexture();
  EXPECT_EQ(pack->Load<Sprite>("ui/b")->GetTexture(), atlas.Lock());
  EXPECT_EQ(pack->Load<Sprite>("ui/tile")->GetTexture()->Width(), 10);
  EXPECT_EQ(sprite->Size(), Vec2(10));
  EXPECT_EQ(sprite->Border().top, 2);
  // The pixel diagonally outside the sprite's area must repeat its edge colour, so that filtering
  // at the border does not mix in a neighbour from the atlas.
  EXPECT_EQ(atlas.Lock()->ReadPixels().At(sprite->Area().x - 1, sprite->Area().y - 1), RED);
  EXPECT_EQ(pack->Load<Texture>("ui/b")->ReadPixels().At(59, 59), BLUE);

  Pack::ReleaseUnreferencedAssets();
  EXPECT_EQ(pack->Load<Sprite>("ui/a"), sprite);
  // This is the last reference to a sprite of the atlas. It must go before the second release,
  // which then frees the atlas although the pack is still open.
  sprite = nullptr;
  Pack::ReleaseUnreferencedAssets();
  EXPECT_FALSE(atlas.Lock());
}

TEST_F(PackBuildTest, ARebuildTouchesOnlyWhatChanged) {
  ASSERT_EQ(RunBuild(), "");
  const auto before = Versions();
  const std::filesystem::path untouched = m_options.output / "packs/cards/a.orvex3d";
  // The time is taken before both rebuilds and compared after them, so neither may write this file
  // again, even with the same bytes.
  const auto written = last_write_time(untouched);

  Write("content/masters/samples/cards.yaml", "- {code: a, ink: red}\n- {code: b, ink: green}");
  ASSERT_EQ(RunBuild(), "");
  EXPECT_EQ(Versions().at("cards/a.orvex3d"), before.at("cards/a.orvex3d"));
  EXPECT_NE(Versions().at("cards/b.orvex3d.e"), before.at("cards/b.orvex3d.e"));

  Write("content/masters/samples/cards.yaml", "- {code: a, ink: red}");
  ASSERT_EQ(RunBuild(), "");
  EXPECT_FALSE(exists(m_options.output / "packs/cards/b.orvex3d.e"));
  EXPECT_EQ(last_write_time(untouched), written);
}

TEST_F(PackBuildTest, ALostOutputIsMadeAgainByteForByteEvenFromADamagedCache) {
  ASSERT_EQ(RunBuild(), "");
  const std::filesystem::path file = m_options.output / "packs/cards/a.orvex3d";
  const Bytes first = ReadFileBytes(file);
  remove(file);
  // Each cache file loses its last byte, so the build has to notice that an entry is cut short and
  // make the content anew instead of using it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(m_options.cache)) {
    if (entry.is_regular_file()) resize_file(entry, entry.file_size() - 1);
  }
  ASSERT_EQ(RunBuild(), "");
  EXPECT_EQ(ReadFileBytes(file), first);
}

TEST_F(PackBuildTest, TextsAreMergedIntoOneTable) {
  Write("src/a.texts.yaml", "a/two: \"{0} pts\"\na/one: 1");
  Write("src/b.texts.yaml", "b/three: Three");
  // The items are sorted by code, not by their order in the file, and the number 1 becomes a text.
  EXPECT_EQ(BuildPack()->Load<TextAsset>("Common/ScriptText")->Text(),
            R"({"items":[{"code":"a/one","text":"1"},{"code":"a/two","text":"{0} pts"},)"
            R"({"code":"b/three","text":"Three"}]})");
  Write("src/c.texts.yaml", "\na/one: again");
  EXPECT_EQ(RunBuild(), "src/c.texts.yaml:2: the text 'a/one' is also given at src/a.texts.yaml:2");
}

TEST_F(PackBuildTest, BadManifestsFail) {
  Write("content/broken.svg", R"(<svg width="1" height="1"><g></svg>)");
  // The second case clashes with ./name.txt of the fixture's manifest, since both go into the same
  // pack and differ only in case.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"pack: ../outside.orvex3d", "more.pack.yaml:1: '../outside.orvex3d' is no plain relative path"},
      {"pack: cards/a.orvex3d\nassets: {./NAME.txt: {text: x}}", "is also made at"},
      {"assets: {a: none.svg}", "more.pack.yaml:1: there is no file 'none.svg'"},
      {"assets: {a: broken.svg}", "content/broken.svg:1: XML parse error"},
  };
  for (const auto& [manifest, message] : cases) {
    Write("content/more.pack.yaml", manifest);
    EXPECT_THAT(RunBuild(), HasSubstr(message));
  }
}

TEST_F(PackBuildTest, ACutOrDamagedPackGivesAnError) {
  ASSERT_EQ(RunBuild(), "");
  const Bytes whole = ReadFileBytes(m_options.output / "packs/cards/a.orvex3d");
  // Steps of 37 bytes try cuts all through the file, from the empty one on. The whole length is
  // left out, as that pack is valid.
  for (size_t length = 0; length < whole.size(); length += 37) {
    EXPECT_THROW(Pack::OpenMemory(Bytes(whole.begin(), whole.begin() + length)), PackError) << length;
  }

  Bytes damaged = whole;
  // Flipping the lowest bit turns the C into a B. The text is found in the raw bytes, so this
  // asset must be stored uncompressed. The pack itself still opens; only loading the asset fails,
  // with an error in the log.
  damaged.at(AsText(damaged).find("Card a")) ^= 1;
  EXPECT_FALSE(Pack::OpenMemory(damaged)->Load("assets/assetbundle/cards/a/name.txt"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is corrupt")));

  std::vector<bool> opened;
  Pack::OpenMemoryAsync(whole, [&](const Shared<Pack>& pack) { opened.push_back(pack != nullptr); });
  Pack::OpenFileAsync(m_folder.Path() / "none", [&](const Shared<Pack>& pack) { opened.push_back(pack != nullptr); });
  // The callbacks write to a local vector, so both must have run before the test ends.
  ASSERT_TRUE(StepUntil([&] { return opened.size() == 2; }));
  EXPECT_THAT(opened, ElementsAre(true, false));
}

}  // namespace
}  // namespace tunora::content
