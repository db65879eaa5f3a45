#pragma once

#include "engine/core/component.h"

namespace tunora {

// The parts of an icon family's layout. Each holds the template of one kind of icon, and what is copied into it; the
// holders that only one family needs are declared beside it.

using IconPieces = std::vector<Ref<GameObject>>;

/// None outside the list.
inline Ref<GameObject> PieceAt(const IconPieces& pieces, int index) {
  return index >= 0 && index < std::ssize(pieces) ? pieces[index] : nullptr;
}

class UICommonIcon : public Component {
  COMPONENT(UICommonIcon, Component);

 public:
  Ref<GameObject> GetDataList(int index) const { return m_DataList.at(index); }

  Ref<GameObject> m_Icon;
  IconPieces m_DataList;
};

}  // namespace tunora
