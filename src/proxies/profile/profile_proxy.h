#pragma once

#include <span>

#include "foundation/async/answer.h"
#include "records/friend/show_profile_dto.h"
#include "records/profile/filter_value.h"
#include "records/profile/profile_card_dto.h"
#include "records/profile/profile_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class LoginDTO;

/// Loads and changes profiles, and keeps the profile editor's choices and filters between its pages.
class ProfileProxy : public MasterUsableProxy {
 public:
  // Keys of the two filter tables. From ExtraSchools on there is one for each of SchoolMasters.
  struct CardFilterKey {
    static constexpr int ExtraSchools = 1;
  };
  struct DecorationFilterKey {
    static constexpr int Gained = 1;
    static constexpr int Ungained = 2;
    static constexpr int Other = 3;
    static constexpr int ExtraSchools = 4;
  };

  using CardList = std::vector<Shared<ProfileCardDTO>>;
  using DecorationList = std::vector<Shared<DecorationMasterDTO>>;
  using DecorationsByCode = std::map<std::string, Shared<DecorationDTO>>;

  void OnExit() override;
  /// Forgets the editor's state.
  void CleanUp();
  /// The device's time until the server has told its own.
  DateTime ServerTime() const;

  /// Also fills DecorationDic, and selects every key of both filters.
  Answer<Shared<ProfileDTO>> RequestUserProfile();
  Answer<Shared<ShowProfileDTO>> RequestShowProfile(const std::string& displayCode);
  Answer<> RequestUpdateCard(const Shared<ProfileCardDTO>& profileCard, const std::string& costumeMasterCode);
  /// Empty slots are left out.
  Answer<> RequestUpdateDecoration(std::span<const Shared<DecorationDTO>> slots, Shared<ProfileDTO> profile);

  /// One choice for each picture of each card, the rarest first.
  const CardList& CreateAllProfileCard(const LoginDTO& login);
  const CardList& ProfileCards() const { return m_profileCards; }
  Shared<ProfileCardDTO> GetProfileCard(const std::string& cardMasterCode, bool isAwake) const;
  const Shared<ProfileCardDTO>& SelectProfileCard() const { return m_selectProfileCard; }
  /// The other choices of the same character take its costume.
  void SetSelectProfileCard(Shared<ProfileCardDTO> card);
  void UpdateSameCharacterCostume(const std::string& characterMasterCode, const Shared<CostumeMasterDTO>& costume);

  const std::vector<Shared<SchoolMasterDTO>>& SchoolMasters();
  const FilterTable& FilterDic();
  /// Every key of FilterDic.
  std::vector<int> GetFiltersValue();
  const std::vector<int>& Filters() const { return m_filters; }
  void SetFilters(std::vector<int> filters) { m_filters = std::move(filters); }
  CardList GetFilteredCard(const std::vector<int>& filters);

  /// Those that are released now, owned or not.
  DecorationList DecorationMasters();
  /// Those that are owned.
  const DecorationsByCode& DecorationDic() const { return m_decorationDic; }
  static DecorationsByCode CreateDecorationDic(const ProfileDTO& profile);
  const FilterTable& DecorationFilterDic();
  std::vector<int> GetDecorationFiltersValue();
  const std::vector<int>& DecorationFilters() const { return m_decorationFilters; }
  void SetDecorationFilters(std::vector<int> filters) { m_decorationFilters = std::move(filters); }
  DecorationList GetFilteredDecorations(const std::vector<int>& filters);
  /// The time-limited ones that the player owns.
  DecorationList GetLimitedDecorations();

 private:
  void AddSchools(FilterTable& table, int firstKey);

  CardList m_profileCards;
  Shared<ProfileCardDTO> m_selectProfileCard;
  std::vector<int> m_filters;
  std::vector<int> m_decorationFilters;
  DecorationsByCode m_decorationDic;
  DecorationList m_decorationMasters;
  std::vector<Shared<SchoolMasterDTO>> m_schoolMasters;
  FilterTable m_filterDic;
  FilterTable m_decorationFilterDic;
};

}  // namespace tunora
