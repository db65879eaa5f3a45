#pragma once

#include "presentation/chibi/chibi_chara_scene_base.h"

namespace tunora {

class DecorationDTO;
class DecorationIconManager;
class DecorationPage;
class EditProfileCardListPage;
class EditProfileIconManager;
class EditProfilePage;
class ProfileCardDTO;
class ProfileDTO;

namespace DecorationFrameEvent {
struct Param;
}

/// The editor of the player's own profile: the edit page, and from it the card list and the decoration page, each
/// built anew when it is shown.
class EditProfile : public ChibiCharaSceneBase {
  COMPONENT(EditProfile, ChibiCharaSceneBase);

 public:
  static constexpr char EditProfilePrefabName[] = "out_game/profile/edit_profile_page.prefab";
  static constexpr char CardListPagePrefabName[] = "out_game/profile/edit_profile_card_list_page.prefab";
  static constexpr char DecorationPagePrefabName[] = "out_game/profile/decoration_page.prefab";

 private:
  enum class Page { Edit, CardList, Decoration };

  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;
  void SceneOut() override;

  void ShowHeaderOf(const std::string& title);
  void StartPageTask(Page page, int decorationSlot = 0);
  Task PageTask(Page page, int decorationSlot);
  void OnBack();
  void BackFromCardList();
  void BackFromDecorationPage();
  void OnSelectCard();
  void OnSelectDecoration(const Shared<DecorationFrameEvent::Param>& param);
  void OnCardListCardClick(const Shared<ProfileCardDTO>& card);
  void OnDecideCostume(const Shared<ProfileCardDTO>& card);
  Task UpdateCardFromList(Shared<ProfileCardDTO> card);
  Task UpdateCardFromEditPage(Shared<ProfileCardDTO> card);
  Task UpdateDecorations(std::vector<Shared<DecorationDTO>> slots);

  Ref<GameObject> m_AwakedCardMarkPrefab;

  Ref<EditProfileIconManager> m_IconManager;
  Ref<EditProfilePage> m_EditProfilePage;
  Ref<EditProfileCardListPage> m_CardListPage;
  Ref<DecorationIconManager> m_DecorationIconManager;
  Ref<DecorationPage> m_DecorationPage;
  Shared<ProfileDTO> m_Profile;
  bool m_IsBack = false;
  /// While a page is being built, when no page can be left.
  bool m_IsChangingPage = false;
};

}  // namespace tunora
