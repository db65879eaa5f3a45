#pragma once

#include <string_view>

#include "engine/core/value_type.h"

/// A development check that a record type and the server's JSON have the same fields. Findings are logged as errors.
namespace tunora::JsonObjectValidator {

void Validate(const ValueType& type, std::string_view jsonStr);

template <class T>
void Validate(std::string_view jsonStr) {
  Validate(ValueTypeOf<T>(), jsonStr);
}

}  // namespace tunora::JsonObjectValidator
