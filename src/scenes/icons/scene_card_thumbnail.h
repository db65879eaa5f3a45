#pragma once

#include "foundation/async/answer.h"
#include "scenes/icons/card_marks.h"

namespace tunora {

/// A card's wide picture with its name. With `cache`, the pictures wait for LoadCardTexture.
class SceneCardThumbnail : public UIIcon {
  COMPONENT(SceneCardThumbnail, UIIcon);

 public:
  void SetDataM(const Shared<tunora::CardDTO>& card, bool cache, bool shouldCheckNew, const Ref<GameObject>& frame);
  void SetDataS(const Shared<tunora::CardDTO>& card, bool cache, bool shouldCheckNew, const Ref<GameObject>& frame);
  void SetDataM(const Shared<CardMasterDTO>& master, const Ref<GameObject>& frame, bool isAwake, int limitBreak);
  void SetDataS(const Shared<CardMasterDTO>& master, const Ref<GameObject>& frame, bool isAwake, int limitBreak);
  void SetDataS2(const Shared<CardMasterDTO>& master, const Ref<GameObject>& frame, bool isAwake, int limitBreak,
                 Action<> callback);

  const Shared<tunora::CardDTO>& CardDTO() const { return m_CardData; }
  void LoadCardTexture();
  /// The load of its pictures that is under way, or came last: the answer comes when both are shown.
  Answer<> PicturesShown() const { return m_picturesShown; }
  void DeleteCardTexture();
  /// Shows the small pictures that the owned card has now.
  void UpdateDataS();
  /// Shows or hides all but the picture.
  void ChangeFrame(bool isShown);
  void onclick() override;

 private:
  void FillOwned(const Shared<tunora::CardDTO>& card, bool cache, bool shouldCheckNew, const Ref<GameObject>& frame);
  void Decorate(const Ref<GameObject>& frame, int limitBreak);
  void LoadPictures(Action<> callback = {});

  Ref<GameObject> m_NewObj;
  Ref<GameObject> m_RareObject;
  Ref<RawImage> m_CardTex;
  Ref<RawImage> m_NameTex;
  Ref<SceneCardLimitBreak> m_limitBreak;
  Shared<tunora::CardDTO> m_CardData;
  std::string m_CardTexName;
  std::string m_NameTexName;
  bool m_isLoading = false;
  Answer<> m_picturesShown;
  bool m_isFrameShown = true;
};

/// Stands in a list for a card that the player does not own.
class CharacterCardIcon : public UIIcon {
  COMPONENT(CharacterCardIcon, UIIcon);

 public:
  void SetData() { SetActive(true); }
};

}  // namespace tunora
