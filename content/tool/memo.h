#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace tunora::content {

/// Values that are worked out on first use and never move. They are made outside the lock, so one may need another;
/// two threads may both make one, and the first is kept.
template <class T>
class Memo {
 public:
  const T& Get(const std::string& key, const std::function<T()>& make) {
    if (const std::scoped_lock lock(m_mutex); m_values.contains(key)) return m_values.at(key);
    T value = make();
    const std::scoped_lock lock(m_mutex);
    return m_values.try_emplace(key, std::move(value)).first->second;
  }

 private:
  std::mutex m_mutex;
  std::map<std::string, T> m_values;
};

}  // namespace tunora::content
