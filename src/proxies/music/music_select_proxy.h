#pragma once

#include <map>
#include <optional>
#include "foundation/async/answer.h"
#include "records/music/music_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct MusicEventItemVO;
struct MusicProfileArrayVO;
struct MusicProfileVO;
class AutoTicketListDTO;
class BannerDTO;
class ExchangedAutoTicketDTO;
class MusicAutoModeDTO;
class MusicBoostDTO;
class MusicBoostItemDTO;

/// The player's songs and what comes with their list, and what the player last chose among them.
/// A list that does not exist reads as empty.
class MusicSelectProxy : public MasterUsableProxy {
 public:
  using Musics = std::vector<Shared<MusicDTO>>;

  /// Seconds for which a downloaded song is kept.
  static constexpr int64_t ExpirePeriod = 30 * 24 * 60 * 60;

  void OnExit() override;

  Answer<> RequestMusics();
  /// The same for the song selection, with the categories and IsParadeNew.
  Answer<> RequestMusicsSelect();
  Answer<Shared<AutoTicketListDTO>> RequestAutoTicketList();
  Answer<Shared<ExchangedAutoTicketDTO>> RequestExchangeAutoTicket(const std::string& code);

  // Lists.
  void CreateMusics(const std::vector<Shared<MusicProfileVO>>& profiles);
  Musics GetMusics(MusicDifficulties difficulty, MusicDTO::Filter filter = MusicDTO::Filter::None) const;
  static void SortMusics(Musics& list, MusicDTO::Sort sort);
  void SortTermMusics(MusicDTO::Sort sort);
  void CreateTermMusics(MusicDifficulties difficulty, MusicDTO::Filter filter);
  /// Selects all four, and returns the songs to show.
  Musics UpdateMusics(MusicDifficulties difficulty, MusicTermTypes term, MusicDTO::Filter filter, MusicDTO::Sort sort);
  Musics GetSelectedMusics(MusicTermTypes term) const;
  Musics GetSelectedMusicsByNoFilter(MusicTermTypes term) const;
  /// Goes by the profile; 0 when it is not there.
  static int FindMusicIndex(const Musics& musics, const Shared<MusicDTO>& target);
  bool HasAnyMusics(MusicTermTypes termType) const;
  /// Under the selected term and filter.
  bool HasAnyMusics(MusicDifficulties difficulty) const;
  bool HasAnyTermMusics() const { return m_categories.size() > 1; }
  Shared<MusicDTO> GetTermTypeMusic(MusicTermTypes termType) const;
  std::vector<Shared<MusicProfileMasterDTO>> GetAllMusicProfiles() const;
  std::vector<Shared<MusicProfileMasterDTO>> GetListMusicProfiles() const;
  std::vector<Shared<CharacterGroupMemberMasterDTO>> GetAllEnemies() const;

  // The selection.
  MusicDifficulties SelectedDifficulty() const { return m_selectedDifficulty; }
  MusicDTO::Filter SelectedFilter() const { return m_selectedFilter; }
  MusicDTO::Sort SelectedSort() const { return m_selectedSort; }
  MusicTermTypes PrevSelectedTerm() const { return m_prevSelectedTerm; }
  /// Goes back to the standard list when the selected one has no songs.
  MusicTermTypes SelectedTerm();
  void PushSelectedTerm(MusicTermTypes type);
  /// Takes a profile's code, and remembers it for the selected term.
  void PushSelectedMusic(const std::string& code);
  /// Selects the song remembered for that term first.
  Shared<MusicDTO> PullSelectedMusic(MusicTermTypes type);
  Shared<MusicDTO> PullSelectedMusic() const;

  // What comes with a list.
  const std::vector<Shared<BannerDTO>>& Banners() const { return m_banners; }
  const std::vector<Shared<MusicCategoryDTO>>& MusicCategorys() const { return m_categories; }
  /// The short name of the term's category, else of the standard one.
  std::string GetCateGory(MusicTermTypes type) const;
  const std::vector<int>& WeekdayBonuses() const { return m_weekdayBonuses; }
  bool IsRecoveryItem() const { return m_isRecoveryItem; }
  void SetIsRecoveryItem(bool value) { m_isRecoveryItem = value; }
  bool IsParadeNew() const { return m_isParadeNew; }

  // Event items.
  void SetItem(const std::vector<Shared<MusicEventItemVO>>& medals);
  /// How many the player holds of the item that the song costs.
  int GetItemQuantity(const MusicDTO& song) const;
  std::vector<std::string> GetItemCodes() const;
  bool IsEventHolding() const { return !m_medals.empty(); }

