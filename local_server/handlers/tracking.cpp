/*
 * Unpacks the usage counters that a client uploads as compressed JSON in base64, and keeps them in
 * the player's state, where each upload replaces the one before.
 */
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
  // Filled apart from the state, so an upload refused at either step leaves the earlier counters
  // as they were.
  TrackResultVO tracks;
  try {
    tracks = FromJsonText<TrackResultVO>(BinaryCompressor::DecodeBase64AndDecompressString(call.Text("cdata")));
  } catch (const CodecError& error) {
    throw Refusal(fmt::format("The counters cannot be unpacked: {}.", error.what()));
  } catch (const JsonError& error) {
    throw Refusal(fmt::format("The counters are malformed: {}.", error.what()));
  }
  call.Me().State<TrackingState>().latest = std::move(tracks);
}

const Routes ROUTES{Post("/api/client_event_tracks", ReceiveTracks)};

}  // namespace
}  // namespace tunora::local
