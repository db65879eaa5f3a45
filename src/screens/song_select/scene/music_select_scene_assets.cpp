/*
 * Gathers the packs that the song selection needs and builds the chibi figures its pages show.
 * Figure requests go through a single slot: CreateChibiChara fills it, one task empties it, and a
 * built figure is handed over only if the page or dialog it was meant for still wants it.
 * m_isLoadingChibiChara marks that task as running, and WaitForFigure watches it so that the scene
 * is not left halfway through a build.
 */
#include "foundation/async/until_called.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/item/item_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/music/music_boost_dto.h"
#include "scenes/tips/guide.h"
#include "screens/song_select/list/music_select_page.h"
#include "screens/song_select/scene/music_select_scene.h"
#include "server/load/load_proxy.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using PageKind = MusicSelectEvent::CreateChibiCharaParam::PageKind;

constexpr char TWO_RACKET_CHARACTER[] = "chara_2006";

std::string StandbyMotion(const CharacterMasterDTO& character) {
  // Matched before the hand type, which therefore does not matter for this character. Any hand
  // other than Right gets the L motion.
  if (character.Code() == TWO_RACKET_CHARACTER) return "ORDER_STANDBY_D_01";
  return character.HandType() == HandTypes::Right ? "ORDER_STANDBY_R_01" : "ORDER_STANDBY_L_01";
}

}  // namespace

Task MusicSelectScene::LoadMusics() {
  co_await UntilCalled([&](auto done) { m_proxy->RequestMusicsSelect(done); });
  GetProxy<ItemProxy>().SetHasRecoveryItem(m_proxy->IsRecoveryItem());
}

// The work runs on a background thread with its own copy of the profile list and no pointer to the
// scene. An expired song loses its date and its song pack; the intro and jacket packs stay.
Task MusicSelectScene::CheckExpireMusics() {
  // The proxies outlive the workers.
  const auto deleteExpired = [&songs = *m_proxy, &packs = GetProxy<LoadProxy>(),
                              profiles = m_proxy->GetAllMusicProfiles()] {
    // Keeps an exception from leaving the worker. The first failure is logged and ends the loop,
    // so the songs after it are left for a later check.
    try {
      for (const auto& profile : profiles) {
        if (!songs.HasExpiredSong(profile->FileName())) continue;
        songs.EraseExpireDate(profile->FileName());
        packs.DeleteAsset(Song::GetSongCpkName(profile->FileName()));
      }
    } catch (const std::exception& error) {
      Debug::LogError(error.what());
    }
  };
  co_await UntilCalled([&](Action<> done) { OrvexUtils::PerformOnBgThread(Action<>(deleteExpired), done); });
}

PackPaths MusicSelectScene::CollectAssetBundleNamesForDownload() const {
  const auto profiles = m_proxy->GetAllMusicProfiles();
  PackPaths packs;
  for (const auto& profile : profiles) packs.push_back(Song::GetIntroCpkName(profile->FileName()));
  for (const auto& profile : profiles) packs.push_back(profile->JacketAssetBundleName());
  return packs;
}

PackPaths MusicSelectScene::CollectAssetBundleNamesForOrder() {
  PackPaths packs;
  // A card that sits in two decks is listed twice, as nothing here removes repeats. Costume
  // entries can be null and are then skipped.
  for (const auto& deck : GetProxy<UserProxy>().LoginInfo()->Decks()) {
    for (const auto& card : deck->ValidCards()) packs.push_back(card->AssetBundleName());
    for (const auto& costume : deck->ValidCostumes()) {
      if (costume) packs.push_back(costume->IconAssetBundlelName());
    }
  }
  return packs;
}

PackPaths MusicSelectScene::CollectAssetBundleNamesForPreload(const Shared<EventMasterDTO>& specialEvent) {
  PackPaths packs = CollectAssetBundleNamesForOrder();
  if (m_proxy->IsEventHolding()) {
    for (const auto& profile : m_proxy->GetAllMusicProfiles()) {
      if (profile->TermType() != MusicTermTypes::Event || profile->EventAssetBundleName().empty()) continue;
      packs.push_back(profile->EventAssetBundleName());
    }
  }
  for (const auto& banner : m_proxy->Banners()) packs.push_back(banner->AssetBundleName());
  if (specialEvent) packs.push_back(specialEvent->AssetBundleName());
  packs.push_back(Guide::TexAssetBundleName(Guide::GuideTips::Boost));
  if (m_proxy->IsItemBoost()) packs.push_back(Guide::TexAssetBundleName(Guide::GuideTips::ItemBoost));
  for (const std::string& code : m_proxy->GetItemCodes()) {
    packs.push_back(GetProxy<MasterProxy>().FindMaster<ItemMasterDTO>(code)->AssetBundleName());
  }
  for (const auto& boost : m_proxy->MusicItemBoosts()) packs.push_back(boost->ItemMaster()->AssetBundleName());
  return packs;
}

