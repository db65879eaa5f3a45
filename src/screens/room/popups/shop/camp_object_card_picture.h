#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Texture;
}  // namespace engine

namespace tunora {

class UIIconBuilder;
struct CampObjectData;

/// The picture of a card of the shop's or the storage's strip: the object's icon, made once by the icon builder and
/// then given the picture of each record that the card shows, and hidden until it has one.
class CampObjectCardPicture : public BaseView {
  COMPONENT(CampObjectCardPicture, BaseView);

 public:
  /// The picture of that name, once loaded.
  using FetchPicture = Action<std::string, Action<Shared<Texture>>>;

  /// Makes the icon, or gives the one made the record's picture; nothing while the picture is loaded.
  void Load(const Shared<CampObjectData>& data, const Ref<UIIconBuilder>& builder, FetchPicture fetch);
  /// The record changed: its picture is to be loaded again.
  void Unload() { m_Loaded = false; }
  /// The icons under the node go, all of them or all but the newest.
  void DestroyIcon(bool all);
  void Show(bool isShow);
  const Shared<Texture>& GetTexture() const { return m_Texture; }
  Ref<GameObject> IconObject() const { return m_IconObject; }

 protected:
  void OnDestroy() override;

 private:
  // Set by the layout.
  Ref<GameObject> m_Content;
  Ref<GameObject> m_IconNode;

  Ref<GameObject> m_IconObject;
  Shared<Texture> m_Texture;
  bool m_Loaded = false;
};

}  // namespace tunora
