/*
 * Unpacks a pack into a scratch folder, swaps files inside it with libzip, packs it again as it
 * was and has the server serve the result, so the original on disk stays as it is.
 */
#include "tests/journeys/rig/damaged_packs.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/assets/pack_format.h"
#include "engine/device/file_io.h"
#include "foundation/codecs/aes_cryptography.h"
#include "server/load/assets_aes_key.h"
#include "server/vo/local_master_vo.h"
#include "tests/support/temp_folder.h"

namespace tunora::journey {

void ServeDamaged(local::LocalServer& server, const std::string& packName,
                  const std::map<std::string, std::string>& files) {
  const TempFolder scratch;
  const std::filesystem::path original =
      local::ServerOptions::ForThisBuild(scratch.Path()).contentFolder / "packs" / packName;
  const bool isEncrypted = packName.ends_with(".e");
  const AesCryptography cipher(std::make_shared<AssetsAesKey>());
  const std::filesystem::path copy = scratch.Path() / "pack.zip";
  WriteFileAtomically(copy, isEncrypted ? cipher.Decrypt(original) : ReadFileBytes(original));

  zip_t* archive = zip_open(copy.c_str(), 0, nullptr);
  ASSERT_TRUE(archive) << packName;
  for (const auto& [name, text] : files) {
    const std::string asset = "assets/assetbundle/" + name;
    const zip_int64_t index = zip_name_locate(archive, PackFormat::FileOf(asset).c_str(), 0);
    ASSERT_GE(index, 0) << asset;
    // The zero tells libzip not to take over the buffer: it reads the text only when zip_close
    // writes the archive, so the map's strings must live until then.
    ASSERT_EQ(zip_file_replace(archive, index, zip_source_buffer(archive, text.data(), text.size(), 0), 0), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);

  const Bytes plain = ReadFileBytes(copy);
  const Bytes pack = isEncrypted ? cipher.Encrypt(plain) : plain;
  std::vector<AssetsMasterVO> downloads;
  server.WithWorld([&](local::World& world) { downloads = world.masters.All<AssetsMasterVO>(); });
  // The size is that of the bytes served, so it is taken after encryption. The pack must already
  // be listed among the downloads.
  std::ranges::find(downloads, packName, &AssetsMasterVO::code)->file_size = static_cast<int>(pack.size());
  server.SetTable(downloads);
  server.Serve(packName, ToText(pack));
}

}  // namespace tunora::journey
