/*
 * Gathers everything one play needs and loads its assets. The constructor settles the flags and
 * turns the deck, whether imposed or the player's own, plus the opponent into one table of cards,
 * which later lookups by slot name read. Load fetches the background timeline first, because its
 * text names the effects or pictures to load. It then takes either the court path or the stavio
 * path; both request their packs together and pass through LoadAsset. The getters for pictures and
 * prefabs rely on what that loading left behind.
 */
#include "rhythm/play/musical_param.h"

#include "engine/assets/prefab.h"
#include "engine/format/strings.h"
#include "engine/graphics/sprite.h"
#include "foundation/logging/debug.h"
#include "presentation/audio/sound_names.h"
#include "proxies/play/musical_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_group_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/deck/deck_dto.h"
#include "records/deck/deck_master_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "rhythm/chart/timeline_names.h"
#include "rhythm/effects/musical_types.h"
#include "rhythm/stage/card_param.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/in_game/base_system.h"

namespace tunora {
namespace {

// The courts whose pictures are loaded. A court left out here would not get into m_bgCache, and
// GetNormalBg would give none for it.
constexpr CourtType COURTS[] = {CourtType::Player, CourtType::Enemy, CourtType::Gallery, CourtType::Vs};
// Has to be a key of the normal effect table, because GetNormalFileName looks it up with at(),
// which throws when the key is absent.
constexpr char FALLBACK_EFFECT[] = "g_gallery";

/// The sounds of one choice of tap sound.
struct TapSounds {
  // Played for SSS alone; the field below serves the other grades except MISS, which is silent.
  SE best;
  SE other;
  SE flick;
  SE hold;
};
// Indexed by the tap sound setting, so the order of the rows matters: choice 1 gives 120009 for
// SSS and 120013 for a flick.
constexpr TapSounds TAP_SOUNDS[] = {{SE(120003), SE(120004), SE(120007), SE(120008)},
                                    {SE(120009), SE(120010), SE(120013), SE(120014)},
                                    {SE(120015), SE(120016), SE(120019), SE(120020)}};

TapSounds TapSoundsOf(const GameSettingDTO& setting) {
  // A negative choice would become a huge size_t here, so the single comparison below covers both
  // ends of the range.
  const auto choice = static_cast<size_t>(setting.TapSound());
  if (choice < std::size(TAP_SOUNDS)) return TAP_SOUNDS[choice];
  // A choice beyond the table leaves best and other at zero, which is silence, while flicks and
  // holds keep the sounds of row 0.
  return {.flick = TAP_SOUNDS[0].flick, .hold = TAP_SOUNDS[0].hold};
}

template <class Key>
Shared<Sprite> FindSprite(const std::map<Key, Shared<Sprite>>& sprites, const Key& key) {
  // Uses find, since operator[] would add an empty entry for a missing key and does not work on a
  // const map.
  const auto found = sprites.find(key);
  return found != sprites.end() ? found->second : nullptr;
}

// Builds the settings of an imposed deck. Its codes count from 1 and Keys from 0, so code 1
// belongs to "Player" and code 5 to "Support4". CardDto stays unset here.
std::vector<CardParam::iSettings> SettingsOf(const DeckMasterDTO& deck) {
  const DataMng& masters = *BaseSystem::SI()->DataMng();
  std::vector<CardParam::iSettings> cards;
  for (int i = 0; i < std::ssize(MusicalParam::Keys); ++i) {
    // An empty slot is left out, so GetCardParam finds nothing for it, and the later slots still
    // keep their own keys.
    if (deck.GetCode(i + 1).empty()) continue;
    cards.push_back({.Key = MusicalParam::Keys[i],
                     .CardMasterDto = masters.GetMasterDTO<CardMasterDTO>(deck.GetCode(i + 1)),
                     .CostumeMasterDto = masters.GetMasterDTO<CostumeMasterDTO>(deck.GetCostumeCode(i + 1))});
  }
  return cards;
}

// Does the same for the player's own deck, where the card index is itself the position in Keys: 0
// is "Player". An index outside 0 to 4 makes at() throw.
std::vector<CardParam::iSettings> SettingsOf(const DeckDTO& deck) {
  std::vector<CardParam::iSettings> cards;
  for (const DeckDTO::CardIndex index : DeckDTO::CardIndexes) {
    const Shared<CardDTO> card = deck.GetCard(index);
    if (!card) continue;
    cards.push_back({.Key = MusicalParam::Keys.at(static_cast<int>(index)),
                     .CardMasterDto = card->CardMaster(),
                     .CostumeMasterDto = deck.GetCostume(index),
                     .CardDto = card});
  }
  return cards;
}

}  // namespace

// Members are initialized in the order of their declaration, so m_musicMaster, declared first, is
// ready for m_courtCategory and m_isStavio. A court category given by the proxy goes before the
// song's own, and a story turns auto play off.
MusicalParam::MusicalParam(MusicalProxy& proxy, Shared<DeckDTO> deck, GameSettingDTO gameSetting, bool isStory,
                           bool isNewStory)
    : m_musicMaster(proxy.MusicMaster()),
      m_gameSetting(gameSetting),
      m_courtCategory(proxy.CourtCategory().empty() ? m_musicMaster->CourtCategory() : proxy.CourtCategory()),
      m_isStory(isStory),
      m_isNewStory(isNewStory),
      m_isAutoPlay(proxy.AutoPlay() && !isStory),
      m_isStavio(m_musicMaster->MusicProfileMaster()->IsStavio()),
      m_deckMaster(proxy.DeckMaster()),
      m_deck(std::move(deck)),
      m_normalEffectFileTable(MusicalTypes::CreateNormalEffectFileTable()) {
  // The deck may be null when the proxy imposes one. Otherwise it learns the song's feel type
  // before its cards are read.
  if (m_deck) m_deck->SetFeelType(m_musicMaster->MusicProfileMaster()->FeelType());
  CreateCardParams(proxy.Enemy());
}

// Fills m_cardParamTable. The enemy must not be null, and m_deck must be set whenever m_deckMaster
// is not.
void MusicalParam::CreateCardParams(const Shared<CharacterGroupMemberMasterDTO>& enemy) {
  std::vector<CardParam::iSettings> cards = m_deckMaster ? SettingsOf(*m_deckMaster) : SettingsOf(*m_deck);
  cards.push_back({.Key = ENEMY, .CardMasterDto = enemy->CardMaster(), .CostumeMasterDto = enemy->CostumeMaster()});

  // The leader strikes the special blow, and the opponent takes it.
  Shared<SpecialSkillMasterDTO> special;
  // The opponent was added above, so front() exists even for an empty deck. It is the leader only
  // if that slot is filled: if Support1 is the first filled slot, the first key is "Support1" and
  // special stays null.
  if (cards.front().Key == PLAYER) special = cards.front().CardMasterDto->SpecialSkillMaster();
  if (special && !special->IsValid()) special = nullptr;

  for (CardParam::iSettings& settings : cards) {
    if (settings.Key == PLAYER || settings.Key == ENEMY) settings.PlayerSSM = special;
    settings.PlayerType = settings.Key == ENEMY ? MusicActionPlayerTypes::Enemy : MusicActionPlayerTypes::Player;
    settings.GameSettingDto = m_gameSetting;
    // Entries keep the order of insertion, and Setup runs on the stored object at once, before the
    // next card is added.
    m_cardParamTable.emplace_back(settings.Key, MakeShared<CardParam>()).second->Setup(settings);
  }
}

tunora::ResourceMng& MusicalParam::Resources() { return *BaseSystem::SI()->ResourceMng(); }

Task MusicalParam::Load() {
  // Has to come first: both paths below read the names of their effects or pictures from
  // m_bgFileString, which LoadBg fills.
  co_await LoadBg();
  if (m_isStavio) {
    co_await StavioLoad();
    co_return;
  }
  const bool hasNormalEffects = m_gameSetting.ShouldShowNormalEffect();
  // With normal effects off and special effects on, the second argument is false and the blow's
  // pack is not requested. LoadSpecialBlow then checks whether the asset is there all the same.
  co_await LoadCourtPlay(ListCourtPlay(hasNormalEffects, hasNormalEffects && m_gameSetting.ShouldShowSpecialEffect()));
}

Task MusicalParam::LoadBg() {
  co_await Resources().PreloadCo({m_musicMaster->MusicalAssetBundle()});
  // A story uses the ordinary timeline when the song has none for the main story.
  const bool hasOwnTimeline = m_isStory && Resources().HasAsset(m_musicMaster->MusicalMainstoryBgFile());
  const std::string path = hasOwnTimeline ? m_musicMaster->MusicalMainstoryBgFile() : m_musicMaster->MusicalBgFile();
  co_await Resources().UnpackCo({path});
  m_bgFileString = Resources().GetTextString(path);
}

// Only collects names and loads nothing, so SeriesMusicalParam can add packs of its own before the
// request is made.
MusicalParam::LoadList MusicalParam::ListCourtPlay(bool hasNormalEffects, bool hasSpecialBlow) const {
  LoadList list;
  if (hasNormalEffects) {
    for (const std::string& effectId : TimelineNames::Effects(m_bgFileString)) {
      // This is the same lookup that GetNormalEffect uses, so an unknown id loads the fallback's
      // file here and finds it again during the play.
      const std::string name = GetNormalFileName(effectId);
      list.packs.push_back(MusicMasterDTO::GetNormalEffectAssetBundle(name));
      list.assets.push_back(MusicMasterDTO::GetNormalEffectFile(name));
    }
    list.packs.insert(list.packs.end(), {SPCommonAssetBundle, SPCutinAssetBundle});
  }
  for (const CourtType court : COURTS) {
    list.packs.push_back(MusicMasterDTO::GetNormalBGAssetBundle(CourtName(court)));
    list.assets.push_back(MusicMasterDTO::GetNormalBGFile(CourtName(court)));
  }
  // HasSpecialSkill guards the dereference below, as SpecialSkillMaster gives none when the
  // leader's slot is empty.
  if (hasSpecialBlow && HasSpecialSkill()) {
    const SpecialSkillMasterDTO& skill = *SpecialSkillMaster();
    list.packs.push_back(MusicMasterDTO::GetSpecialBlowAssetBundle(skill.FileName()));
    if (skill.IsExistsAttachFile()) list.packs.push_back(MusicMasterDTO::GetAttachAssetBundle(skill.AttachFileName()));
  }
  ListSongAndCards(list, true);
  return list;
}

void MusicalParam::ListSongAndCards(LoadList& list, bool hasCards) const {
  list.packs.insert(list.packs.end(), {MusicalAssetBundle, m_musicMaster->MusicProfileMaster()->JacketAssetBundleName(),
                                       Song::GetSongCpkName(SongName())});
  if (!hasCards) return;
  for (const auto& [key, card] : m_cardParamTable) std::ranges::copy(card->FileList(), std::back_inserter(list.packs));
}

Task MusicalParam::LoadCourtPlay(LoadList list) {
  co_await Resources().PreloadCo(list.packs);
  // LoadAsset is virtual, and a series loads its intro textures in it. The sprites can be cached
  // only afterwards, once the court files in the list are unpacked.
  co_await LoadAsset(list.assets);
  for (const CourtType court : COURTS) {
    m_bgCache[court] = Resources().GetAsset<Sprite>(MusicMasterDTO::GetNormalBGFile(CourtName(court)));
  }
}

Task MusicalParam::StavioLoad() {
  LoadList list{.packs = {m_musicMaster->StavioBGAssetBundle(), StavioBgEffectAssetBundle}};
  ListSongAndCards(list, UsesCards());
  co_await Resources().PreloadCo(list.packs);
  // This path has no court pictures to unpack; LoadAsset adds the jacket, the musical prefab and
  // the transition effect by itself.
  co_await LoadAsset({});
  // The three fixed pictures go before those of the timeline. CacheStavioBg skips a name it
  // already holds, so a timeline picture called "title" does not replace this one.
  co_await CacheStavioBg(INTRO_TITLE, m_musicMaster->GetStavioOtherFile(INTRO_TITLE, "1001"));
  co_await CacheStavioBg(INTRO_BG, m_musicMaster->GetStavioOtherFile(INTRO_BG, "1002"));
  co_await CacheStavioBg(FINALE_BG, m_musicMaster->GetStavioOtherFile(FINALE_BG, "1003"));
  for (const std::string& name : TimelineNames::Pictures(m_bgFileString)) {
    co_await CacheStavioBg(name, m_musicMaster->GetStavioBGFile(name));
  }
}

// The strings are taken by value, so the coroutine's frame owns them while it is suspended. A name
// that occurs several times in the timeline is unpacked once.
Task MusicalParam::CacheStavioBg(std::string name, std::string path) {
  if (m_stavioBgList.contains(name)) co_return;
  co_await Resources().UnpackCo({path});
  m_stavioBgList[name] = Resources().GetAsset<Sprite>(path);
}

Task MusicalParam::LoadAsset(std::vector<std::string> assets) {
  if (UsesCards()) {
    for (const auto& [key, card] : m_cardParamTable) co_await card->Load();
  }
  assets.insert(assets.end(), {m_musicMaster->MusicProfileMaster()->DetailJacketTexutreName(), MusicalAsset});
  if (m_isStavio) assets.emplace_back(StavioBgEffectAsset);
  co_await Resources().UnpackCo(assets);
  m_musicalPrefab = Resources().GetAsset<Prefab>(MusicalAsset);
  if (m_isStavio) m_stavioBgEffectPrefab = Resources().GetAsset<Prefab>(StavioBgEffectAsset);
  co_await CreateMidiFile();
  if (m_gameSetting.ShouldShowSpecialEffect() && HasSpecialSkill() && !m_isStavio) co_await LoadSpecialBlow();
}

// Sets m_midiFile, or leaves it unset after a ChartError, so that IsPlayable is false. For a chart
// at "a.txt" the tutorial looks for "a_tutorial.txt" and keeps the ordinary chart if there is
// none.
Task MusicalParam::CreateMidiFile() {
  std::string path = m_musicMaster->MusicalBmFile();
  const std::string tutorialPath = ReplaceAll(path, ".txt", "_tutorial.txt");
  if (BaseSystem::SI()->SceneBase()->IsDuringTutorial() && Resources().HasAsset(tutorialPath)) path = tutorialPath;
  co_await Resources().UnpackCo({path});
  try {
    tunora::MidiFile chart = tunora::MidiFile::LoadFromText(Resources().GetTextString(path));
    chart.CheckPlayable();
    // Short lines do not stop the play: a count of 2 opens two dialogs, and the chart is still
    // used.
    for (int i = 0; i < chart.ShortLineCount; ++i) {
      DialogBuilder::OpenOkDialog("runtime_error", "ノート設定に不足があります。");
    }
    // Assigned last, so a chart that fails with a ChartError does not reach the member.
    m_midiFile = std::move(chart);
  } catch (const ChartError& error) {
    Debug::LogErrorFormat("{0}: {1}", path, error.what());
  }
}

// Expects the caller to have checked HasSpecialSkill, as LoadAsset does, because the skill is
// dereferenced at once. The backdrop is optional: without it m_kakiwariPrefab stays null and the
// blow is still loaded.
Task MusicalParam::LoadSpecialBlow() {
  const Shared<SpecialSkillMasterDTO> skill = SpecialSkillMaster();
  const std::string blow = MusicMasterDTO::GetSpecialBlowFile(skill->FileName());
  // Its pack is not fetched while the normal effects are off.
  if (!m_gameSetting.ShouldShowNormalEffect() && !Resources().HasAsset(blow)) co_return;
  co_await Resources().UnpackCo({blow});
  m_specialPrefab = Resources().GetAsset<Prefab>(blow);
  if (!skill->IsExistsAttachFile()) co_return;
  const std::string backdrop = MusicMasterDTO::GetAttachFile(skill->AttachFileName());
  if (!Resources().HasAsset(backdrop)) co_return;
  co_await Resources().UnpackCo({backdrop});
  m_kakiwariPrefab = Resources().GetAsset<Prefab>(backdrop);
}

bool MusicalParam::HasSpecialSkill() const {
  const Shared<SpecialSkillMasterDTO> skill = SpecialSkillMaster();
  return skill && skill->IsValid();
}

/// A stage musical with an intro of its own shows no cards.
bool MusicalParam::UsesCards() const { return m_musicMaster->MusicProfileMaster()->StavioIntroFile().empty(); }

// Without an intro file the name is empty, and then no suffix matches but an empty one.
bool MusicalParam::StavioIntroTypeIs(std::string_view suffix) const {
  return m_musicMaster->MusicProfileMaster()->StavioIntroFile().ends_with(suffix);
}

const std::string& MusicalParam::SongName() const { return m_musicMaster->MusicProfileMaster()->FileName(); }

std::string MusicalParam::GetNormalFileName(const std::string& effectId) const {
  const bool isKnown = m_normalEffectFileTable.contains(effectId);
  if (!isKnown) {
    std::string known;
    // The log lists the known ids with their codes, so a misspelt id in a timeline can be compared
    // with them.
    for (const auto& [id, code] : m_normalEffectFileTable) known += Format("\n{0}:{1}", id, code);
    Debug::LogErrorFormat("背景ID：指定のIDがないよ!:{0}\n↓あるやつ{1}", effectId, known);
  }
  return "ef_mus_" + m_normalEffectFileTable.at(isKnown ? effectId : FALLBACK_EFFECT);
}

std::string MusicalParam::GetNormalEffectPath(const std::string& effectId) const {
  return MusicMasterDTO::GetNormalEffectFile(GetNormalFileName(effectId));
}

Shared<Prefab> MusicalParam::GetNormalEffect(const std::string& effectId) const {
  return Resources().GetAsset<Prefab>(GetNormalEffectPath(effectId));
}

// The prefix alone decides: "vs_x" gives Vs. An id with none of the four prefixes is logged and
// treated as the player's court, so here the fallback is not the gallery.
CourtType MusicalParam::GetCourtTypeFromEffectId(const std::string& effectId) {
  if (effectId.starts_with("e_")) return CourtType::Enemy;
  if (effectId.starts_with("g_")) return CourtType::Gallery;
  if (effectId.starts_with("vs_")) return CourtType::Vs;
  if (!effectId.starts_with("p_")) Debug::LogError("effectIdの指定がおかしい:" + effectId);
  return CourtType::Player;
}

// The enum's number is part of the name, so renumbering CourtType would change which files are
// loaded: category "abc" and Gallery give "abc3".
std::string MusicalParam::CourtName(CourtType court) const {
  return m_courtCategory + std::to_string(static_cast<int>(court));
}

Shared<Sprite> MusicalParam::GetNormalBg(const std::string& effectId) const {
  return GetNormalBg(GetCourtTypeFromEffectId(effectId));
}

Shared<Sprite> MusicalParam::GetNormalBg(CourtType court) const { return FindSprite(m_bgCache, court); }

Shared<Sprite> MusicalParam::GetStavioBg(const std::string& name) const { return FindSprite(m_stavioBgList, name); }

// The keys are those of slots, filled or not, so GetCardParam may still give none for some of
// them.
std::vector<std::string> MusicalParam::GetTargetKeys(TargetType target) {
  using enum TargetType;
  std::vector<std::string> keys;
  if (target == Player || target == Players || target == All) keys.emplace_back(PLAYER);
  if (target == Enemy || target == All) keys.emplace_back(ENEMY);
  // Starts after the leader, who was added above if wanted. Players therefore gives five keys
  // without a second "Player", and All gives six.
  if (target == Supports || target == Players || target == All) keys.insert(keys.end(), Keys.begin() + 1, Keys.end());
  return keys;
}

Shared<CardParam> MusicalParam::GetCardParam(std::string_view key) const {
  for (const auto& [slot, card] : m_cardParamTable) {
    if (slot == key) return card;
  }
  return nullptr;
}

// The imposed deck goes first here too, in line with the cards chosen in CreateCardParams.
int MusicalParam::TotalTension() const { return m_deckMaster ? m_deckMaster->TotalTension() : m_deck->TotalTension(); }

int MusicalParam::TotalOrderValue() const {
  return m_deckMaster ? m_deckMaster->TotalOrderValue() : m_deck->TotalOrderValue();
}

// Gives the skill as the card has it, valid or not; HasSpecialSkill adds that check.
Shared<SpecialSkillMasterDTO> MusicalParam::SpecialSkillMaster() const {
  const Shared<CardParam> leader = GetCardParam(PLAYER);
  return leader ? leader->Settings().CardMasterDto->SpecialSkillMaster() : nullptr;
}

std::array<Shared<SkillMasterDTO>, 5> MusicalParam::SkillMasters() const {
  std::array<Shared<SkillMasterDTO>, Keys.size()> skills;
  for (size_t i = 0; i < Keys.size(); ++i) {
    // Stored at the slot's own index, so an empty Support1 leaves skills[1] null and does not
    // shift the supports after it.
    if (const Shared<CardParam> card = GetCardParam(Keys[i])) skills[i] = card->Settings().SkillMaster();
  }
  return skills;
}

int MusicalParam::GetEvaluationSeId(MusicalEvaluation evaluation) const {
  if (evaluation == MusicalEvaluation::MISS) return 0;
  const TapSounds sounds = TapSoundsOf(m_gameSetting);
  return static_cast<int>(evaluation == MusicalEvaluation::SSS ? sounds.best : sounds.other);
}

int MusicalParam::LongNoteSe() const { return static_cast<int>(TapSoundsOf(m_gameSetting).hold); }

int MusicalParam::FlickSe() const { return static_cast<int>(TapSoundsOf(m_gameSetting).flick); }

}  // namespace tunora
