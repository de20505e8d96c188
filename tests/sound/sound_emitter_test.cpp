#include "engine/sound/sound_emitter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/scene_object.h"
#include "engine/sound/play_cue.h"
#include "engine/sound/sound_manager.h"
#include "wave_builder.h"

using engine::PlayCue;
using engine::TGLBaseSceneObject;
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

bool Playing(const TGLBaseSceneObject& object) {
  const auto* emitter = object.GetBehaviour<TGLBSoundEmitter>();
  return emitter && emitter->Playing();
}

// Runs the manager on in cadencer steps until `object`'s emitter stops playing or `limit`
// seconds have passed; returns the manager time at which it stopped.
double RunUntilSilent(TGLSMOpenAL& manager, const TGLBaseSceneObject& object, double limit = 10.0) {
  while (Playing(object) && manager.Time() < limit) manager.DoProgress(kStep);
  return manager.Time();
}

void RunFor(TGLSMOpenAL& manager, double seconds) {
  const double until = manager.Time() + seconds;
  while (manager.Time() + 1e-9 < until) manager.DoProgress(kStep);
}

constexpr double kLetGo = TGLSMOpenAL::kUpdateInterval + kStep;  // latest release after a sample's end

// Every behaviour here must be the same whether the sounds are mixed (loopback) or only
// timed by their durations (silent).
class EmitterTest : public testing::TestWithParam<TSoundOutput> {
 protected:
  void SetUp() override {
    if (GetParam() == TSoundOutput::Loopback) {
      ASSERT_FALSE(manager->Silent()) << "no loopback device";
    }
    frogs->SetPosition({0.0f, 0.0f, -2.0f});
  }
  void Cue(TGLBaseSceneObject& object, const char* name) { PlayCue(object, *manager, library, name); }

  engine::TGLSoundLibrary library = GameLengthSamples();
  std::unique_ptr<TGLSMOpenAL> manager = std::make_unique<TGLSMOpenAL>(GetParam());
  std::unique_ptr<TGLBaseSceneObject> frogs = std::make_unique<TGLBaseSceneObject>("dmc_Frogs");
  std::unique_ptr<TGLBaseSceneObject> s = std::make_unique<TGLBaseSceneObject>("dmc_S");
};

TEST_P(EmitterTest, TheFirstCueMakesTheEmitterAndPlaysUntilTheUpdateAfterItsEnd) {
  EXPECT_EQ(frogs->GetBehaviour<TGLBSoundEmitter>(), nullptr);
  Cue(*frogs, "Frog.wav");
  const auto* emitter = frogs->GetBehaviour<TGLBSoundEmitter>();
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(emitter->Source.SoundName, "Frog.wav");
  EXPECT_EQ(emitter->Source.Volume, 1.0f);
  EXPECT_TRUE(emitter->Playing());
  const double stopped = RunUntilSilent(*manager, *frogs);
  EXPECT_GT(stopped, Seconds(3757));
  EXPECT_LE(stopped, Seconds(3757) + kLetGo);
  EXPECT_EQ(manager->PlayingCount(), 0);
}

TEST_P(EmitterTest, ACueRequestedWhileTheLastOnePlaysIsLost) {
  Cue(*frogs, "Frog.wav");
  RunFor(*manager, 0.2);
  Cue(*frogs, "End.wav");  // lost: "Frog.wav" still plays
  EXPECT_EQ(manager->PlayingCount(), 1);
  const double frogStopped = RunUntilSilent(*manager, *frogs);
  EXPECT_LE(frogStopped, Seconds(3757) + kLetGo) << "End.wav replaced Frog.wav";

  // Once the manager has let go, the next cue plays in full.
  Cue(*frogs, "End.wav");
  EXPECT_TRUE(Playing(*frogs));
  const double endStopped = RunUntilSilent(*manager, *frogs);
  EXPECT_GT(endStopped - frogStopped, Seconds(21328));
  EXPECT_LE(endStopped - frogStopped, Seconds(21328) + kLetGo);
}

TEST_P(EmitterTest, TheStartTuneAndTheCuesDoNotBlockEachOther) {
  Cue(*s, "Quest1.wav");
  Cue(*frogs, "Bubble.wav");
  EXPECT_TRUE(Playing(*s));
  EXPECT_TRUE(Playing(*frogs));
  RunUntilSilent(*manager, *frogs);
  Cue(*frogs, "Frog.wav");
  EXPECT_TRUE(Playing(*frogs));
  Cue(*s, "Quest1.wav");  // a second start while the tune plays: not restarted
  EXPECT_LE(RunUntilSilent(*manager, *s), Seconds(27104) + kLetGo);
}

TEST_P(EmitterTest, StoppingLetsGoAtOnce) {
  Cue(*frogs, "End.wav");
  RunFor(*manager, 0.3);
  frogs->GetBehaviour<TGLBSoundEmitter>()->SetPlaying(false);
  EXPECT_FALSE(Playing(*frogs));
  EXPECT_EQ(manager->PlayingCount(), 0);
  Cue(*frogs, "Bubble.wav");
  EXPECT_LE(RunUntilSilent(*manager, *frogs) - 0.3, Seconds(1824) + kLetGo);
}

