#pragma once

#include "foundation/codecs/aes_cryptography.h"
#include "local_server/core/world.h"

namespace tunora::local {

/// One request, as its handler sees it. The payload is the JSON body, the query and the path's ":name" parts together.
/// A value that is missing or of the wrong kind refuses the call.
class Call {
 public:
  Call(World& world, Player* caller, std::string uniqueId, JsonObject payload, AesCryptography apiCipher);

  /// The player who signed the call.
  Player& Me() const;
  /// Of the device that signed the call.
  const std::string& UniqueId() const { return m_uniqueId; }

  bool Has(std::string_view key) const;
  int Int(std::string_view key) const { return Value<int>(key); }
  int64_t Id(std::string_view key) const { return Value<int64_t>(key); }
  std::string Text(std::string_view key) const { return Value<std::string>(key); }

  template <class T>
  T Value(std::string_view key) const {
    T value{};
    ReadKey(key, ValueTypeOf<T>(), &value);
    return value;
  }

  template <class T>
  T ValueOr(std::string_view key, T fallback) const {
    return Has(key) ? Value<T>(key) : fallback;
  }

  /// The whole payload as a record.
  template <DescribedRecord T>
  T Payload() const {
    T record{};
    ReadAll(RecordTypeOf<T>(), &record);
    return record;
  }

  /// Replaces an encrypted payload by its content. Nothing marks one as such, so its handler must know.
  void Decrypt() { Decrypt(m_apiCipher); }
  void Decrypt(const AesCryptography& cipher);

  World& world;
  const Masters& masters;
  /// Unix seconds.
  const int64_t now;

 private:
  void ReadKey(std::string_view key, const ValueType& type, void* value) const;
  void ReadAll(const RecordType& type, void* record) const;

  Player* m_caller;
  std::string m_uniqueId;
  JsonObject m_payload;
  AesCryptography m_apiCipher;
};

}  // namespace tunora::local
