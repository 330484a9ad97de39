// Sound through the system's waveform output (winmm): each channel opens an output of
// its own and hands it the whole sound at once, as 16-bit stereo with the channel's
// volume and place already applied, at a sample rate scaled by the channel's rate (so
// that pitch and speed change together, as they do for OpenAL). Volume, place and rate
// therefore take effect when the channel first starts; every caller sets them before.
#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/debug_log.h"
#include "platform/playing_channels.h"
#include "platform/windows_api.h"

#include <mmsystem.h>

namespace strohvik {

struct TChannel::Voice {
  HWAVEOUT output = nullptr;  // opened when first started
  WAVEHDR header{};
  std::vector<int16_t> frames;
  float volume = 1;
  float rate = 1;
  bool paused = false;
};

void TChannel::VoiceDeleter::operator()(Voice* voice) const {
  if (voice->output != nullptr) {
    ::waveOutReset(voice->output);
    ::waveOutUnprepareHeader(voice->output, &voice->header, sizeof voice->header);
    ::waveOutClose(voice->output);
  }
  delete voice;
}

namespace {

// Asked once for the run, as OpenAL's device is opened once.
class AudioDevice {
 public:
  static AudioDevice& Get() {
    static AudioDevice device;
    return device;
  }
  bool Open() const { return open_; }
  PlayingChannels& Playing() { return playing_; }

 private:
  AudioDevice() : open_(::waveOutGetNumDevs() > 0) {
    if (!open_) DebugLog("No audio device: sounds are not played");
  }
  ~AudioDevice() { playing_.Clear(); }
  bool open_;
  PlayingChannels playing_;
};

int16_t SampleAt(const TSound& sound, size_t index) {
  const std::vector<uint8_t>& bytes = sound.Samples();
  if (sound.BitsPerSample() == 8) return static_cast<int16_t>((bytes[index] - 128) * 256);
  return static_cast<int16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8);
}

int16_t Scaled(int16_t sample, float gain) {
  return static_cast<int16_t>(std::clamp(std::lround(sample * gain), -32768L, 32767L));
}

// Loudness falls with the distance beyond 1, as OpenAL's default model has it; a mono
// sound is moved to the side it lies on, a stereo one only made quieter.
std::vector<int16_t> Render(const TSound& sound, float volume, float pan, float depth) {
  const float distance = std::hypot(pan, depth);
  const float gain = volume / std::max(distance, 1.0f);
  const float side = sound.Channels() == 1 && distance > 0 ? pan / distance : 0;
  const float left = gain * std::min(1.0f, 1 - side);
  const float right = gain * std::min(1.0f, 1 + side);
  const size_t count = sound.Samples().size() / (sound.BitsPerSample() / 8) / sound.Channels();
  std::vector<int16_t> frames(2 * count);
  for (size_t i = 0; i < count; ++i) {
    const size_t first = i * static_cast<size_t>(sound.Channels());
    frames[2 * i] = Scaled(SampleAt(sound, first), left);
    frames[2 * i + 1] = Scaled(SampleAt(sound, first + static_cast<size_t>(sound.Channels()) - 1), right);
  }
  return frames;
}

// Null when the output cannot be had (taken by another program, or gone): the channel
// then stays silent.
HWAVEOUT OpenOutput(float samplesPerSecond, std::vector<int16_t>& frames, WAVEHDR& header) {
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 2;
  format.wBitsPerSample = 16;
  format.nSamplesPerSec = static_cast<DWORD>(std::max(1L, std::lround(samplesPerSecond)));
  format.nBlockAlign = 4;
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  HWAVEOUT output = nullptr;
  if (::waveOutOpen(&output, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    DebugLog("The audio output cannot be opened: the sound is not played");
    return nullptr;
  }
  header.lpData = reinterpret_cast<LPSTR>(frames.data());
  header.dwBufferLength = static_cast<DWORD>(frames.size() * sizeof(int16_t));
  ::waveOutPrepareHeader(output, &header, sizeof header);
  return output;
}

}  // namespace

bool AudioAvailable() { return AudioDevice::Get().Open(); }

TSound::~TSound() = default;

std::shared_ptr<TChannel> TSound::Cue() {
  TChannel::VoicePtr voice(AudioAvailable() ? new TChannel::Voice : nullptr);
  return std::shared_ptr<TChannel>(new TChannel(std::move(voice), shared_from_this()));
}

// A paused channel goes on where it stopped; any other starts from the beginning.
void TChannel::Start() {
  if (!voice_) return;
  if (voice_->paused) {
    voice_->paused = false;
    ::waveOutRestart(voice_->output);
  } else if (voice_->output != nullptr) {
    ::waveOutReset(voice_->output);
    ::waveOutWrite(voice_->output, &voice_->header, sizeof voice_->header);
  } else {
    voice_->frames = Render(*sound_, voice_->volume, pan_, depth_);
    voice_->output = OpenOutput(static_cast<float>(sound_->SampleRate()) * voice_->rate, voice_->frames, voice_->header);
    if (voice_->output == nullptr) return;
    ::waveOutWrite(voice_->output, &voice_->header, sizeof voice_->header);
  }
  AudioDevice::Get().Playing().Hold(shared_from_this());
}

// The output marks the sound's block done once it has played it, or when it is reset.
// The flag is set by the output's own thread, hence read afresh each time.
bool TChannel::Playing() const {
  if (!voice_ || voice_->output == nullptr || voice_->paused) return false;
  return (static_cast<const volatile DWORD&>(voice_->header.dwFlags) & WHDR_DONE) == 0;
}

void TChannel::Stop() {
  if (voice_ && voice_->output != nullptr) {
    voice_->paused = false;
    ::waveOutReset(voice_->output);
  }
}
void TChannel::Pause() {
  if (!Playing()) return;
  voice_->paused = true;
  ::waveOutPause(voice_->output);
}
void TChannel::SetVolume(float volume) {
  if (voice_) voice_->volume = volume;
}
void TChannel::Place() {}  // read when the channel starts
void TChannel::SetRate(float rate) {
  if (voice_) voice_->rate = rate > 0 ? rate : 1.0f;
}

}  // namespace strohvik