  // Auto play.
  /// None until the first list outside the tutorial.
  const Shared<MusicAutoModeDTO>& AutoMode() const { return m_autoMode; }
  bool ShouldLastAutoPlay() const;
  void SetLastAutoPlay(bool flag);
  /// Whether the player has been told, since the free auto plays ran out, that tickets are used now.
  bool NoticeUseTicket() const;
  void SetNoticeUseTicket(bool flag);

  // Boosts.
  const std::vector<Shared<MusicBoostDTO>>& MusicMedalBoosts() const { return m_medalBoosts; }
  const std::vector<Shared<MusicBoostDTO>>& MusicAPBoosts() const { return m_apBoosts; }
  const std::vector<Shared<MusicBoostItemDTO>>& MusicItemBoosts() const { return m_itemBoosts; }
  bool IsBoostEnabled() const { return !m_medalBoosts.empty() || !m_apBoosts.empty(); }
  bool IsItemBoost() const { return !m_itemBoosts.empty(); }
  Shared<MusicBoostItemDTO> GetBoostItemDTO(const std::string& code) const;
  bool CheckItemBoostCanPlay(const std::string& code) const;
  /// Whether no item boost can be used.
  bool NotAllItemBoost() const;
  /// The multiplier chosen on the plain boost dialog.
  int Magnification() const { return m_magnification; }
  void SetMagnification(int value) { m_magnification = value; }
  /// The multiplier chosen on the item boost dialog.
  int MultiopleMagnification() const { return m_multipleMagnification; }
  void SetMultiopleMagnification(int value) { m_multipleMagnification = value; }
  const std::string& BoostItemCode() const { return m_boostItemCode; }
  void SetBoostItemCode(std::string value) { m_boostItemCode = std::move(value); }
  /// Brings the choice in line with the boosts on offer.
  void SetMagnification();
  void InitMultipleMagnification();
  void NotMultipleMagnification();
  /// Once for each new combination of boosts.
  bool ShouldShowBoostGuide() const;
  void SetBoostGuideShown();

  // Downloaded songs.
  int64_t ExpireDate() const { return ServerTime() + ExpirePeriod; }
  void SaveExpireDate(const std::string& songName);
  void EraseExpireDate(const std::string& songName);
  bool HasExpiredSong(const std::string& songName) const;

 protected:
  /// What all three kinds of list carry.
  void ApplyList(const MusicProfileArrayVO& answer);
  void ApplyCategories(const MusicProfileArrayVO& answer);
  void ApplyAutoMode(const MusicProfileArrayVO& answer);
  void ClearListsAndSelection();

  std::string m_selectedMusicProfileMasterCode;
  MusicDifficulties m_selectedDifficulty = MusicDifficulties::Easy;

 private:
  using TermLists = std::map<MusicTermTypes, Musics>;

  void ApplyStandardList(const MusicProfileArrayVO& answer);
  void ApplyItemBoosts(const MusicProfileArrayVO& answer);
  Musics AllMusics() const;

  /// In the order in which the answer first names each difficulty.
  std::vector<std::pair<MusicDifficulties, Musics>> m_musicsByDifficulty;
  TermLists m_musicsByTermType;
  TermLists m_musicsByTermTypeNoFilter;
  std::map<MusicTermTypes, std::string> m_selectedCodeByTerm;
  MusicTermTypes m_selectedTerm = MusicTermTypes::Default;
  MusicTermTypes m_prevSelectedTerm = MusicTermTypes::Default;
  MusicDTO::Sort m_selectedSort = MusicDTO::Sort::Default;
  MusicDTO::Filter m_selectedFilter = MusicDTO::Filter::None;

  std::vector<Shared<BannerDTO>> m_banners;
  std::vector<Shared<MusicCategoryDTO>> m_categories;
  std::vector<MusicEventItemVO> m_medals;
  std::vector<int> m_weekdayBonuses;
  Shared<MusicAutoModeDTO> m_autoMode;
  bool m_isRecoveryItem = false;
  bool m_isParadeNew = false;

  std::vector<Shared<MusicBoostDTO>> m_medalBoosts;
  std::vector<Shared<MusicBoostDTO>> m_apBoosts;
  std::vector<Shared<MusicBoostItemDTO>> m_itemBoosts;
  std::string m_boostMasterCode;
  int m_magnification = 0;
  int m_multipleMagnification = 0;
  std::string m_boostItemCode;
};

}  // namespace tunora
