/*
 * Plays three short effects and turns two levels from 0 to 5, kept in a settings file, into the
 * volumes of the effects and the background music. A change runs one way: the level is set, SetEnv
 * or SetBgm applies it to the volumes and the picture, and Save writes it. Load fills in the
 * levels without applying them, so SetEnv and SetBgm must follow before a loaded level is heard or
 * shown. MusicSource starts the music on the engine's music player.
 */
#include "ui/SoundManager.h"

#include <iostream>

#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "save/SaveBook.h"
#include "save/SaveNotices.h"
#include "save/SaveRecovery.h"
#include "save/SaveRules.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

namespace {
constexpr const char* kClips[3] = {"Sounds/Click", "Sounds/Dollar", "Sounds/Product1"};
constexpr float kStartVolumes[3] = {0.5f, 0.4f, 0.3f};
}  // namespace

void SoundManager::Awake() {
    // A false return ends Awake before the engine's effect players are stopped and reset below.
    if (!HoldPersistentInstance(this)) return;
    // A restored save brings its own sound levels.
    static const bool reloads = (saves::AddReload([] {
                                     // Looks `instance` up when it runs instead of capturing this
                                     // object, so it does not depend on one manager's lifetime;
                                     // the static around it registers it once however often Awake
                                     // runs.
                                     if (instance) instance->Load();
                                 }),
                                 true);
    (void)reloads;
    Audio& audio = Engine::Get().audio();
    for (int i = 0; i < 3; ++i) {
        AudioPlayer& p = audio.effects[i];
        audio.Stop(p);
        audioSources[i] = &p;
        audioClips[i] = kClips[i];
        p.clip = kClips[i];
        p.loop = false;
        // The same figures as effect level 2 in kEffectVolumes, the default level. Load below
        // changes no volume, so they hold until SetEnv runs.
        p.volume = kStartVolumes[i];
        audio.ApplyVolume(p);
    }
    for (int n = 0; n < 6; ++n)
        SoundSprites[n] = n == 0 ? "assets/art/ui/sound_off.svg" : "assets/art/ui/sound_on.svg";
    Load();
}

void SoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundManager::SoundPlay(int index) {
    if (index < 0 || index >= 3 || !audioSources[index]) return;
    Engine::Get().audio().Play(*audioSources[index]);
}

void SoundManager::SoundStop(int index) {
    if (index < 0 || index >= 3 || !audioSources[index]) return;
    Engine::Get().audio().Stop(*audioSources[index]);
}

void SoundManager::SetEnvSound() {
    // A level outside 0-5 can only come from an altered file; the button leaves it alone.
    if (envSound < 0 || envSound > 5) return;
    // Steps up and wraps: 2 becomes 3, and 5 becomes (5 + 1) % 6 = 0, which is silence.
    envSound = (envSound + 1) % 6;
    SetEnv();
    Save();
}

void SoundManager::SetBgmSound() {
    if (bgmSound < 0 || bgmSound > 5) return;
    bgmSound = (bgmSound + 1) % 6;
    SetBgm();
    Save();
}

void SoundManager::SetEnvLevel(int level) {
    if (level < 0 || level > 5) return;
    envSound = level;
    SetEnv();
    Save();
}

void SoundManager::SetBgmLevel(int level) {
    if (level < 0 || level > 5) return;
    bgmSound = level;
    SetBgm();
    Save();
}

void SoundManager::SetEnv() {
    // The level indexes tables of six and Load copies it from a file, so it is checked here too.
    // Level 3 gives the effects 0.7, 0.6 and 0.5.
    if (envSound < 0 || envSound > 5) return;
    if (EnvSoundImg) EnvSoundImg->sprite = SoundSprites[envSound];
    Audio& audio = Engine::Get().audio();
    for (int i = 0; i < 3; ++i) {
        if (!audioSources[i]) continue;
        audioSources[i]->volume = kEffectVolumes[envSound][i];
        audio.ApplyVolume(*audioSources[i]);
    }
}

void SoundManager::SetBgm() {
    if (bgmSound < 0 || bgmSound > 5) return;
    if (BgmImg) BgmImg->sprite = SoundSprites[bgmSound];
    if (bgmSource) {
        bgmSource->volume = kMusicVolumes[bgmSound];
        Engine::Get().audio().ApplyVolume(*bgmSource);
    }
}

void SoundManager::Load() {
    const std::string file = Paths::SaveFolder() + std::string(kSettingFileName);
    Recovered<SoundData> got =
        LoadWithRecovery(file, ReadSoundData, LoadRules<SoundData>{WriteSoundData, CheckSound});
    TellRecovery(file, got);
    if (got.useDefaults()) {
        envSound = 2;
        bgmSound = 1;
        return;
    }
    path = file;
    // The last record wins; an empty list leaves both levels as they were.
    for (const SoundData& d : got.records) {
        envSound = d.envSound;
        bgmSound = d.bgmSound;
    }
}

void SoundManager::Save() {
    const std::string file = Paths::SaveFolder() + std::string(kSettingFileName);
    // One record holds both levels, so a change of either writes the other again as it stands.
    ReportSave(file, WriteSoundData({SoundData(envSound, bgmSound)}, file));
}

void MusicSource::Start() {
    AudioPlayer* p = player();
    p->clip = clip;
    p->loop = true;
    p->volume = volume;
    Engine::Get().audio().Play(*p);
}

AudioPlayer* MusicSource::player() const {
    // The engine's own player, so the result is not null and two sources would share it.
    return &Engine::Get().audio().music;
}

AudioPlayer* MainCameraMusic() {
    GameObject* cam = Engine::Get().FindWithTag("MainCamera");
    MusicSource* m = cam ? cam->GetComponent<MusicSource>() : nullptr;
    return m ? m->player() : nullptr;
}

BW_REFLECT(SoundManager) {
    r.op("SetEnvLevel", &SoundManager::SetEnvLevel);
    r.op("SetBgmLevel", &SoundManager::SetBgmLevel);
    r.field("envSound", &SoundManager::envSound);
    r.field("bgmSound", &SoundManager::bgmSound);
    r.field("path", &SoundManager::path);
    r.field("EnvSoundImg", &SoundManager::EnvSoundImg);
    r.field("BgmImg", &SoundManager::BgmImg);
    r.field("audioClips", &SoundManager::audioClips, false);
    r.field("SoundSprites", &SoundManager::SoundSprites, false);
    r.getter("effectVolumes", [](SoundManager& s) {
        std::vector<float> v;
        for (AudioPlayer* p : s.audioSources) v.push_back(p ? p->volume : 0.f);
        return v;
    });
    // -1 stands for no music player, which 0 could not tell apart from silence.
    r.getter("bgmVolume", [](SoundManager& s) { return s.bgmSource ? s.bgmSource->volume : -1.f; });
    r.op("SoundPlay", &SoundManager::SoundPlay);
    r.op("SoundStop", &SoundManager::SoundStop);
    r.op("SetEnvSound", &SoundManager::SetEnvSound);
    r.op("SetBgmSound", &SoundManager::SetBgmSound);
    r.op("SetEnv", &SoundManager::SetEnv);
    r.op("SetBgm", &SoundManager::SetBgm);
    r.op("Load", &SoundManager::Load);
    r.op("Save", &SoundManager::Save);
}
