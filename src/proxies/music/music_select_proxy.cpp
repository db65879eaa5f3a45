/*
 * Builds the song lists from the server's profiles and answers queries about them under the
 * current selection. CreateMusics groups the songs by difficulty; from those groups
 * CreateTermMusics derives two maps by term for one difficulty, one filtered and one not.
 * UpdateMusics is the main step when the player changes a choice: it rebuilds the maps if needed,
 * sorts them and stores the selection. The lists share their MusicDTO objects, so filtering and
 * sorting copy pointers and not songs.
 */
#include "proxies/music/music_select_proxy.h"

#include <set>

#include "engine/format/unicode.h"
#include "records/character/character_group_master_dto.h"
#include "server/vo/music_vo.h"

namespace tunora {
namespace {

using Musics = MusicSelectProxy::Musics;

bool Passes(const MusicDTO& music, MusicDTO::Filter filter) {
  using enum MusicDTO::Filter;
  switch (filter) {
    case None: return true;
    case AllType: return music.FeelType() == MusicFeelTypes::All;
    case Red: return music.FeelType() == MusicFeelTypes::Red;
    case Blue: return music.FeelType() == MusicFeelTypes::Blue;
    case Green: return music.FeelType() == MusicFeelTypes::Green;
    case NotClear: return !music.IsCleared();
    // The three rank filters keep songs still short of rank S. With a ComboRankS of 300, a best
    // combo of 299 passes and 300 does not.
    case Score: return music.BestScore() < music.MusicMaster()->ClearScoreRankS();
    case Combo: return music.BestCombo() < music.MusicMaster()->ComboRankS();
    case Clear: return music.TotalClearCount() < music.MusicMaster()->ClearCountRankS();
    case Solo: return music.SingerType() == MusicSingerTypes::Solo;
    case Duet: return music.SingerType() == MusicSingerTypes::Duet;
    case Unit: return music.SingerType() == MusicSingerTypes::Unit;
  }
  return false;
}

/// By the sort's own key alone.
std::strong_ordering Compare(const MusicDTO& a, const MusicDTO& b, MusicDTO::Sort sort) {
  switch (sort) {
    case MusicDTO::Sort::Title:
      return CompareText(a.MusicProfileMaster()->TitleKana(), b.MusicProfileMaster()->TitleKana()) <=> 0;
    case MusicDTO::Sort::Level: return a.DifficultyLevel() <=> b.DifficultyLevel();
    // The operands are swapped to put high scores first: 900 comes before 700, while titles and
    // levels ascend.
    case MusicDTO::Sort::Score: return b.BestScore() <=> a.BestScore();
    case MusicDTO::Sort::Default: break;
  }
  return std::strong_ordering::equal;
}

// Keeps the given order within each term. A term without songs gets no entry, which HasAnyMusics
// relies on when it tests for the key alone.
std::map<MusicTermTypes, Musics> ByTerm(const Musics& musics) {
  std::map<MusicTermTypes, Musics> lists;
  for (const auto& music : musics) lists[music->TermType()].push_back(music);
  return lists;
}

Shared<MusicDTO> FirstOfTerm(const Musics& musics, MusicTermTypes term) {
  const auto found = std::ranges::find(musics, term, [](const auto& music) { return music->TermType(); });
  return found == musics.end() ? nullptr : *found;
}

Musics::const_iterator FindProfile(const Musics& musics, const std::string& code) {
  return std::ranges::find(musics, code, [](const auto& music) { return music->ProfileMasterCode(); });
}

/// The masters that the songs name, each at its first occurrence.
template <class Master>
std::vector<Shared<Master>> Distinct(const Musics& musics, const Shared<Master>& (MusicDTO::*masterOf)() const) {
  std::vector<Shared<Master>> masters;
  std::set<std::string> seen;
  for (const auto& music : musics) {
    const Shared<Master>& master = ((*music).*masterOf)();
    // Null masters are skipped before their code is read, and insert reports false for a code
    // already seen.
    if (master && seen.insert(master->Code()).second) masters.push_back(master);
  }
  return masters;
}

}  // namespace

// The songs remembered per term survive ClearListsAndSelection, so they are dropped separately
// here.
void MusicSelectProxy::OnExit() {
  ClearListsAndSelection();
  m_selectedCodeByTerm.clear();
}

void MusicSelectProxy::ClearListsAndSelection() {
  m_musicsByDifficulty.clear();
  m_musicsByTermType.clear();
  m_musicsByTermTypeNoFilter.clear();
  m_banners.clear();
  m_selectedMusicProfileMasterCode.clear();
  m_selectedDifficulty = MusicDifficulties::Easy;
  m_selectedTerm = m_prevSelectedTerm = MusicTermTypes::Default;
  m_selectedSort = MusicDTO::Sort::Default;
  m_selectedFilter = MusicDTO::Filter::None;
}

void MusicSelectProxy::CreateMusics(const std::vector<Shared<MusicProfileVO>>& profiles) {
  m_musicsByDifficulty.clear();
  for (const auto& profile : profiles) {
    for (const auto& vo : profile->musics) {
      auto music = MakeShared<MusicDTO>(vo, MasterFinder());
      // Sorting reads the profile master and the rank filters read the music master without a null
      // test, so a song lacking either must not enter the lists.
      if (!music->MusicMaster() || !music->MusicProfileMaster()) continue;
      auto list = std::ranges::find(m_musicsByDifficulty, music->Difficulty(), [](auto& entry) { return entry.first; });
      // A vector searched in order, not a map, keeps the difficulties as the answer first names
      // them. The iterator is taken anew from insert because growth may move the entries.
      if (list == m_musicsByDifficulty.end()) list = m_musicsByDifficulty.insert(list, {music->Difficulty(), {}});
      list->second.push_back(std::move(music));
    }
  }
  // Gives GetMusics its base order by ViewIndex, so picking the first song of a term yields the
  // one with the lowest index.
  for (auto& [difficulty, list] : m_musicsByDifficulty) SortMusics(list, MusicDTO::Sort::Default);
  CreateTermMusics(m_selectedDifficulty, m_selectedFilter);
  SortTermMusics(m_selectedSort);
}

Musics MusicSelectProxy::AllMusics() const {
  Musics musics;
  for (const auto& [difficulty, list] : m_musicsByDifficulty) musics.insert(musics.end(), list.begin(), list.end());
  return musics;
}

Musics MusicSelectProxy::GetMusics(MusicDifficulties difficulty, MusicDTO::Filter filter) const {
  Musics musics = AllMusics();
  std::erase_if(musics,
                [&](const auto& music) { return music->Difficulty() != difficulty || !Passes(*music, filter); });
  return musics;
}

void MusicSelectProxy::SortMusics(Musics& list, MusicDTO::Sort sort) {
  // A value outside the known sorts leaves the list in the order it had.
  if (sort < MusicDTO::Sort::Default || sort > MusicDTO::Sort::Score) return;
  std::ranges::stable_sort(list, [sort](const auto& a, const auto& b) {
    const auto order = Compare(*a, *b, sort);
    // Ties fall back to ViewIndex: two songs of level 5 with indexes 20 and 10 come out as 10, 20.
    // The default sort compares everything as equal, so there the index alone decides.
    return order != 0 ? order < 0 : a->MusicProfileMaster()->ViewIndex() < b->MusicProfileMaster()->ViewIndex();
  });
}

void MusicSelectProxy::SortTermMusics(MusicDTO::Sort sort) {
  for (auto& [term, list] : m_musicsByTermType) SortMusics(list, sort);
  for (auto& [term, list] : m_musicsByTermTypeNoFilter) SortMusics(list, sort);
}

void MusicSelectProxy::CreateTermMusics(MusicDifficulties difficulty, MusicDTO::Filter filter) {
  m_musicsByTermType = ByTerm(GetMusics(difficulty, filter));
  m_musicsByTermTypeNoFilter = ByTerm(GetMusics(difficulty));
}

Musics MusicSelectProxy::UpdateMusics(MusicDifficulties difficulty, MusicTermTypes term, MusicDTO::Filter filter,
                                      MusicDTO::Sort sort) {
  // Compares with the old selection, so it must run before the members are updated below. A change
  // of term alone needs no rebuild, since the maps already hold every term of the difficulty.
  if (difficulty != m_selectedDifficulty || sort != m_selectedSort || filter != m_selectedFilter) {
    CreateTermMusics(difficulty, filter);
  }
  SortTermMusics(sort);
  PushSelectedTerm(term);
  m_selectedDifficulty = difficulty;
  m_selectedSort = sort;
  m_selectedFilter = filter;
  return GetSelectedMusics(term);
}

Musics MusicSelectProxy::GetSelectedMusics(MusicTermTypes term) const {
  return m_musicsByTermType.contains(term) ? m_musicsByTermType.at(term) : Musics();
}

Musics MusicSelectProxy::GetSelectedMusicsByNoFilter(MusicTermTypes term) const {
  return m_musicsByTermTypeNoFilter.contains(term) ? m_musicsByTermTypeNoFilter.at(term) : Musics();
}

// A song of another difficulty matches too, because the profile code is compared. A result of 0
// can also mean a null target or an empty list, so check the list before indexing with it.
int MusicSelectProxy::FindMusicIndex(const Musics& musics, const Shared<MusicDTO>& target) {
  if (!target) return 0;
  const auto found = FindProfile(musics, target->ProfileMasterCode());
  return found == musics.end() ? 0 : static_cast<int>(found - musics.begin());
}

bool MusicSelectProxy::HasAnyMusics(MusicTermTypes termType) const {
  // The standard list counts as present even when empty. Other terms are looked up without the
  // filter, so a filter that hides all their songs does not make the term vanish.
  return termType == MusicTermTypes::Default || m_musicsByTermTypeNoFilter.contains(termType);
}

bool MusicSelectProxy::HasAnyMusics(MusicDifficulties difficulty) const {
  // Filters the full set afresh, because the term maps cover just one difficulty.
  return FirstOfTerm(GetMusics(difficulty, m_selectedFilter), m_selectedTerm) != nullptr;
}

Shared<MusicDTO> MusicSelectProxy::GetTermTypeMusic(MusicTermTypes termType) const {
  return FirstOfTerm(GetSelectedMusicsByNoFilter(termType), termType);
}

std::vector<Shared<MusicProfileMasterDTO>> MusicSelectProxy::GetAllMusicProfiles() const {
  return Distinct(AllMusics(), &MusicDTO::MusicProfileMaster);
}

std::vector<Shared<MusicProfileMasterDTO>> MusicSelectProxy::GetListMusicProfiles() const {
  return Distinct(GetSelectedMusics(m_selectedTerm), &MusicDTO::MusicProfileMaster);
}

std::vector<Shared<CharacterGroupMemberMasterDTO>> MusicSelectProxy::GetAllEnemies() const {
  return Distinct(AllMusics(), &MusicDTO::EnemyCharacterGroupMemberMaster);
}

// The fallback is written back to the selection, but the previous term stays as it was.
MusicTermTypes MusicSelectProxy::SelectedTerm() {
  if (!HasAnyMusics(m_selectedTerm)) m_selectedTerm = MusicTermTypes::Default;
  return m_selectedTerm;
}

void MusicSelectProxy::PushSelectedTerm(MusicTermTypes type) {
  // Pushing the same term twice makes the previous and the selected term equal.
  m_prevSelectedTerm = std::exchange(m_selectedTerm, type);
}

void MusicSelectProxy::PushSelectedMusic(const std::string& code) {
  m_selectedMusicProfileMasterCode = code;
  // Filed under the term selected at this moment, so a change of term has to be pushed before the
  // song.
  m_selectedCodeByTerm[m_selectedTerm] = code;
}

Shared<MusicDTO> MusicSelectProxy::PullSelectedMusic(MusicTermTypes type) {
  // A term with no remembered song leaves the current code in place. The selected term itself is
  // not changed here.
  if (m_selectedCodeByTerm.contains(type)) m_selectedMusicProfileMasterCode = m_selectedCodeByTerm.at(type);
  return PullSelectedMusic();
}

// Searches the selected difficulty without the filter, so a chosen song that the filter hides is
// still found. With no code it takes the first song of the selected term; with a code that this
// difficulty lacks, the first of the standard term. Null when that term has no songs either.
Shared<MusicDTO> MusicSelectProxy::PullSelectedMusic() const {
  const Musics musics = GetMusics(m_selectedDifficulty);
  if (m_selectedMusicProfileMasterCode.empty()) return FirstOfTerm(musics, m_selectedTerm);
  const auto found = FindProfile(musics, m_selectedMusicProfileMasterCode);
  return found == musics.end() ? FirstOfTerm(musics, MusicTermTypes::Default) : *found;
}

}  // namespace tunora
