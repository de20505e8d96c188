#include "engine/sound/sound_emitter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/sound/play_cue.h"
#include "engine/sound/sound_manager.h"
#include "wave_builder.h"

using engine::PlayCue;
using engine::TGLBSoundEmitter;
using engine::TGLSMOpenAL;
using engine::TSoundOutput;

namespace {

constexpr double kStep = 1.0 / 60.0;  // a cadencer step at 60 frames per second

// Samples as long as the game's, as silence (their content does not matter here).
engine::TGLSoundLibrary GameLengthSamples() {
  engine::TGLSoundLibrary library;
  library.Add("Bubble.wav", wavetest::QuietWave(1824));
  library.Add("Frog.wav", wavetest::QuietWave(3757));
  library.Add("Quest1.wav", wavetest::QuietWave(27104));
  library.Add("End.wav", wavetest::QuietWave(21328));
  return library;
}

double Seconds(std::size_t frames) { return double(frames) / 11025.0; }

// Runs the manager on in cadencer steps until `emitter` stops playing or `limit` seconds
// have passed; returns the manager time at which it stopped.
double RunUntilSilent(TGLSMOpenAL& manager, const TGLBSoundEmitter& emitter, double limit = 10.0) {
  while (emitter.Playing() && manager.Time() < limit) manager.DoProgress(kStep);
  return manager.Time();
}

void RunFor(TGLSMOpenAL& manager, double seconds) {
  const double until = manager.Time() + seconds;
  while (manager.Time() + 1e-9 < until) manager.DoProgress(kStep);
}

// Every behaviour here must be the same whether the sounds are mixed (loopback) or only
// timed by their durations (silent).
class EmitterTest : public testing::TestWithParam<TSoundOutput> {
 protected:
  void SetUp() override {
    if (GetParam() == TSoundOutput::Loopback) {
      ASSERT_FALSE(manager->Silent()) << "no loopback device";
    }
  }
  TGLBSoundEmitter& Emitter(std::unique_ptr<TGLBSoundEmitter>& slot) {
    return engine::GetOrCreateSoundEmitter(slot, *manager, [] { return glm::vec3(0.0f, 0.0f, -2.0f); });
  }

