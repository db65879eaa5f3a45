#pragma once

#include "server/vo/inheritance_vo.h"

namespace tunora {

/// The code with which an account can be taken over.
class InheritanceCodeDTO {
 public:
  explicit InheritanceCodeDTO(const InheritanceCodeVO& vo) : m_code(vo.code) {}

  const std::string& InheritanceCode() const { return m_code; }

 private:
  std::string m_code;
};

/// The account that this device has taken over.
class InheritanceDTO {
 public:
  explicit InheritanceDTO(const InheritanceVO& vo)
      : m_userId(std::to_string(vo.user_id)), m_identifier(vo.identifier) {}

  const std::string& UserId() const { return m_userId; }
  const std::string& Identifier() const { return m_identifier; }

 private:
  std::string m_userId;
  std::string m_identifier;
};

}  // namespace tunora
