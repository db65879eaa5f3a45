/*
 * Opens a guide pop-up from its prefab and fills its tip with the pages and title of one kind of
 * guide. The kind's number gives the series name, which both the asset pack and the page lookup
 * use, so the two must stay in step.
 */
#include "scenes/tips/guide.h"

#include "engine/assets/prefab.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "scenes/tips/tip.h"

namespace tunora {
namespace {

// A kind with the value 3 gives "guide_46_0300".
std::string SeriesOf(Guide::GuideTips kind) { return fmt::format("guide_46_{:04}", static_cast<int>(kind) * 100); }

const char* TitleCodeOf(Guide::GuideTips kind) {
  if (kind == Guide::GuideTips::ChibiCharaCostumeShop) return "guide_tips/chibichara_select";
  if (kind == Guide::GuideTips::Live2DCostumeShop) return "guide_tips/live2d_costume_shop";
  // Every other kind gets the boost title, so a new kind needs its own line above.
  return "guide_tips/boost";
}

}  // namespace

DESCRIBE(Guide) { REQUIRED_FIELDS(m_Tip); }

void Guide::Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent, Action<Ref<Guide>> callback) {
  // Bound to the parent, under which the guide is made once the prefab has loaded.
  binder->LoadAssetAsync<Prefab>(PrefabPath, Bind(parent, [parent, callback](const Shared<Prefab>& prefab) {
                                   Utils::Call(callback, Instantiate<Guide>(prefab, parent));
                                 }));
}

std::string Guide::TexAssetBundleName(GuideTips kind) {
  return fmt::format("{}/{}.orvex3d", ContentsPath, SeriesOf(kind));
}

void Guide::ShowTips(const Shared<IAssetsBinder>& binder, GuideTips kind, Action<> closedCallback) {
  const auto onClosed = Bind(this, [this, closedCallback = std::move(closedCallback)] {
    // The callback below therefore still runs while this object exists.
    Owner().Destroy();  // at the end of the frame
    Utils::Call(closedCallback);
  });
  m_Tip->Open(LocalizationManager::GetText(TitleCodeOf(kind)), Tip::FindPages(*binder, ContentsPath, SeriesOf(kind)),
              onClosed);
}

}  // namespace tunora
