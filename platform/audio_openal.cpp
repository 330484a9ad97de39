// Sound through OpenAL Soft: a channel is a source playing the sound's buffer.
#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio.h"
#include "platform/debug_log.h"
#include "platform/playing_channels.h"

namespace strohvik {

struct TChannel::Voice {
  ALuint source = 0;
};

void TChannel::VoiceDeleter::operator()(Voice* voice) const {
  alDeleteSources(1, &voice->source);
  delete voice;
}

namespace {

// The device is opened on first use and kept for the run.
class AudioDevice {
 public:
  // A function-local static, so the device opens on the first AudioAvailable, Cue or Start call
  // and closes at program exit.
  static AudioDevice& Get() {
    static AudioDevice device;
    return device;
  }
  bool Open() const { return context_ != nullptr; }
  PlayingChannels& Playing() { return playing_; }

 private:
  // Any failure leaves context_ null, which Open reports as no audio; an opened device_ stays open
  // until the destructor closes it.
  AudioDevice() {
    device_ = alcOpenDevice(nullptr);
    if (device_ == nullptr) {
      DebugLog("No audio device: sounds are not played");
      return;
    }
    context_ = alcCreateContext(device_, nullptr);
    if (context_ == nullptr || alcMakeContextCurrent(context_) == ALC_FALSE) {
      DebugLog("No audio context: sounds are not played");
      if (context_ != nullptr) alcDestroyContext(context_);
      context_ = nullptr;
    }
  }
  ~AudioDevice() {
    playing_.Clear();  // their sources go while the context is still there
    if (context_ != nullptr) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_ != nullptr) alcCloseDevice(device_);
  }
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  PlayingChannels playing_;
};

}  // namespace

bool AudioAvailable() { return AudioDevice::Get().Open(); }

TSound::~TSound() {
  if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
}

std::shared_ptr<TChannel> TSound::Cue() {
  // Without a device the channel has neither voice nor sound, so each channel method does nothing.
  if (!AudioAvailable()) return std::shared_ptr<TChannel>(new TChannel(nullptr, nullptr));
  // The buffer is filled on the first cue and shared by every later channel of this sound; FromWav
  // admits only 8 or 16 bits and 1 or 2 channels, so one of these formats always fits.
  if (buffer_ == 0) {
    const ALenum format = channels_ == 1 ? (bits_ == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                                         : (bits_ == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, format, samples_.data(), static_cast<ALsizei>(samples_.size()), rate_);
  }
  TChannel::VoicePtr voice(new TChannel::Voice);
  alGenSources(1, &voice->source);
  alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer_));
  // The channel keeps the sound, and with it the buffer, alive while its source uses it; the sound
  // must already be owned by a shared_ptr.
  return std::shared_ptr<TChannel>(new TChannel(std::move(voice), shared_from_this()));
}

void TChannel::Start() {
  if (!voice_) return;
  // Registered with the device before playing, so an owner that drops the channel at once does not
  // cut the sound off.
  AudioDevice::Get().Playing().Hold(shared_from_this());
  alSourcePlay(voice_->source);
}

bool TChannel::Playing() const {
  if (!voice_) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(voice_->source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void TChannel::Stop() {
  if (voice_) alSourceStop(voice_->source);
}
void TChannel::Pause() {
  if (voice_) alSourcePause(voice_->source);
}
void TChannel::SetVolume(float volume) {
  if (voice_) alSourcef(voice_->source, AL_GAIN, volume);
}
void TChannel::Place() {
  // Pan becomes x and depth negative z, in front of the default listener: pan 0.5 and depth 2 give
  // (0.5, 0, -2).
  if (voice_) alSource3f(voice_->source, AL_POSITION, pan_, 0.0f, -depth_);
}
void TChannel::SetRate(float rate) {
  // A rate of zero or below falls back to 1, the recorded speed.
  if (voice_) alSourcef(voice_->source, AL_PITCH, rate > 0 ? rate : 1.0f);
}

}  // namespace strohvik
