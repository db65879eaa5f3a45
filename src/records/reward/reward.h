#pragma once

#include "server/master/master_dto.h"

namespace tunora {

/// A master record that can be given to the player.
class IReward {
 public:
  virtual ~IReward() = default;
  virtual std::string Code() const = 0;
  virtual std::string Name() const = 0;
};

/// The base of such a record over the row T.
template <class T>
class RewardMasterDTO : public MasterDTO<T>, public IReward {
 public:
  std::string Code() const override { return MasterDTO<T>::Code(); }
  std::string Name() const override { return MasterDTO<T>::Name(); }
};

}  // namespace tunora
