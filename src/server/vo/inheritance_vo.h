/*
 * Groups the hand-over data into flat records, with the device description nested as a shared
 * record in the one that pairs a code with a password.
 */
#pragma once

#include "engine/core/record.h"

// The hand-over of an account to another device.

namespace tunora {

// Declared ahead because InheritanceDeviceInfoVO names it in a Shared member before its definition
// further down.
struct InheritanceDeviceVO;

struct InheritanceVO {
  int user_id = 0;
  std::string identifier;
  std::string error;
  RECORD_FIELDS(user_id, identifier, error)
};

struct InheritanceCodeVO {
  std::string code;
  std::string error;
  RECORD_FIELDS(code, error)
};

struct InheritanceDeviceInfoVO {
  std::string code;
  std::string password;
  Shared<InheritanceDeviceVO> device;
  RECORD_FIELDS(code, password, device)
};

struct InheritanceDeviceVO {
  std::string device;
  std::string device_model;
  std::string os_version;
  std::string platform;
  std::string unique_id;
  RECORD_FIELDS(device, device_model, os_version, platform, unique_id)
};

}  // namespace tunora
