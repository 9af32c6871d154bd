#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"

// One engine per test (the engine is one per process, so tests never share it).
class EngineTest : public ::testing::Test {
  protected:
    // What the hooks write; declared before the engine so it outlives the engine's teardown hooks.
    std::vector<std::string> log;
    Engine engine;

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    // Registers a scene and loads it at once, as the game's start-up does.
    void Build(const std::function<void(Engine&)>& builder, const std::string& name = "Test") {
        engine.RegisterScene(name, builder);
        engine.LoadSceneNow(name);
    }
};

// Writes every hook it receives into a shared log as "<object>.<Hook>".
class HookLog : public Component {
  public:
    std::vector<std::string>* log = nullptr;

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update(float) override { Add("Update"); }
    void FixedUpdate(float) override { Add("FixedUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

  private:
    void Add(const char* hook) {
        if (log) log->push_back(gameObject->name + "." + hook);
    }
};

// Counts contact and trigger events per frame, by the other object's name.
class ContactLog : public Component {
  public:
    struct Event {
        std::string kind;  // "Enter", "Stay", "Exit", "TriggerEnter", "TriggerStay", "TriggerExit"
        std::string other;
        uint64_t frame;
    };
    std::vector<Event> events;
    std::function<void(const std::string& kind, GameObject* other)> onEvent;

    void OnCollisionEnter(const Collision& c) override { Add("Enter", c.gameObject); }
    void OnCollisionStay(const Collision& c) override { Add("Stay", c.gameObject); }
    void OnCollisionExit(const Collision& c) override { Add("Exit", c.gameObject); }
    void OnTriggerEnter(Collider* c) override { Add("TriggerEnter", c->gameObject); }
    void OnTriggerStay(Collider* c) override { Add("TriggerStay", c->gameObject); }
    void OnTriggerExit(Collider* c) override { Add("TriggerExit", c->gameObject); }

    int Count(const std::string& kind, const std::string& other = "") const {
        int n = 0;
        for (auto& e : events)
            if (e.kind == kind && (other.empty() || e.other == other)) ++n;
        return n;
    }
    int CountInFrame(const std::string& kind, const std::string& other, uint64_t frame) const {
        int n = 0;
        for (auto& e : events)
            if (e.kind == kind && e.other == other && e.frame == frame) ++n;
        return n;
    }
    // Frame of the first event of this kind, or 0.
    uint64_t FirstFrame(const std::string& kind, const std::string& other) const {
        for (auto& e : events)
            if (e.kind == kind && e.other == other) return e.frame;
        return 0;
    }

  private:
    void Add(const char* kind, GameObject* other) {
        events.push_back({kind, other->name, Engine::Get().frameCount()});
        if (onEvent) onEvent(kind, other);
    }
};

// A physics body on a new root object.
inline Collider* MakeBody(Engine& e, const std::string& name, Vec2 pos, Vec2 size, BodyType type,
                          int layer = 0, bool trigger = false) {
    GameObject* o = e.CreateObject(name);
    o->transform.localPosition = pos;
    o->layer = layer;
    auto* c = o->AddComponent<Collider>();
    c->bodyType = type;
    c->size = size;
    c->isTrigger = trigger;
    return c;
}
