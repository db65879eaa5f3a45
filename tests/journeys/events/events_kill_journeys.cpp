/*
 * Checks that a request cut off by a kill takes effect whole or not at all, and that a restarted
 * game agrees with the server. Each journey hands KillAtRandomFramesOf four steps: setUp makes an
 * account for a device, prepare plays up to the brink of the request, live sends it and waits for
 * its outcome, and check looks at what is left. The checks set the server's own state and its
 * count of answers against what the game shows when it is played again on the same device. Values
 * noted in setUp are kept by device, so that check compares an account with its own past. Where a
 * check reads the server before it plays again, that order matters, as the new play may itself
 * send requests.
 */
#include "engine/device/recording_device.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/coop.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/series.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/user.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/play/result_proxy.h"
#include "records/series/series_dto.h"
#include "records/series/series_music_list_dto.h"
#include "records/series/series_result_dto.h"
#include "rhythm/play/musical.h"
#include "tests/journeys/faults/kill_rig.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/room.h"
#include "tests/journeys/routes/series.h"
#include "tests/journeys/tutorial/lessons.h"

/// The game is killed at random frames of the events' exchanges, receipts, series draws and songs, gifts of points and
/// co-op finishes and shares; see tests/journeys/faults/kill_rig.h.
namespace tunora::journey {
namespace {

/// What an event's exchange shows of its first material and its first row.
struct ShopCounts {
  // Both are kept as the texts on screen, and the check turns the server's numbers into text to
  // compare them.
  std::string held;
  std::string left;
  RECORD_FIELDS(held, left)
};

// Killed at moments after the OK of an exchange of two drinks in the seaside fair's shop: after the restart the shop
// shows what the server holds, and the exchange was answered once at most, paid and given whole or not at all.
KILL_JOURNEY(an_event_exchange_killed_after_it_is_sent_is_paid_once_or_not_at_all) {
  constexpr char FAIR[] = "event_item_01";
  constexpr char SHELL[] = "EV_ITEM_01_SHELL";
  // Forty shells pay for four drinks, so the two bought here are within both the purse and the
  // limit. PRICE and LIMIT are not sent to the server: they must agree with the first row of the
  // fair's shop.
  constexpr int SHELLS = 40;
  constexpr int PRICE = 10;
  constexpr int LIMIT = 10;
  PutEventBannerFirst(Server(), FAIR);
  // Goes from the event's top page to its shop. The check walks the same way after the kill, so it
  // must work for a fresh player and for one who has already bought. The wait for the back button
  // and the settling keep texts and taps off a page that is still opening.
  const auto toShop = [FAIR](Player& player) {
    OpenEventTop(player, FAIR);
    player.WaitFor("EventItemPageManager");
    player.Tap("Held/Exchange");
    player.WaitForScene("EventSubPage");
    player.WaitUntil("the exchange", [] { return Player::CanTap("BackButton"); });
    player.Settle();
  };
  // A new player may already hold drinks, so the check measures the gain over this number and not
  // the stock itself.
  std::map<std::string, int> drinksBefore;
  KillAtRandomFramesOf(
      {.name = "event exchange",
       .setUp =
           [&](const std::string& device) {
             const Identity identity = NewPlayer(device);
             WithAccount(identity.uniqueId, [&](local::Player& player) {
               local::AddItem(player, SHELL, SHELLS);
               // The fair's opening is entered as already played, since toShop expects the fair's
               // own page right after the event is opened.
               player.State<local::EventStoryState>().playedOpenings.push_back(FAIR);
               drinksBefore[device] = local::ItemCount(player, "AP_DRINK_S");
             });
             return identity;
           },
       .prepare =
           [&](Player& player) {
             toShop(player);
             player.Tap("List/Row#1/Exchange");
             player.WaitFor("Confirm/Window");
             player.Settle();
             // One tap on Plus brings the count to two. With two drinks, an exchange given by
             // halves would show up as a single drink.
             player.Tap("Count/Plus");
             player.WaitForTextOf("Count/Value", "2");
           },
       .live =
           [](Player& player) {
             player.Tap("Confirm/Window/Body/Buttons/Ok");
             // Asks only for the place of the done dialog's button and taps nothing, so the step
             // ends with the exchange's outcome on screen.
             player.PointOf("Done/Window/Body/Ok");
           },
       .check =
           [&](const std::string& device, const Identity& identity, bool) {
             // The shop is read first and the server after it, so whatever the restart itself
             // sends is already in the numbers compared below.
             const ShopCounts shown = Play({.device = device}, [&](Player& player) {
               toShop(player);
               return ShopCounts{player.TextOf("Held/Node#1/Quantity"), player.TextOf("List/Row#1/Left/Value")};
             });
             int shells = 0;
             int drinks = 0;
             WithAccount(identity.uniqueId, [&](local::Player& player) {
               shells = local::ItemCount(player, SHELL);
               drinks = local::ItemCount(player, "AP_DRINK_S") - drinksBefore.at(device);
             });
             const int answers = CountAnswers(identity.uniqueId, "PUT /api/event_shops");
             EXPECT_LE(answers, 1) << "an exchange was answered twice";
             EXPECT_TRUE(drinks == 0 || drinks == 2) << drinks << " drinks were given";
             // Ties the goods to the answer in both directions: an answer without drinks fails,
             // and so do drinks without an answer.
             EXPECT_EQ(drinks == 2, answers == 1);
             // With two drinks 40 - 10 * 2 leaves 20 shells, with none all 40 remain. A payment
             // without goods fails here.
             EXPECT_EQ(shells, SHELLS - PRICE * drinks) << "the exchange was paid for, and gave " << drinks;
             EXPECT_EQ(shown.held, std::to_string(shells)) << "the shop shows what the server holds";
             // The row's remaining count goes from 10 to 8 with the exchange and stays at 10
             // without it.
             EXPECT_EQ(shown.left, std::to_string(LIMIT - drinks));
           }},
      5, 22);
}

// A return gift's receipt killed at moments from the tap to the release: after the restart the row shows the story
// exactly when the server has given it, the server answered the receipt once at most, and a receipt that did not land
// can be made again.
KILL_JOURNEY(a_return_gift_receipt_killed_on_its_way_is_given_once_or_not_at_all) {
  constexpr char EVENT[] = "event_return_01";
  // This must be the story of the list's second row: the journey taps that row, but asks the
  // server about this code.
  constexpr char STORY[] = "story_50_0102_0001";
  PutEventBannerFirst(Server(), EVENT);
  // Opens the list of return gifts and clears the reward dialog if it has come up. Both prepare
  // and check start here, and the dialog need not appear in both, so it is looked for and not
  // waited for.
  const auto toList = [EVENT](Player& player) {
    OpenEventTop(player, EVENT);
    player.WaitFor("EventReturnCharacterListManager");
    // A return's reward, when there is one, is announced a second after the list opens.
    player.Wait(1.5);
    if (player.Sees("RewardDialog/Window")) {
      player.Tap("RewardDialog/Window/Body/Ok");
      player.WaitUntilGone("RewardDialog/Window");
    }
  };
  // Asks the server's account directly, without a running game. The answer is carried out of the
  // callback in a local.
  const auto ownsStory = [&](const std::string& uniqueId) {
    bool owns = false;
    WithAccount(uniqueId, [&](local::Player& player) { owns = local::Owns(player, "StoryMaster", STORY); });
    return owns;
  };
  KillAtRandomFramesOf({.name = "return gift receipt",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = NewPlayer(device);
                              WithAccount(identity.uniqueId, WelcomeBack);
                              return identity;
                            },
                        .prepare = toList,
                        .live =
                            [](Player& player) {
                              // The first tap sends the receipt, and the release dialog that
                              // follows marks its success.
                              player.Tap("CharacterIcon#2/Receive");
                              player.WaitFor("ReleaseDialog/Window");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              // Read before the game runs again, so it holds the state the kill
                              // left behind. The later plays can change it.
                              const bool wasGiven = ownsStory(identity.uniqueId);
                              fmt::print("  {}\n", wasGiven ? "given" : "not given");
                              // A first restart on its own shows that the device still leads to
                              // the same user before the list is looked at.
                              const Identity after = Play({.device = device}, Restart);
                              EXPECT_EQ(after.userId, identity.userId);

                              const bool showsStory = Play({.device = device}, [&toList](Player& player) {
                                toList(player);
                                const bool isReceived = player.Sees("CharacterIcon#2/Story");
                                // The row shows either the story or the receive button, never both
                                // and never neither.
                                EXPECT_NE(isReceived, player.Sees("CharacterIcon#2/Receive"));
                                // A receipt that did not land is made again here and followed to
                                // the end of its release, after which the row has to show the
                                // story.
                                if (!isReceived) {
                                  player.Tap("CharacterIcon#2/Receive");
                                  player.WaitFor("ReleaseDialog/Window");
                                  player.Tap("ReleaseDialog/Window/Body/TapPlace");
                                  player.Settle();
                                  player.Tap("ReleaseDialog/Window/Body/Buttons/Later");
                                  player.WaitUntilGone("ReleaseDialog/Window");
                                  EXPECT_TRUE(player.Sees("CharacterIcon#2/Story"));
                                }
                                // Tells what the row showed on arrival, before any second receipt,
                                // since that is what must match wasGiven.
                                return isReceived;
                              });
                              EXPECT_EQ(showsStory, wasGiven) << "the row and the server disagree";
                              EXPECT_TRUE(ownsStory(identity.uniqueId));
                              // Exactly one answer is due on either path: the killed receipt's
                              // own, or that of the receipt made again. Two would mean that a
                              // receipt which had landed was repeated.
                              EXPECT_EQ(CountAnswers(identity.uniqueId, "PUT /api/event_exchange_rewards"), 1)
                                  << "the receipt was answered twice, or never";
                            }},
                       4, 26);
}

// A series' draw pays the event's action points: killed on its way, it is paid with its songs drawn, or not at all.
KILL_JOURNEY(a_series_draw_killed_on_its_way_is_paid_once_with_its_songs_or_not_at_all) {
  // Reads the action points and the number of drawn songs in one visit to the account, so the pair
  // belongs to the same moment.
  const auto books = [&](const std::string& uniqueId) {
    std::pair<int, size_t> pointsAndSongs;
    WithAccount(uniqueId, [&](local::Player& me) {
      pointsAndSongs = {local::ActionPoints(me), local::SeriesRunOf(me, SERIES_EVENT).songs.size()};
    });
    return pointsAndSongs;
  };
  std::map<std::string, int> apBefore;
  KillAtRandomFramesOf({.name = "series draw",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = NewPlayer(device);
                              // A whole play goes before the one to be killed, so the decks are
                              // ready by then. The points are noted only after it, and whatever
                              // that visit changed is not blamed on the draw.
                              Play({.device = device}, [](Player& player) { OpenSeriesSongsWithDecks(player); });
                              apBefore[device] = books(identity.uniqueId).first;
                              return identity;
                            },
                        .prepare =
                            [](Player& player) {
                              SettleAtHome(player);
                              OpenSeriesSongs(player);
                            },
                        .live =
                            [](Player& player) {
                              // The tap pays and draws, and the skip button of the scene that
                              // follows is the sign that the draw has come back.
                              player.Tap("Page/Cost/Draw");
                              player.WaitFor("Frame/Skip");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const auto [apAfter, songs] = books(identity.uniqueId);
                              fmt::print("  {}\n", songs > 0 ? "drawn" : "not drawn");
                              // The price is expected to be gone exactly when there are songs.
                              // Points that fell with no songs drawn fail here, as do points that
                              // fell by twice the price.
                              EXPECT_EQ(apAfter, apBefore.at(device) - (songs > 0 ? SERIES_DRAW_AP : 0))
                                  << "paid without songs, or twice";
                              // A draw gives three songs together, so one or two would be a draw
                              // stored by halves.
                              EXPECT_TRUE(songs == 0 || songs == 3);

                              const bool showsList = Play({.device = device}, [](Player& player) {
                                Restart(player);
                                SettleAtHome(player);
                                OpenSeriesSongs(player);
                                // The start button can be tapped only if the page came up with a
                                // drawn list, so it stands for what the game believes.
                                return Player::CanTap("Page/Footer/Start");
                              });
                              EXPECT_EQ(showsList, songs > 0) << "the song list and the server disagree";
                              // Compared with the points read before the restart, not with those
                              // from setUp, so this catches a second payment made by coming back.
                              EXPECT_EQ(books(identity.uniqueId).first, apAfter) << "the restart paid again";
                            }},
                       4, 27);
}

