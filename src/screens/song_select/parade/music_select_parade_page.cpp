/*
 * Keeps the chosen parade song, the frame beside it, the buttons, the dots and the reward dialog
 * in step with the card list. A turned page arrives as UPDATEPAGE, whose index goes through
 * UpdateList to ChangeMusic; a tapped dot first goes through OnChangePage to the list, which then
 * raises the same event. The parade song is held apart from the difficulty, so SelectedMusic looks
 * up the playable record anew at each call. Arrows and dots hide the frame, and MoveEnd refills
 * and shows it. The first-clear celebration waits for the list's cards and then for m_entrance.
 */
#include "screens/song_select/parade/music_select_parade_page.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/async/signal_answer.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/audio/sound_names.h"
#include "proxies/music/parade_music_select_proxy.h"
#include "proxies/play/musical_proxy.h"
#include "records/music/music_profile_master_dto.h"
#include "records/music/parade_music_dto.h"
#include "scenes/paging/slide.h"
#include "screens/song_select/parade/music_select_parade_jacket_view.h"
#include "screens/song_select/parade/paginate.h"
#include "screens/song_select/parade/parade_info_script.h"
#include "screens/song_select/parade/parade_music_list.h"
#include "screens/song_select/parade/parade_reward_dialog.h"

namespace tunora {
namespace {

/// The part of a difficulty's toggle that shows the chosen one.
constexpr char TOGGLE_CHECKMARK[] = "Background/Checkmark";

// Alpha stays 1, so a picture darkens without turning transparent: 0.7 gives {0.7, 0.7, 0.7, 1}.
Color Dimmed(float factor) { return {factor, factor, factor, 1}; }

}  // namespace

DESCRIBE(MusicSelectParadePage) {
  REQUIRED_FIELDS(m_List, m_ParadeSlide, m_JacketPrefab, m_JacketParent, m_DecideButton, m_DecideImage,
                  m_DecideNoteImage, m_DecideNoteAnimator, m_Paginate, m_ParadeRewardDialog, m_SortButton,
                  m_SortButtonMask);
}

// Looked up at first use and kept. Proxy() returns this same object, so the base class and the
// parade code share one selection.
ParadeMusicSelectProxy& MusicSelectParadePage::ParadeProxy() {
  if (!m_paradeProxy) m_paradeProxy = &GetProxy<ParadeMusicSelectProxy>();
  return *m_paradeProxy;
}

MusicSelectProxy& MusicSelectParadePage::Proxy() { return ParadeProxy(); }

// Null when no parade song is chosen or when the song has no record at the chosen difficulty, so
// callers test the result before they use it.
Shared<MusicDTO> MusicSelectParadePage::SelectedMusic() {
  return m_ParadeSelectedMusic ? m_ParadeSelectedMusic->GetMusic(m_selectedDifficulty) : nullptr;
}

Ref<MusicSelectParadeJacketView> MusicSelectParadePage::ParadeJacket() const {
  return m_jacketFrame.As<MusicSelectParadeJacketView>();
}

// The start

void MusicSelectParadePage::OnStart() {
  // Dimming scales the colour of each difficulty's own mark.
  for (const auto difficulty : PLAYABLE_DIFFICULTIES) {
    // Copied before the first DimToggle, which starts from this copy each time. Scaling the live
    // colour instead would darken it further with each call: 0.7, then 0.49.
    if (const auto picture = CheckmarkOf(difficulty)) m_checkmarkColors[difficulty] = picture->Color();
  }
  // The frame and the handlers come before StartSub, so that whatever it sets off finds them in
  // place. JacketChangeMusic does nothing without a frame, and m_entrance is assigned only in the
  // CREATED handler.
  SetupJacket();
  AddParadeHandlers();
  StartSub();
  EnableSortButton(false);
}

void MusicSelectParadePage::SetupJacket() {
  const Ref<MusicSelectParadeJacketView> jacket = Clone(m_JacketPrefab, m_JacketParent);
  jacket->SetActive(true);
  jacket->Owner().SetAsFirstSibling();
  // Stored in the base class's field under the base type; ParadeJacket casts it back for the calls
  // that only the parade's frame has.
  m_jacketFrame = jacket;
  m_jacketFrame->SetWeekdayBonuses(Proxy().WeekdayBonuses());
}

void MusicSelectParadePage::AddParadeHandlers() {
  namespace Event = MusicSelectParadeEvent;
  // The handle is kept because FirstClearedAction awaits it.
  AddViewEventHandler(ParadeMusicListEvent::EVENT_PARADEMUSICLIST_CREATED,
                      [this] { m_entrance = StartTask(SlideInWithPlayedMissions()); });
  AddViewEventHandler(ParadeMusicListEvent::EVENT_PARADEMUSICLIST_UPDATEPAGE, &MusicSelectParadePage::OnUpdatePage);
  AddViewEventHandler(Event::ChangePage, &MusicSelectParadePage::OnChangePage);
  AddViewEventHandler(Event::ShowParadeReward, &MusicSelectParadePage::ShowParadeReward);
  AddViewEventHandler(Event::MoveEnd, [this] { ShowFrame(); });
  // The list raises the arrow events after UPDATEPAGE, so the frame already holds the new song
  // when it is hidden.
  AddViewEventHandler(Event::LeftArrow, [this] { HideFrame(); });
  AddViewEventHandler(Event::RightArrow, [this] { HideFrame(); });
}

void MusicSelectParadePage::SetupFirstMusic() {
  m_selectedDifficulty = Proxy().SelectedDifficulty();
  m_selectedFilter = MusicDTO::Filter::None;
  m_selectedTerm = MusicTermTypes::Parade;
  m_selectedSort = MusicDTO::Sort::Default;
  InitToggle();
  m_ParadeSelectedMusic = ParadeProxy().PullSelectedParadeMusic();
  // The song is set here without ChangeMusic, so its intro has to be started here too. When
  // UpdateList later passes the same song, the codes match and the intro is not started twice.
  if (m_ParadeSelectedMusic) ChangePlayIntro(*m_ParadeSelectedMusic);
}

// A locked song raises the event as well, but without its file name.
void MusicSelectParadePage::ChangePlayIntro(const ParadeMusicDTO& music) {
  DispatchViewEvent(MusicSelectEvent::PlayIntro,
                    music.IsUnlock() ? music.MusicProfileMaster()->FileName() : std::string());
  m_canChangeTerm = true;
}

void MusicSelectParadePage::SetupMusics() {
  UpdateView(nullptr, true);
  // The dots come after the list because UpdateView can clear the chosen song, when its index lies
  // outside the list. The index is therefore looked up again here.
  m_Paginate->Setup(ParadeProxy().ParadeMusics(), ParadeProxy().FindParadeMusicIndex(m_ParadeSelectedMusic));
}

// The list

void MusicSelectParadePage::UpdateView(const ParadeMusics* musics, bool isCreateList) {
  const ParadeMusics& shown = musics ? *musics : ParadeProxy().ParadeMusics();
  UpdateButtonTexts();
  UpdateToggle();
  UpdateList(shown, ParadeProxy().FindParadeMusicIndex(m_ParadeSelectedMusic), isCreateList);
}

void MusicSelectParadePage::UpdateButtonTexts() {
  if (sortText) sortText->SetText(MusicDTO::GetFilterText(m_selectedFilter));
  if (termText) termText->SetText(Proxy().GetCateGory(m_selectedTerm));
}

void MusicSelectParadePage::UpdateToggle() {
  for (const auto difficulty : PLAYABLE_DIFFICULTIES) {
    // A difficulty can be pressed if any song of the parade has it, not just the chosen one.
    ToggleOf(difficulty).SetInteractable(ParadeProxy().HasAnyParadeMusics(difficulty));
  }
}

void MusicSelectParadePage::UpdateList(const ParadeMusics& musics, int index, bool isCreateList) {
  if (m_List && isCreateList) {
    // The slide callback is left empty because the page follows the list through UPDATEPAGE.
    m_List->CreateList(musics, IconBuilder(), index, [](int) {}, ServerTime(), IsBoundary);
  }
  // With three songs the indexes 0 to 2 pass, while -1 and 3 choose no song. The signed size keeps
  // the comparison with a negative index correct.
  const bool hasSong = !musics.empty() && index >= 0 && index < std::ssize(musics);
  ChangeMusic(hasSong ? musics.at(static_cast<size_t>(index)) : nullptr);
  // Follows ChangeMusic because the frame reads the song stored there.
  JacketChangeMusic();
}

void MusicSelectParadePage::ChangeMusic(Shared<ParadeMusicDTO> music) {
  // The song decided on stays chosen while the page slides away, whatever is tapped meanwhile.
  if (m_isDecided) return;
  const Shared<ParadeMusicDTO> previous = std::exchange(m_ParadeSelectedMusic, std::move(music));
  const Shared<MusicDTO> song = SelectedMusic();
  m_selectedMusicData = song;
  if (newIcon) newIcon->SetActive(song && song->IsNew());
  // Compared by code, not by pointer, so a change of difficulty, which passes the same song again,
  // lets the intro play on.
  if (m_ParadeSelectedMusic &&
      (!previous || previous->MusicProfileMaster()->Code() != m_ParadeSelectedMusic->MusicProfileMaster()->Code())) {
    ChangePlayIntro(*m_ParadeSelectedMusic);
  }
  // The difficulty is handed over separately because a null song cannot tell the panel which mark
  // to show.
  if (const auto info = m_infoView.As<ParadeInfoScript>()) {
    info->ChangeMusic(song, m_selectedDifficulty);
  } else {
    m_infoView->ChangeMusic(song, nullptr);
  }
  // The parade song is remembered even if it lacks the chosen difficulty; the playable record is
  // pushed only when there is one.
  if (m_ParadeSelectedMusic) ParadeProxy().PushSelectedParadeMusic(m_ParadeSelectedMusic->MusicProfileMaster()->Code());
  if (song) Proxy().PushSelectedMusic(song->ProfileMasterCode());

  EnableDecideButton(static_cast<bool>(song));
  // Must run before the block below: it sets each toggle from the whole parade, then a locked song
  // switches them all off, while an open one takes its brightness from the state set here.
  UpdateToggle();
  // A song that is not open yet has no difficulty to choose. An open one that lacks the chosen difficulty keeps the
  // others that the parade has, so that the player can move to one of them.
  const bool isLocked = !m_ParadeSelectedMusic || !m_ParadeSelectedMusic->IsUnlock();
  if (isLocked) {
    EnableToggleButton(false);
  } else {
    for (const auto difficulty : PLAYABLE_DIFFICULTIES) {
      DimToggle(difficulty, ToggleOf(difficulty).Interactable() ? 1 : DisableColorRate);
    }
  }
  UpdateEventMedal(song);
  CreateChibiChara();
}

// The note picture and the animated note take turns: exactly one of them is active. The picture is
// therefore seen only in its dimmed colour.
void MusicSelectParadePage::EnableDecideButton(bool isEnabled) {
  const float factor = isEnabled ? 1 : DisableColorRate;
  m_DecideButton->SetInteractable(isEnabled);
  m_DecideImage->SetColor(Dimmed(factor));
  m_DecideNoteImage->SetActive(!isEnabled);
  m_DecideNoteImage->SetColor(Dimmed(factor));
  m_DecideNoteAnimator->SetActive(isEnabled);
}

// With true, all difficulties open, whether or not the parade has songs for them; UpdateToggle
// narrows them again.
void MusicSelectParadePage::EnableToggleButton(bool isEnabled) {
  for (const auto difficulty : PLAYABLE_DIFFICULTIES) {
    ToggleOf(difficulty).SetInteractable(isEnabled);
    DimToggle(difficulty, isEnabled ? 1 : DisableColorRate);
  }
}

Ref<Image> MusicSelectParadePage::CheckmarkOf(MusicDifficulties difficulty) {
  const auto checkmark = ToggleOf(difficulty).Owner().Find(TOGGLE_CHECKMARK);
  return checkmark ? checkmark->GetComponent<Image>() : nullptr;
}

// Works from the recorded colour and keeps its alpha: a red of 0.8 becomes 0.56 at factor 0.7, and
// factor 1 restores 0.8. A difficulty without a mark or a recorded colour is passed over.
void MusicSelectParadePage::DimToggle(MusicDifficulties difficulty, float factor) {
  const auto picture = CheckmarkOf(difficulty);
  const auto recorded = m_checkmarkColors.find(difficulty);
  if (!picture || recorded == m_checkmarkColors.end()) return;
  const Color& color = recorded->second;
  picture->SetColor({color.r * factor, color.g * factor, color.b * factor, color.a});
}

void MusicSelectParadePage::EnableSortButton(bool isEnabled) {
  m_SortButton->SetInteractable(isEnabled);
  m_SortButtonMask->SetActive(!isEnabled);
}

// The frame and the first clear

void MusicSelectParadePage::JacketChangeMusic() {
  const auto jacket = ParadeJacket();
  if (!jacket) return;
  // Both are passed because the first may be null while the parade song is there, which is when
  // the frame stays but is empty.
  jacket->ChangeMusic(SelectedMusic(), m_ParadeSelectedMusic);
  CheckFirstClearedAction();
}

void MusicSelectParadePage::CheckFirstClearedAction() {
  const auto jacket = ParadeJacket();
  if (!jacket || !m_ParadeSelectedMusic) return;
  if (m_ParadeSelectedMusic->IsFirstCleared()) {
    // Hidden first, so that the celebration can reveal it.
    jacket->SetClearMark(false);
    StartTask(FirstClearedAction());
    // This method runs at each refresh of the frame, also after each slide. With the flag left
    // set, the celebration would start again every time.
    m_ParadeSelectedMusic->SetIsFirstCleared(false);
    return;
  }
  jacket->StartIdleAnimation();
  jacket->SetClearMark(m_ParadeSelectedMusic->IsProfileCleared());
}

Task MusicSelectParadePage::FirstClearedAction() {
  co_await NextFrame{};
  // The list starts the page's entrance once it has made its cards.
  co_await m_List->Creation();
  // Read only after the list's creation, since the CREATED event at its end assigns the handle.
  // The entrance lasts until the mission dialog is closed, so the celebration does not play behind
  // it.
  co_await m_entrance;
  // The hold lives until the coroutine ends, so input stays off through both waits, 0.5 + 1
  // seconds with a frame.
  const OrvexUtils::InputOffHold deaf = OrvexUtils::HoldInputOff();
  if (const auto jacket = ParadeJacket()) {
    co_await Seconds{ClearMarkDelay};
    jacket->SetClearMark(true);
    jacket->StartClearMarkAnimation();
  }
  co_await Seconds{ClearMarkSeconds};
}

void MusicSelectParadePage::ShowFrame() {
  const auto jacket = ParadeJacket();
  if (!jacket) return;
  // Filled before it is shown, so that the previous song does not flash up.
  JacketChangeMusic();
  jacket->ShowFrame();
}

void MusicSelectParadePage::HideFrame() {
  if (const auto jacket = ParadeJacket()) jacket->HideFrame();
}

// Missions

Task MusicSelectParadePage::SlideInWithPlayedMissions() {
  // A slide that another takes the place of leads away: nothing follows it.
  if (!co_await m_ParadeSlide->RequestRightIn()) co_await UntilLedAway{};
  co_await ShowPlayedMissions();
}

Task MusicSelectParadePage::ShowPlayedMissions() {
  MusicalProxy& play = GetProxy<MusicalProxy>();
  // Copies, because the proxy's data is deleted below while the dialog has just been given
  // pointers to these lists. They live in the coroutine until the dialog closes.
  const auto music = play.ParadeResultMission();
  const auto all = play.ParadeResultAllMission();
  if (music.empty() && all.empty()) co_return;
  // Taken before the dialog opens, so that its closing cannot be missed.
  const Answer<> closed = NextEmit(m_ParadeRewardDialog->Closed());
  OpenRewardDialog(&music, &all);
  // Deleted once shown, so the next entrance finds both lists empty and opens no dialog.
  play.DeleteParadeMissonRewardData();
  if (!co_await closed) co_await UntilLedAway{};
}

void MusicSelectParadePage::ShowParadeReward() {
  PlaySe(SE::COM_OK);
  const std::vector<Shared<ParadeMissonRewardDTO>>* music = nullptr;
  // Stays null for a song without missions. The dialog then opens with the parade-wide missions
  // alone, and not at all if those are missing too.
  if (m_ParadeSelectedMusic && m_ParadeSelectedMusic->Mission().IsPresent()) music = &m_ParadeSelectedMusic->Mission();
  const auto& all = ParadeProxy().AllMission();
  if (!music && all.empty()) return;
  OpenRewardDialog(music, &all);
}

void MusicSelectParadePage::OpenRewardDialog(const std::vector<Shared<ParadeMissonRewardDTO>>* musicMissions,
                                             const std::vector<Shared<ParadeMissonRewardDTO>>* allMissions) {
  m_ParadeRewardDialog->SetActive(true);
  m_ParadeRewardDialog->Setup(musicMissions, allMissions, IconBuilder());
}

// Swipes, dots and difficulties

void MusicSelectParadePage::OnUpdatePage(ParadeMusicListEvent::UpdatePageParam param) {
  UpdateButtonTexts();
  UpdateToggle();
  // The cards are kept: building them anew would restart the list in the middle of its slide.
  UpdateList(ParadeProxy().ParadeMusics(), param.Index, false);
  // SelectIndex only redraws the dots and raises no ChangePage, so the event does not loop back to
  // the list.
  m_Paginate->SelectIndex(param.Index);
}

void MusicSelectParadePage::OnChangePage(int index) {
  // Raises UPDATEPAGE before it returns, so the song has changed by the time the frame is hidden.
  // MoveEnd brings the frame back.
  m_List->PageSlide(index);
  HideFrame();
}

void MusicSelectParadePage::PressToggle(const Toggle& toggle, MusicDifficulties difficulty) {
  // The toggle that goes off reports here as well as the one that goes on; only the latter counts.
  if (m_isToggleSupressed || m_isDecided || !toggle.IsOn() || difficulty == m_selectedDifficulty) return;
  PlaySe(SE::COM_OK_S);
  // Set before UpdateView, because SelectedMusic reads it. The cards do not depend on the
  // difficulty, so they are not rebuilt.
  m_selectedDifficulty = difficulty;
  ParadeProxy().SetDifficulty(difficulty);
  UpdateView(nullptr, false);
}

void MusicSelectParadePage::EventCategory(MusicTermTypes type) {
  DispatchViewEvent(MusicSelectParadeEvent::ChangeTerm, type);
}

void MusicSelectParadePage::MoveOrder() {
  MusicSelectPage::MoveOrder();
  // The base class does not know this slide, so it is sent off here.
  m_ParadeSlide->onRightOut();
}

}  // namespace tunora
