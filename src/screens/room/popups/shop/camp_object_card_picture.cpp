/*
 * Makes a card's icon once through the icon builder and afterwards only swaps the texture on it.
 * Load does nothing until Unload clears m_Loaded, which turns true again in the callback, when the
 * picture has arrived.
 */
#include "screens/room/popups/shop/camp_object_card_picture.h"

#include "engine/graphics/raw_image.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/icons/room_icon_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/common/camp_object_data.h"

namespace tunora {
namespace {

Ref<RawImage> PictureOf(const Ref<GameObject>& icon) {
  if (!icon) return nullptr;
  // Inactive children are searched too, because the picture is read before Show makes the content
  // visible.
  return icon->GetComponentInChildren<RawImage>(Search::IncludeInactive);
}

}  // namespace

DESCRIBE(CampObjectCardPicture) { REQUIRED_FIELDS(m_Content, m_IconNode); }

void CampObjectCardPicture::Load(const Shared<CampObjectData>& data, const Ref<UIIconBuilder>& builder,
                                 FetchPicture fetch) {
  if (m_Loaded || !data) return;
  if (!m_IconObject) {
    if (!builder) return;
    GetIconFamily<RoomIconBuilder>(builder)->CreateRoomObjectS(
        m_IconNode, data->RoomObjectMasterDto(), data->GetObjectGrade(), Bind(this, [this](const Ref<UIIcon>& icon) {
          // Clears icons left under the node by earlier requests and keeps the last child, the
          // newest.
          DestroyIcon(false);
          icon->GetTransform().SetAnchoredPosition(Vec2(0));
          if (const auto picture = PictureOf(icon->GetObject())) m_Texture = picture->Texture();
          m_IconObject = icon->GetObject();
          Show(true);
          m_Loaded = true;
        }));
    return;
  }
  if (!fetch) return;
  fetch(data->IconTextureName(), Bind(this, [this](const Shared<Texture>& texture) {
          if (const auto picture = PictureOf(m_IconObject)) picture->SetTexture(texture);
          m_Loaded = true;
          m_Texture = texture;
        }));
}

void CampObjectCardPicture::DestroyIcon(bool all) {
  while (m_IconNode->ChildCount() > (all ? 0 : 1)) {
    const Ref<GameObject> first = &m_IconNode->Child(0);
    // Detaching lowers the child count at once, which lets the loop end. With three children and
    // `all` false, two go and the last stays.
    first->SetParent(nullptr);
    first->Destroy();
  }
}

void CampObjectCardPicture::Show(bool isShow) {
  if (m_Content && m_Content->IsActiveSelf() != isShow) m_Content->SetActive(isShow);
}

void CampObjectCardPicture::OnDestroy() {
  if (m_IconNode && m_IconNode->ChildCount() > 0) m_IconNode->Child(0).Destroy();
  Super::OnDestroy();
}

}  // namespace tunora
