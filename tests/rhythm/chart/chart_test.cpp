/*
 * Follows a chart from its source text through conversion to MIDI-like text and on to timed,
 * linked events. Convert shows the text form, while Read loads either form into a MidiFile.
 * Reading fails at once on broken lines, whereas a chart that loads may still be refused by
 * CheckPlayable. Timeline names are read from a text format of their own.
 */
#include <gmock/gmock.h>

#include "engine/format/strings.h"
#include "rhythm/chart/bm2mid.h"
#include "rhythm/chart/midi_file.h"
#include "rhythm/chart/timeline_names.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum SwipeDirection;

// In these texts ";" ends a line.
std::string Convert(std::string_view source) {
  return ReplaceAll(BM2MID::ConvertTextBM2MID(Split(source, ';')), "\n", ";");
}
MidiFile Read(std::string_view text) { return MidiFile::LoadFromText(ReplaceAll(text, ";", "\n")); }

TEST(ChartSource, BecomesATempoTrackAndATrackForEachLane) {
  // One source unit is 40 ticks, a twelfth of a beat of 480: position 24 gives tick 960, and
  // length 6 ends at 960 + 240 = 1200. The tempo is in microseconds per beat, 60000000 / 120 =
  // 500000.
  EXPECT_EQ(Convert("TRACK L1;BPM 120;24 6 2 RightSlide 1"),
            "MFile 1 2 480;MTrk;0 Meta Header;0 TimeSig 4/4 24 8;0 Meta TimeOffset 0;0 Tempo 500000;TrkEnd;"
            "MTrk;0 Meta Track L1;960 On ch=2 n=60 v=1 Pair=1;960 On ch=2 n=74 v=1 Pair=1;"
            "1200 Off ch=2 n=74 v=1 Pair=1;1200 Off ch=2 n=60 v=1 Pair=1;TrkEnd");
}

TEST(ChartSource, IsReadLeniently) {
  // In the first case the double space makes an empty field that shifts the rest, so the length is
  // 0 and On and Off share a tick. In the last, tempo changes keep their written order, 960 before
  // 480.
  const std::pair<const char*, const char*> cases[] = {
      {"24  6 2 Normal", "960 On ch=1 n=-1 v=1;960 Off ch=1 n=-1 v=1;"},
      {"12 1 4 UpFlick 7", "480 On ch=4 n=62 v=1;520 Off ch=4 n=62 v=1;"},
      {"12 1 4", ";error_shortage;"},
      {"NUMERATOR x", "TimeSig 0/4"},
      {"OFFSET 1;OFFSET 0.1", "TimeOffset 0.1;"},
      {"BPM 150;BPMTO 24 60;BPMTO 12 120", "0 Tempo 400000;960 Tempo 1000000;480 Tempo 500000;"},
  };
  for (const auto& [source, expected] : cases) EXPECT_THAT(Convert(source), HasSubstr(expected)) << source;
}

TEST(Chart, NumbersTimesAndLinksItsEvents) {
  const MidiFile chart = Read("TRACK L1;BPM 120;OFFSET 0.25;24 6 2 RightSlide;TRACK L2;30 1 1 Special");
  EXPECT_EQ(chart.TimeOffset, 0.25f);
  ASSERT_EQ(chart.Tracks.size(), 2u);
  const std::vector<MidiData>& slide = chart.Tracks[0].Datas;
  const std::vector<MidiData>& target = chart.Tracks[1].Datas;
  ASSERT_EQ(slide.size(), 2u);
  // Tick 960 is two beats of half a second; the offset is kept in TimeOffset and not added here.
  EXPECT_EQ(slide[0].Time, 1);
  // Events are numbered from 1 through the whole file. Four in the tempo track and the lane's name
  // come first, so the slide starts at 6, and its inner pair takes 7 and 8 though it is left out
  // of Datas. The slide ends at 9, the next name is 10 and the target is 11.
  EXPECT_EQ(slide[0].SlideTo, (MidiLink{11, 1, Right}));
  EXPECT_EQ(slide[1].MultiTo, (MidiLink{11, 1, None}));
  EXPECT_EQ(target[0].SlideFrom, (MidiLink{6, 0, Left}));
  EXPECT_EQ(target[0].MultiFrom, (MidiLink{9, 0, None}));
  EXPECT_TRUE(target[0].IsSpecial);
  EXPECT_FLOAT_EQ(target[1].Time, 1.2916666f);
}