// The end of a series song: killed while it is reported, it counts once or, with the play resumed, once later. A
// song whose end went before the cut is not offered again: it leads on to the run's rest.
KILL_JOURNEY(a_series_song_end_killed_on_its_way_counts_once) {
  // Returns a copy of the run with the play count of its first song, the one this journey plays.
  // Without drawn songs there is no first song to look up, and the count stays 0.
  const auto run = [&](const std::string& uniqueId) {
    local::SeriesRun seen;
    int plays = 0;
    WithAccount(uniqueId, [&](local::Player& me) {
      seen = local::SeriesRunOf(me, SERIES_EVENT);
      if (!seen.songs.empty()) plays = local::RecordOf(me, seen.songs.front()).playCount;
    });
    return std::pair{seen, plays};
  };
  KillAtRandomFramesOf({.name = "series song end",
                        .setUp = [&](const std::string& device) { return NewPlayer(device); },
                        .prepare =
                            [](Player& player) {
                              OpenSeriesSongsWithDecks(player);
                              DrawSeriesSongs(player);
                              player.Settle();
                              StartSeries(player);
                              // The song is played out before the kills begin, so they fall in the
                              // stretch between its end and the interval scene, where the end is
                              // reported.
                              SongPlayer(player).PlayToEnd();
                            },
                        .live = [](Player& player) { player.WaitForScene("MusicInterval"); },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const auto [killed, playsWhenKilled] = run(identity.uniqueId);
                              // The server moves the run to INTERVAL when it takes the song's end,
                              // so this status, read before the restart, tells whether the end
                              // arrived.
                              const bool wasCounted = killed.status == static_cast<int>(local::SeriesStatus::INTERVAL);
                              fmt::print("  {}\n", wasCounted ? "counted" : "not counted");
                              EXPECT_EQ(playsWhenKilled, wasCounted ? 1 : 0);

                              Play({.device = device}, [wasCounted](Player& player) {
                                // The helper is told whether the end was counted. If its first
                                // value is false, the visit stops here. The second tells whether
                                // the game asks to resume the song.
                                const auto [isLeft, isOffered] = ReachHomeAfterAKilledEnd(player, wasCounted);
                                if (!isLeft) return;
                                if (!isOffered) {
                                  fmt::print("  led on to the run's rest\n");
                                  player.WaitForScene("MusicInterval");
                                  return;
                                }
                                // The song was cut off before its end went: it goes on from there to its end once more.
                                player.Tap("Yes");
                                player.WaitForScene("MusicalScene");
                                // The rest of the song is played in real time before the interval
                                // comes, hence the longer limit for this wait.
                                player.WaitForScene("MusicInterval", 90);
                              });
                              const auto [after, plays] = run(identity.uniqueId);
                              EXPECT_EQ(after.status, static_cast<int>(local::SeriesStatus::INTERVAL));
                              // Both paths have to meet here: an end that was counted stays at one
                              // play, and one that was not goes from 0 to 1. The run has moved on
                              // by one song and no further.
                              EXPECT_EQ(after.playIndex, 1);
                              EXPECT_EQ(plays, 1) << "the song's end counted twice, or never";
                            }},
                       4, 28);
}

