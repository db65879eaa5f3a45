/*
 * Requests the parade's songs, joins the answer with the master data into one record for each open
 * song, and keeps the selection as a profile code, so that it outlasts a rebuild of the records.
 * The handler of the answer applies it to the inherited lists before the parade records are built,
 * because those draw on GetMusics. The appeal animations follow, and the recommended selection
 * reads their sorted order. The codes of songs seen cleared are stored on the device, and are
 * compared with the present state before they are overwritten.
 */
#include "proxies/music/parade_music_select_proxy.h"

#include "records/home/appeal_animation_dto.h"
#include "records/music/music_select_save.h"
#include "records/music/parade_music_dto.h"
#include "server/master/writable_master_dto.h"
#include "server/vo/home_vo.h"
#include "server/vo/item_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/shop_vo.h"

namespace tunora {
namespace {

constexpr char CLEARED_PARADE_MUSICS_KEY[] = "ClearedParadeMusicsKey";
constexpr KeptValue CLEARED_PARADE_MUSICS{"The parade's songs cleared"};

// Records are matched by this code and not by pointer, since each answer creates new ones.
std::string CodeOf(const Shared<ParadeMusicDTO>& music) { return music->MusicProfileMaster()->Code(); }

}  // namespace

void ParadeMusicSelectProxy::OnExit() {
  ClearListsAndSelection();
  m_paradeMusics = Array<Shared<ParadeMusicDTO>>();
}

Answer<> ParadeMusicSelectProxy::RequestParadeMusics(bool isRecommendSelect) {
  Answer<> answer;
  // The parameter hides the outer answer of the same name; the caller's one is completed through
  // the setter passed to the request below.
  const auto apply = [=, this](Shared<ParadeMusicProfileArrayVO> answer) {
    ApplyList(*answer);
    ApplyAutoMode(*answer);
    ApplyCategories(*answer);
    CreateParadeMusics(answer->music_profiles);
    // An answer without total missions leaves the list of an earlier answer in place.
    if (answer->total_missions.IsPresent()) {
      m_allMission = ParadeMissonRewardDTO::ListOf(answer->total_missions, MasterFinder());
    }
    CreateAppealAnimations(answer->appeal_animations);
    // Has to follow CreateAppealAnimations, whose sorted list it reads.
    if (isRecommendSelect) SelectRecommendedMusic();
  };
  RequestJsonOnBgThread<ParadeMusicProfileArrayVO>("/api/musics/parade_list", CreateGetRequest(), apply,
                                                   answer.Setter());
  return answer;
}

std::vector<Shared<MusicProfileMasterDTO>> ParadeMusicSelectProxy::GetParadeMusicProfileMasters() const {
  auto profiles = MasterFinder().FindAllMastersNoTimeLimit<MusicProfileMasterDTO>();
  // The time is taken once, so all profiles are judged at the same moment, and both ends of the
  // term count as open. A song whose own release is still ahead stays in, as long as its parade is
  // running.
  std::erase_if(profiles, [now = ServerTime()](const auto& profile) {
    const auto& parade = profile->ParadeMaster();
    return profile->TermType() != MusicTermTypes::Parade || !parade || now < parade->StartAt() || now > parade->EndAt();
  });
  std::ranges::stable_sort(profiles, {}, [](const auto& profile) { return profile->ParadeReleaseStartAt(); });
  return profiles;
}

void ParadeMusicSelectProxy::CreateParadeMusics(const std::vector<Shared<MusicProfileVO>>& profiles) {
  std::vector<Shared<ParadeMusicDTO>> paradeMusics;
  std::vector<std::string> releasedCodes;
  for (const auto& master : GetParadeMusicProfileMasters()) {
    Musics musics;
    for (const MusicDifficulties difficulty : PLAYABLE_DIFFICULTIES) {
      for (const auto& music : GetMusics(difficulty)) {
        if (music->ProfileMasterCode() == master->Code()) musics.push_back(music);
      }
    }
    // Stays null when the answer has no entry for this song, and Setup is then given null. With
    // two entries of the same code the later one is used.
    Shared<MusicProfileVO> listed;
    for (const auto& profile : profiles) {
      if (profile->music_profile_master_code == master->Code()) listed = profile;
    }
    paradeMusics.push_back(MakeShared<ParadeMusicDTO>());
    paradeMusics.back()->Setup(master, listed, musics, MasterFinder());
    // The list also holds songs that are not released yet. One that opens in an hour gets its
    // record above, but its code is left out here, so its new mark is not switched off early.
    if (master->ParadeReleaseStartAt() <= ServerTime()) releasedCodes.push_back(master->Code());
  }
  m_paradeMusics = std::move(paradeMusics);
  MusicSelectSave::DataNewOff(releasedCodes, MasterFinder(), MasterWriter());
}

void ParadeMusicSelectProxy::CreateAppealAnimations(const std::vector<Shared<AppealAnimationVO>>& animations) {
  m_appealAnimations.clear();
  for (const auto& vo : animations) {
    auto animation = MakeShared<AppealAnimationDTO>(vo, MasterFinder());
    // A stored row under the animation's file name is what counts as watched; the row's content is
    // not looked at.
    animation->SetIsWatched(MasterFinder().FindMaster<PersistentWritableMasterDTO>(animation->FileName()) != nullptr);
    m_appealAnimations.push_back(std::move(animation));
  }
  // Ascending order puts the highest index at the back, which is where SelectRecommendedMusic
  // looks.
  std::ranges::stable_sort(m_appealAnimations, {}, [](const auto& animation) { return animation->OrderIndex(); });
}

void ParadeMusicSelectProxy::SelectRecommendedMusic() {
  // The last animation alone decides: once it is watched the current selection stays, even if
  // earlier ones are unwatched.
  if (m_appealAnimations.empty() || m_appealAnimations.back()->IsWatched()) return;
  if (const auto profile = m_appealAnimations.back()->MusicProfileMaster()) PushSelectedParadeMusic(profile->Code());
}

bool ParadeMusicSelectProxy::HasAnyParadeMusics(MusicDifficulties difficulty) const {
  return std::ranges::any_of(GetMusics(difficulty),
                             [](const auto& music) { return music->TermType() == MusicTermTypes::Parade; });
}

int ParadeMusicSelectProxy::FindParadeMusicIndex(const Shared<ParadeMusicDTO>& target) const {
  // A missing target also gives 0, so a caller cannot tell it from the first song.
  if (!target) return 0;
  const auto found = std::ranges::find(m_paradeMusics, CodeOf(target), CodeOf);
  return found == m_paradeMusics.end() ? 0 : static_cast<int>(found - m_paradeMusics.begin());
}

Shared<ParadeMusicDTO> ParadeMusicSelectProxy::PullSelectedParadeMusic() const {
  if (m_paradeMusics.empty()) return nullptr;
  const auto found = std::ranges::find(m_paradeMusics, m_selectedMusicProfileMasterCode, CodeOf);
  // A code that matches no song, such as one from an earlier list, falls back to the first song.
  return found == m_paradeMusics.end() ? m_paradeMusics.front() : *found;
}

void ParadeMusicSelectProxy::CreateClearedParadeMusics() {
  const auto stored = LoadWritableClass<ClearedParadeMusicsVO>(CLEARED_PARADE_MUSICS_KEY);
  const ClearedParadeMusicsDTO seen(stored ? *stored : ClearedParadeMusicsVO());
  for (const auto& music : m_paradeMusics) {
    const std::string code = CodeOf(music);
    // Set on each song, so a mark from an earlier call is taken back. If the selected song is
    // cleared and its code is not stored, it gets true; the save below stores the code, and a
    // second call gives false.
    music->SetIsFirstCleared(code == m_selectedMusicProfileMasterCode && music->IsProfileCleared() &&
                             !seen.IsRegistard(code));
  }
  SaveClearedParadeMusics();
}

void ParadeMusicSelectProxy::SaveClearedParadeMusics() {
  // Saving without a list would replace the stored codes with none, and songs already seen cleared
  // would be marked as first clears again.
  if (!m_paradeMusics.IsPresent()) return;
  std::vector<std::string> codes;
  for (const auto& music : m_paradeMusics) {
    if (music->IsProfileCleared()) codes.push_back(CodeOf(music));
  }
  SaveWritableClass(CLEARED_PARADE_MUSICS, CLEARED_PARADE_MUSICS_KEY,
                    ClearedParadeMusicsVO{.cleared_music_profile_codes = std::move(codes)});
}

}  // namespace tunora