TEST(Chart, FollowsTempoChanges) {
  // The tempo changes at 1 s and, after two beats at 60, at 3 s. The second note starts one beat
  // past the first change, at 2 s, and ends one beat at 240 past the second, at 3.25 s.
  const MidiFile chart = Read("BPM 120;BPMTO 24 60;BPMTO 48 240;TRACK a;12 12 1 Normal;36 24 1 Normal;TRACK b");
  std::vector<float> times;
  for (const MidiData& event : chart.Tracks[0].Datas) times.push_back(event.Time);
  EXPECT_THAT(times, ElementsAre(0.5f, 1, 2, 3.25f));
}

TEST(Chart, ChainsSimultaneousNotesAndMirrorsSlidesAtTheEdge) {
  const MidiFile chart =
      Read("BPM 120;TRACK a;0 1 1 Normal;TRACK b;0 1 1 Normal;30 1 1 Normal;TRACK c;0 1 1 Normal;12 6 1 RightSlide");
  // The three notes at tick 0 form an open chain: c leads to a, a to b, and b to nothing.
  EXPECT_EQ(chart.Tracks[0].Datas[0].MultiTo.LinkMidiTrack, 1);
  EXPECT_FALSE(chart.Tracks[1].Datas[0].MultiTo);
  EXPECT_EQ(chart.Tracks[2].Datas[0].MultiTo.LinkMidiTrack, 0);
  // Lane c has no neighbour on the right, so the slide goes to the later note in b, while the link
  // still says Right.
  EXPECT_EQ(chart.Tracks[2].Datas[2].SlideTo, chart.Tracks[1].Datas[2].LinkTo(Right));
}

TEST(Chart, SkipsAndCountsShortNoteLines) {
  const MidiFile chart = Read("BPM 120;TRACK a;0 1;12 1 1 Normal;TRACK b");
  EXPECT_EQ(chart.ShortLineCount, 1);
  EXPECT_EQ(chart.Tracks[0].Datas.size(), 2u);
}

TEST(Chart, IsRefusedWhenItCannotBeReadOrPlayed) {
  // Builds a tempo track and four lanes, with the events in the first lane, so that a case differs
  // from a playable chart just by its events or division.
  const auto withLane = [](const std::string& events, const std::string& division = "480") {
    return "MFile 1 5 " + division + ";MTrk;0 Meta Header;0 Tempo 500000;TrkEnd;MTrk;" + events +
           ";TrkEnd;MTrk;TrkEnd;MTrk;TrkEnd;MTrk;TrkEnd";
  };
  const std::string note = "0 On ch=4 n=60;40 Off ch=4 n=60";
  EXPECT_NO_THROW(Read(withLane(note)).CheckPlayable());

  for (const char* unreadable : {"BPM", "BPMTO 12", "TRACK", "TRACK a", "MFile 1 2", "MFile 1 2 480;MTrk;0 Tempo",
                                 "MFile 1 2 480;MTrk;0 TimeSig 4;TrkEnd;MTrk"}) {
    EXPECT_THROW(Read(unreadable), ChartError) << unreadable;
  }
  for (const std::string& unplayable :
       {std::string(), std::string("TRACK a;TRACK b;TRACK c"), withLane("0 On ch=1 n=60"),
        withLane("0 On ch=5 n=60;40 Off ch=1 n=60"), withLane("0 On ch=1 n=60;40 Off n=60"), withLane(note, "0")}) {
    // Loading stays outside the expectation: these charts must load, and fail only when checked.
    const MidiFile chart = Read(unplayable);
    EXPECT_THROW(chart.CheckPlayable(), ChartError) << unplayable;
  }
}

TEST(TimelineNames, SkipLinesThatNameNothing) {
  // The second field is an effect and the third a picture; the fourth is ignored. Repeated names
  // are listed once, in order of first use.
  const char* timeline = "BPM 120\r\n# 0 a b\n0 fade act1\n8 p_stay\n9\n16 fade act2 zoom_off\n32 fade act1";
  EXPECT_THAT(TimelineNames::Effects(timeline), ElementsAre("fade", "p_stay"));
  EXPECT_THAT(TimelineNames::Pictures(timeline), ElementsAre("act1", "act2"));
}

}  // namespace
}  // namespace tunora
