/*
 * Plays effects and music through SDL_mixer and keeps each player's state even when nothing can be
 * heard. The public methods record the request in the AudioPlayer, then call a virtual hook that
 * does nothing in Audio and reaches the mixer in MixerAudio. The first clip to play makes Open
 * load the library and open the device, and the result, good or bad, is kept for the object's
 * life. A channel below 0 means music; 0 to 2 are mixer channels.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>
#include <map>
#include <type_traits>

#include "platform/Paths.h"

// The flag records the request, not the outcome: it is set even when the clip is missing or there
// is no device.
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
    // DoPlay reads p.loop to choose the repeat count, so the flag is cleared just for this call
    // and then put back. The clip is not put back: a later Play repeats the one-shot's clip.
    bool loop = p.loop;
    p.loop = false;
    Play(p);
    p.loop = loop;
}

// Writing volume or mute in the player changes nothing audible by itself; this call passes them on
// to the mixer.
void Audio::ApplyVolume(AudioPlayer& p) {
    DoVolume(p);
}

namespace {
// "Sounds/Click" -> assets/sounds/Click.wav, "Music/Bgm" -> assets/music/Bgm.wav.
std::string ClipPath(const std::string& name) {
    // Only the first slash splits, and only the folder is lowercased: "Music/Bgm" gives folder
    // "music" and file "Bgm", and a bare "Click" falls into "sounds".
    auto slash = name.find('/');
    std::string folder = slash == std::string::npos ? "sounds" : name.substr(0, slash);
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    for (auto& ch : folder) ch = char(std::tolower(ch));
    return Paths::DataFile("assets/" + folder + "/" + file + ".wav");
}

// SDL_mixer, loaded when the game first makes a sound: the library and the decoders it links
// (fluidsynth, jack, glib, sndfile and more) cost milliseconds of every start otherwise.
struct Mixer {
    // These types must match the library's own signatures, because the cast in Load checks
    // nothing.
    int (*OpenAudio)(int, Uint16, int, int);
    void (*CloseAudio)();
    int (*AllocateChannels)(int);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
    Mix_Music* (*LoadMUS)(const char*);
    void (*FreeChunk)(Mix_Chunk*);
    void (*FreeMusic)(Mix_Music*);
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
    int (*PlayMusic)(Mix_Music*, int);
    int (*Volume)(int, int);
    int (*VolumeMusic)(int);
    int (*HaltChannel)(int);
    int (*HaltMusic)();
    void* library = nullptr;

    // Empty when it is all there, else why not.
    std::string Load() {
        library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
        if (!library) return SDL_GetError();
        bool ok = true;
        // Takes the target type from the member itself, and one missing symbol leaves ok false
        // whatever is found later.
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(library, name));
            ok = ok && fn;
        };
        get(OpenAudio, "Mix_OpenAudio");
        get(CloseAudio, "Mix_CloseAudio");
        get(AllocateChannels, "Mix_AllocateChannels");
        get(LoadWAV_RW, "Mix_LoadWAV_RW");
        get(LoadMUS, "Mix_LoadMUS");
        get(FreeChunk, "Mix_FreeChunk");
        get(FreeMusic, "Mix_FreeMusic");
        get(PlayChannelTimed, "Mix_PlayChannelTimed");
        get(PlayMusic, "Mix_PlayMusic");
        get(Volume, "Mix_Volume");
        get(VolumeMusic, "Mix_VolumeMusic");
        get(HaltChannel, "Mix_HaltChannel");
        get(HaltMusic, "Mix_HaltMusic");
        if (ok) return {};
        // Unloading leaves the pointers already fetched dangling. Open then sets failed_, which
        // keeps every hook from calling through them.
        SDL_UnloadObject(library);
        library = nullptr;
        return "libSDL2_mixer-2.0.so.0 lacks a function";
    }
};

// Opens the sound device the first time a player plays or changes its volume; with no device (or
// no SDL_mixer) it stays silent, as the null backend is, and says so once.
class MixerAudio : public Audio {
  public:
    ~MixerAudio() override {
        // Clips are loaded only after Open succeeds, so without a device both maps are empty and
        // there is nothing to release.
        if (!open_) return;
        // Playback is halted before the clips are freed, and they are freed while the device is
        // still open, since the mixer may be reading them.
        mix_.HaltChannel(-1);
        mix_.HaltMusic();
        for (auto& [k, c] : chunks_)
            if (c) mix_.FreeChunk(c);
        for (auto& [k, m] : tunes_)
            if (m) mix_.FreeMusic(m);
        mix_.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The library stays loaded: SDL's audio threads may still be winding down in it.
    }
    // Also true before the first attempt to open the device; it turns false only once that attempt
    // has failed.
    bool realOutput() const override { return !failed_; }

  protected:
    // Adding 0.5 rounds to the nearest step of the mixer's 0 to 128 range: 0.7 gives 89.6, then
    // 90.1, so 90 instead of 89.
    static int Vol(const AudioPlayer& p) { return p.mute ? 0 : int(p.volume * MIX_MAX_VOLUME + 0.5f); }
    void DoPlay(AudioPlayer& p) override {
        if (p.clip.empty() || !Open()) return;
        if (p.channel < 0) {
            Mix_Music* m = Tune(p.clip);
            if (!m) return;
            mix_.VolumeMusic(Vol(p));
            // The two calls count differently: music takes the number of plays, so 1 is once,
            // while a channel takes the number of extra repeats, so 0 is once. In both, -1 loops
            // without end.
            mix_.PlayMusic(m, p.loop ? -1 : 1);
        } else {
            Mix_Chunk* c = Chunk(p.clip);
            if (!c) return;
            mix_.Volume(p.channel, Vol(p));
            mix_.PlayChannelTimed(p.channel, c, p.loop ? -1 : 0, -1);
        }
    }
    void DoStop(AudioPlayer& p) override {
        if (!open_) return;  // nothing plays before the device is open
        if (p.channel < 0)
            mix_.HaltMusic();
        else
            mix_.HaltChannel(p.channel);
    }
    void DoVolume(AudioPlayer& p) override {
        if (!open_) return;  // applied when it plays
        if (p.channel < 0)
            mix_.VolumeMusic(Vol(p));
        else
            mix_.Volume(p.channel, Vol(p));
    }

  private:
    bool Open() {
        // Both outcomes are final, so a failed device is neither retried nor reported again at the
        // next sound.
        if (open_ || failed_) return open_;
        std::string why;
        // Audio starts on its own so a missing or unknown sound driver never stops the video.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else if (why = mix_.Load(); why.empty()) {
            if (mix_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
                // One mixer channel per effect player, so the indexes given in Audio's constructor
                // are valid channels.
                mix_.AllocateChannels(Audio::kEffectPlayers);
                // Must be set before the loop below, as DoVolume returns early while the device is
                // closed. The loop applies volumes chosen before that.
                open_ = true;
                for (AudioPlayer* p : {&effects[0], &effects[1], &effects[2], &music}) DoVolume(*p);
                return true;
            }
            why = SDL_GetError();
        }
        if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        failed_ = true;
        std::cerr << "bakeworks: no sound (" << why << "), playing muted\n";
        return false;
    }
    Mix_Chunk* Chunk(const std::string& name) {
        auto it = chunks_.find(name);
        if (it != chunks_.end()) return it->second;
        SDL_RWops* rw = SDL_RWFromFile(ClipPath(name).c_str(), "rb");
        // The 1 makes the mixer close rw itself, on failure too, so it is not closed here.
        Mix_Chunk* c = rw ? mix_.LoadWAV_RW(rw, 1) : nullptr;
        // A failure is cached as null as well, so a missing file is looked for and logged once,
        // not at every play.
        chunks_[name] = c;
        if (!c) SDL_Log("sound %s: %s", name.c_str(), SDL_GetError());
        return c;
    }
    Mix_Music* Tune(const std::string& name) {
        auto it = tunes_.find(name);
        if (it != tunes_.end()) return it->second;
        Mix_Music* m = mix_.LoadMUS(ClipPath(name).c_str());
        tunes_[name] = m;
        if (!m) SDL_Log("music %s: %s", name.c_str(), SDL_GetError());
        return m;
    }
    Mixer mix_{};
    bool open_ = false, failed_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> tunes_;
};
}  // namespace

// whyMuted is written only in the headless case. A device that fails later is reported by Open on
// the error stream.
std::unique_ptr<Audio> OpenAudio(bool headless, std::string* whyMuted) {
    if (headless) {
        if (whyMuted) *whyMuted = "headless";
        return std::make_unique<Audio>();
    }
    return std::make_unique<MixerAudio>();
}
