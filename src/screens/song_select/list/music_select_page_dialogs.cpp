// The song list's dialogs: the song's details, its rewards and its ranking.

#include "foundation/localization/localization_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/ranking/ranking_proxy.h"
#include "records/ranking/ranking_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "screens/song_select/dialogs/detail_dialog.h"
#include "screens/song_select/dialogs/ranking_dialog.h"
#include "screens/song_select/dialogs/reward_dialog.h"
#include "screens/song_select/list/music_select_page.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

}  // namespace

void MusicSelectPage::OnSetting() {
  PlaySe(SE::COM_OK);
  DialogBuilder::OpenOkDialog(GetText("music_select_page/setting"), "");
}

// The sound plays before the dialog is switched on and filled. The song is handed over by
// reference here, so one has to be selected by the time this runs.
void MusicSelectPage::ShowDetail() {
  PlaySe(SE::COM_OK);
  detail->SetActive(true);
  detail->Open(*SelectedMusic());
}

void MusicSelectPage::ShowReward() {
  PlaySe(SE::COM_OK);
  reward->SetActive(true);
  reward->Open(SelectedMusic());
}

// The parameter comes by value, so the coroutine keeps its own copy across the wait for the pack.
Task MusicSelectPage::ShowRewardDetail(MusicSelectEvent::RewardDetailParam param) {
  PlaySe(SE::COM_OK_S);
  const auto step = SelectedMusic()->MusicMaster()->GetRewardMaster(param.missionType, param.rank);
  // No reward for this mission type and rank: the tap has made its sound, and nothing opens.
  if (!step) co_return;
  {
    // The braces end the hold, so the loading view is let go as soon as the reward's pack has been
    // asked for and awaited, before the dialog opens.
    const LoadingViewHold loading = HoldLoadingView();
    co_await RequestPreload({step->Reward()->AssetName()});
  }
  m_AchievementDialog->SetActive(true);
  m_AchievementDialog->Open(*step, param.missionScore, IconBuilder());
}

Task MusicSelectPage::ShowRanking() {
  PlaySe(SE::COM_OK);
  // The list may go while this waits: it leaves once the opponent has spoken, and a ranking may be asked for meanwhile.
  LoadingViewHold loading = HoldLoadingView();
  // Kept across the waits, so the dialog shows the song whose code was sent, even if another has
  // been selected since.
  const Shared<MusicDTO> music = SelectedMusic();
  const auto answer = co_await GetProxy<RankingProxy>().RequestRanking(music->MusicMaster()->Code());
  if (!answer) co_return;
  const Shared<RankingsDTO> rankings = *answer;

  // Card and decoration packs go into one list, so a single binder covers both and one deletion
  // lets both go.
  PackPaths packs = rankings->CardAssetsBindleNames();
  std::ranges::copy(rankings->DecoraionAssetsBindleNames(), std::back_inserter(packs));
  Shared<IAssetsBindable> binder;
  Action<> onClosed;
  // With no packs to load, the dialog gets a null binder and an empty closing action.
  if (!packs.empty()) {
    const auto opened = co_await RequestNewBinder(packs);
    // Both the new binder and the wait under its key must succeed. On failure the dialog stays
    // closed, and the loading hold ends with the coroutine.
    if (!opened || !co_await RequestAssetsBinderWait(RankingAssetsBinderKey, *opened)) co_return;
    binder = *opened;
    // Closing the dialog deletes the binder under the key it was registered with above, so the two
    // keys must stay the same.
    onClosed = Bind(this, [this] { DeleteAssetsBinder(RankingAssetsBinderKey, [] {}); });
  }
  loading.Release();
  ranking->SetActive(true);
  ranking->Open(music, rankings, IconBuilder(), binder, onClosed);
}

}  // namespace tunora
