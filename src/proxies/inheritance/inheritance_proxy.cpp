#include "proxies/inheritance/inheritance_proxy.h"

#include "foundation/device/device_info.h"
#include "foundation/utils/utils.h"
#include "records/inheritance/inheritance_dto.h"
#include "server/vo/inheritance_vo.h"

namespace tunora {
namespace {

Shared<InheritanceDeviceVO> DescribeDevice(const std::string& uniqueId) {
  const DeviceInfo& device = DeviceInfo::Instance();
  return MakeShared<InheritanceDeviceVO>(InheritanceDeviceVO{.device = device.Device(),
                                                             .device_model = device.DeviceName(),
                                                             .os_version = device.OSVersion(),
                                                             .platform = device.Platform(),
                                                             .unique_id = uniqueId});
}

}  // namespace

void InheritanceProxy::IssueInheritanceCode(const std::string& password, TextCallback onSuccess, TextCallback onError) {
  const auto request = CreatePostRequest().AddPayload("password", password);
  RequestJson<InheritanceCodeVO>("/api/transfer", request, [=](Shared<InheritanceCodeVO> vo) {
    if (!vo->error.empty()) return Utils::Call(onError, vo->error);
    Utils::Call(onSuccess, InheritanceCodeDTO(*vo).InheritanceCode());
  });
}

void InheritanceProxy::GetInheritanceCode(TextCallback onSuccess) {
  RequestJson<InheritanceCodeVO>("/api/transfer", [=](Shared<InheritanceCodeVO> vo) {
    Utils::Call(onSuccess, InheritanceCodeDTO(*vo).InheritanceCode());
  });
}

void InheritanceProxy::RequestInheritance(const std::string& uniqueId, const std::string& code,
                                          const std::string& password, Action<Shared<InheritanceDTO>> onSuccess,
                                          TextCallback onError) {
  const auto request =
      CreatePostRequest().SetPayload(InheritanceDeviceInfoVO{code, password, DescribeDevice(uniqueId)});
  RequestJson<InheritanceVO>("/api/transfer/change", request, [=](Shared<InheritanceVO> vo) {
    if (!vo->error.empty()) return Utils::Call(onError, vo->error);
    Utils::Call(onSuccess, MakeShared<InheritanceDTO>(*vo));
  });
}

}  // namespace tunora