TEST_P(EmitterTest, AnUnknownSampleOrNoLibraryOrNoManagerStartsNothing) {
  Cue(*frogs, "frog.wav");
  EXPECT_FALSE(Playing(*frogs));
  auto& emitter = frogs->GetOrCreateBehaviour<TGLBSoundEmitter>();
  emitter.Source = {};
  emitter.Source.SoundName = "Frog.wav";
  emitter.SetPlaying(true);
  EXPECT_FALSE(emitter.Playing());
  auto& unbound = s->GetOrCreateBehaviour<TGLBSoundEmitter>();
  unbound.Source = {&library, "Frog.wav", 1.0f};
  unbound.SetPlaying(true);
  EXPECT_FALSE(unbound.Playing());
  EXPECT_EQ(manager->PlayingCount(), 0);
}

TEST_P(EmitterTest, AtMostThirtyTwoSoundsPlayAtOnce) {
  std::vector<std::unique_ptr<TGLBaseSceneObject>> objects;
  for (int i = 0; i <= TGLSMOpenAL::kChannels; ++i) {
    objects.push_back(std::make_unique<TGLBaseSceneObject>());
    Cue(*objects.back(), "Quest1.wav");
  }
  EXPECT_EQ(manager->PlayingCount(), TGLSMOpenAL::kChannels);
  EXPECT_FALSE(Playing(*objects.back()));
  objects.front()->GetBehaviour<TGLBSoundEmitter>()->SetPlaying(false);
  Cue(*objects.back(), "Quest1.wav");
  EXPECT_TRUE(Playing(*objects.back()));
}

TEST_P(EmitterTest, EitherTheManagerOrTheObjectMayGoFirst) {
  Cue(*frogs, "End.wav");
  Cue(*s, "Quest1.wav");
  s.reset();  // its emitter's sound goes with it
  EXPECT_EQ(manager->PlayingCount(), 1);
  manager.reset();
  auto* emitter = frogs->GetBehaviour<TGLBSoundEmitter>();
  EXPECT_EQ(emitter->Manager(), nullptr);
  EXPECT_FALSE(emitter->Playing());
  emitter->SetPlaying(true);  // harmless without a manager
  EXPECT_FALSE(emitter->Playing());
}

// The emitter sounds where its object is in the world, following its parents.
TEST_P(EmitterTest, TheSourceIsAtTheObjectsAbsolutePosition) {
  TGLBaseSceneObject sound("dmc_Sound");
  auto& child = sound.AddNewChild<TGLBaseSceneObject>("dmc_S");
  child.SetPosition({0.0f, 0.0f, -5.0f});
  sound.SetPosition({1.0f, 2.0f, 3.0f});
  sound.SetTurnAngle(90.0f);
  PlayCue(child, *manager, library, "Frog.wav");
  const glm::vec3 at = child.GetBehaviour<TGLBSoundEmitter>()->AbsolutePosition();
  EXPECT_NEAR(at.x, -4.0f, 1e-5f);
  EXPECT_NEAR(at.y, 2.0f, 1e-5f);
  EXPECT_NEAR(at.z, 3.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, EmitterTest, testing::Values(TSoundOutput::Silent, TSoundOutput::Loopback),
                         [](const auto& info) { return info.param == TSoundOutput::Silent ? "Silent" : "Loopback"; });

// A busy stretch of play: cues on two emitters at uneven times, some lost, some not.
// The playing state seen after every cadencer step is the same whether the end of a sound is
// reported by the mixer or worked out from the sample's duration.
std::vector<std::pair<bool, bool>> PlayingStates(TSoundOutput output) {
  const engine::TGLSoundLibrary library = GameLengthSamples();
  TGLSMOpenAL manager(output);
  TGLBaseSceneObject frogs, s;
  frogs.SetPosition({-1.0f, 0.0f, 0.0f});
  s.SetPosition({3.0f, 0.0f, -4.0f});
  const std::vector<std::pair<int, const char*>> cues = {
      {0, "Frog.wav"}, {13, "Bubble.wav"}, {31, "Bubble.wav"}, {47, "Frog.wav"}, {50, "End.wav"},
      {70, "End.wav"}, {150, "Bubble.wav"}, {205, "Frog.wav"}, {219, "Bubble.wav"}};
  std::vector<std::pair<bool, bool>> states;
  for (int step = 0; step < 260; ++step) {
    for (const auto& [at, name] : cues)
      if (at == step) PlayCue(frogs, manager, library, name);
    if (step == 5 || step == 100 || step == 180) PlayCue(s, manager, library, "Quest1.wav");
    manager.DoProgress(kStep);
    states.emplace_back(Playing(frogs), Playing(s));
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
  TGLBaseSceneObject frogs;
  PlayCue(frogs, manager, library, "Frog.wav");
  manager.DoProgress(TGLSMOpenAL::kUpdateInterval);  // at once: the mixer is still on it
  EXPECT_TRUE(Playing(frogs));
  // The mixer plays the 0.34 s in real time: look again until it reports the end. The bound only
  // keeps a broken driver from hanging the test; a loaded machine just takes longer.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Playing(frogs) && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    manager.DoProgress(TGLSMOpenAL::kUpdateInterval);
  }
  EXPECT_FALSE(Playing(frogs)) << "the end of the sound was never reported";
}

}  // namespace
