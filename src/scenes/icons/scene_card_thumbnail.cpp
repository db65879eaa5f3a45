/*
 * Fills a card's wide picture and its name in a middle or small size. Each SetData method first
 * stores the two texture names, then adds frame and limit break, and then loads, unless `cache`
 * puts that off for an owned card. LoadPictures loads the card first and the name after it, and
 * reports once both are in. ChangeFrame can hide the name at any time, so the end of a load checks
 * for that too.
 */
#include "scenes/icons/scene_card_thumbnail.h"

#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(SceneCardThumbnail) { REQUIRED_FIELDS(m_NewObj, m_RareObject, m_CardTex, m_NameTex, m_limitBreak); }
DESCRIBE(CharacterCardIcon) {}

void SceneCardThumbnail::SetDataM(const Shared<tunora::CardDTO>& card, bool cache, bool shouldCheckNew,
                                  const Ref<GameObject>& frame) {
  m_CardTexName = card->MiddleTextureName();
  m_NameTexName = card->NameMTextureName();
  FillOwned(card, cache, shouldCheckNew, frame);
}

void SceneCardThumbnail::SetDataS(const Shared<tunora::CardDTO>& card, bool cache, bool shouldCheckNew,
                                  const Ref<GameObject>& frame) {
  m_CardTexName = card->SmallTextureName();
  m_NameTexName = card->NameSTextureName();
  FillOwned(card, cache, shouldCheckNew, frame);
}

void SceneCardThumbnail::SetDataM(const Shared<CardMasterDTO>& master, const Ref<GameObject>& frame, bool isAwake,
                                  int limitBreak) {
  // The awake and normal states have their own picture and their own name, so both are chosen by
  // the same flag.
  m_CardTexName = isAwake ? master->MiddleTextureAwakeName() : master->MiddleTextureNormalName();
  m_NameTexName = isAwake ? master->NameMTextureAwakeName() : master->NameMTextureNormalName();
  Decorate(frame, limitBreak);
  LoadPictures();
}

void SceneCardThumbnail::SetDataS(const Shared<CardMasterDTO>& master, const Ref<GameObject>& frame, bool isAwake,
                                  int limitBreak) {
  // Goes through the variant with a callback, so the small names are chosen in one place.
  SetDataS2(master, frame, isAwake, limitBreak, {});
}

void SceneCardThumbnail::SetDataS2(const Shared<CardMasterDTO>& master, const Ref<GameObject>& frame, bool isAwake,
                                   int limitBreak, Action<> callback) {
  m_CardTexName = isAwake ? master->SmallTextureAwakeName() : master->SmallTextureNormalName();
  m_NameTexName = isAwake ? master->NameSTextureAwakeName() : master->NameSTextureNormalName();
  Decorate(frame, limitBreak);
  LoadPictures(std::move(callback));
}

void SceneCardThumbnail::FillOwned(const Shared<tunora::CardDTO>& card, bool cache, bool shouldCheckNew,
                                   const Ref<GameObject>& frame) {
  m_CardData = card;
  if (shouldCheckNew) m_NewObj->SetActive(card->IsNew());
  Decorate(frame, card->LimitBreak());
  // The names are stored by now, so with `cache` LoadCardTexture can load them later without the
  // card.
  if (!cache) LoadPictures();
}

void SceneCardThumbnail::Decorate(const Ref<GameObject>& frame, int limitBreak) {
  // The frame is optional; the limit break is set either way.
  if (frame) CopyObject(frame, m_RareObject);
  m_limitBreak->SetLimitBreakIcon(limitBreak);
}

void SceneCardThumbnail::LoadPictures(Action<> callback) {
  m_isLoading = true;
  // Each load gets a fresh answer, and this has to come before `finish` takes its setter.
  // Otherwise the setter would belong to the answer of the load before.
  m_picturesShown = {};
  const Action<> finish = Bind(this, [this, callback = std::move(callback), shown = m_picturesShown.Setter()] {
    m_isLoading = false;
    // The frame may have been hidden while the name was loading, and the name must then stay
    // hidden with it.
    if (!m_isFrameShown) m_NameTex->SetActive(false);
    // The callback runs before the answer is given, so those waiting on PicturesShown come after
    // it.
    Utils::Call(callback);
    shown();
  });
  // Starts only when the card's picture is in, so `finish` after the name means that both are
  // there.
  const Action<> loadName = Bind(this, [this, finish] { LoadPicture(m_NameTex, m_NameTexName, Fit::Frame, finish); });
  LoadPicture(m_CardTex, m_CardTexName, Fit::Frame, loadName);
}

void SceneCardThumbnail::LoadCardTexture() {
  // Does nothing while the card is shown or a load is under way, so it can be called repeatedly.
  if (!m_CardTex->IsActiveSelf() && !m_isLoading) LoadPictures();
}

void SceneCardThumbnail::DeleteCardTexture() {
  DropPicture(m_CardTex);
  DropPicture(m_NameTex);
}

void SceneCardThumbnail::UpdateDataS() {
  // Needs an owned card; one filled from a master keeps the pictures it has.
  if (!m_CardData) return;
  m_CardTexName = m_CardData->SmallTextureName();
  m_NameTexName = m_CardData->NameSTextureName();
  LoadPictures();
}

void SceneCardThumbnail::ChangeFrame(bool isShown) {
  m_isFrameShown = isShown;
  m_RareObject->SetActive(isShown);
  // A name that has no texture yet stays hidden even when the frame is shown, so no blank image
  // appears.
  m_NameTex->SetActive(isShown && m_NameTex->Texture());
  m_limitBreak->SetActive(isShown);
  m_limitBreak->ShowSSRMaxEffect(isShown);
}

void SceneCardThumbnail::onclick() {
  PlaySe(SE::COM_OK);
  // A tap counts as having seen the card, so the new mark goes before the click is passed on.
  m_NewObj->SetActive(false);
  CallOnClick();
}

}  // namespace tunora
