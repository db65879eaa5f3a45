/*
 * Fills the bar over the event's screens and the box that shows an amount with its unit. A header
 * is made by Create, which loads the template and passes the new instance to the callback; Init
 * then writes the texts for the event's status and waits for the picture. The Update methods
 * rewrite single texts later and know nothing of the status that Init was given.
 */
#include "screens/events/special/event_special_header.h"

#include "engine/assets/prefab.h"
#include "engine/core/transform.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "scenes/view/asset_answer.h"

namespace tunora {
namespace {

// Places below 1 mean no rank and give dashes; 1234 gives "1,234".
std::string RankText(int rank) { return rank < 1 ? "---" : Format("{0:#,0}", rank); }

}  // namespace

DESCRIBE(EventSpecialHeader) {
  FIELDS(m_Header, m_Medals, m_MedalValue, m_TotalPointValue, m_RankValue, m_AggregateCover);
}
DESCRIBE(EventValentineHeader) {}
DESCRIBE(EventSpecialTotalPossession) {
  FIELDS(m_titleWord, m_unitWord, m_unitFontSize);
  REQUIRED_FIELDS(m_titleText, m_totalText);
  FIELDS(m_Icon);
}
DESCRIBE(EventValentineTotalPossession) {}

// Each Create passes its own class's AssetPath, since the valentine class hides the base's
// constant with its own. The template is defined here, so it can be used only from this source
// file.
template <class T>
void EventSpecialHeader::CreateFrom(const std::string& path, const Shared<IAssetsBinder>& binder,
                                    const Ref<GameObject>& parent, Action<Ref<T>> callback) {
  binder->LoadAssetAsync<Prefab>(path, [parent, callback = std::move(callback)](Shared<Prefab> prefab) {
    // The parent may be gone by the time the prefab arrives; then nothing is made and the callback
    // is not called.
    if (!parent) return;
    const Ref<T> header = Instantiate<T>(prefab, parent);
    if (callback) callback(header);
  });
}

void EventSpecialHeader::Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                                Action<Ref<EventSpecialHeader>> callback) {
  CreateFrom<EventSpecialHeader>(AssetPath, binder, parent, std::move(callback));
}

void EventValentineHeader::Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                                  Action<Ref<EventValentineHeader>> callback) {
  CreateFrom<EventValentineHeader>(AssetPath, binder, parent, std::move(callback));
}

Task EventSpecialHeader::Init(EventStatus status, int medal, int totalPoint, int rank, std::string headerTexName) {
  const bool isCounting = status == EventStatus::COUNT;
  if (m_MedalValue) {
    // Medals are dashed in both COUNT and RESULT, while the rank is hidden in COUNT only, when the
    // cover is shown.
    m_MedalValue->SetText(isCounting || status == EventStatus::RESULT ? "---" : std::to_string(medal));
  }
  UpdateTotalPoint(totalPoint);
  if (m_RankValue) {
    m_RankValue->SetActive(!isCounting);
    if (!isCounting) m_RankValue->SetText(RankText(rank));
  }
  if (m_AggregateCover) m_AggregateCover->SetActive(isCounting);
  // The texts are already set here, so a missing picture only leaves the template's header image
  // as it was.
  if (headerTexName.empty() || !m_Header || !AssetsBinder()->HasAsset(headerTexName)) co_return;
  const auto sprite = co_await AssetAnswer<Sprite>(*this, headerTexName);
  if (!sprite) co_return;
  m_Header->SetSprite(*sprite);
  m_Header->SetEnabled(true);
}

// Writes the number whatever the status, so a call after Init replaces the dashes.
void EventSpecialHeader::UpdateMedal(int medal) {
  if (m_MedalValue) m_MedalValue->SetText(std::to_string(medal));
}

void EventSpecialHeader::UpdateTotalPoint(int totalPoint) {
  if (m_TotalPointValue) m_TotalPointValue->SetText(Format("{0:#,0}", totalPoint));
}

void EventSpecialHeader::UpdateRank(int rank) {
  if (m_RankValue) m_RankValue->SetText(RankText(rank));
}

void EventSpecialHeader::ShowMedals(bool isShown) {
  if (m_Medals) m_Medals->SetActive(isShown);
}

// The offset is subtracted and adds up over calls: two calls with 10 move the bar by -20 in x.
void EventSpecialHeader::SetOffsetX(float x) {
  Vec3 at = GetTransform().LocalPosition();
  at.x -= x;
  GetTransform().SetLocalPosition(at);
}

void EventSpecialHeader::SetOffsetY(float y) {
  Vec3 at = GetTransform().LocalPosition();
  at.y -= y;
  GetTransform().SetLocalPosition(at);
}

// The unit is only stored here, so Setup has to come before UpdateTotal for the new unit to be
// seen.
void EventSpecialTotalPossession::Setup(const std::optional<std::string>& unitWord) {
  m_titleText->SetText(LocalizationManager::GetText(m_titleWord));
  if (unitWord) m_unitWord = *unitWord;
}

void EventSpecialTotalPossession::SetupIcon(Shared<Texture> texture) {
  if (!m_Icon) return;
  m_Icon->SetTexture(std::move(texture));
  m_Icon->SetEnabled(true);
}

void EventSpecialTotalPossession::UpdateTotal(int total) { m_totalText->SetText(GetTotalText(total)); }

// The unit is wrapped in a size tag of the text: 1234 with size "24" and unit "pt" gives
// "1,234<size=24>pt</size>".
std::string EventSpecialTotalPossession::GetTotalText(int num) const {
  return Format("{0:#,0}", num) + "<size=" + m_unitFontSize + ">" + m_unitWord + "</size>";
}

}  // namespace tunora
