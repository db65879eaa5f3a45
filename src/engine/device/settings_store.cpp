/*
 * Keeps settings as a JSON object in memory, which answers the reads, and mirrors it in a file.
 * Getters go through Find, which copies one value out under the lock. Changes copy the whole
 * object, alter the copy and give it to Commit, which writes the file before it replaces m_values,
 * so a write that throws leaves memory as it was.
 */
#include "engine/device/settings_store.h"

#include <cmath>
#include <stdexcept>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "engine/device/file_io.h"

namespace engine {
namespace json = boost::json;

SettingsStore::SettingsStore(std::filesystem::path path) : m_path(std::move(path)) {
  if (!std::filesystem::exists(m_path)) return;
  json::error_code error;
  // With an error code parse does not throw: malformed text gives null, and so fails the object
  // test below just as a valid "[1]" does.
  const json::value stored = json::parse(ReadFileText(m_path), error, {}, {.allow_invalid_utf8 = true});
  if (stored.is_object()) {
    m_values = stored.get_object();
  } else {
    std::filesystem::rename(m_path, m_path.string() + ".damaged");
  }
}

bool SettingsStore::HasKey(std::string_view key) const { return !Find(key).is_null(); }

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const json::value value = Find(key);
  // Only a signed integer counts here: a setting stored by SetFloat gives the fallback, though
  // HasKey finds it.
  return value.is_int64() ? static_cast<int>(value.get_int64()) : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const json::value value = Find(key);
  return value.is_double() ? static_cast<float>(value.get_double()) : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const json::value value = Find(key);
  return std::string(value.is_string() ? std::string_view(value.get_string()) : fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) {
  // JSON has no way to write these, and the whole file would read as damaged.
  if (!std::isfinite(value)) throw std::invalid_argument("The setting " + std::string(key) + " is not finite");
  Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, json::string(value)); }

void SettingsStore::DeleteKey(std::string_view key) {
  const std::scoped_lock lock(m_lock);
  json::object values = m_values;
  // Erasing a missing key leaves the copy equal to m_values, and Commit then writes nothing.
  values.erase(key);
  Commit(std::move(values));
}

void SettingsStore::DeleteAll() {
  const std::scoped_lock lock(m_lock);
  Commit({});
}

// Returns a copy, since a pointer into m_values would dangle once another thread commits. A
// missing key gives null, which no getter accepts as its type.
json::value SettingsStore::Find(std::string_view key) const {
  const std::scoped_lock lock(m_lock);
  const json::value* value = m_values.if_contains(key);
  return value ? *value : json::value();
}

void SettingsStore::Set(std::string_view key, json::value value) {
  const std::scoped_lock lock(m_lock);
  json::object values = m_values;
  values[key] = std::move(value);
  Commit(std::move(values));
}

// The caller must hold m_lock; taking it again here would deadlock, as std::mutex is not
// recursive.
void SettingsStore::Commit(json::object values) {
  if (values == m_values) return;
  WriteFileAtomically(m_path, AsBytes(json::serialize(values)));
  m_values = std::move(values);
}

}  // namespace engine
