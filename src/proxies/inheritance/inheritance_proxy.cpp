/*
 * Issues and reads the code that moves an account, and carries out the move on the new device.
 * Issuing and moving can be refused: the reason then comes in `error` and the other field keeps
 * its default. Nothing is stored here, so the caller has to keep the code or account it receives.
 */
#include "proxies/inheritance/inheritance_proxy.h"

#include "foundation/device/device_info.h"
#include "records/inheritance/inheritance_dto.h"
#include "server/vo/inheritance_vo.h"

namespace tunora {
namespace {

// Gathers the new device's description for the move; only the id comes from the caller, the rest
// from DeviceInfo.
Shared<InheritanceDeviceVO> DescribeDevice(const std::string& uniqueId) {
  const DeviceInfo& device = DeviceInfo::Instance();
  return MakeShared<InheritanceDeviceVO>(InheritanceDeviceVO{.device = device.Device(),
                                                             .device_model = device.DeviceName(),
                                                             .os_version = device.OSVersion(),
                                                             .platform = device.Platform(),
                                                             .unique_id = uniqueId});
}

}  // namespace

Answer<InheritanceProxy::Issued> InheritanceProxy::IssueInheritanceCode(const std::string& password) {
  Answer<Issued> answer;
  const auto request = CreatePostRequest().AddPayload("password", password);
  RequestJson<InheritanceCodeVO>("/api/transfer", request, [give = answer.Setter()](Shared<InheritanceCodeVO> vo) {
    // Returning here delivers the refusal once and leaves `code` empty.
    if (!vo->error.empty()) return give({.error = vo->error});
    give({.code = InheritanceCodeDTO(*vo).InheritanceCode()});
  });
  return answer;
}

Answer<std::string> InheritanceProxy::GetInheritanceCode() {
  Answer<std::string> answer;
  RequestJson<InheritanceCodeVO>("/api/transfer", [give = answer.Setter()](Shared<InheritanceCodeVO> vo) {
    // This answer is a bare string with no place for a refusal, unlike the one from
    // IssueInheritanceCode.
    give(InheritanceCodeDTO(*vo).InheritanceCode());
  });
  return answer;
}

Answer<InheritanceProxy::Moved> InheritanceProxy::RequestInheritance(const std::string& uniqueId,
                                                                     const std::string& code,
                                                                     const std::string& password) {
  Answer<Moved> answer;
  // The values are matched by position. Code and password are both strings, so swapping them would
  // still compile.
  const auto request =
      CreatePostRequest().SetPayload(InheritanceDeviceInfoVO{code, password, DescribeDevice(uniqueId)});
  RequestJson<InheritanceVO>("/api/transfer/change", request, [give = answer.Setter()](Shared<InheritanceVO> vo) {
    if (!vo->error.empty()) return give({.error = vo->error});
    // The account is only handed over; this handler does not switch the running game to it.
    give({.account = MakeShared<InheritanceDTO>(*vo)});
  });
  return answer;
}

}  // namespace tunora
