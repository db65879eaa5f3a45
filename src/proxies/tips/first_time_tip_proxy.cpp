/*
 * Keeps one mark per scene for a guide that was seen, plus one overall mark that is set once the
 * guides in TipTitles have all been seen. The queries read only the persistent store, through
 * HasWritableMasterKey, where a missing row and an empty value both mean not seen. MoveTips
 * carries marks over from the older store and has to run before the queries for those marks to
 * count.
 */
#include "proxies/tips/first_time_tip_proxy.h"

#include "foundation/localization/localization_manager.h"
#include "server/master/writable_master_dto.h"

namespace tunora {
namespace {

// Both the key of the overall mark and the prefix of the scene keys.
constexpr char FirstTimeTipsKey[] = "FirstTimeTips";
constexpr KeptValue TIPS_SEEN{"The first-time tips seen"};
constexpr char SHOWN[] = "T";

// GetFolderName computes with these numbers, so reordering them changes the folders.
enum class SceneTips {
  Home = 1,
  OrderFormation,
  SituationCardList,
  Camp,
  Mission,
  StoryAnotherCharacter,
  Gacha,
  PresentBox
};

struct TipTitle {
  SceneName scene;
  SceneTips tips;
  const char* titleCode;
};

constexpr std::array<TipTitle, 8> TipTitles{{
    {SceneName::Home, SceneTips::Home, "first_time_tip_proxy/home"},
    {SceneName::OrderFormation, SceneTips::OrderFormation, "first_time_tip_proxy/order_formation"},
    {SceneName::SituationCardList, SceneTips::SituationCardList, "first_time_tip_proxy/situation_card_list"},
    {SceneName::Camp, SceneTips::Camp, "first_time_tip_proxy/camp"},
    {SceneName::Mission, SceneTips::Mission, "first_time_tip_proxy/mission"},
    {SceneName::StoryAnotherCharacter, SceneTips::StoryAnotherCharacter, "first_time_tip_proxy/story"},
    {SceneName::Gacha, SceneTips::Gacha, "first_time_tip_proxy/gacha"},
    {SceneName::PresentBox, SceneTips::PresentBox, "first_time_tip_proxy/present_box"},
}};

const TipTitle* FindTip(SceneName scene) {
  const auto* tip = std::ranges::find(TipTitles, scene, &TipTitle::scene);
  return tip == TipTitles.end() ? nullptr : tip;
}

std::string GetTipsKey(SceneName scene) { return FirstTimeTipsKey + EnumName(scene); }

}  // namespace

bool FirstTimeTipProxy::HasTips(SceneName scene) const { return FindTip(scene) && IsFirstTime(scene); }

bool FirstTimeTipProxy::IsFirstTime(SceneName scene) const { return !HasWritableMasterKey(GetTipsKey(scene)); }

// True until the last guide has been seen, not only while none has.
bool FirstTimeTipProxy::HasAnyTips() const { return !HasWritableMasterKey(FirstTimeTipsKey); }

void FirstTimeTipProxy::AddTips(SceneName scene) {
  // Written first, so that the check below already counts this scene.
  AddWritableMasterKey(GetTipsKey(scene));
  if (std::ranges::none_of(TipTitles, [this](const TipTitle& tip) { return IsFirstTime(tip.scene); })) {
    AddWritableMasterKey(FirstTimeTipsKey);
  }
}

std::string FirstTimeTipProxy::GetFolderName(SceneName scene) {
  const TipTitle* tip = FindTip(scene);
  // Camp is 4, so 4 * 10 padded to three digits gives "/ttrl_41_1040".
  return tip ? fmt::format("/ttrl_41_1{:03}", static_cast<int>(tip->tips) * 10) : "";
}

std::string FirstTimeTipProxy::GetTitleName(SceneName scene) {
  const TipTitle* tip = FindTip(scene);
  return tip ? LocalizationManager::GetText(tip->titleCode) : "";
}

void FirstTimeTipProxy::MoveTips() {
  MoveWritableMasterKey(FirstTimeTipsKey);
  for (const TipTitle& tip : TipTitles) MoveWritableMasterKey(GetTipsKey(tip.scene));
}

void FirstTimeTipProxy::MoveWritableMasterKey(const std::string& key) {
  // A row here means the key was moved or written before, even if its value is empty, so a
  // repeated call does nothing for it.
  if (MasterFinder().FindMaster<PersistentWritableMasterDTO>(key)) return;
  // A guide not yet seen is passed on with an empty value, and its old row is left alone. If
  // storing fails, the old mark stays for another try.
  const bool wasShown = !GetWritableMaster(key).empty();
  // The old copy goes only once the new one is stored.
  if (UpdateKeyValue(key, wasShown ? SHOWN : "") && wasShown) SetWritableMaster(TIPS_SEEN, key, "");
}

bool FirstTimeTipProxy::HasWritableMasterKey(const std::string& key) const {
  const auto row = MasterFinder().FindMaster<PersistentWritableMasterDTO>(key);
  return row && !row->Value().empty();
}

void FirstTimeTipProxy::AddWritableMasterKey(const std::string& key) {
  if (!HasWritableMasterKey(key)) UpdateKeyValue(key, SHOWN);
}

bool FirstTimeTipProxy::UpdateKeyValue(const std::string& key, const std::string& value) {
  return MakeShared<PersistentWritableMasterDTO>()->UpdateKeyValue(TIPS_SEEN, key, value, MasterWriter());
}

}  // namespace tunora
