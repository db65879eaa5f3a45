/*
 * Makes decoration icons in two sizes, each by copying a template into the parent and passing the
 * record and binder to Setup. The size given to Setup must fit the template, since it selects the
 * texture and the overlay prefab.
 */
#include "scenes/icons/decoration_icon_builder.h"

namespace tunora {

DESCRIBE(DecorationIconBuilder) { REQUIRED_FIELDS(m_DecorationIcon, m_DecorationIconS); }

Ref<DecorationIcon> DecorationIconBuilder::CreateDecoration(Parent parent, const Shared<DecorationMasterDTO>& master,
                                                            Binder binder) {
  const auto icon = Create<DecorationIcon>(m_DecorationIcon->m_Icon, parent);
  icon->Setup(master, DecorationMasterDTO::SizeType::SIZE_M, false, binder);
  return icon;
}

Ref<DecorationIcon> DecorationIconBuilder::CreateDecorationS(Parent parent, const Shared<DecorationMasterDTO>& master,
                                                             Binder binder) {
  const auto icon = Create<DecorationIcon>(m_DecorationIconS->m_Icon, parent);
  icon->Setup(master, DecorationMasterDTO::SizeType::SIZE_S, false, binder);
  return icon;
}

Ref<DecorationIcon> DecorationIconBuilder::CreateDecorationSCache(Parent parent,
                                                                  const Shared<DecorationMasterDTO>& master,
                                                                  Binder binder) {
  const auto icon = Create<DecorationIcon>(m_DecorationIconS->m_Icon, parent);
  // Uses the same small template as CreateDecorationS; the true makes Setup hold back the picture,
  // while the overlay's prefab is still requested at once.
  icon->Setup(master, DecorationMasterDTO::SizeType::SIZE_S, true, binder);
  return icon;
}

}  // namespace tunora
