#pragma once

#include "content/tool/language/scope.h"

namespace tunora::content {

/// A text with {{ expressions }} and {% set, if, for and include %} tags, parsed once.
class Template {
 public:
  Template(std::string_view text, const Location& start);

  std::string Expand(Scope scope) const;

  /// Appends its part of the output. `depth` counts the includes that led here.
  using Statement = std::function<void(Scope& scope, std::string& output, int depth)>;

 private:
  friend class TemplateParser;

  Statement m_body;
};

}  // namespace tunora::content