// The song that ends a series run, here one given up, killed while its end is reported: once its end has gone, the
// restart does not offer it again but comes to the run's final result, counted from the run's songs, and the run is
// over once. A song cut off before its end went is offered again, and given up there with the whole run.
KILL_JOURNEY(a_series_run_whose_last_song_end_is_killed_on_its_way_ends_once_at_its_final_result) {
  // Tells whether the server holds the run as finished. It is asked twice: right after the kill,
  // to learn if the end arrived, and at the close, when it must be true.
  const auto isOver = [&](const std::string& uniqueId) {
    bool over = false;
    WithAccount(uniqueId, [&](local::Player& me) {
      over = local::SeriesRunOf(me, SERIES_EVENT).status == static_cast<int>(local::SeriesStatus::FINISH);
    });
    return over;
  };
  // Lives outside the steps so that it lasts over all the kills: the final result is photographed
  // the first time it is reached and not again.
  bool isResultShot = false;
  KillAtRandomFramesOf({.name = "series last song end",
                        .setUp = [&](const std::string& device) { return NewPlayer(device); },
                        .prepare =
                            [](Player& player) {
                              OpenSeriesSongsWithDecks(player);
                              DrawSeriesSongs(player);
                              player.Settle();
                              StartSeries(player);
                              // Pausing makes sense only while the song is under way. IsInstanced
                              // is asked first because the scene may not have made its Musical
                              // yet.
                              player.WaitUntil("the play runs", [] {
                                return Musical::IsInstanced() &&
                                       Musical::SI()->GetSequence() == MusicalSequence::GAME_GOING;
                              });
                              player.Tap("Pause");
                              player.Tap("PauseDialog/Left");
                              // Stops with the last question open and its button in place, so that
                              // live begins with the very tap that gives the song up.
                              player.PointOf("NoGameDialog/Right");
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("NoGameDialog/Right");
                              player.WaitForScene("Result");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              const bool wasCounted = isOver(identity.uniqueId);
                              fmt::print("  {}\n", wasCounted ? "counted" : "not counted");
                              const bool isShot = Play({.device = device}, [&](Player& player) {
                                const auto [isLeft, isOffered] = ReachHomeAfterAKilledEnd(player, wasCounted);
                                // No final result has been seen on this path, so false leaves the
                                // picture to a later kill.
                                if (!isLeft) return false;
                                if (isOffered) {
                                  fmt::print("  given up at the question\n");
                                  // No refuses to resume the song, and the Yes to the next
                                  // question gives up the series with it.
                                  player.Tap("SystemDialog/No");
                                  player.WaitForText("Give the whole series up?");
                                  player.Tap("SystemDialog/Yes");
                                  // Waits until the resume data is gone, so the visit does not end
                                  // while the cancel is still on its way.
                                  player.WaitUntil("the cancel", [] { return !Proxy<MusicalProxy>().HasResumeData(); });
                                  return false;
                                }
                                fmt::print("  led on to the final result\n");
                                player.WaitForScene("Result", 30);
                                // The result is cast to the series kind and comes out empty for
                                // another kind. The expectation does not stop the journey, so the
                                // songs are read only inside the if.
                                const auto result = Proxy<ResultProxy>().GetResult().As<SeriesResultDTO>();
                                EXPECT_TRUE(result) << "the run's final result is not shown";
                                if (result) {
                                  // The run was given up in its first song, yet the final result
                                  // has to list all three songs drawn.
                                  EXPECT_EQ(result->Series()->SeriesMusicList()->MusicList().size(), 3u)
                                      << "the final result is not counted from the run's songs";
                                }
                                if (isResultShot) return false;
                                player.Shot("final_result_of_an_end_sent_before_the_cut");
                                return true;
                              });
                              isResultShot = isResultShot || isShot;
                              EXPECT_TRUE(isOver(identity.uniqueId)) << "the run is still under way";
                              // None at all is accepted too, as the end need not have come through
                              // this request. The check above is the one that requires the run to
                              // be over.
                              EXPECT_LE(CountAnswers(identity.uniqueId, "PUT /api/series/nogame"), 1)
                                  << "the run's end was answered twice";
                            }},
                       4, 32);
}

