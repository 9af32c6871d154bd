#pragma once
#include <array>
#include <string>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Render.h"

// Three effect players and the music player, with one saved level (0-5) for the effects and one for
// the music. Lives across scenes.
class SoundManager : public Component {
  public:
    BW_INSTANCE(SoundManager);
    std::array<AudioPlayer*, 3> audioSources{};  // click, dollar, product
    std::array<std::string, 3> audioClips{};
    AudioPlayer* bgmSource = nullptr;  // the music player on the play scene's main camera
    Image* EnvSoundImg = nullptr;
    Image* BgmImg = nullptr;
    std::array<std::string, 6> SoundSprites{};  // the picture of each level
    int envSound = 2;
    int bgmSound = 1;
    std::string path;

    void Awake() override;
    void OnDestroy() override;
    void SoundPlay(int index);
    void SoundStop(int index);
    void SetEnvSound();
    void SetBgmSound();
    // A tap on a step of the settings' bars: that level (0-5), shown, heard and saved.
    void SetEnvLevel(int level);
    void SetBgmLevel(int level);
    void SetEnv();
    void SetBgm();
    void Load();
    void Save();

    // The volumes of the three effects at each effect level.
    static constexpr float kEffectVolumes[6][3] = {
        {0, 0, 0},          {0.3f, 0.2f, 0.1f}, {0.5f, 0.4f, 0.3f},
        {0.7f, 0.6f, 0.5f}, {0.9f, 0.8f, 0.7f}, {1.0f, 0.9f, 0.8f},
    };
    static constexpr float kMusicVolumes[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
};

// The music player of a scene, on its main camera: starts the background music when the scene starts,
// at its own volume until the settings are applied.
class MusicSource : public Component {
  public:
    std::string clip = "Music/Bgm";
    float volume = 0.2f;
    void Start() override;
    AudioPlayer* player() const;
};

// The music player on the object tagged "MainCamera", or nullptr.
AudioPlayer* MainCameraMusic();
