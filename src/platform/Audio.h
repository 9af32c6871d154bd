#pragma once
#include <memory>
#include <string>

// A player: one of the three effect players or the music player.
struct AudioPlayer {
    int channel = -1;  // -1: the music player
    float volume = 1.f;
    bool loop = false;
    bool mute = false;
    std::string clip;  // resource name, e.g. "Sounds/Click"
    bool playing = false;
};

// Audio output. The SDL backend plays through SDL_mixer; the null backend (headless, or no sound
// device) keeps the same state so the game behaves identically, silently.
class Audio {
  public:
    virtual ~Audio() = default;
    static constexpr int kEffectPlayers = 3;
    AudioPlayer effects[kEffectPlayers];
    AudioPlayer music;
    Audio() {
        for (int i = 0; i < kEffectPlayers; ++i) effects[i].channel = i;
    }

    // Plays the player's clip (loaded by resource name from assets).
    void Play(AudioPlayer& p);
    void Stop(AudioPlayer& p);
    void PlayOneShot(AudioPlayer& p, const std::string& clip);
    void ApplyVolume(AudioPlayer& p);
    virtual bool realOutput() const { return false; }
    virtual void Update() {}

  protected:
    virtual void DoPlay(AudioPlayer&) {}
    virtual void DoStop(AudioPlayer&) {}
    virtual void DoVolume(AudioPlayer&) {}
};

// The sound output: silent when headless (with the reason); in the window, SDL_mixer, which opens
// the device when the first sound plays and goes silent (saying why, once) if there is none.
std::unique_ptr<Audio> OpenAudio(bool headless, std::string* whyMuted = nullptr);