// Points given to a special event's character, killed on their way: after the restart they are spent once, with the
// character's level, or not at all; the server answered the gift once at most.
KILL_JOURNEY(a_gift_of_event_points_killed_on_its_way_is_spent_once_or_not_at_all) {
  constexpr char EVENT[] = "event_special_01";
  constexpr int POINTS = 500;
  // 300 of the 500 points are given, so the page shows 200 after a gift that landed and 500 after
  // one that did not.
  constexpr int GIVEN = 300;
  Server().SetTime(1804636800 + 86400);
  PutEventBannerFirst(Server(), EVENT);
  // Waits for the count of points beside the gift button, the number that the check reads after
  // the restart.
  const auto toTop = [EVENT](Player& player) {
    OpenEventTop(player, EVENT);
    player.WaitFor("Gift/Count");
  };
  KillAtRandomFramesOf({.name = "gift of event points",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = NewPlayer(device);
                              WithAccount(identity.uniqueId, [&](local::Player& player) {
                                // The points are written straight into the account, so the gift
                                // does not depend on a song being played first.
                                player.State<local::EventPointsState>().points[EVENT] = POINTS;
                              });
                              return identity;
                            },
                        .prepare =
                            [&](Player& player) {
                              toTop(player);
                              player.Tap("Gift");
                              player.WaitForScene("EventSpecialCharacterList");
                              player.Tap("CharacterIcon#1");
                              player.WaitForScene("EventSpecialCharacterDetail");
                              // The scene's arrival is not enough: the number is entered only once
                              // the page's buttons can be tapped.
                              player.WaitUntil("the page", [] { return Player::CanTap("Panel/Reward"); });
                              player.Tap("Send/Number");
                              player.WaitFor("Bar/Field");
                              player.Type(std::to_string(GIVEN));
                              // The entry has to close before Give is tapped, so that the 300
                              // typed is the number asked about in the confirmation.
                              player.WaitUntilGone("Bar/Field");
                              player.Tap("Panel/Give");
                              player.WaitFor("ConfirmDialog/Window");
                              player.Settle();
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("ConfirmDialog/Window/Body/Buttons/Send");
                              player.PointOf("RewardDialog/Window/Body/Ok");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              // Counted before the game runs again, so it speaks of the killed
                              // gift alone. If the restart sent the gift once more, the points
                              // shown would no longer match this count.
                              const int answers = CountAnswers(identity.uniqueId, "PUT /api/events/use_point");
                              EXPECT_LE(answers, 1) << "a gift was answered twice";
                              const std::string left = Play({.device = device}, [&](Player& player) {
                                toTop(player);
                                return player.TextOf("Gift/Count");
                              });
                              // One answer must leave 500 - 300 = 200 to give, and no answer must
                              // leave the full 500. Points lost without an answer fail here.
                              EXPECT_EQ(left, std::to_string(answers == 1 ? POINTS - GIVEN : POINTS))
                                  << "the points shown to give";
                            }},
                       4, 29);
}

