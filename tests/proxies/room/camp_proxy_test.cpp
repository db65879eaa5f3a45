/*
 * Feeds CampProxy prepared answers from the local server and checks how it reads rooms, what it
 * sends back and when it changes the player's gold. Load serves an answer and requests it, after
 * which the proxy holds the camp that later calls edit and save. SentRoom goes the other way and
 * decrypts the room from the last call's payload. The last test follows one answer through
 * failure, retry and refusal.
 */
#include "proxies/room/camp_proxy.h"

#include "engine/device/device.h"
#include "engine/device/file_io.h"
#include "foundation/codecs/aes_cryptography.h"
#include "foundation/settings/settings.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/room_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

class CampProxyTest : public ProxyTest {
 protected:
  CampProxy& Camp() { return Proxy<CampProxy>(); }

  // The answer stays on the server's path after the load, so a save to the same path in that test
  // is answered by it too.
  Shared<CampDTO> Load(const std::string& answer) {
    Server().Serve("/api/rooms", answer);
    return *Await(Camp().RequestCampData(0));
  }
  /// The room that the last call sent, encrypted.
  CampParamVO SentRoom() {
    // Decrypts with the same key and IV from the current settings that the client uses. It reads
    // the last call, so it must run before anything else is sent.
    const Settings::CipherKey& key = Settings::Current().apiKey;
    const auto cdata = FromJson<std::string>(Server().LastCall().payload.at("cdata"));
    return FromJsonText<CampParamVO>(AesCryptography::Create(key.key, key.iv).DecodeBase64AndDecrypt(cdata));
  }
};

TEST_F(CampProxyTest, ALoadFillsTenRoomsAndCountsWhereObjectsStand) {
  // Each use_quantity_all entry is "room:count". Here room 1 has 0 sofas, room 3 has 2 and room 2
  // has 1, while "junk" is skipped.
  const auto camp =
      Load(R"({"user": {"name": "Me"}, "rooms": [{"room_index": 1, "name": "Den"}, {"room_index": 3, "is_main": true}],
    "room_objects": [{"room_object_master_code": "sofa", "use_quantity_all": ["1:0", "3:2", "junk", "2:1"]}],
    "setup_room_objects": [{"room_object_master_code": "well", "level_up_status": 1}, {"room_object_master_code": "tree"}]})");
  EXPECT_TRUE(Server().LastCall().payload.empty());
  EXPECT_FALSE(camp->GetFriendDTO());
  EXPECT_EQ(camp->GetName(1), "Den");
  // Room 10 is not in the answer but exists all the same, with a name made from its number; there
  // is no room 11.
  EXPECT_NE(camp->GetName(10).find("10"), std::string::npos);
  EXPECT_FALSE(camp->GetCampParam(11));
  EXPECT_EQ(camp->GetMainCampParam()->Index(), 3);

  const auto sofa = camp->GetCampPossessionObjectDTO("sofa");
  EXPECT_EQ(sofa->RoomObjectUseStatus(), 3);
  EXPECT_EQ(sofa->RoomObjectUseQuantity(2, false), 1);
  // With true the count covers all rooms, 0 + 2 + 1 = 3; with false it is room 2 alone.
  EXPECT_EQ(sofa->RoomObjectUseQuantity(2, true), 3);
  EXPECT_EQ(camp->SetupObjectDictionary.size(), 2);
  // Both objects are set up, but only the well carries a level_up_status of 1.
  EXPECT_EQ(camp->LevelupSetupObjectDictionary.size(), 1);
}

TEST_F(CampProxyTest, WhatPassesBetweenRoomScenesIsForgottenWhenTheGameRestarts) {
  Camp().SetRoomToShow(3);
  Camp().RoomVisits() = {.isNormalRoot = true, .ownerDisplayCodes = {"A1", "B2"}, .return2Profile = true};
  // The room to show and the visits live in the proxy, outside any scene, so the reset has to
  // clear them or the next start would begin in an old visit.
  Root().Reset();
  EXPECT_EQ(Camp().RoomToShow(), 0);
  EXPECT_FALSE(Camp().RoomVisits().isNormalRoot);
  EXPECT_TRUE(Camp().RoomVisits().ownerDisplayCodes.empty());
  EXPECT_FALSE(Camp().RoomVisits().return2Profile);
}

TEST_F(CampProxyTest, ASaveSendsTheEditedRoomEncrypted) {
  const auto camp = Load(R"({"rooms": [{"room_index": 1}, {"room_index": 2}]})");
  camp->GetCampParam(2)->SetName("Attic");
  // The 1 here is a position counted from zero and means the room whose index is 2, the one
  // renamed above and saved below.
  camp->SetRoomData(
      1, {.bgMasterCode = "sky", .areas = {{"tiles", {1, 1}, 2, "brick"}}, .objects = {{"sofa", {3, 7}, 1}}});
  ASSERT_TRUE(Await(Camp().RequestSaveCampData(2)));

  const CampParamDTO sent(MakeShared<CampParamVO>(SentRoom()));
  EXPECT_EQ(sent.Index(), 2);
  EXPECT_EQ(sent.Name(), "Attic");
  EXPECT_EQ(sent.CampDataDTO.areas.at(0).wall_master_code, "brick");
  EXPECT_EQ(sent.CampDataDTO.objects.at(0).cell, Vec2(3, 7));
}

