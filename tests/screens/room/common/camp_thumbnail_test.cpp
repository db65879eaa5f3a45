/*
 * Checks how a stored thumbnail text becomes a sprite: an encoded picture is decoded, two keywords
 * pick a preset, and the rest gives the no-data sprite.
 */
#include "screens/room/common/camp_thumbnail.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "foundation/codecs/base64.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

// A 1 × 1 PNG.
constexpr char PIXEL[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";

class CampThumbnailTest : public EngineTest {
 protected:
  static Shared<Sprite> Made() { return MakeShared<Sprite>(MakeShared<Texture>(Bitmap(2, 2))); }

  // Separate sprites of equal content, so the tests tell them apart by pointer.
  Shared<Sprite> noData = Made();
  std::vector<Shared<Sprite>> offsets{Made(), Made()};
};

TEST_F(CampThumbnailTest, ThePlayersTextGivesItsPictureAndAnythingElseTheNoPicture) {
  const Shared<Sprite> picture = CampThumbnailSprite(PIXEL, noData, offsets);
  ASSERT_TRUE(picture);
  EXPECT_NE(picture, noData);
  EXPECT_EQ(picture->GetTexture()->Width(), 1);

  EXPECT_EQ(CampThumbnailSprite("default", noData, offsets), offsets[0]);
  EXPECT_EQ(CampThumbnailSprite("reset", noData, offsets), offsets[1]);
  // This keyword needs the second preset; with one in the list it falls back instead of reading
  // past the end.
  EXPECT_EQ(CampThumbnailSprite("reset", noData, {offsets[0]}), noData);
  // The last text is the valid picture cut after 40 characters.
  for (const std::string& text :
       std::vector<std::string>{"", "not base64 at all!", "QUJD", std::string(PIXEL).substr(0, 40)}) {
    EXPECT_EQ(CampThumbnailSprite(text, noData, offsets), noData) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace tunora
