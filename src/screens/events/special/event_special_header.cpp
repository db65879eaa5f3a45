#include "screens/events/special/event_special_header.h"

#include "engine/assets/prefab.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(EventSpecialHeader) {
  REQUIRED_FIELDS(m_Header);
  FIELDS(m_MedalValue, m_TotalPointValue, m_RankValue, m_AggregateCover);
}

template <class Header>
void EventSpecialHeader::CreateFrom(const std::string& path, const Shared<IAssetsBinder>& binder,
                                    const Ref<GameObject>& parent, Action<Ref<Header>> callback) {
  binder->LoadAssetAsync<Prefab>(path, [parent, callback = std::move(callback)](Shared<Prefab> prefab) {
    if (!prefab || !parent) return;
    callback(Instantiate<Header>(prefab, parent));
  });
}

void EventSpecialHeader::Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                                Action<Ref<EventSpecialHeader>> callback) {
  CreateFrom<EventSpecialHeader>(AssetPath, binder, parent, std::move(callback));
}

void EventSpecialHeader::Init(EventStatus evSt, int medal, int totalPoint, int rank, const std::string& headerTexName,
                              Action<> callback) {
  const bool isCounting = evSt == EventStatus::COUNT;
  if (m_MedalValue) m_MedalValue->SetText(isCounting || evSt == EventStatus::RESULT ? "---" : std::to_string(medal));
  UpdateTotalPoint(totalPoint);
  if (m_RankValue) m_RankValue->SetActive(!isCounting);
  if (!isCounting) UpdateRank(rank);
  if (m_AggregateCover) m_AggregateCover->SetActive(isCounting);
  if (headerTexName.empty() || !AssetsBinder()->HasAsset(headerTexName)) return Utils::Call(callback);
  LoadAssetAsync<Sprite>(headerTexName, [this, callback = std::move(callback)](Shared<Sprite> sprite) {
    if (sprite) {
      m_Header->SetSprite(sprite);
      m_Header->SetTint(engine::Color{1, 1, 1, 1});
    }
    Utils::Call(callback);
  });
}

void EventSpecialHeader::UpdateMedal(int medal) {
  if (m_MedalValue) m_MedalValue->SetText(std::to_string(medal));
}

void EventSpecialHeader::UpdateTotalPoint(int totalPoint) {
  if (m_TotalPointValue) m_TotalPointValue->SetText(Format("{0:#,0}", totalPoint));
}

void EventSpecialHeader::UpdateRank(int rank) {
  if (m_RankValue) m_RankValue->SetText(rank < 1 ? "---" : Format("{0:#,0}", rank));
}

void EventSpecialHeader::ShowMedal(bool isShown) {
  if (m_MedalValue) m_MedalValue->Owner().Parent()->SetActive(isShown);
}

void EventSpecialHeader::SetOffsetX(float x) {
  Transform& transform = GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() - Vec3{x, 0, 0});
}

void EventSpecialHeader::SetOffsetY(float y) {
  Transform& transform = GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() - Vec3{0, y, 0});
}

}  // namespace tunora
