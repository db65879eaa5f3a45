#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

namespace engine {

// Small values kept across runs in one JSON file. Every change is written at once; one that cannot be throws.
// A value of another type than the one asked for reads as the fallback.
class SettingsStore {
 public:
  // A damaged file is set aside, and the store starts empty.
  explicit SettingsStore(std::filesystem::path path);

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  boost::json::value Find(std::string_view key) const;
  void Set(std::string_view key, boost::json::value value);
  void Commit(boost::json::object values);

  std::filesystem::path m_path;
  mutable std::mutex m_lock;
  boost::json::object m_values;
};

}  // namespace engine