  engine::TGLSoundLibrary library = GameLengthSamples();
  std::unique_ptr<TGLSMOpenAL> manager = std::make_unique<TGLSMOpenAL>(GetParam());
  std::unique_ptr<TGLBSoundEmitter> frogEmitter, startEmitter;
};

TEST_P(EmitterTest, PlaysUntilTheFirstUpdateAfterTheSampleEnds) {
  PlayCue(Emitter(frogEmitter), library, "Frog.wav");
  EXPECT_TRUE(frogEmitter->Playing());
  const double end = Seconds(3757);
  const double stopped = RunUntilSilent(*manager, *frogEmitter);
  EXPECT_GT(stopped, end);
  EXPECT_LE(stopped, end + TGLSMOpenAL::kUpdateInterval + kStep);
  EXPECT_EQ(manager->PlayingCount(), 0);
}

TEST_P(EmitterTest, ACueRequestedWhileTheLastOnePlaysIsLost) {
  TGLBSoundEmitter& emitter = Emitter(frogEmitter);
  PlayCue(emitter, library, "Frog.wav");
  RunFor(*manager, 0.2);
  PlayCue(emitter, library, "End.wav");  // lost: "Frog.wav" still plays
  EXPECT_EQ(manager->PlayingCount(), 1);
  const double frogStopped = RunUntilSilent(*manager, emitter);
  EXPECT_LE(frogStopped, Seconds(3757) + TGLSMOpenAL::kUpdateInterval + kStep) << "End.wav replaced Frog.wav";

  // Once the manager has let go, the next cue plays in full.
  PlayCue(emitter, library, "End.wav");
  EXPECT_TRUE(emitter.Playing());
  const double endStopped = RunUntilSilent(*manager, emitter);
  EXPECT_GT(endStopped - frogStopped, Seconds(21328));
  EXPECT_LE(endStopped - frogStopped, Seconds(21328) + TGLSMOpenAL::kUpdateInterval + kStep);
}

TEST_P(EmitterTest, TheStartTuneAndTheCuesDoNotBlockEachOther) {
  PlayCue(Emitter(startEmitter), library, "Quest1.wav");
  PlayCue(Emitter(frogEmitter), library, "Bubble.wav");
  EXPECT_TRUE(startEmitter->Playing());
  EXPECT_TRUE(frogEmitter->Playing());
  RunUntilSilent(*manager, *frogEmitter);
  PlayCue(*frogEmitter, library, "Frog.wav");
  EXPECT_TRUE(frogEmitter->Playing());
  PlayCue(*startEmitter, library, "Quest1.wav");  // a second start while the tune plays: not restarted
  const double tuneStopped = RunUntilSilent(*manager, *startEmitter);
  EXPECT_LE(tuneStopped, Seconds(27104) + TGLSMOpenAL::kUpdateInterval + kStep);
}

TEST_P(EmitterTest, StoppingLetsGoAtOnce) {
  TGLBSoundEmitter& emitter = Emitter(frogEmitter);
  PlayCue(emitter, library, "End.wav");
  RunFor(*manager, 0.3);
  emitter.SetPlaying(false);
  EXPECT_FALSE(emitter.Playing());
  EXPECT_EQ(manager->PlayingCount(), 0);
  PlayCue(emitter, library, "Bubble.wav");
  EXPECT_LE(RunUntilSilent(*manager, emitter) - 0.3, Seconds(1824) + TGLSMOpenAL::kUpdateInterval + kStep);
}

TEST_P(EmitterTest, AnUnknownSampleOrNoLibraryStartsNothing) {
  TGLBSoundEmitter& emitter = Emitter(frogEmitter);
  PlayCue(emitter, library, "frog.wav");
  EXPECT_FALSE(emitter.Playing());
  emitter.Source = {};
  emitter.Source.SoundName = "Frog.wav";
  emitter.SetPlaying(true);
  EXPECT_FALSE(emitter.Playing());
  EXPECT_EQ(manager->PlayingCount(), 0);
}

TEST_P(EmitterTest, AtMostThirtyTwoSoundsPlayAtOnce) {
  std::vector<std::unique_ptr<TGLBSoundEmitter>> emitters(TGLSMOpenAL::kChannels + 1);
  for (auto& slot : emitters) PlayCue(Emitter(slot), library, "Quest1.wav");
  EXPECT_EQ(manager->PlayingCount(), TGLSMOpenAL::kChannels);
  EXPECT_FALSE(emitters.back()->Playing());
  emitters.front()->SetPlaying(false);
  emitters.back()->SetPlaying(true);
  EXPECT_TRUE(emitters.back()->Playing());
}

TEST_P(EmitterTest, EitherTheManagerOrTheEmitterMayGoFirst) {
  PlayCue(Emitter(frogEmitter), library, "End.wav");
  PlayCue(Emitter(startEmitter), library, "Quest1.wav");
  startEmitter.reset();  // its sound goes with it
  EXPECT_EQ(manager->PlayingCount(), 1);
  manager.reset();
  EXPECT_FALSE(frogEmitter->Playing());
  PlayCue(*frogEmitter, library, "Frog.wav");  // harmless without a manager
  EXPECT_FALSE(frogEmitter->Playing());
}

INSTANTIATE_TEST_SUITE_P(Outputs, EmitterTest, testing::Values(TSoundOutput::Silent, TSoundOutput::Loopback),
                         [](const auto& info) { return info.param == TSoundOutput::Silent ? "Silent" : "Loopback"; });

// A busy stretch of play: cues on two emitters at uneven times, some lost, some not.
// The playing state seen after every cadencer step is the same whether the end of a sound is
// reported by the mixer or worked out from the sample's duration.
std::vector<std::pair<bool, bool>> PlayingStates(TSoundOutput output) {
  const engine::TGLSoundLibrary library = GameLengthSamples();
  TGLSMOpenAL manager(output);
  TGLBSoundEmitter frogs(manager, [] { return glm::vec3(-1.0f, 0.0f, 0.0f); });
  TGLBSoundEmitter start(manager, [] { return glm::vec3(3.0f, 0.0f, -4.0f); });
  const std::vector<std::pair<int, const char*>> cues = {
      {0, "Frog.wav"}, {13, "Bubble.wav"}, {31, "Bubble.wav"}, {47, "Frog.wav"}, {50, "End.wav"},
      {70, "End.wav"}, {150, "Bubble.wav"}, {205, "Frog.wav"}, {219, "Bubble.wav"}};
  std::vector<std::pair<bool, bool>> states;
  for (int step = 0; step < 260; ++step) {
    for (const auto& [at, name] : cues)
      if (at == step) PlayCue(frogs, library, name);
    if (step == 5 || step == 100 || step == 180) PlayCue(start, library, "Quest1.wav");
    manager.DoProgress(kStep);
    states.emplace_back(frogs.Playing(), start.Playing());
  }
  return states;
}

TEST(EmitterTiming, MixedAndSilentOutputsAgreeStepByStep) {
  const auto silent = PlayingStates(TSoundOutput::Silent);
  const auto mixed = PlayingStates(TSoundOutput::Loopback);
  ASSERT_EQ(silent.size(), mixed.size());
  for (std::size_t step = 0; step < silent.size(); ++step) {
    EXPECT_EQ(silent[step].first, mixed[step].first) << "frog emitter, step " << step;
    EXPECT_EQ(silent[step].second, mixed[step].second) << "start emitter, step " << step;
  }
  // The script does exercise both states on both emitters.
  EXPECT_NE(std::count(silent.begin(), silent.end(), std::pair(true, true)), 0);
  EXPECT_NE(std::count(silent.begin(), silent.end(), std::pair(false, false)), 0);
}

// The game's own output on OpenAL's silent driver (the tests' setting): a real mixer running
// in real time, whose report of a finished sound lets the emitter go.
TEST(DeviceOutput, TheDriversReportOfTheEndLetsTheEmitterGo) {
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (!drivers || std::string(drivers) != "null") GTEST_SKIP() << "needs ALSOFT_DRIVERS=null";
  engine::TGLSoundLibrary library;
  library.Add("Frog.wav", wavetest::QuietWave(3757));
  TGLSMOpenAL manager;
  ASSERT_FALSE(manager.Silent());
  TGLBSoundEmitter emitter(manager, [] { return glm::vec3(1.0f, 2.0f, 3.0f); });
  PlayCue(emitter, library, "Frog.wav");
  manager.DoProgress(TGLSMOpenAL::kUpdateInterval);  // at once: the mixer is still on it
  EXPECT_TRUE(emitter.Playing());
  std::this_thread::sleep_for(std::chrono::milliseconds(700));  // twice its 0.34 s
  manager.DoProgress(TGLSMOpenAL::kUpdateInterval);
  EXPECT_FALSE(emitter.Playing());
}

}  // namespace
