#pragma once

namespace tunora {

/// What kind of download is under way, which decides whether the player is asked and shown its progress. The screens
/// set it through Root; the load proxy and the loading view read it.
struct DownloadMode {
  static DownloadMode& Current() {
    static DownloadMode mode;
    return mode;
  }

  bool IsDisableDownloadCheck() const { return showDownloadCheckRef > 0; }

  /// Holds on the confirmation of a download's size.
  int showDownloadCheckRef = 0;
  /// The first full download, in the loading scene.
  bool isInitializeDownload = false;
  /// A download of all data, from the settings.
  bool isBulkDownload = false;
};

}  // namespace tunora
