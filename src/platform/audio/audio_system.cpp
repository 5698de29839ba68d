#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef YOKUS_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/music.h"
#include "platform/core/log.h"

namespace yokus {
namespace {

// SDL_mixer is one global mixer; only one system may drive it.
std::atomic<bool> mixerTaken{false};

constexpr int kBufferFrames = 1024;

#ifdef YOKUS_HAVE_ALSA
// ALSA's library prints its own lines ("ALSA lib confmisc.c:855:(parse_card) cannot find
// card '0'") straight to the terminal while SDL looks for a device. A machine without sound
// says so in one line of ours; ALSA's details go to the diagnostic log (--verbose).
void AlsaToDiagnostics(const char* file, int line, const char* function, int, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  LogDiagnostic(std::string("audio: ALSA ") + file + ":" + std::to_string(line) + " (" + function + "): " + text);
}
#endif

bool OpenDevice() {
#ifdef YOKUS_HAVE_ALSA
  snd_lib_error_set_handler(AlsaToDiagnostics);
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format changes allowed: SDL converts for the device, so clips and voices can rely on
  // signed 16-bit stereo at kSampleRate.
  if (Mix_OpenAudioDevice(AudioSystem::kSampleRate, AUDIO_S16SYS, AudioSystem::kOutputChannels, kBufferFrames, nullptr,
                          0) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool OpenDummyDevice() {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool opened = OpenDevice();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return opened;
}

void SDLCALL MixVoice(int, void* stream, int bytes, void* data) {
  auto* voice = static_cast<Voice*>(data);
  const size_t frameBytes = sizeof(int16_t) * AudioSystem::kOutputChannels;
  voice->Render(static_cast<int16_t*>(stream), static_cast<size_t>(bytes) / frameBytes);
}

}  // namespace

std::unique_ptr<AudioSystem> AudioSystem::Create(bool headless, std::string* notice) {
  if (headless) return std::unique_ptr<AudioSystem>(new AudioSystem(false, false));
  if (mixerTaken.exchange(true)) {
    Log("audio: another audio system owns the mixer; this one runs silently");
    return std::unique_ptr<AudioSystem>(new AudioSystem(false, false));
  }
  bool opened = OpenDevice();
  if (!opened) {
    LogDiagnostic(std::string("audio: ") + SDL_GetError());
    if (notice) *notice = kNoDeviceNotice;
    else Log(kNoDeviceNotice);
    opened = OpenDummyDevice();
  }
  if (!opened) {
    Log(std::string("audio: not even the dummy driver opens (") + SDL_GetError() + ")");
    mixerTaken = false;
    return std::unique_ptr<AudioSystem>(new AudioSystem(false, false));
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<AudioSystem>(new AudioSystem(true, true));
}

AudioSystem::AudioSystem(bool mixing, bool ownsSubsystem) : mixing_(mixing), ownsSubsystem_(ownsSubsystem) {
  if (mixing_) {
    silence_.assign(kBufferFrames * kOutputChannels, 0);
    carrier_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence_.data()),
                                 static_cast<Uint32>(silence_.size() * sizeof(int16_t)));
  }
  music_ = std::make_unique<Music>(mixing_, settings_);
}

AudioSystem::~AudioSystem() {
  for (AudioSource* source : std::vector<AudioSource*>(sources_)) source->Detach();
  music_.reset();
  if (!mixing_) return;
  Mix_HaltChannel(-1);
  Mix_FreeChunk(carrier_);
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerTaken = false;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::filesystem::path& file) {
  const std::filesystem::path key = file.lexically_normal();
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (mixing_) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str()))
      clip = std::make_shared<AudioClip>(file, chunk, kOutputChannels, kSampleRate);
    else Log("audio: cannot load sound " + file.string() + ": " + Mix_GetError());
  } else {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error))
      clip = std::make_shared<AudioClip>(file, nullptr, kOutputChannels, 0);
    else Log("audio: sound not found: " + file.string());
  }
  clips_[key] = clip;  // a miss is remembered too, so it is reported once
  return clip;
}

void AudioSystem::SetMasterVolume(float volume) {
  settings_.masterVolume = std::clamp(volume, 0.0f, 1.0f);
  music_->ApplySettings();
}

void AudioSystem::SetPaused(bool paused) {
  settings_.paused = paused;
  music_->ApplySettings();
}

void AudioSystem::Update() {
  for (AudioSource* source : sources_) source->Reap(!mixing_);
}

bool AudioSystem::StartVoice(Voice& voice) {
  voice.mix = &settings_;
  if (!mixing_) return true;
  const int channel = Mix_PlayChannel(-1, carrier_, -1);
  if (channel < 0) {
    if (!reportedBusy_) Log("audio: all mixer channels are busy; sounds are dropped");
    reportedBusy_ = true;
    return false;
  }
  // Until the effect is on, the channel plays its silent carrier: at most one buffer late.
  if (Mix_RegisterEffect(channel, MixVoice, nullptr, &voice) == 0) {
    Mix_HaltChannel(channel);
    return false;
  }
  voice.channel = channel;
  return true;
}

void AudioSystem::StopVoice(Voice& voice) {
  if (voice.channel < 0) return;
  // Halting takes the mixer's lock, so no buffer of this voice is in flight afterwards.
  Mix_HaltChannel(voice.channel);
  Mix_UnregisterAllEffects(voice.channel);
  voice.channel = -1;
}

void AudioSystem::Attach(AudioSource* source) { sources_.push_back(source); }

void AudioSystem::Forget(AudioSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

}  // namespace yokus
