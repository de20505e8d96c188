#include "engine/sound/sound_library.h"

#include <gtest/gtest.h>

#include "wave_builder.h"

using namespace wavetest;

namespace {

// The game's five samples, told apart by their frame counts.
class SoundLibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, frames] : kSamples) library.Add(name, QuietWave(frames));
  }

  static constexpr std::pair<const char*, std::size_t> kSamples[] = {
      {"Bubble.wav", 1824}, {"Frog.wav", 3757}, {"Quest1.wav", 27104}, {"WD.wav", 526}, {"End.wav", 21328}};
  engine::TGLSoundLibrary library;
};

TEST_F(SoundLibraryTest, FindsEachSampleByItsExactName) {
  ASSERT_EQ(library.Count(), 5u);
  for (const auto& [name, frames] : kSamples) {
    const auto sample = library.Find(name);
    ASSERT_NE(sample, nullptr) << name;
    EXPECT_EQ(sample->Name, name);
    EXPECT_EQ(sample->Wave.FrameCount(), frames) << name;
  }
}

TEST_F(SoundLibraryTest, OtherSpellingsFindNothing) {
  for (const char* name : {"bubble.wav", "Bubble", "Bubble.wav ", "", "Frog.WAV", "Quest.wav"})
    EXPECT_EQ(library.Find(name), nullptr) << '"' << name << '"';
}

TEST_F(SoundLibraryTest, ANameTakenOrADamagedFileLeavesTheLibraryAsItWas) {
  EXPECT_THROW(library.Add("Frog.wav", QuietWave(10)), std::invalid_argument);
  EXPECT_EQ(library.Find("Frog.wav")->Wave.FrameCount(), 3757u);

  Bytes damaged = QuietWave(100);
  damaged.resize(damaged.size() - 1);
  EXPECT_THROW(library.Add("Broken.wav", damaged), engine::EWaveError);
  EXPECT_EQ(library.Find("Broken.wav"), nullptr);
  EXPECT_EQ(library.Count(), 5u);
}

}  // namespace
