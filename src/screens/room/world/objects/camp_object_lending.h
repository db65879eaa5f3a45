#pragma once

#include <map>

#include "engine/core/component.h"

namespace tunora {

class CampChibiChara;
class CampObjectAttach;
class CampObjectAttachManager;

/// The parts that a placed object lends to the figures that use it: those that every figure borrows, collected once,
/// those of each figure, and the figures that hold some now. The object's lender (its attach manager) chooses them and
/// takes them back.
class CampObjectLending {
 public:
  using Parts = std::vector<Ref<CampObjectAttach>>;

  /// Collects the parts lent to every figure ("all") once, or those for one figure, hidden until lent.
  void Collect(CampObjectAttachManager& lender, const std::string& chara_code, const std::string& clipName,
               bool random);
  /// Hands the figure of that key the common parts and its own, playing them the way the object faces.
  void Lend(const Ref<CampChibiChara>& chara, const std::string& key, bool left);
  /// The figure gives its parts back to the lender, when it holds any.
  void Return(const Ref<CampChibiChara>& chara, const std::string& key, const Ref<CampObjectAttachManager>& lender);
  /// Every part goes back to the lender with its animation stopped, and no figure holds any.
  void ReturnAll(const Ref<CampObjectAttachManager>& lender);

 private:
  static void Put(const Ref<CampObjectAttach>& attach, const CampObjectAttachManager& lender);

  Parts m_common;
  std::map<std::string, Parts> m_byFigure;
  std::map<std::string, Ref<CampChibiChara>> m_users;
  bool m_collected = false;
};

}  // namespace tunora
