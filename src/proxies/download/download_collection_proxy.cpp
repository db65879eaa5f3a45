/*
 * Works out which asset packs to download for cards and for small figures, and fetches full lists
 * for viewers. The pack names are built from master records, with PartPacksOf giving a costume's
 * packs to both figure methods: one lists the packs themselves, the other the prefabs inside them.
 * The three requests share one reply type, and each handler reads just the list that its own
 * endpoint fills.
 */
#include "proxies/download/download_collection_proxy.h"

#include "engine/format/strings.h"
#include "foundation/utils/utils.h"
#include "records/card/card_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/gacha/gacha_dto.h"
#include "records/home/appeal_animation_dto.h"
#include "records/home/banner_dto.h"
#include "records/item/item_dto.h"
#include "server/vo/gacha_vo.h"
#include "server/vo/home_vo.h"
#include "server/vo/item_vo.h"
#include "server/vo/music_vo.h"

namespace tunora {
namespace {

constexpr std::array STARTING_CHARACTERS{"chara_0101", "chara_0102", "chara_0103"};
constexpr std::array COMMON_ANIMATIONS{
    "h1101_00",   "h2002_00", "h2301_00", "h3004_00", "h3005_00",    "h3008_00",    "h3009_00",   "h3010_00",
    "h3011_00",   "h3014_00", "h3015_00", "h4001_00", "h4050_00",    "h4051_00",    "h4102_00",   "h4135_00",
    "e0102_0001", "h1005_00", "h4103_00", "h4106_00", "s0102_0001",  "t0001_00",    "t0003_00",   "t0104_00",
    "t0201_00",   "t0202_00", "t0203_00", "t0204_00", "t0205_00",    "t0206_00",    "t0207_00",   "t0208_00",
    "t0209_00",   "t0211_00", "t0213_00", "t0215_00", "t0216_00",    "t0217_00",    "t0218_00",   "t0221_00",
    "t0223_00",   "t0224_00", "t0225_00", "t0226_00", "t0209_order", "t0211_order", "t0215_order"};

// Head and body are always listed; the other parts are asked for first, so that a costume without
// a cap, say, adds no path for one.
std::vector<std::string> PartPacksOf(const CostumeDetailMasterDTO& costume) {
  std::vector<std::string> packs{costume.DefaultHeadPath(), costume.DefaultBodyPath()};
  if (costume.IsExistFaceAttach()) packs.push_back(costume.DefaultFaceAttachPath());
  if (costume.IsExistCap()) packs.push_back(costume.DefaultCapPath());
  if (costume.IsExistRacketL()) packs.push_back(costume.DefaultRacketLPath());
  if (costume.IsExistRacketR()) packs.push_back(costume.DefaultRacketRPath());
  return packs;
}

/// An answer has one of these.
struct DebugListsVO {
  Array<Shared<GachaInfoVO>> gacha_masters;
  Array<Shared<BannerVO>> banner_masters;
  Array<Shared<AppealAnimationVO>> appeal_animation_masters;
  RECORD_FIELDS(gacha_masters, banner_masters, appeal_animation_masters)
};

}  // namespace

std::vector<std::string> DownloadCollectionProxy::CollectCardAssetBundleNames(
    const std::vector<Shared<CardDTO>>& cards) {
  std::vector<std::string> names;
  for (const auto& card : cards) {
    const auto& master = card->Character()->CharacterMaster();
    // Nothing on the way from card to character to master is checked for null, so a list with
    // empty positions, such as DeckProxy::GetDeckCards gives, needs them taken out first. A voice
    // code of abc would give sound/voice/abc.cpk.
    names.insert(names.end(),
                 {card->AssetBundleName(), card->Character()->Live2dModelFile(), master->CharacterCardAssetBundleName(),
                  master->CharaScriptAssetBundeName(), fmt::format("sound/voice/{}.cpk", master->VoiceCode())});
  }
  return names;
}

std::vector<std::string> DownloadCollectionProxy::CollectChibiCharaAssetBundleNames(
    const std::vector<Shared<CharacterDTO>>& characters, const std::optional<CostumeDetails>& costumeDetails,
    const std::optional<CharacterMasters>& characterMasters) const {
  std::vector<std::string> names;
  // Keeps the first of equal names and their order. Repeats are to be expected, as a starting
  // character may also be in the caller's list and figures may share parts.
  const auto add = [&](const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
  };
  // The first entry, h1101_00, becomes chibichara/animation/m_h1101_00.orvex3d.
  for (const char* animation : COMMON_ANIMATIONS) add(fmt::format("chibichara/animation/m_{}.orvex3d", animation));

  CharacterMasters masters;
  for (const char* code : STARTING_CHARACTERS) masters.push_back(MasterFinder().FindMaster<CharacterMasterDTO>(code));
  // What counts is whether the list was passed, not whether it holds anything: an empty one still
  // replaces characters and leaves the starting characters alone.
  if (characterMasters) {
    masters.insert(masters.end(), characterMasters->begin(), characterMasters->end());
  } else {
    for (const auto& character : characters) masters.push_back(character->CharacterMaster());
  }

  CostumeDetails costumes = costumeDetails.value_or(CostumeDetails());
  for (const auto& master : masters) {
    // The first test is the same for each master, so passing costumeDetails, even an empty list,
    // skips them all, and with them the thumbnails and default costumes. The other two pass over a
    // master that was not found or that has no figure.
    if (costumeDetails || !master || !master->ChibiCharaMaster()) continue;
    const auto& figure = master->ChibiCharaMaster();
    add(fmt::format("contents/camp/chibichara_thumbnail/{}.orvex3d", ToLower(figure->CharacterMasterCode())));
    if (const auto costume = figure->CostumeDetailMaster()) costumes.push_back(costume);
  }
  // Default costumes were checked for null above, but those from the caller are used as they are
  // and must not be null.
  for (const auto& costume : costumes) std::ranges::for_each(PartPacksOf(*costume), add);
  return names;
}

std::vector<std::string> DownloadCollectionProxy::CollectChibiCharaAssetNames(const CostumeDetails& costumeDetails) {
  std::vector<std::string> names;
  for (const auto& costume : costumeDetails) {
    for (std::filesystem::path pack : PartPacksOf(*costume)) {
      // The loop takes each path by value, so it can be changed here. A pack a/head.orvex3d
      // becomes a/head and then a/head/head.prefab, because the prefab sits in a folder with its
      // own name. generic_string keeps forward slashes on all platforms, and repeated parts stay
      // in the list.
      pack.replace_extension();
      names.push_back((pack / pack.filename()).generic_string() + ".prefab");
    }
  }
  return names;
}

Answer<std::vector<Shared<GachaDTO>>> DownloadCollectionProxy::RequestGacha() {
  Answer<std::vector<Shared<GachaDTO>>> answer;
  RequestJson<DebugListsVO>("/api/debug/gacha_masters", [this, give = answer.Setter()](Shared<DebugListsVO> vo) {
    // GachaDTO is built with an items record, but this reply carries no items, so all the gachas
    // get the same empty one.
    const auto noTickets = MakeShared<ItemsDTO>(std::vector<Shared<ItemVO>>{}, MasterFinder());
    std::vector<Shared<GachaDTO>> gachas;
    for (const auto& info : vo->gacha_masters) {
      // Each entry is wrapped in a GachaVO of its own, the form that GachaDTO is built from.
      gachas.push_back(MakeShared<GachaDTO>(MakeShared<GachaVO>(GachaVO{info}), noTickets, MasterFinder()));
    }
    give(gachas);
  });
  return answer;
}

Answer<std::vector<Shared<BannerDTO>>> DownloadCollectionProxy::RequestBanner() {
  Answer<std::vector<Shared<BannerDTO>>> answer;
  RequestJson<DebugListsVO>("/api/debug/banner_masters", [give = answer.Setter()](Shared<DebugListsVO> vo) {
    std::vector<Shared<BannerDTO>> banners;
    for (const auto& banner : vo->banner_masters) banners.push_back(MakeShared<BannerDTO>(banner));
    give(banners);
  });
  return answer;
}

Answer<std::vector<Shared<AppealAnimationDTO>>> DownloadCollectionProxy::RequestAppealAnimation() {
  Answer<std::vector<Shared<AppealAnimationDTO>>> answer;
  RequestJson<DebugListsVO>("/api/debug/appeal_animation_masters",
                            [this, give = answer.Setter()](Shared<DebugListsVO> vo) {
                              std::vector<Shared<AppealAnimationDTO>> movies;
                              for (const auto& movie : vo->appeal_animation_masters)
                                movies.push_back(MakeShared<AppealAnimationDTO>(movie, MasterFinder()));
                              give(movies);
                            });
  return answer;
}

}  // namespace tunora
