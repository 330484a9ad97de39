/*
 * Parses PCM WAV bytes into a TSound and holds the output-independent parts of TChannel: a
 * live-channel count and setters that store pan and depth before Place applies them. Play cues a
 * channel and sets volume, place and rate before starting it, so an output that reads them only on
 * the first start still sees them.
 */
#include "platform/audio.h"

#include "platform/stream.h"

namespace strohvik {
namespace {

// Raised by each TChannel constructor and lowered by each destructor.
int liveChannels = 0;  // one thread plays sounds

uint32_t Little32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}
uint16_t Little16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

}  // namespace

TSound::TSound(int channels, int bits, int rate, std::vector<uint8_t> samples)
    : channels_(channels), bits_(bits), rate_(rate), samples_(std::move(samples)) {}

std::shared_ptr<TSound> TSound::Load(const std::string& url) {
  StreamPtr stream = ReadStream(url);
  std::string bytes;
  if (!stream || !stream->ReadAll(bytes, int64_t{64} << 20)) return nullptr;
  return FromWav(bytes);
}

std::shared_ptr<TSound> TSound::FromWav(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return nullptr;
  int channels = 0, bits = 0, rate = 0;
  // Walks the RIFF chunks, each with a 4-byte id, a 4-byte little-endian size and a body; an fmt
  // chunk must come before data, or the zeroed format fails the check at data.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = Little32(bytes, at + 4);
    const size_t body = at + 8;
    // Compared by subtraction so that a huge size cannot overflow; a chunk that runs past the end
    // rejects the file.
    if (size > bytes.size() - body) return nullptr;
    if (id == "fmt " && size >= 16) {
      if (Little16(bytes, body) != 1) return nullptr;  // PCM only
      channels = Little16(bytes, body + 2);
      rate = static_cast<int>(Little32(bytes, body + 4));
      bits = Little16(bytes, body + 14);
    } else if (id == "data") {
      if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate <= 0) return nullptr;
      std::vector<uint8_t> samples(bytes.begin() + static_cast<long>(body),
                                   bytes.begin() + static_cast<long>(body + size));
      return std::shared_ptr<TSound>(new TSound(channels, bits, rate, std::move(samples)));
    }
    // An odd-sized body is followed by one pad byte: a 5-byte chunk at 12 puts the next at 12 + 8
    // + 5 + 1 = 26.
    at = body + size + (size & 1);
  }
  return nullptr;
}

std::shared_ptr<TChannel> TSound::Play(float volume, float depth, float pan, float rate) {
  std::shared_ptr<TChannel> channel = Cue();
  channel->SetVolume(volume);
  channel->SetPan(pan);
  channel->SetDepth(depth);
  channel->SetRate(rate);
  channel->Start();
  return channel;
}

TChannel::TChannel(VoicePtr voice, std::shared_ptr<const TSound> sound)
    : voice_(std::move(voice)), sound_(std::move(sound)) {
  ++liveChannels;
}

TChannel::~TChannel() {
  --liveChannels;
  voice_.reset();  // before the sound whose samples it may play
}

int LiveChannelCount() { return liveChannels; }

void TChannel::Resume() { Start(); }
void TChannel::SetPan(float pan) {
  pan_ = pan;
  Place();
}
void TChannel::SetDepth(float depth) {
  depth_ = depth;
  Place();
}

}  // namespace strohvik
