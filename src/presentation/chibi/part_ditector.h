#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace tunora {
class MotionPartsController;
}

namespace tunora::ConvertOrvex2D {

/// The pictures (cells) that animated parts can show, by number. A costume is one such list.
class SpriteDitector : public Component {
  COMPONENT(SpriteDitector, Component);

 public:
  /// None past the end.
  Shared<Sprite> GetSprite(int cell) const;
  int GetSpriteNum() const { return static_cast<int>(m_SpriteList.size()); }
  void SetSprite(std::vector<Shared<Sprite>> sprites) { m_SpriteList = std::move(sprites); }

 private:
  std::vector<Shared<Sprite>> m_SpriteList;
};

/// One animated sprite part. Clips write its public fields, and its MotionPartsController applies them afterwards.
class PartDitector : public Component {
  COMPONENT(PartDitector, Component);

 public:
  void Initialize() { SetupSprite(); }
  /// Finds the renderer and, for a costume part, the cells. Only the first call counts.
  void SetupSprite();
  /// Shows the current cell of the costume that is in the folder now, or of the given list.
  void SwapSprite();
  void SwapSprite(Ref<SpriteDitector> cells);

  void SwapCell(bool isCostumeChange);
  void SetLocalEulerAngles();
  void SetFlip();

  /// The nearest one above the object.
  static Ref<MotionPartsController> GetMotionPartsController(const GameObject& object);

  /// Only when the part has none.
  void SetSpriteRenderer(Ref<SpriteRenderer> renderer);
  void SetSprite(Shared<Sprite> sprite);
  Shared<Sprite> GetSprite() const;
  void SetSpriteDitector(Ref<SpriteDitector> cells) { m_SpriteDitector = std::move(cells); }

  /// The cell number, cut towards zero. A negative one leaves the picture as it is.
  float spriteID = -1;
  Vec3 localEulerAngles{0};
  bool flipX = false;
  bool flipY = false;

 private:
  Ref<SpriteDitector> FindCostume() const;

  Ref<GameObject> m_CostumeFolder;
  Ref<SpriteDitector> m_SpriteDitector;
  Ref<SpriteRenderer> m_SpriteRenderer;
  bool m_CostumeChangeParts = false;
  int nowSpriteID = -1;
  bool m_IsSetuped = false;
};

}  // namespace tunora::ConvertOrvex2D
