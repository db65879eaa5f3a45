#pragma once

#include "engine/core/component.h"

namespace tunora {

class ChibiCharaBase;

/// One figure of a room's character, on the body that the figure builder made. Without a field it is a bare body that
/// only plays, as the event rooms use it: it tells which clip plays in a state, and holds the parts that an object
/// lends it.
class CampChibiChara : public Component {
  COMPONENT(CampChibiChara, Component);

 public:
  const Ref<ChibiCharaBase>& ChibiCharaBaseData() const { return chibiChara; }
  void SetChibiCharaBaseData(Ref<ChibiCharaBase> body) { chibiChara = std::move(body); }
  /// The clip that the body plays in that state, or "".
  std::string GetClipName2State(const std::string& state) const;
  /// The body's node that an object's part of that name goes under, or none.
  Ref<GameObject> GetAttachParent(const std::string& name) const;
  /// It holds parts that an object lent it.
  bool HasAttach() const { return m_HasAttach; }
  void SetHasAttach(bool value) { m_HasAttach = value; }

 private:
  Ref<ChibiCharaBase> chibiChara;
  bool m_HasAttach = false;
};

}  // namespace tunora