// The burst of the co-op results tells the server that the player has seen the finish, which delivers the shared
// rewards: killed on its way, the finish is answered once, and the next start-up offers the burst again exactly when
// it was not.
KILL_JOURNEY(a_coop_finish_killed_on_its_way_is_answered_once_or_offered_again) {
  constexpr char COOP[] = "event_coop_01";
  constexpr int64_t RESULT_START = 1803945600;
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // The clock is put one hour, 3600 s, past the start of the results, and before the first account
  // is made.
  Server().SetTime(RESULT_START + 3600);
  // Goes through the start-up to the co-op scene and waits for the balloon to come to rest, ready
  // for the tap that bursts it. The check uses it again when the finish did not arrive.
  const auto burst = [](Player& player) {
    ReachScene(player, "StartupCoopEvent");
    player.WaitFor("BalloonParent");
    player.Settle();
  };
  const auto isFinished = [&](const std::string& uniqueId) {
    bool finished = false;
    WithAccount(uniqueId, [&](local::Player& me) {
      // Asks for exactly one entry, so an event recorded twice does not pass as finished.
      finished = std::ranges::count(me.State<local::EventCoopState>().finished, COOP) == 1;
    });
    return finished;
  };
  KillAtRandomFramesOf({.name = "coop finish",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = NewPlayer(device);
                              // Lemons of the event: the player took part.
                              WithAccount(identity.uniqueId, [&](local::Player& player) {
                                player.State<local::EventPointsState>().points[COOP] = 500;
                              });
                              return identity;
                            },
                        .prepare = burst,
                        .live =
                            [](Player& player) {
                              // Bursting the balloon sends the finish, and the result pages that
                              // follow show that the game got past it.
                              player.Tap("BalloonParent");
                              player.WaitFor("Info/Next");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              // Has to be read before the next play, which may finish the event
                              // itself and would hide what the kill left.
                              const bool wasFinished = isFinished(identity.uniqueId);
                              fmt::print("  {}\n", wasFinished ? "finished" : "not finished");
                              // The branch follows the server's state, so the real test lies in
                              // the waits: a finished event must let ReachHome through, and an
                              // unfinished one must bring the balloon back.
                              const bool offeredAgain = Play({.device = device}, [&burst, wasFinished](Player& player) {
                                // A finished event lets the start-up go on to Home; an unfinished one shows the balloon
                                // again.
                                if (wasFinished) {
                                  ReachHome(player);
                                  return false;
                                }
                                burst(player);
                                player.Tap("BalloonParent");
                                player.WaitFor("Info/Next");
                                return true;
                              });
                              EXPECT_EQ(offeredAgain, !wasFinished);
                              EXPECT_TRUE(isFinished(identity.uniqueId));
                              // One answer in total, either to the killed finish or to the one
                              // sent by the second burst.
                              EXPECT_EQ(CountAnswers(identity.uniqueId, "PUT /api/events/finish_coop"), 1)
                                  << "the finish was answered twice, or never";
                            }},
                       4, 30);
}