TEST_F(CampProxyTest, ARoomReadFromADevelopmentFileIsTheOneThatASaveSends) {
  // RequestDummyCampData is given the bare file name and finds it in the Debug folder under the
  // cache.
  WriteFileAtomically(Device::Current().Folders().cache / "Debug" / "den.json",
                      AsBytes(R"({"rooms": [{"room_index": 1}, {"room_index": 2, "name": "Den"}]})"));
  const Answer<Shared<CampDTO>> read = Camp().RequestDummyCampData("den.json");
  ASSERT_TRUE(read.IsDone()) << "no request is sent";
  const Shared<CampDTO> camp = *read.await_resume();
  // The file's camp becomes the one that the proxy holds, so the save below sends its room 2
  // although the server has never given it.
  EXPECT_EQ(camp->GetName(2), "Den");
  EXPECT_TRUE(Server().Calls("/api/rooms").empty());

  Server().Serve("/api/rooms", "{}");
  ASSERT_TRUE(Await(Camp().RequestSaveCampData(2)));
  EXPECT_EQ(SentRoom().name, "Den");
}

TEST_F(CampProxyTest, AVisitShowsTheOwnerAndTheirCharactersAtRankOne) {
  Server().Serve(
      "/api/rooms/visit",
      R"({"user": {"decoration_master_codes": ["deco_rookie"]}, "room_characters": [{"character_master_code": "chara_0201"}]})");
  // An empty display code asks for a random owner and goes out as is_random instead of a code.
  const auto camp = *Await(Camp().RequestVisitCampData(""));
  EXPECT_EQ(Server().LastCall().payload, ParseJson(R"({"is_random": "1"})"));
  EXPECT_TRUE(camp->GetFriendDTO());
  // The answer gives no rank for the character, which then counts as 1.
  EXPECT_EQ(camp->CharacterDTOs.at(0)->Rank(), 1);
}

TEST_F(CampProxyTest, FundsChangeOnlyWhenAnAnswerHasGivenSomething) {
  const int gold = Login()->User()->Gold();
  // The server offers a purse of 77 each time. Without a reward in the answer it is ignored and
  // the player's gold stays; with one it is taken over.
  const auto goldAfterLike = [&](const std::string& reward) {
    Server().Serve("/api/rooms/nice", R"({"user": {"rank": 1, "gold": 77}, "reward": )" + reward + "}");
    std::ignore = *Await(Camp().RequestCampNiceReward("123", 2, Login()));
    return Login()->User()->Gold();
  };
  EXPECT_EQ(goldAfterLike("{}"), gold);
  EXPECT_EQ(goldAfterLike(R"({"gain_category": "ItemMaster", "gain_master_code": "GOLD"})"), 77);
  EXPECT_EQ(Server().LastCall().payload.at("room_index"), 2);

  Server().Serve("/api/room_objects/collect_all_item", R"({"collect_items": [{"room_object_master_code": "dry"},
    {"room_object_master_code": "well", "items": {"remain_pop_item_receive_sec": 60, "pop_items": [{"item_master_code": "NODE_RED"}]}}]})");
  const auto receipt = *Await(Camp().RequestReceiveCampAllCollectObject(Login()));
  // The first object has nothing to collect and still keeps its place, so the well is at index 1.
  const CampObjectReceiveDataDTO& well = receipt->AllReceiveDatas().at(1);
  EXPECT_EQ(well.room_object_master_code, "well");
  EXPECT_EQ(well.pop_items.at(0).Reward->Name(), "Red Ball");
  EXPECT_EQ(well.remain_pop_item_receive_sec, 60);
  EXPECT_EQ(Login()->User()->Gold(), 77) << "an answer without the user must not empty the purse";
}

TEST_F(CampProxyTest, AFailureIsHeardAtOnceWhileTheAnswerWaitsForTheRetryAndFailsWhenItIsDeclined) {
  Server().Serve("/api/room_objects/sell", R"({"user": {"rank": 1, "gold": 77}, "room_object_master_code": "sofa"})");
  Server().FailNext("/api/room_objects/sell");
  const auto sold = Camp().RequestSellCampObject(5, 1, Login());
  // Told and done are two states: told once the first outcome is known, even a failure, and done
  // only when no retry can change it any more.
  EXPECT_FALSE(sold.IsTold()) << "nothing is told before the server has answered";
  const Failure failure = AwaitFailure();
  StepFrames(2);
  EXPECT_TRUE(sold.IsTold());
  EXPECT_FALSE(sold.IsDone()) << "the sale gave up while the player could still retry it";
  // FailNext spoiled just one call, so the retry gets the sale's served answer, and its 77 gold
  // reach the login record.
  failure.retry();
  ASSERT_TRUE(Await(sold));
  EXPECT_EQ(Login()->User()->Gold(), 77) << "the retried sale's funds";

  Server().FailNext("/api/rooms/change_main");
  const auto declined = Camp().RequestChangeMainCamp(2);
  AwaitFailure();  // and its retry is not taken
  EXPECT_TRUE(declined.IsTold());
  // Dropping the failure without calling its retry ends the answer, and the reason given is that
  // the player declined.
  EXPECT_EQ(Await(declined).Why(), Failed::Declined);
}

}  // namespace
}  // namespace tunora
