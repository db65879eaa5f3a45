#pragma once

#include "records/card/situation_card_master_dto.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class CharacterDTO;
class PopUp;
class SituationCardDTO;
class SituationCardThumbnail;
class Slide;

/// One condition of a locked situation card: a character, and the rank that they must reach.
class SituationCardUnlockCharacterIcon : public BaseView {
  COMPONENT(SituationCardUnlockCharacterIcon, BaseView);

 public:
  /// The check shows once the player's character (none when not owned) has reached the rank.
  void SetData(const SituationSettingMasterDTO& condition, const Ref<UIIconBuilder>& iconBuilder,
               const Shared<CharacterDTO>& character);

 private:
  Ref<Text> m_CharacterName;
  Ref<GameObject> m_Icon;
  Ref<Text> m_Rank;
  Ref<GameObject> m_Check;
};

/// The pop-up that lists what unlocks a situation card.
class SituationCardUnLock : public UIBasePage {
  COMPONENT(SituationCardUnLock, UIBasePage);

 public:
  void SetData(const Shared<SituationCardMasterDTO>& master);
  void onClose();

 private:
  void AddRows(Shared<SituationCardMasterDTO> master);

  Ref<PopUp> m_PopUp;
  Ref<GameObject> m_Content;
  Ref<SituationCardUnlockCharacterIcon> m_CharacterIcon;
  Ref<Text> m_NumberText;
};

/// The collection of situation cards: the normal ones, owned or locked by number, and the event ones owned, on two
/// tabs; a tap opens the full picture, or tells what unlocks a locked card.
class SituationCardListManager : public UIBasePage {
  COMPONENT(SituationCardListManager, UIBasePage);

 public:
  using Type = SituationCardMasterDTO::Type;

  void SetData(const std::vector<Shared<SituationCardDTO>>& cards);
  void CardDisp(Type type);
  void onPushNormalCardButton();
  void onPushEventCardButton();
  /// Loads the pictures of the thumbnails in view and drops the others.
  void onLoadUpdate();
  void ShowImageFull(const Ref<SituationCardThumbnail>& thumbnail);
  Task MarkSeen(Ref<SituationCardThumbnail> thumbnail, std::string code);
  void onFillTextureClose();
  void ShowUnlock(const Shared<SituationCardMasterDTO>& master);
  void SecretClose();
  void ReturnScene(Action<> callback = {});
  void StartScene();

  Type NowType() const { return m_NowType; }

 private:
  void OnStart() override { StartScene(); }
  Ref<SituationCardThumbnail> AddThumbnail(const Shared<SituationCardMasterDTO>& master, bool isNew, bool isLocked);
  void CheckIsNew();
  Task OpenUnlock(Shared<SituationCardMasterDTO> master);

  Ref<Slide> m_Slide;
  Ref<GameObject> m_Content;
  Ref<Transform> m_ScrollViewRect;
  Ref<Transform> m_ContentRect;
  Ref<Text> m_MaxNumber;
  Ref<SituationCardUnLock> m_UnLock;
  Ref<PopUp> m_Secret;
  Ref<Text> m_SecretNUmber;
  Ref<PopUp> m_FullCanvas;
  Ref<RawImage> m_FullTexure;
  Ref<GameObject> m_NormalCradButton;
  Ref<GameObject> m_EventCradButton;
  Ref<GameObject> m_EventMes;

  std::vector<Shared<SituationCardMasterDTO>> m_NormalSituationCardMasterDTO;
  std::vector<Shared<SituationCardDTO>> m_NoarmalSituationCardDTO;
  std::vector<Shared<SituationCardDTO>> m_EventSituationCardDTO;
  std::vector<Ref<SituationCardThumbnail>> m_ThumbnailList;
  Type m_NowType = Type::NORMAL;
};

}  // namespace tunora
