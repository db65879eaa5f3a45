/*
 * Keeps header fields in a vector, one entry to a name in whatever case.
 */
#include "engine/http/http_message.h"

#include "engine/format/strings.h"

namespace engine {

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  // Copied before the erase, since the views may point into the field being replaced.
  std::pair<std::string, std::string> field(name, value);
  std::erase_if(m_fields, [&](const auto& old) { return EqualsIgnoreCase(old.first, field.first); });
  m_fields.push_back(std::move(field));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
  for (const auto& [fieldName, value] : m_fields) {
    if (EqualsIgnoreCase(fieldName, name)) return value;
  }
  return std::nullopt;
}

}  // namespace engine
