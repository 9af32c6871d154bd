#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/Paths.h"

void Audio::Play(AudioPlayer& p) {
    p.playing = true;
    DoPlay(p);
}

void Audio::Stop(AudioPlayer& p) {
    p.playing = false;
    DoStop(p);
}

void Audio::PlayOneShot(AudioPlayer& p, const std::string& clip) {
    p.clip = clip;
    bool loop = p.loop;
    p.loop = false;
    Play(p);
    p.loop = loop;
}

void Audio::ApplyVolume(AudioPlayer& p) {
    DoVolume(p);
}

namespace {
// "Sounds/Click" -> assets/sounds/Click.wav, "Music/Bgm" -> assets/music/Bgm.wav.
std::string ClipPath(const std::string& name) {
    auto slash = name.find('/');
    std::string folder = slash == std::string::npos ? "sounds" : name.substr(0, slash);
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    for (auto& ch : folder) ch = char(std::tolower(ch));
    return Paths::DataFile("assets/" + folder + "/" + file + ".wav");
}

class MixerAudio : public Audio {
  public:
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [k, c] : chunks_) Mix_FreeChunk(c);
        for (auto& [k, m] : tunes_) Mix_FreeMusic(m);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool realOutput() const override { return true; }

  protected:
    static int Vol(const AudioPlayer& p) { return p.mute ? 0 : int(p.volume * MIX_MAX_VOLUME + 0.5f); }
    void DoPlay(AudioPlayer& p) override {
        if (p.clip.empty()) return;
        if (p.channel < 0) {
            Mix_Music* m = Tune(p.clip);
            if (!m) return;
            Mix_VolumeMusic(Vol(p));
            Mix_PlayMusic(m, p.loop ? -1 : 1);
        } else {
            Mix_Chunk* c = Chunk(p.clip);
            if (!c) return;
            Mix_Volume(p.channel, Vol(p));
            Mix_PlayChannel(p.channel, c, p.loop ? -1 : 0);
        }
    }
    void DoStop(AudioPlayer& p) override {
        if (p.channel < 0)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(p.channel);
    }
    void DoVolume(AudioPlayer& p) override {
        if (p.channel < 0)
            Mix_VolumeMusic(Vol(p));
        else
            Mix_Volume(p.channel, Vol(p));
    }

  private:
    Mix_Chunk* Chunk(const std::string& name) {
        auto it = chunks_.find(name);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* c = Mix_LoadWAV(ClipPath(name).c_str());
        chunks_[name] = c;
        if (!c) SDL_Log("sound %s: %s", name.c_str(), Mix_GetError());
        return c;
    }
    Mix_Music* Tune(const std::string& name) {
        auto it = tunes_.find(name);
        if (it != tunes_.end()) return it->second;
        Mix_Music* m = Mix_LoadMUS(ClipPath(name).c_str());
        tunes_[name] = m;
        if (!m) SDL_Log("music %s: %s", name.c_str(), Mix_GetError());
        return m;
    }
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> tunes_;
};
}  // namespace

std::unique_ptr<Audio> OpenAudio(bool headless, std::string* whyMuted) {
    auto muted = [&](const std::string& why) {
        if (whyMuted) *whyMuted = why;
        return std::make_unique<Audio>();
    };
    if (headless) return muted("headless");
    // Audio starts on its own so a missing or unknown sound driver never stops the video.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return muted(SDL_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return muted(why);
    }
    Mix_AllocateChannels(Audio::kEffectPlayers);
    return std::make_unique<MixerAudio>();
}
