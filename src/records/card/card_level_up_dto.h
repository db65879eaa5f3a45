#pragma once

#include "records/user/login_dto.h"
#include "server/vo/card_vo.h"

namespace tunora {

/// An answer that changes one card, and the way in which the login record takes it in.
template <class VO, Shared<CardDTO> (LoginDTO::*Update)(const Shared<VO>&, IMasterFinder&)>
class CardChangeDTO {
 public:
  explicit CardChangeDTO(Shared<VO> vo) : m_vo(std::move(vo)) {}

  int Level() const { return m_vo->card->level; }
  /// The login record's card; none before UpdateLoginDTO.
  const Shared<CardDTO>& Card() const { return m_card; }
  void UpdateLoginDTO(LoginDTO& login, IMasterFinder& finder) { m_card = (login.*Update)(m_vo, finder); }

 protected:
  Shared<VO> m_vo;

 private:
  Shared<CardDTO> m_card;
};

class CardLevelUpDTO : public CardChangeDTO<CardLevelUpVO, &LoginDTO::UpdateCardLevelUp> {
 public:
  using CardChangeDTO::CardChangeDTO;
};

class CardProfesslonalLvUpDTO : public CardChangeDTO<CardProfesslonalLvUpVO, &LoginDTO::UpdateCardProfesslonalLevelUp> {
 public:
  using CardChangeDTO::CardChangeDTO;
};

class SkillLevelUpDTO : public CardChangeDTO<SkillLevelUpVO, &LoginDTO::UpdateSkillLevelUp> {
 public:
  using CardChangeDTO::CardChangeDTO;

  bool Success() const { return m_vo->success > 0; }
};

}  // namespace tunora
