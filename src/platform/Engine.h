#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"

class PhysicsWorld;
class Input;
class Audio;
class WallClock;
class Random;
class Renderer;
class TextureCache;
namespace adverts {
class Service;
}

using RoutineId = uint64_t;
using CallId = uint64_t;

struct EngineConfig {
    bool headless = true;
    uint64_t seed = 1;
    float fixedDeltaTime = 0.02f;
};

// One engine per process: the object store, scenes, the game clock with its routines and delayed
// calls, and the services (physics, input, audio, clocks, random, adverts). Frame order:
// input -> routines and delayed calls -> Start/Update -> physics steps with contact dispatch ->
// deferred destruction and scene change.
class Engine {
  public:
    explicit Engine(const EngineConfig& config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Get();
    static bool Exists();

    // Objects.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    void Destroy(GameObject* obj);  // deferred to the end of the frame
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeHidden = false) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    // How many objects a frame visits (shown ones that may have per-frame work).
    size_t ListedObjects() const;
    // Runs creation hooks of everything made since the last flush (scene builders and prefabs call it).
    void FlushCreation();

    // Scenes: builders registered by name; LoadScene replaces the current scene at the end of the frame.
    void RegisterScene(const std::string& name, std::function<void(Engine&)> builder);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    void LoadScene(const std::string& name);
    void LoadSceneNow(const std::string& name);
    const std::string& currentScene() const { return currentScene_; }

    // Game clock.
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float timeScale = 1.f;

    // Timed routines owned by a component: stopped when its object is hidden or destroyed.
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(Component* owner);
    size_t RunningRoutines() const { return routines_.size(); }
    // Delayed calls on game time; cancellable at any moment, also from inside a call.
    CallId Invoke(Component* owner, double delay, std::function<void()> fn);
    CallId InvokeRepeating(Component* owner, double delay, double interval, std::function<void()> fn);
    void CancelInvoke(CallId id);
    void CancelInvokes(Component* owner);
    bool IsInvoking(CallId id) const;

    // One frame of dt seconds (scaled by timeScale). Game time counts the frame as the decimal it
    // was written as (see ExactSeconds).
    void Tick(float dt);
    void Pause(bool paused);  // the application pause event
    void Quit();              // the application quit event; the runner stops after this frame
    bool quitRequested() const { return quitRequested_; }

    PhysicsWorld& physics() { return *physics_; }
    Input& input() { return *input_; }
    Audio& audio() { return *audio_; }
    WallClock& clock() { return *clock_; }
    Random& random() { return *random_; }
    adverts::Service& adverts() { return *adverts_; }  // the rewarded-advert providers
    const EngineConfig& config() const { return config_; }
    void SetAudio(std::unique_ptr<Audio> audio);
    void SetClock(std::unique_ptr<WallClock> clock);
    void SetAdverts(std::unique_ptr<adverts::Service> adverts);

  private:
    friend class GameObject;
    void RegisterComponent(Component* c);
    // Puts a new, shown or extended object back in the list of objects visited each frame.
    void Enlist(GameObject* o);
    void MergeWorkers();
    void HierarchyActiveChanged(GameObject* obj, bool active);
    void RunRoutines();
    void RunInvokes();
    void RunStartAndUpdate(float dt);
    void FlushDestroyed();
    void DestroyImmediate(GameObject* obj);
    void DoLoadScene(std::string name);

    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        bool dead = false;
    };
    struct InvokeEntry {
        CallId id;
        Component* owner;
        double due;
        double interval;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    EngineConfig config_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Objects that may have per-frame work, in creation order (ids rise with it): shown ones with
    // a component that is not yet started, is disabled, or has its own Update or FixedUpdate. A
    // busy factory holds thousands of pooled, hidden objects that a frame need not visit.
    std::vector<GameObject*> workers_;
    std::vector<GameObject*> pendingWorkers_;  // joining at the next walk
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    std::map<std::string, std::function<void(Engine&)>> scenes_;
    std::string currentScene_;
    std::string pendingScene_;
    uint64_t nextObjectId_ = 1;

    double time_ = 0;
    float deltaTime_ = 0;
    uint64_t frameCount_ = 0;
    float fixedDeltaTime_ = 0.02f;
    double fixedStep_ = 0.02;  // fixedDeltaTime_ as an exact decimal
    double physicsAccumulator_ = 0;
    // The moment the running routine or delayed call stands at (time_ outside them): what new waits
    // and calls count from, so that leftover time carries over to them.
    double now_ = 0;

    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    uint64_t nextRoutineId_ = 1;
    uint64_t nextCallId_ = 1;
    bool quitRequested_ = false;

    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<adverts::Service> adverts_;
};

template <class T>
T* Engine::FindObjectOfType(bool includeHidden) const {
    for (auto& o : objects_) {
        if (o->destroyed() || (!includeHidden && !o->activeInHierarchy())) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

// A frame length as the decimal it was written as (0.02f -> 0.02). Summing the float itself makes
// fifty 0.02 s frames fall short of one second, and every wait would end a frame late.
double ExactSeconds(float seconds);

// Manager convention: a static instance set on creation and cleared on destruction.
#define BW_INSTANCE(Class) static inline Class* instance = nullptr

// For a manager kept across scenes (one per process) to call in Awake: the first one made holds
// `instance` and is made persistent; a later copy (its scene built again) destroys its own object.
// True for the holder.
template <class T>
bool HoldPersistentInstance(T* self) {
    if (T::instance && T::instance != self) {
        Engine::Get().Destroy(self->gameObject);
        return false;
    }
    T::instance = self;
    self->gameObject->persistent = true;
    return true;
}
