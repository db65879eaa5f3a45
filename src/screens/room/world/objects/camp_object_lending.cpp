/*
 * Keeps track of the parts that an object lends out and moves them between the object's lender and
 * the figures. Collect asks the lender for parts and hides them at scale 0, Lend hangs them on a
 * figure and shows them, and Return or ReturnAll hangs them back under the lender, hidden again.
 * Collect therefore has to come before Lend, which hands out only what is stored. The common parts
 * are one set, not a copy for each figure.
 */
#include "screens/room/world/objects/camp_object_lending.h"

#include "engine/animation/animator.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object_attach_manager.h"

namespace tunora {

void CampObjectLending::Collect(CampObjectAttachManager& lender, const std::string& chara_code,
                                const std::string& clipName, bool random) {
  if (chara_code == "all") {
    if (m_collected) return;
    for (const auto& attach : lender.CheckAttach("all", clipName, random)) {
      if (!attach) continue;
      attach->GetTransform().SetLocalScale(0);
      m_common.push_back(attach);
    }
    m_collected = true;
    return;
  }
  Parts lent = lender.CheckAttach(chara_code, clipName, random);
  // Nulls go first, so that the emptiness test below counts real parts only.
  std::erase(lent, nullptr);
  for (const auto& attach : lent) attach->GetTransform().SetLocalScale(0);
  // try_emplace keeps a list already stored under this code; a new one is taken only after Return
  // or ReturnAll has dropped the old.
  if (!lent.empty()) m_byFigure.try_emplace(chara_code, std::move(lent));
}

void CampObjectLending::Lend(const Ref<CampChibiChara>& chara, const std::string& key, bool left) {
  const auto lend = [&](const Ref<CampObjectAttach>& attach) {
    if (!attach) return;
    attach->Init();
    // The parent is set before scale, position and rotation, because those are local values and
    // must be measured from the figure's attach point.
    attach->Owner().SetParent(chara->GetAttachParent(attach->AttachParentName()));
    chara->SetHasAttach(true);
    attach->GetTransform().SetLocalScale(1);
    attach->GetTransform().SetLocalPosition(Vec3(0));
    attach->GetTransform().SetLocalRotation(0);
    attach->PlayAnimation(left);
  };
  for (const auto& attach : m_common) lend(attach);
  if (const auto own = m_byFigure.find(key); own != m_byFigure.end()) {
    for (const auto& attach : own->second) lend(attach);
  }
  if (chara->HasAttach()) m_users.try_emplace(key, chara);
}

void CampObjectLending::Put(const Ref<CampObjectAttach>& attach, const CampObjectAttachManager& lender) {
  if (!attach) return;
  attach->Owner().SetParent(lender.GetObject());
  attach->GetTransform().SetLocalRotation(0);
  attach->GetTransform().SetLocalPosition(Vec3(0, 0, 0.1f));
  attach->GetTransform().SetLocalScale(0);
}

void CampObjectLending::Return(const Ref<CampChibiChara>& chara, const std::string& key,
                               const Ref<CampObjectAttachManager>& lender) {
  if (!chara || !chara->HasAttach()) return;
  // With a null lender the parts are not moved, but the records of the loan are still cleared.
  if (lender) {
    for (const auto& attach : m_common) Put(attach, *lender);
  }
  if (const auto own = m_byFigure.find(key); own != m_byFigure.end()) {
    if (lender) {
      for (const auto& attach : own->second) Put(attach, *lender);
    }
    // The figure's own parts are forgotten, so its next use needs a new Collect. The common parts
    // stay stored, as m_collected lets them be gathered only once.
    m_byFigure.erase(own);
    chara->SetHasAttach(false);
  }
  m_users.erase(key);
}

void CampObjectLending::ReturnAll(const Ref<CampObjectAttachManager>& lender) {
  if (lender) {
    const auto reset = [&](const Ref<CampObjectAttach>& attach) {
      Put(attach, *lender);
      if (attach) {
        if (const auto animator = attach->GetComponent<Animator>()) animator->Play("NONE");
      }
    };
    for (const auto& attach : m_common) reset(attach);
    for (const auto& [key, parts] : m_byFigure) {
      for (const auto& attach : parts) reset(attach);
    }
  }
  m_byFigure.clear();
  // A figure may be gone by now, so it is tested before its flag is cleared.
  for (const auto& [key, chara] : m_users) {
    if (chara) chara->SetHasAttach(false);
  }
  m_users.clear();
}

}  // namespace tunora