PackPaths MusicSelectScene::CostumeIconPacks(const std::string& characterCode) {
  PackPaths packs;
  for (const auto& costume : GetProxy<CostumeProxy>().GetChibicharaCostumes(characterCode)) {
    packs.push_back(costume->IconAssetBundlelName());
  }
  return packs;
}

Task MusicSelectScene::PreloadChibiCharaCostume(Shared<CardDTO> card) {
  // This is no coroutine: the list is built during the call and the preload's own task is
  // returned, so the card is not needed afterwards. The card's two costumes go in front and can
  // appear again further on.
  PackPaths packs = CostumeIconPacks(card->CharacterMaster()->Code());
  packs.insert(packs.begin(), {card->DefaultChibiCostumeMaster()->IconAssetBundlelName(),
                               card->ChibiCostumeMaster()->IconAssetBundlelName()});
  return RequestPreload(std::move(packs));
}

void MusicSelectScene::StartPreloadAssetBundleJacketTexture(Shared<MusicDTO> music, Action<> onFinish) {
  // The page may have gone by the time the pack is loaded, so it is checked inside the callback. A
  // given onFinish runs either way.
  Preload({music->JacketAssetBundleName()}, Bind(this, [this, music, onFinish] {
            if (m_MusicSelectPage) {
              m_MusicSelectPage->SetSelectedBgTexture(music);
              m_MusicSelectPage->SetJacketTexture(*music);
            }
            if (onFinish) onFinish();
          }));
}

// Turns the callback of PreloadWithNewBinder into something to await. The caller must release the
// binder, as DownloadSong does, or pass it on, as BuildChibiChara does.
AsyncWaitObject<Shared<IAssetsBindable>> MusicSelectScene::RequestNewBinder(const PackPaths& paths) {
  const auto opened = AsyncWaitObject<Shared<IAssetsBindable>>::Create();
  PreloadWithNewBinder(paths, opened.Setter());
  return opened;
}

// Figures

void MusicSelectScene::CreateChibiChara(ChibiRequest request) {
  // Only the newest request is kept: if B and C arrive while A is being built, C replaces B and is
  // built next. The flag's old value tells whether a task is already running, so a second is not
  // started.
  m_chibiCharaRequest = std::move(request);
  if (!std::exchange(m_isLoadingChibiChara, true)) StartTask(UpdateCreateChibiChara());
}

// Tasks end when the scene is hidden.
void MusicSelectScene::OnDisable() {
  Super::OnDisable();
  // A build cut short never reaches the line that clears the flag. Left set, it would keep
  // CreateChibiChara from starting a task and WaitForFigure from ending.
  m_isLoadingChibiChara = false;
}

Task MusicSelectScene::WaitForFigure() {
  while (m_isLoadingChibiChara) co_await NextFrame{};
}

Task MusicSelectScene::UpdateCreateChibiChara() {
  // Requests made within this frame collapse into the last one. The loop below empties the slot
  // before it builds, so a request made during a build brings another round.
  co_await NextFrame{};
  if (m_MusicSelectPage) m_MusicSelectPage->SetCanChangeTermLoadStart();
  while (m_chibiCharaRequest) co_await BuildChibiChara(*std::exchange(m_chibiCharaRequest, std::nullopt));
  if (m_MusicSelectPage) m_MusicSelectPage->SetCanChangeTermLoadEnd();
  m_isLoadingChibiChara = false;
}

Task MusicSelectScene::BuildChibiChara(ChibiRequest request) {
  const auto container = ChibiCharaManager::CheckWithMotions({{request.character->ChibiCharaMaster(), request.costume}},
                                                             request.motionNames);
  if (container.ChibiCharaDatas().empty()) co_return;
  const Shared<IAssetsBindable> binder = co_await RequestNewBinder(container.TargetAssetBundleNames());
  const auto built = AsyncWaitObject<ChibiCharaManager::Figures>::Create();
  co_await m_chibiCharaManager->GetChibiCharaBase2(
      binder, container.ChibiCharaDatas(), container.ChibiCharaAnimations(), request.animatorBaseName, built.Setter());
  const ChibiCharaManager::Figures figures = co_await built;
  const std::string key = request.isViewModel ? DialogChibiCharaKey : ChibiCharaKey;
  co_await UntilCalled([&](auto done) { AddAssetsBinderWait(key, binder, done); });
  if (figures.empty()) co_return;

  const Ref<ChibiCharaBase> figure = figures.front();
  // Checked only after the waits, as the page can have changed since the request. finish has to
  // give the figure a parent before it returns, or the figure is destroyed below.
  if (IsCreateChibiCharaPage(request)) {
    request.finish(figure, StandbyMotion(*request.character));
  } else if (IsCostumeDialog(request)) {
    request.finish(figure, "");
  }
  if (figure && !figure->Owner().Parent()) figure->Owner().Destroy();  // nobody wanted it any more
}

bool MusicSelectScene::IsCreateChibiCharaPage(const ChibiRequest& request) const {
  // A request from the list that ends after m_orderPage is set no longer matches, and its figure
  // is not handed to the list.
  return request.pageKind == (m_orderPage ? PageKind::EOrderPage : PageKind::EMusicSelectPage);
}

}  // namespace tunora