// The first co-op share of a day recovers action points: killed on its way, they are recovered once, and the next
// share asks again exactly when they were not.
KILL_JOURNEY(a_coop_share_recovery_killed_on_its_way_recovers_once_or_is_asked_again) {
  constexpr char COOP[] = "event_coop_01";
  constexpr int AP = 40;
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  // Ends with the tap on Share and waits for nothing after it, because what follows differs: a
  // question while the recovery is still due, or the post straight away.
  const auto share = [COOP](Player& player) {
    OpenEventTop(player, COOP);
    player.WaitFor("Share");
    player.Settle();
    player.Tap("Share");
  };
  // Reads the points from the server's account, so they can be checked between two plays without
  // starting the game.
  const auto points = [&](const std::string& uniqueId) {
    int now = 0;
    WithAccount(uniqueId, [&](local::Player& me) { now = local::ActionPoints(me); });
    return now;
  };
  std::map<std::string, int> recovered;
  KillAtRandomFramesOf({.name = "coop share recovery",
                        .setUp =
                            [&](const std::string& device) {
                              const Identity identity = NewPlayer(device);
                              WithAccount(identity.uniqueId, [&](local::Player& me) {
                                // Paying all the points and adding 40 gives a known start,
                                // whatever a new player is given.
                                local::PayActionPoints(me, local::ActionPoints(me));
                                local::AddActionPoints(me, AP);
                                // The recovery adds one full bar, up to twice the bar. With a bar
                                // of 100, 40 becomes 140. With a bar of 30 the sum would be 70,
                                // and the cap makes it 60.
                                recovered[device] =
                                    std::min(AP + local::MaxActionPoints(me), 2 * local::MaxActionPoints(me));
                              });
                              return identity;
                            },
                        .prepare =
                            [&share](Player& player) {
                              share(player);
                              // The open confirmation shows that this share is one that recovers
                              // points. The kills start from here, with OK still to be tapped.
                              player.WaitFor("ShareConfirm/Ok");
                              player.Settle();
                            },
                        .live =
                            [](Player& player) {
                              player.Tap("ShareConfirm/Ok");
                              player.WaitFor("ShareDone/Ok");
                            },
                        .check =
                            [&](const std::string& device, const Identity& identity, bool) {
                              // Read before the second share, which would recover the points
                              // itself if the killed one had not.
                              const int afterKill = points(identity.uniqueId);
                              fmt::print("  {}\n", afterKill == recovered.at(device) ? "recovered" : "not recovered");
                              // Only the two whole outcomes are allowed: the 40 from the start, or
                              // the full recovery. The number found is printed if it is neither.
                              EXPECT_TRUE(afterKill == AP || afterKill == recovered.at(device)) << afterKill;

                              const bool askedAgain = Play({.device = device}, [&share](Player& player) {
                                share(player);
                                // Waits for whichever comes first. After a recovery that landed no
                                // question appears, and the post recorded by the device is the
                                // only sign that the share went through.
                                player.WaitUntil("the confirmation or the post", [] {
                                  return Player::Sees("ShareConfirm/Ok") || !RecordingDevice::Current().posts.empty();
                                });
                                // The wait does not tell which of the two ended it, so the
                                // question is looked for again. Without it, the share has gone out
                                // and there is nothing to confirm.
                                if (!Player::Sees("ShareConfirm/Ok")) return false;
                                player.Settle();
                                player.Tap("ShareConfirm/Ok");
                                player.WaitFor("ShareDone/Ok");
                                return true;
                              });
                              EXPECT_EQ(askedAgain, afterKill == AP) << "the share and the server disagree";
                              // Both paths must end at the same sum: recovered by the killed share
                              // and left alone by the second, or recovered by the second.
                              EXPECT_EQ(points(identity.uniqueId), recovered.at(device)) << "recovered twice, or never";
                            }},
                       4, 31);
}

}  // namespace
}  // namespace tunora::journey
