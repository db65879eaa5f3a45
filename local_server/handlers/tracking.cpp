#include "foundation/codecs/binary_compressor.h"
#include "local_server/core/routes.h"
#include "server/vo/system_vo.h"
#include "server/vo/tracking_vo.h"

namespace tunora::local {
namespace {

/// The latest upload of usage counters.
struct TrackingState {
  TrackResultVO latest;
  RECORD_FIELDS(latest)
};

void ReceiveTracks(Call& call) {
  const std::string json = BinaryCompressor::DecodeBase64AndDecompressString(call.Text("cdata"));
  call.Me().State<TrackingState>().latest = FromJsonText<TrackResultVO>(json);
}

const Routes ROUTES{Post("/api/client_event_tracks", ReceiveTracks)};

}  // namespace
}  // namespace tunora::local
