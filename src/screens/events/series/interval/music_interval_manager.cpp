/*
 * Fills the interval page from the series and reacts to its buttons. Init finds the next song,
 * picks the deck by that song's feel type, draws both sides, the jacket and the score bar, and for
 * the special match offers the difficulty choice. m_NextMusic is the shared state: the toggles
 * replace it, and the labels, the detail dialog and the challenge read it. Challenge hands the
 * song and the auto settings to the musical proxy, downloads the song and raises GoToRhythm. Init
 * has to finish before the other methods are used, since they rely on the members it sets.
 */
#include "screens/events/series/interval/music_interval_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "foundation/async/answer.h"
#include "foundation/utils/utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "proxies/event/event_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/series/series_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_bg.h"
#include "screens/events/series/interval/music_interval.h"
#include "screens/events/series/music_list/series_song_download.h"
#include "screens/shop/auto_ticket/auto_setting_manager.h"
#include "screens/song_select/dialogs/detail_dialog.h"
#include "server/load/load_proxy.h"

namespace tunora {
namespace {

// The strings must equal the names of the toggle objects in the prefab, as DifficultyOfToggle
// compares them exactly.
constexpr std::array DIFFICULTY_TOGGLES{
    std::pair{"Easy", MusicDifficulties::Easy}, std::pair{"Normal", MusicDifficulties::Normal},
    std::pair{"Hard", MusicDifficulties::Hard}, std::pair{"Expert", MusicDifficulties::Expert}};

std::string FeelTypeName(MusicFeelTypes feelType) {
  switch (feelType) {
    case MusicFeelTypes::Red: return "Red";
    case MusicFeelTypes::Blue: return "Blue";
    case MusicFeelTypes::Green: return "Green";
    case MusicFeelTypes::All: return "All";
    default: return "";
  }
}

/// The images of the object and its descendants, in hierarchy order.
void CollectImages(const Ref<GameObject>& object, std::vector<Ref<Image>>& images) {
  // The object's own image comes before those of its children, so a group with an image and two
  // children with images gives three entries, the group's first.
  if (const auto image = object->GetComponent<Image>()) images.push_back(image);
  for (const auto& child : object->Children()) CollectImages(child, images);
}

}  // namespace

DESCRIBE(MusicIntervalManager) {
  REQUIRED_FIELDS(m_GameType, m_OrderValueFormat, m_ScoreRanks, m_DescriptionTexts, m_AutoChallengeSprites, m_Bg,
                  m_Title, m_OrderName, m_OrderValue, m_DifficultyLevel, m_CurrentScore, m_CurrentCombo, m_Description,
                  m_MusicFeelFrameImage, m_OrderFeelImage, m_DifficultyImage, m_OrderGroup, m_PlayerImage, m_EnemyImage,
                  m_JacketImage, m_ScoreBarImage, m_ChallengeImage, m_SettingDifficultyGroup,
                  m_SettingDifficultyElements, m_AutoSetting, m_AutoChallengeBalloon, m_DetailDialog);
  ACTIONS(OnChallenge, OnRest, OnMusicDetail, OnRhythmSetting);
}

// Gives null when no song is left. SP_PLAY_INDEX is tested first, so it never meets the range
// check. With three listed songs, index 2 gives the last one and index 3 gives null, unless 3 is
// SP_PLAY_INDEX.
Shared<SeriesMusicDTO> MusicIntervalManager::NextSong(const SeriesDTO& series) {
  const SeriesMusicListDTO& songs = *series.SeriesMusicList();
  const int index = series.PlayIndex();
  if (index == SP_PLAY_INDEX) return songs.SPMusic();
  return index >= 0 && index < std::ssize(songs.MusicList()) ? songs.MusicList()[index] : nullptr;
}

// Places a rank's mark in proportion to the S threshold. With 60,000 against an S of 80,000, the
// mark stands at three quarters of SCORE_BAR_WIDTH plus the offset. The threshold is widened
// before the multiplication so that a large score does not overflow an int, and a threshold of
// zero or less for S puts the mark at the start instead of dividing by it.
float MusicIntervalManager::MarkPosition(int threshold, int thresholdS) {
  if (thresholdS <= 0) return SCORE_BAR_OFFSET;
  const int64_t scaled = static_cast<int64_t>(threshold) * SCORE_BAR_WIDTH / thresholdS;
  return static_cast<float>(scaled + SCORE_BAR_OFFSET);
}

// The first text takes the C threshold as its argument, the second is used as it stands. With a
// threshold of 50,000, a score of 49,999 gives the first and exactly 50,000 gives the second.
std::string MusicIntervalManager::DescriptionOf(const std::vector<std::string>& texts, int nowScore, int thresholdC) {
  if (texts.size() < 2) return "";
  return nowScore < thresholdC ? Format(texts[0], thresholdC) : texts[1];
}

MusicDifficulties MusicIntervalManager::DifficultyOfToggle(const std::string& name) {
  for (const auto& [toggle, difficulty] : DIFFICULTY_TOGGLES) {
    if (name == toggle) return difficulty;
  }
  return MusicDifficulties::Invalid;
}

Task MusicIntervalManager::Init(Shared<SeriesDTO> seriesDto) {
  // The parameter is a shared pointer taken by value, which keeps this reference valid across the
  // awaits below.
  const SeriesDTO& series = *seriesDto;
  m_seriesMusicList = series.SeriesMusicList();
  m_PlayIndex = series.PlayIndex();
  m_SelectedBoostQuantity = series.SelectedBoostQuantity();
  const Shared<SeriesMusicDTO> next = NextSong(series);
  if (!next) co_return;
  m_NextMusic = next->MusicMaster();
  m_CGMM = next->EnemyCharacterGroupMemberMaster();
  const MusicProfileMasterDTO& profile = *next->MusicProfileMaster();
  // May be null; the order's cards, its value and the player's picture are then left as they are.
  const auto deck = series.GetDeck(static_cast<int>(profile.FeelType()));

  if (m_PlayIndex == SP_PLAY_INDEX) {
    // Remembered before any toggle is used, so that Challenge can tell whether the player changed
    // the difficulty.
    m_initialDifficulty = m_NextMusic->Difficulty();
    if (const auto chosen = m_seriesMusicList->GetSPMusicInfo(m_initialDifficulty)) m_NextMusic = chosen;
    // Difficulty values start one above the toggle indexes: value 1 selects element 0 and value 3
    // element 2. The range check drops values that have no toggle.
    const int toggle = static_cast<int>(m_initialDifficulty) - 1;
    if (toggle >= 0 && toggle < std::ssize(m_SettingDifficultyElements)) {
      m_SettingDifficultyElements[toggle]->SetIsOnWithoutNotify(true);
    }
    ShowDifficulty();
  }

  const EventMasterDTO& event = *GetProxy<EventProxy>().EventMasterData();
  {
    const auto picture = AssetAnswer<Sprite>(*this, event.OtherTextureName());
    if (const auto sprite = co_await picture) {
      m_Bg->SetSprite(*sprite);
      CoverParent(*m_Bg);
    }
  }

  // An index outside m_GameType gives an empty string, so the title then holds only the spaces and
  // the feel type's name.
  const std::string gameType = m_PlayIndex >= 0 && m_PlayIndex < std::ssize(m_GameType) ? m_GameType[m_PlayIndex] : "";
  m_Title->SetText(gameType + "  " + FeelTypeName(profile.FeelType()));
  m_MusicFeelFrameImage->SetToImage(profile.FeelType());

  m_OrderName->SetText(gameType);
  m_OrderFeelImage->SetToImage(profile.FeelType());
  if (deck) {
    std::vector<Ref<Image>> slots;
    CollectImages(m_OrderGroup, slots);
    const auto cards = deck->Cards();
    // Cards and images are paired by position, and whichever list is shorter ends the loop.
    for (size_t i = 0; i < cards.size() && i < slots.size(); ++i) {
      // A null card keeps its slot's own image and still uses up the position: with a card, a null
      // and a card, the last goes to the third slot.
      if (!cards[i]) continue;
      // Only the image component is switched off. The card icon is created on the same object and
      // would vanish with it if the object were deactivated.
      slots[i]->SetEnabled(false);
      const auto icon =
          IconBuilder()->CreateCardM(slots[i]->GetObject(), cards[i], false, false, SceneCardIcon::Mode::CARD100);
      if (icon) icon->ShowSp(SceneCardIconSp::Mode::TOP, nullptr, GetProxy<SeriesProxy>().ServerTime());
    }
    m_OrderValue->SetText(Format(m_OrderValueFormat, deck->TotalAura() + deck->TotalPassion() + deck->TotalSpirit()));
  }

  const auto leader = deck ? deck->GetCostume(DeckDTO::CardIndex::Leader) : nullptr;
  if (leader) co_await LoadPicture(leader->SimpleCharaTextureNameP(), m_PlayerImage);
  if (m_CGMM && m_CGMM->CostumeMaster())
    co_await LoadPicture(m_CGMM->CostumeMaster()->SimpleCharaTextureNameE(), m_EnemyImage);
  co_await LoadPicture(profile.SmallJacketTextureName(), m_JacketImage);

  ShowDifficulty();

  const int thresholdS = m_seriesMusicList->Threshold(MusicMissionTypes::Score, MusicRanks::S);
  const int thresholdC = m_seriesMusicList->Threshold(MusicMissionTypes::Score, MusicRanks::C);
  m_CurrentScore->SetText(Format("{0:#,0}", series.NowScore()));
  m_CurrentCombo->SetText(std::to_string(series.NowCombo()));
  // The bar is full at the S threshold: 30,000 of 120,000 fills a quarter. The check avoids a
  // division by zero.
  m_ScoreBarImage->SetFillAmount(thresholdS > 0 ? static_cast<float>(series.NowScore()) / static_cast<float>(thresholdS)
                                                : 0);
  // The order must match m_ScoreRanks, whose elements are moved by index. S needs no mark of its
  // own here, since the bar is scaled to it.
  constexpr std::array MARKS{MusicRanks::A, MusicRanks::B, MusicRanks::C};
  for (size_t i = 0; i < MARKS.size() && i < m_ScoreRanks.size(); ++i) {
    const int threshold = m_seriesMusicList->Threshold(MusicMissionTypes::Score, MARKS[i]);
    m_ScoreRanks[i]->SetLocalPosition(Vec3(MarkPosition(threshold, thresholdS), 0, 0));
  }

  const bool isSpecialMatch = m_PlayIndex == SP_PLAY_INDEX;
  m_Description->GetObject()->SetActive(!isSpecialMatch);
  m_SettingDifficultyGroup->GetObject()->Parent()->SetActive(isSpecialMatch);
  if (isSpecialMatch) {
    // Listeners are added after the initial toggle was set, and only for the special match, the
    // one case in which the difficulty can be chosen.
    for (const auto& toggle : m_SettingDifficultyElements) {
      toggle->OnValueChanged().Add(this, [this](bool isOn) { OnValueChangedDifficulty(isOn); });
    }
  } else {
    m_Description->SetText(DescriptionOf(m_DescriptionTexts, series.NowScore(), thresholdC));
  }

  m_SelectProxy = &GetProxy<MusicSelectProxy>();
  m_AutoSetting->Init(*m_SelectProxy, AssetsBinder(), Bind(this, &MusicIntervalManager::OnEnableAutoCallback));
  // Called once by hand so that the button and the balloon fit the current setting before it
  // changes for the first time.
  OnEnableAutoCallback();
}

// The name and the image are taken by value, as the coroutine still needs them after it has been
// suspended. The image is enabled only once its sprite has arrived; a failed load leaves it
// untouched.
Task MusicIntervalManager::LoadPicture(std::string name, Ref<Image> image) {
  const auto loaded = AssetAnswer<Sprite>(*this, name);
  if (const auto sprite = co_await loaded) {
    image->SetSprite(*sprite);
    image->SetEnabled(true);
  }
}

void MusicIntervalManager::ShowDifficulty() {
  if (!m_NextMusic) return;
  m_DifficultyImage->SetToImage(m_NextMusic->Difficulty());
  m_DifficultyLevel->SetText(std::to_string(m_NextMusic->DifficultyLevel()));
}

Task MusicIntervalManager::PlayIntro() {
  const Shared<SeriesMusicDTO> next = NextSong(*GetProxy<SeriesProxy>().SeriesDTO());
  if (!next) co_return;
  const std::string songName = next->MusicProfileMaster()->FileName();
  const std::string pack = Song::GetIntroCpkName(songName);
  // The loading view appears only if the pack has to be downloaded; otherwise the hold is empty
  // and releases nothing.
  const LoadingViewHold loading = GetProxy<LoadProxy>().NeedsToDownload(pack) ? HoldLoadingView() : LoadingViewHold();
  const auto binder = co_await RequestNewBinder({pack});
  // A load that cannot come leaves the interval waiting, as the root leads away.
  if (!binder) co_await UntilLedAway{};
  SoundPlayer()->PlayIntro(songName, *binder, true);
}

void MusicIntervalManager::CheckNoticeUseAutoTicket(Action<> closedCallback) {
  m_AutoSetting->CheckNoticeUseTicket(std::move(closedCallback));
}

void MusicIntervalManager::OnValueChangedDifficulty(bool isOn) {
  // Switching from one toggle to another can report both the one going off and the one coming on.
  // Ignoring the first leaves one reaction per choice.
  if (!isOn) return;
  MusicDifficulties chosen = MusicDifficulties::Invalid;
  // The handler is told only the new state, not which toggle sent it, so the one that is on has to
  // be looked up.
  for (const auto& toggle : m_SettingDifficultyElements) {
    if (toggle->IsOn()) {
      chosen = DifficultyOfToggle(toggle->GetObject()->Name());
      break;
    }
  }
  const auto master = m_seriesMusicList->GetSPMusicInfo(chosen);
  // An unknown name or a difficulty without a song gives null here. Choosing the difficulty
  // already shown ends here too, without a sound.
  if (!master || master->Difficulty() == m_NextMusic->Difficulty()) return;
  PlaySe(SE::COM_OK_S);
  m_NextMusic = master;
  ShowDifficulty();
}

void MusicIntervalManager::OnEnableAutoCallback() {
  const bool isAuto = m_AutoSetting->IsEnableAuto();
  // Sprite 0 stands for auto switched on, sprite 1 for auto switched off.
  if (m_AutoChallengeSprites.size() >= 2) m_ChallengeImage->SetSprite(m_AutoChallengeSprites[isAuto ? 0 : 1]);
  m_AutoChallengeBalloon->SetActive(isAuto);
}

void MusicIntervalManager::OnChallenge() {
  PlaySe(SE::COM_OK_L);
  StartTask(Challenge());
}

Task MusicIntervalManager::Challenge() {
  if (!m_NextMusic) co_return;
  // Shared with the download task, which reports its result through it. It starts as false, so the
  // page stays open unless the download marks the song as playable.
  const auto isPlayable = std::make_shared<bool>(false);
  {
    const LoadingViewHold loading = HoldLoadingView();
    // Auto play that is set to use a ticket cannot start without one: the ticket shop opens, and
    // nothing is saved or passed on.
    if (m_AutoSetting->IsEnableAuto() && m_AutoSetting->UseTicket() && !m_AutoSetting->HaveTicket()) {
      m_AutoSetting->OnAutoTicketShop(false);
      co_return;
    }
    // Compared with the value from Init, so going from Normal to Hard and back to Normal saves
    // nothing.
    if (m_PlayIndex == SP_PLAY_INDEX && m_NextMusic->Difficulty() != m_initialDifficulty) {
      GetProxy<SeriesProxy>().SaveDifficultySetting(SeriesProxy::SelectedSPDifficultyKey,
                                                    static_cast<int>(m_NextMusic->Difficulty()));
    }
    // Has to be set before GoToRhythm is raised, because its handler starts the change to the
    // musical scene. A song without a rival passes an empty code.
    GetProxy<MusicalProxy>().SetSeriesMusicMasterCode(
        m_NextMusic->Code(), GetProxy<EventProxy>().EventMasterData()->Code(), m_PlayIndex, 1,
        m_CGMM ? m_CGMM->Code() : "", false, m_AutoSetting->IsEnableAuto(), m_AutoSetting->UseTicket(),
        m_SelectedBoostQuantity);
    co_await DownloadSeriesSong(*this, m_NextMusic->MusicProfileMaster()->FileName(), true, isPlayable);
  }
  // Stands outside the block so that the loading hold is released before the scene is asked to
  // change.
  if (*isPlayable) DispatchViewEvent(MusicIntervalMsg::GoToRhythm);
}

void MusicIntervalManager::OnRest() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(MusicIntervalMsg::RestSeries);
}

void MusicIntervalManager::OnMusicDetail() {
  PlaySe(SE::COM_OK);
  // The dialog shows the profile of m_NextMusic, which in the special match is the song of the
  // difficulty chosen last.
  if (!m_NextMusic) return;
  m_DetailDialog->GetObject()->SetActive(true);
  m_DetailDialog->Open(*m_NextMusic->MusicProfileMaster());
}

void MusicIntervalManager::OnRhythmSetting() {
  PlaySe(SE::COM_OK);
  const auto& open = FeatureHooks::Get().openGameSetting;
  // The settings are reached through a hook that may be empty; the player then gets the
  // unavailable notice instead.
  if (!open) return FeatureHooks::ShowUnavailable();
  open({AssetsBinder(), GetObject(), HoldLoadingView().AsCallback()}, {});
}

}  // namespace tunora
