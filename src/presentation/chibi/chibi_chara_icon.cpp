/*
 * Shows a figure's thumbnail, loading the picture whose path is worked out from the icon code.
 */
#include "presentation/chibi/chibi_chara_icon.h"

namespace tunora {
namespace {

// Where the character's number stands in an icon code.
constexpr size_t NUMBER_START = 22;
constexpr size_t NUMBER_LENGTH = 4;

}  // namespace

DESCRIBE(ChibiCharaIcon) { REQUIRED_FIELDS(m_Icon); }

void ChibiCharaIcon::SetData(const std::string& iconCode, const Shared<IAssetsBinder>& binder, Action<> callback) {
  // For "myspace_chibichara_38_0101_0001" this is "0101", so the folder is "chara_0101". The min
  // keeps substr from throwing on a code shorter than NUMBER_START; the number is then empty.
  const std::string number = iconCode.substr(std::min(NUMBER_START, iconCode.size()), NUMBER_LENGTH);
  const std::string path = "contents/camp/chibichara_thumbnail/chara_" + number + "/" + iconCode + ".png";
  const auto show = [this, callback = std::move(callback)](const Shared<Texture>& picture) {
    if (picture) {
      m_Icon->SetTexture(picture);
      m_Icon->SetActive(true);
    }
    if (callback) callback();
  };
  (binder ? binder : AssetsBinder())->LoadAssetAsync<Texture>(path, Bind(this, show));
}

}  // namespace tunora
