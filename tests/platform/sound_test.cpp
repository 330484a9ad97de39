// Sounds as the window program plays them, on whatever output the machine has: with a
// device they play, without one every call still works and nothing is heard.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace strohvik {
namespace {

// A WAV file of half a second of a square wave.
std::string Wav(int channels, int bits) {
  std::string wav;
  const auto put = [&wav](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  const uint32_t rate = 8000;
  const uint32_t frameBytes = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t dataBytes = rate / 2 * frameBytes;
  wav += "RIFF";
  put(36 + dataBytes, 4);
  wav += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(static_cast<uint32_t>(channels), 2);
  put(rate, 4);
  put(rate * frameBytes, 4);
  put(frameBytes, 2);
  put(static_cast<uint32_t>(bits), 2);
  wav += "data";
  put(dataBytes, 4);
  for (uint32_t at = 0; at < dataBytes; ++at) wav.push_back(static_cast<char>(at / 40 % 2 == 0 ? 0x20 : 0xE0));
  return wav;
}

TEST(Sound, ReadsEachPcmKindItPlays) {
  for (const auto& [channels, bits] : {std::pair{1, 8}, {1, 16}, {2, 8}, {2, 16}}) {
    const std::shared_ptr<TSound> sound = TSound::FromWav(Wav(channels, bits));
    ASSERT_NE(sound, nullptr) << channels << " channels, " << bits << " bits";
    EXPECT_EQ(sound->Channels(), channels);
    EXPECT_EQ(sound->BitsPerSample(), bits);
    EXPECT_EQ(sound->SampleRate(), 8000);
    EXPECT_EQ(sound->ByteCount(), 4000u * static_cast<size_t>(channels * bits / 8));
  }
}

TEST(Sound, RejectsWhatIsNoPcmWav) {
  EXPECT_EQ(TSound::FromWav("RIFF\x04\0\0\0WAVE"), nullptr);
  EXPECT_EQ(TSound::FromWav(std::string("RIFF\xff\xff\xff\x7fWAVEdata\xff\xff\xff\x7f", 20)), nullptr);
  EXPECT_EQ(TSound::FromWav("plain text"), nullptr);
  std::string floats = Wav(1, 16);
  floats[20] = 3;  // IEEE float samples
  EXPECT_EQ(TSound::FromWav(floats), nullptr);
}

// Every way a channel is driven, in the order the program drives it; a channel plays
// only where there is a device, and one without a device is never said to play.
TEST(Sound, EveryCallWorksWithAndWithoutADevice) {
  const bool device = AudioAvailable();
  if (std::getenv("STROHVIK_TEST_SOUND_CARD") != nullptr) {
    ASSERT_TRUE(device) << "the null sound card was not found";
  }
  const int before = LiveChannelCount();
  for (const auto& [channels, bits] : {std::pair{1, 8}, {2, 16}}) {
    std::shared_ptr<TSound> sound = TSound::FromWav(Wav(channels, bits));
    ASSERT_NE(sound, nullptr);
    const std::shared_ptr<TChannel> played = sound->Play(0.5f, 3.0f, -1.0f, 2.0f);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->Playing(), device);
    played->Pause();
    EXPECT_FALSE(played->Playing());
    played->Resume();
    EXPECT_EQ(played->Playing(), device);
    played->Stop();
    EXPECT_FALSE(played->Playing());

    const std::shared_ptr<TChannel> cued = sound->Cue();
    EXPECT_FALSE(cued->Playing()) << "a cued channel waits for Resume";
    cued->SetVolume(0.0f);
    cued->SetDepth(0.0f);
    cued->SetPan(1.0f);
    cued->SetRate(0.0f);  // no rate at all plays at the recorded speed
    cued->Resume();
    EXPECT_EQ(cued->Playing(), device);
    sound.reset();  // the channel keeps what it plays
    EXPECT_EQ(cued->Playing(), device);
    cued->Stop();
  }
  if (!device) {
    EXPECT_EQ(LiveChannelCount(), before) << "nothing holds a silent channel";
  }
}

}  // namespace
}  // namespace strohvik
