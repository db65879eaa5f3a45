/*
 * Works out the asset paths of a gacha's pictures and the number in its code. Each picture prefers
 * the shared file that the gacha names; failing that, logo, background and character can come from
 * its own pack, while the text picture has no such substitute.
 */
#include "records/gacha/gacha_info_dto.h"

#include "engine/format/format.h"
#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

// Kind "logo" and name "summer" give
// contents/gacha/gacha_common/gacha_common_logo/gacha_common_logo_summer.png.
std::string CommonPicture(std::string_view kind, const std::string& name) {
  return fmt::format("{0}/gacha_common_{1}/gacha_common_{1}_{2}{3}", GachaInfoDTO::COMMON_ASSET_BUNDLE_DIR_PATH, kind,
                     name, GachaInfoDTO::TEXTURE_FILE_TYPE);
}

}  // namespace

std::string GachaInfoDTO::TrimmedCode() const { return ReplaceAll(Code(), "GACHA_", ""); }

// GACHA_125 gives 125; a code whose rest is not a number gives 0.
int GachaInfoDTO::IntID() const { return ParseInt(TrimmedCode()).value_or(0); }

std::string GachaInfoDTO::OwnPicture(std::string_view kind, int number) const {
  return fmt::format("{}/gacha_{}_{}_{}{}", AssetBundleDirPath(), kind, FileName(), number, TEXTURE_FILE_TYPE);
}

std::string GachaInfoDTO::LogoTextureName() const {
  return FileNameLogo().empty() ? OwnPicture("logo", 1001) : CommonPicture("logo", FileNameLogo());
}

std::string GachaInfoDTO::CharaTextureName() const {
  if (!FileNameCharacter().empty()) return CommonPicture("chara", FileNameCharacter());
  return NeedLoadAssetBundle() ? OwnPicture("chara", 1002) : "";
}

std::string GachaInfoDTO::BGTextureName() const {
  return FileNameBG().empty() ? OwnPicture("bg", 1003) : CommonPicture("bg", FileNameBG());
}

std::string GachaInfoDTO::TextTextureNameFormat() const {
  // The name goes in as an argument, so fmt leaves its {0} alone for GetTextTextureName() to fill.
  return FileNameText().empty() ? "" : CommonPicture("text", FileNameText() + "_{0}");
}

bool GachaInfoDTO::IsNeedCharaImage(const IAssetsBinder& binder) const {
  // The binder is asked last, only for a term pick-up that names no character but has its own
  // pack.
  return PickUpType() != PickUpTypes::TERM_PICK_UP || !FileNameCharacter().empty() ||
         (NeedLoadAssetBundle() && binder.HasAsset(CharaTextureName()));
}

std::string GachaInfoDTO::GetTextTextureName(int layoutPattern, const IAssetsBinder& binder) const {
  const std::string format = TextTextureNameFormat();
  if (layoutPattern == 0 || PickUpType() != PickUpTypes::TERM_PICK_UP || format.empty()) return "";
  const std::string name = Format(format, layoutPattern);
  // A layout without its own picture uses that of pattern 1.
  return binder.HasAsset(name) ? name : Format(format, 1);
}

}  // namespace tunora
