#pragma once

#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/record.h"
#include "engine/format/bytes.h"
#include "engine/format/date_time.h"

namespace tunora::Utils {

/// Calls the callback when it is set.
template <class... Parameters, class... Args>
void Call(const Action<Parameters...>& callback, Args&&... arguments) {
  if (callback) callback(std::forward<Args>(arguments)...);
}

/// For a stored callback that may replace itself while it runs.
template <class... Parameters, class... Args>
void CallCopy(Action<Parameters...> callback, Args&&... arguments) {
  Call(callback, std::forward<Args>(arguments)...);
}

/// The mask repeats over the whole input; an empty one changes nothing.
Bytes XorBytes(ByteView src, ByteView key);

std::string GetExceptionInfoString(const std::exception& exception);

template <class T>
T CloneObject(const T& value) {
  return DeepCopy(value);
}

bool CompareNames(std::string_view self, const std::vector<std::string>& names);

/// "card_master_id" gives "CardMasterId" and "cardMasterId".
std::string SnakeToUpperCamel(std::string_view self);
std::string SnakeToLowerCamel(std::string_view self);

/// The first element of each key, in their order.
template <class T, class Selector>
std::vector<T> Distinct(const std::vector<T>& source, Selector selector) {
  std::set<std::remove_cvref_t<std::invoke_result_t<Selector, const T&>>> seen;
  std::vector<T> distinct;
  for (const T& element : source) {
    if (seen.insert(std::invoke(selector, element)).second) distinct.push_back(element);
  }
  return distinct;
}

/// Whole years completed.
int GetAge(const DateTime& birthDate, const DateTime& today);

/// Both work in single precision.
int64_t ToMilliseconds(float seconds);
float ToSeconds(int64_t milliSeconds);

}  // namespace tunora::Utils
