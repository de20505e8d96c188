// A machine without any sound device: the game must run on, silently, with cues timed as usual.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene_object.h"
#include "engine/sound/play_cue.h"
#include "engine/sound/sound_emitter.h"
#include "engine/sound/sound_manager.h"
#include "wave_builder.h"

namespace {

TEST(NoSoundDevice, TheManagerRunsSilentlyAndCuesKeepTheirLengths) {
  // Before OpenAL's first use in this program: offer it no driver at all.
  ASSERT_EQ(setenv("ALSOFT_DRIVERS", "no-such-driver", 1), 0);
  engine::TGLSMOpenAL manager;  // the game's default: the system's device
  EXPECT_TRUE(manager.Silent());

  engine::TGLSoundLibrary library;
  library.Add("Frog.wav", wavetest::QuietWave(3757));
  engine::TGLBaseSceneObject main("dmc_Main"), frogs("dmc_Frogs");
  manager.SetListener(&main);
  engine::PlayCue(frogs, manager, library, "Frog.wav");
  const auto& emitter = *frogs.GetBehaviour<engine::TGLBSoundEmitter>();
  ASSERT_TRUE(emitter.Playing());
  while (manager.Time() < 0.34) manager.DoProgress(1.0 / 60.0);
  engine::PlayCue(frogs, manager, library, "Frog.wav");  // lost: the first still counts as playing
  EXPECT_TRUE(emitter.Playing());
  while (manager.Time() < 0.45) manager.DoProgress(1.0 / 60.0);
  EXPECT_FALSE(emitter.Playing());
  EXPECT_TRUE(manager.Captured().empty());
}

}  // namespace
