/*
 * Runs the pause dialogs of a play as a small state machine. Prepare loads the song jackets
 * together with the figure of the first deck's leader, and hands the pause manager a callback that
 * builds that figure on request. The two click handlers enter CallDialog at different points; from
 * there the dialogs receive callbacks that call it again with the next type. Prepare has to come
 * first, because the figure's data and the song list used later are obtained there.
 */
#include "devtools/pause_test/musical_pause_test.h"

#include "engine/core/random.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/deck/deck_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "rhythm/dialogs/musical_pause_manager.h"
#include "rhythm/dialogs/set_sound.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {
namespace {

constexpr char FIGURE_ANIMATOR[] = "Pause";

}  // namespace

const ChibiCharaManager::Names MusicalPause_Test::FIGURE_MOTIONS{"M_H1012_00_00_L_start", "M_H1012_00_00_L_loop"};

DESCRIBE(MusicalPause_Test) {
  REQUIRED_FIELDS(m_PauseManager, m_song);
  FIELDS(m_ContinuPulseGem);
  ACTIONS(OnClick_Pause, OnClick_Interruption);
}

Task MusicalPause_Test::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  MusicSelectProxy& songs = GetProxy<MusicSelectProxy>();
  // If the songs cannot be fetched, the figure is not set up either, since its packs are collected
  // further down.
  if (!co_await songs.RequestMusics()) co_return;
  PackPaths jackets;
  for (const auto& profile : songs.GetAllMusicProfiles()) jackets.push_back(profile->JacketAssetBundleName());
  // This call does more than name packs: it also fills m_ChibiCharaContainer and gives the pause
  // manager its figure callback.
  std::ranges::copy(CollectAssetBundleNamesForChibiChara(), std::back_inserter(jackets));
  co_await RequestPreload(jackets);
}

void MusicalPause_Test::OnStart() { Super::OnStart(); }

ChibiCharaManager::Names MusicalPause_Test::CollectAssetBundleNamesForChibiChara() {
  const auto decks = GetProxy<UserProxy>().LoginInfo()->Decks();
  const Shared<CardDTO> leader = decks.empty() ? nullptr : decks.front()->LeaderCard();
  // Without a deck, a leader or a chibi master there are no packs to add, and the pause manager
  // gets no figure callback.
  if (!leader || !leader->ChibiCharaMaster()) return {};
  m_ChibiCharaManager = Owner().GetOrAddComponent<ChibiCharaManager>();
  m_ChibiCharaContainer = ChibiCharaManager::CheckWithMotions({{leader->ChibiCharaMaster(), nullptr}}, FIGURE_MOTIONS);
  if (const auto& character = leader->CharacterMaster(); character && character->ChibiCharaMaster()) {
    // The container is built from the card's chibi master, but the code comes from the
    // character's. RequestFigure keeps the entries with that code, so the two have to agree for
    // the figure to be found.
    m_PauseManager->Init([self = Ref<MusicalPause_Test>(this), code = character->ChibiCharaMaster()->CharacterCode()] {
      return self->RequestFigure(code);
    });
  }
  return m_ChibiCharaContainer.TargetAssetBundleNames();
}

// Runs when the callback given to Init is called, after CollectAssetBundleNamesForChibiChara has
// filled the container and set m_ChibiCharaManager.
Answer<ChibiCharaManager::Figures> MusicalPause_Test::RequestFigure(int chibiCode) {
  std::vector<ChibiCharaManager::ChibiCharaData> leader;
  std::ranges::copy_if(m_ChibiCharaContainer.ChibiCharaDatas(), std::back_inserter(leader),
                       [chibiCode](const auto& data) { return data.chibiCharaCode == chibiCode; });
  // Without data the build fails.
  return m_ChibiCharaManager->RequestChibiCharaBase(AssetsBinder(), leader,
                                                    m_ChibiCharaContainer.ChibiCharaAnimations(), FIGURE_ANIMATOR);
}

void MusicalPause_Test::SceneIn() {
  Super::SceneIn();
  ShowBg();
  ShowHeader("Pause dialogs", Bind(this, &MusicalPause_Test::OnBack));
}

void MusicalPause_Test::OnBack() { FadeOutAndGoBack(); }

void MusicalPause_Test::OnClick_Pause() { CallDialog(static_cast<int>(DialogType::Pause)); }

void MusicalPause_Test::OnClick_Interruption() { CallDialog(static_cast<int>(DialogType::Tension0)); }

void MusicalPause_Test::CallDialog(int type) {
  // Makes a callback that opens the given dialog. The inner parameter hides the int of the outer
  // function, so each callback carries its own target.
  const auto next = [this](DialogType type) {
    return Bind(this, [this, type] { CallDialog(static_cast<int>(type)); });
  };
  switch (static_cast<DialogType>(type)) {
    case DialogType::Pause: return OpenPause();
    // This case and the next open the same dialog and differ only in where its second callback
    // returns: to the pause dialog here, to the interruption dialog below.
    case DialogType::PauseNoGame: return m_PauseManager->OpenNoGameDialog({}, next(DialogType::Pause));
    case DialogType::NoGame: return m_PauseManager->OpenNoGameDialog({}, next(DialogType::Tension0));
    case DialogType::Tension0:
      return m_PauseManager->OpenInterruptionDialog(m_ContinuPulseGem, next(DialogType::Continue),
                                                    next(DialogType::NoGame));
    case DialogType::Continue: {
      // Read at each opening, so coming back from the shop uses the count the user record holds
      // then.
      const int gems = GetProxy<UserProxy>().LoginInfo()->User()->PulseGemNum();
      // With the default price of 50, a user with 30 gems is led to the shop, while one with
      // exactly 50 gets an empty action and the walk goes no further on that answer.
      const Action<> onOk = gems < m_ContinuPulseGem ? next(DialogType::PulseGemShop) : Action<>();
      return m_PauseManager->OpenPGRetryDialog(gems, m_ContinuPulseGem, onOk, next(DialogType::Tension0));
    }
    case DialogType::PulseGemShop: return OpenGemShop();
  }
}

void MusicalPause_Test::OpenPause() {
  const auto profiles = GetProxy<MusicSelectProxy>().GetAllMusicProfiles();
  // Without songs the song display is left as it is and the dialog still opens.
  if (!profiles.empty()) {
    // The index relies on Range leaving out its upper bound, as size() itself is no valid index.
    // By the same rule the difficulty below runs from 1 to 4.
    const auto& profile = profiles[Random::Range(0, static_cast<int>(profiles.size()))];
    m_song->Show(*profile, static_cast<MusicDifficulties>(Random::Range(1, 5)));
  }
  m_PauseManager->OpenPauseDialog({}, Bind(this, [this] { CallDialog(static_cast<int>(DialogType::PauseNoGame)); }));
}

void MusicalPause_Test::OpenGemShop() {
  // The callback owns the hold on the loading view, so the view stays up until the shop has been
  // made. It is released before the null test, so a shop that failed to open does not leave it
  // hanging.
  PGShopManager::CreatePGShop(
      AssetsBinder(), GetObject(), [this, opened = HoldLoadingView().AsCallback()](const Ref<PGShopManager>& shop) {
        opened();
        if (!shop) return;
        shop->SetOnPurchased([] {});
        // Closing the shop leads back to the Continue dialog, which compares the gems with the
        // price again.
        shop->SetPGShopClosedCallback(Bind(this, [this] { CallDialog(static_cast<int>(DialogType::Continue)); }));
      });
}

}  // namespace tunora
