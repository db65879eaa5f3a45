#pragma once

#include "engine/core/named_enum.h"

namespace tunora {

// clang-format off
/// Every scene, under the name that its layout is published by. The server knows them by number: keep the order.
NAMED_ENUM(SceneName,
    Invalid = -1, Start, GameBoot, Title, PresentBox, Notice, MusicSelect, Result, Home, CharacterList,
    CharacterDetail, CharacterCardList, CardMenu, CardList, CardDetail, OrderFormation, Training, SituationCardList,
    Rhythm_Start, RhythmMain, Rhythm_End, MusicalScene, Camp, Story, StoryAnotherCharacter, VazararovScene, Gacha,
    Mission, TapTimingSetting, LoginBonus, Loading, ItemBox, HomeSetting, EventPage, EventSubPage,
    EventSpecialCharacterList, EventSpecialCharacterDetail, Friend, Profile, EditProfile, OtherCamp, GameShop,
    ItemShop, ChibiCharaCostumeShop, Live2DCostumeShop, MusicShop, LoginBonusStory, LoadingSwitcher,
    SelectSupporter, SelectPlayer, SelectMusic, SeriesMusicList, MusicInterval, Encounter, BirthdayRoom,
    MusicSelectParade, Movie, StartupPanelMission, TransitionToHome, StartupCoopEvent, FanClub,
    EventValentineRoomCheck, EventValentineRoomCharacterSelect, EventValentineRoom, EventLoginValentineRoom,
    EventValentineCharacterList, EventValentineCharacterDetail, ItemPackShop);
// clang-format on

}  // namespace tunora
