/*
 * Clears expired songs, gathers the pack names that decks and costumes need, and builds chibi
 * figures one at a time. RequestFigure puts a request into m_figureOrders, a single task takes
 * orders from there until none is left, and a finished figure goes to the page or dialog that
 * still wants it. m_isLoadingChibiChara is true while that task runs, and WaitForFigure polls it.
 */
#include "screens/song_select/scene/music_select_scene_base.h"

#include "foundation/logging/debug.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_manager.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "screens/song_select/list/music_select_page.h"
#include "server/load/load_proxy.h"

namespace tunora {
namespace {

using PageKind = MusicSelectEvent::CreateChibiCharaParam::PageKind;

constexpr char TWO_RACKET_CHARACTER[] = "chara_2006";

// The one character matched by code is tested before the hand, so its HandType is not looked at;
// for the others, a hand that is not Right gives the L motion.
std::string StandbyMotion(const CharacterMasterDTO& character) {
  if (character.Code() == TWO_RACKET_CHARACTER) return "ORDER_STANDBY_D_01";
  return character.HandType() == HandTypes::Right ? "ORDER_STANDBY_R_01" : "ORDER_STANDBY_L_01";
}

}  // namespace

Task MusicSelectSceneBase::CheckExpireMusics() {
  // The proxies outlive the workers.
  const auto deleteExpired = [&songs = *m_proxy, &packs = GetProxy<LoadProxy>(),
                              profiles = m_proxy->GetAllMusicProfiles()] {
    // An error is logged and ends the loop, so the songs after the failing one are left as they
    // are in this run and the awaiting scene goes on.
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
  co_await OrvexUtils::RequestOnBgThread(deleteExpired);
}

PackPaths MusicSelectSceneBase::CollectAssetBundleNamesForOrder() {
  PackPaths packs;
  for (const auto& deck : GetProxy<UserProxy>().LoginInfo()->Decks()) {
    for (const auto& card : deck->ValidCards()) packs.push_back(card->AssetBundleName());
    for (const auto& costume : deck->ValidCostumes()) {
      if (costume) packs.push_back(costume->IconAssetBundlelName());
    }
  }
  return packs;
}

PackPaths MusicSelectSceneBase::CostumeIconPacks(const std::string& characterCode) {
  PackPaths packs;
  for (const auto& costume : GetProxy<CostumeProxy>().GetChibicharaCostumes(characterCode)) {
    packs.push_back(costume->IconAssetBundlelName());
  }
  return packs;
}

// Not a coroutine itself: the names are read from the card before the call returns, and the caller
// awaits the preload's own task.
Task MusicSelectSceneBase::PreloadChibiCharaCostume(Shared<CardDTO> card) {
  PackPaths packs = CostumeIconPacks(card->CharacterMaster()->Code());
  packs.insert(packs.begin(), {card->DefaultChibiCostumeMaster()->IconAssetBundlelName(),
                               card->ChibiCostumeMaster()->IconAssetBundlelName()});
  return RequestPreload(std::move(packs));
}

// Figures

Answer<MusicSelectEvent::ChibiFigure> MusicSelectSceneBase::RequestFigure(ChibiRequest request) {
  auto figure = m_figureOrders.Place(std::move(request));
  // The exchange sets the flag and tells whether it was set before. With one build under way, two
  // further requests just join the orders, and the running task comes to them afterwards.
  if (!std::exchange(m_isLoadingChibiChara, true)) StartTask(UpdateCreateChibiChara());
  return figure;
}

MusicSelectEvent::ChibiFigureBuild MusicSelectSceneBase::FigureBuild() {
  return [self = Ref<MusicSelectSceneBase>(this)](ChibiRequest request) {
    return self->RequestFigure(std::move(request));
  };
}

// Tasks end when the scene is hidden.
void MusicSelectSceneBase::OnDisable() {
  Super::OnDisable();
  // Without this the flag would stay true with no task left to clear it: RequestFigure would start
  // no new one and WaitForFigure would not end.
  m_isLoadingChibiChara = false;
}

Task MusicSelectSceneBase::WaitForFigure() {
  while (m_isLoadingChibiChara) co_await NextFrame{};
}

Task MusicSelectSceneBase::UpdateCreateChibiChara() {
  // Requests placed in the same frame get in before the first Take, so one that is replaced at
  // once costs no build.
  co_await NextFrame{};
  if (m_MusicSelectPage) m_MusicSelectPage->SetCanChangeTermLoadStart();
  while (auto taken = m_figureOrders.Take()) co_await BuildChibiChara(std::move(*taken));
  if (m_MusicSelectPage) m_MusicSelectPage->SetCanChangeTermLoadEnd();
  m_isLoadingChibiChara = false;
}

// A request that no page shown wants any more is dropped unanswered, and its figure with it.
Task MusicSelectSceneBase::BuildChibiChara(FigureOrders::Taken taken) {
  const ChibiRequest& request = taken.order;
  const auto container = ChibiCharaManager::CheckWithMotions({{request.character->ChibiCharaMaster(), request.costume}},
                                                             request.motionNames);
  if (container.ChibiCharaDatas().empty()) co_return;
  // A load or a build that cannot come leaves the task waiting, as the root leads away.
  const auto binder = co_await RequestNewBinder(container.TargetAssetBundleNames());
  if (!binder) co_await UntilLedAway{};
  const auto figures = co_await m_chibiCharaManager->RequestChibiCharaBaseByFrames(
      *binder, container.ChibiCharaDatas(), container.ChibiCharaAnimations(), request.animatorBaseName);
  if (!figures) co_await UntilLedAway{};
  const std::string key = request.isViewModel ? DialogChibiCharaKey : ChibiCharaKey;
  if (!co_await RequestAssetsBinderWait(key, *binder)) co_await UntilLedAway{};
  if (figures->empty()) co_return;

  const Ref<ChibiCharaBase>& figure = figures->front();
  // Tested only now, because the page or the dialog can change while the packs load and the figure
  // is built.
  if (IsCreateChibiCharaPage(request)) {
    taken.give({figure, StandbyMotion(*request.character)});
  } else if (IsCostumeDialog(request)) {
    taken.give({figure, ""});
  } else if (figure) {
    // No page takes this figure over, so its object has to be destroyed here or it would stay
    // behind.
    figure->Owner().Destroy();
  }
}

// While m_orderPage is set only EOrderPage requests match, otherwise only EMusicSelectPage ones.
// ECostumeDialog fails in both cases and is left to IsCostumeDialog.
bool MusicSelectSceneBase::IsCreateChibiCharaPage(const ChibiRequest& request) const {
  return request.pageKind == (m_orderPage ? PageKind::EOrderPage : PageKind::EMusicSelectPage);
}

}  // namespace tunora
