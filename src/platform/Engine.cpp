/*
 * Runs the objects and components of a scene frame by frame. Tick wakes new components, hands out
 * input, moves time on, runs routines and delayed calls, then Start and Update, then the fixed
 * steps that have fallen due, and last frees destroyed objects and switches scenes. Component code
 * can create, destroy, hide or stop things in the middle of this, so such requests are mostly
 * queued or marked and carried out at set points. The lists hold raw pointers into objects_, the
 * owner, and are cleaned out before it frees an object.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <stdexcept>

#include "platform/Adverts.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Render.h"

namespace {
Engine* gEngine = nullptr;
constexpr double kTimeEpsilon = 1e-9;
constexpr int kMaxCatchUp = 100000;  // bound on how often one routine or call may run in one frame
}  // namespace

// Gives the double nearest to the number as written: 0.02f widened directly is about
// 0.01999999955, while going through its shortest text gives 0.02, so long sums of frames do not
// drift. If the text conversion fails, the widened value is used. The cached pair is static and
// unguarded, so calls must come from one thread at a time.
double ExactSeconds(float seconds) {
    // The same frame length comes frame after frame: keep the last conversion.
    static float lastIn = 0;
    static double lastOut = 0;
    if (seconds == lastIn) return lastOut;
    char text[32];
    double exact = seconds;
    auto written = std::to_chars(text, text + sizeof text, seconds);  // shortest text that reads back
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, exact);
    lastIn = seconds;
    lastOut = exact;
    return exact;
}

// The fixed step is held twice: fixedStep_ as the exact double that the accumulator is measured
// against, fixedDeltaTime_ as the float passed to FixedUpdate and physics.
Engine::Engine(const EngineConfig& config)
    : config_(config),
      fixedDeltaTime_(config.fixedDeltaTime),
      fixedStep_(ExactSeconds(config.fixedDeltaTime)) {
    if (gEngine) throw std::logic_error("only one Engine may exist at a time");
    gEngine = this;
    physics_ = std::make_unique<PhysicsWorld>();
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<Audio>();
    clock_ = std::make_unique<SystemClock>();
    random_ = std::make_unique<Random>(config.seed);
    adverts_ = adverts::MakeLocalService();
}

Engine::~Engine() {
    // Everything goes at once: no contact handler runs for a partner that is about to go too.
    for (auto& o : objects_) o->destroyed_ = true;
    // Roots are enough, as DestroyImmediate walks the whole subtree; going through children as
    // well would visit them twice.
    for (auto& o : objects_)
        if (!o->parent()) DestroyImmediate(o.get());
    workers_.clear();
    pendingWorkers_.clear();
    // Objects go before physics_, so component destructors still find the physics world. gEngine
    // is cleared last, which keeps Get() working in the hooks above.
    objects_.clear();
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    physics_.reset();
    gEngine = nullptr;
}

// Needs a living Engine; Exists() tells whether there is one.
Engine& Engine::Get() {
    assert(gEngine);
    return *gEngine;
}
bool Engine::Exists() {
    return gEngine != nullptr;
}

void Engine::SetAudio(std::unique_ptr<Audio> audio) {
    audio_ = std::move(audio);
}
// The old clock is freed here, so a reference taken from clock() earlier must not be used
// afterwards.
void Engine::SetClock(std::unique_ptr<WallClock> clock) {
    clock_ = std::move(clock);
}
void Engine::SetAdverts(std::unique_ptr<adverts::Service> adverts) {
    adverts_ = std::move(adverts);
}

// ---- objects ---------------------------------------------------------------------------------

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(name);
    // Ids rise in order of creation, and MergeWorkers relies on them to keep updates in that
    // order.
    obj->id_ = nextObjectId_++;
    GameObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    Enlist(raw);
    if (parent) raw->SetParent(parent);
    return raw;
}

// Awake waits for FlushCreation, so the code that adds a component can still set it up first. The
// object is listed again because it may have dropped out as idle.
void Engine::RegisterComponent(Component* c) {
    pendingAwake_.push_back(c);
    Enlist(c->gameObject);
}

// listed_ means that the object is in workers_ or pendingWorkers_; testing it keeps an object from
// being updated twice a frame. New entries go to the pending list, so workers_ does not grow while
// it is being walked.
void Engine::Enlist(GameObject* o) {
    if (o->listed_ || o->destroyed_) return;
    o->listed_ = true;
    pendingWorkers_.push_back(o);
}

size_t Engine::ListedObjects() const {
    return size_t(
               std::count_if(workers_.begin(), workers_.end(), [](GameObject* o) { return o != nullptr; })) +
           pendingWorkers_.size();
}

// Drops the empty slots and merges the newcomers in by id: workers 1, 4, 7 and pending 5, 2 give
// 1, 2, 4, 5, 7. Positions shift, so it runs before a walk over workers_, not during one.
void Engine::MergeWorkers() {
    workers_.erase(std::remove(workers_.begin(), workers_.end(), nullptr), workers_.end());
    if (pendingWorkers_.empty()) return;
    auto byId = [](const GameObject* a, const GameObject* b) { return a->id_ < b->id_; };
    std::sort(pendingWorkers_.begin(), pendingWorkers_.end(), byId);
    const auto middle = workers_.insert(workers_.end(), pendingWorkers_.begin(), pendingWorkers_.end());
    std::inplace_merge(workers_.begin(), middle, workers_.end(), byId);
    pendingWorkers_.clear();
}

void Engine::FlushCreation() {
    while (!pendingAwake_.empty()) {
        std::vector<Component*> batch;
        // Swapped out because Awake and OnEnable may register more components; the outer loop
        // takes those in a further round.
        batch.swap(pendingAwake_);
        for (Component* c : batch) {
            // Hidden components get Awake too; their OnEnable waits until HierarchyActiveChanged
            // shows them.
            if (c->gameObject->destroyed() || c->awakened_) continue;
            c->awakened_ = true;
            c->Awake();
        }
        // A second pass, so the whole batch has had Awake before this loop calls the first
        // OnEnable.
        for (Component* c : batch) {
            if (c->gameObject->destroyed()) continue;
            if (c->isActiveAndEnabled() && !c->enabledHookRan_) {
                c->enabledHookRan_ = true;
                c->OnEnable();
            }
            // A component may be queued twice if it was shown during the first pass; started_
            // keeps Start from running again.
            if (c->isActiveAndEnabled()) pendingStart_.push_back(c);
        }
    }
}

static void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (auto* ch : obj->children()) CollectSubtree(ch, out);
}

void Engine::HierarchyActiveChanged(GameObject* obj, bool active) {
    // A snapshot, parents before children, so hooks may rearrange the tree during the walk.
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    for (GameObject* o : subtree) {
        // A child switched off itself stays hidden when its parent is shown, and an earlier hook
        // may have changed the state again.
        if (o->destroyed() || o->activeInHierarchy() != active) continue;
        if (active) Enlist(o);
        for (auto& cp : o->components_) {
            Component* c = cp.get();
            // Not awake yet: FlushCreation will call OnEnable for it if it is shown by then.
            if (!c->awakened_) continue;
            if (active && c->enabled && !c->enabledHookRan_) {
                c->enabledHookRan_ = true;
                c->OnEnable();
                if (!c->started_) pendingStart_.push_back(c);
            } else if (!active && c->enabledHookRan_) {
                c->enabledHookRan_ = false;
                c->OnDisable();
                // Hiding ends the routines for good, but delayed calls go on and still fire while
                // the object is hidden.
                StopRoutines(c);
            }
        }
    }
}

// The subtree counts as destroyed from here on, but hooks and freeing wait for FlushDestroyed, so
// pointers to it stay valid until then. A second call for the same object, or for a child of it,
// does nothing.
void Engine::Destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    for (GameObject* o : subtree) o->destroyed_ = true;
    pendingDestroy_.push_back(obj);
}

void Engine::DestroyImmediate(GameObject* obj) {
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    for (GameObject* o : subtree) {
        o->destroyed_ = true;
        for (auto& cp : o->components_) {
            Component* c = cp.get();
            // OnDisable runs only if OnEnable did, and OnDestroy only after an Awake, so hooks
            // come in pairs.
            if (c->enabledHookRan_) {
                c->enabledHookRan_ = false;
                c->OnDisable();
            }
            if (c->awakened_) c->OnDestroy();
            // Done after OnDestroy, so that routines and calls started by the hook are stopped too
            // and do not outlive their owner.
            StopRoutines(c);
            CancelInvokes(c);
        }
    }
    // Leaving the parent matters when a child was destroyed first and its parent later in the
    // frame: the parent's walk no longer meets the child, whose hooks would otherwise run twice.
    if (obj->parent_) {
        auto& sib = obj->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), obj), sib.end());
        obj->parent_ = nullptr;
    }
}

void Engine::FlushDestroyed() {
    if (pendingDestroy_.empty()) return;
    // Hooks may destroy more objects: those go in this flush too, never freed without their hooks.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* o : batch) DestroyImmediate(o);
    }
    // The tests read the objects, so these lists have to be cleaned before objects_ is erased
    // below.
    auto dead = [](Component* c) { return c->gameObject->destroyed(); };
    pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(), dead),
                        pendingAwake_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                        pendingStart_.end());
    auto gone = [](GameObject* o) { return o && o->destroyed(); };
    workers_.erase(std::remove_if(workers_.begin(), workers_.end(), gone), workers_.end());
    pendingWorkers_.erase(std::remove_if(pendingWorkers_.begin(), pendingWorkers_.end(), gone),
                          pendingWorkers_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed(); }),
                   objects_.end());
}

// Of several shown objects with the name, the one created first is returned.
GameObject* Engine::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

// Unlike the two searches above, this one includes hidden objects.
std::vector<GameObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag == tag) out.push_back(o.get());
    return out;
}

// ---- scenes ----------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, std::function<void(Engine&)> builder) {
    scenes_[name] = std::move(builder);
}

// Only notes the name; Tick switches at its end, and the last request in a frame wins.
void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("unknown scene \"" + name + "\"");
    pendingScene_ = name;
}

// Switches inside the call and frees the old scene's objects, so code running on one of those must
// use LoadScene instead.
void Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) throw std::invalid_argument("unknown scene \"" + name + "\"");
    DoLoadScene(name);
}

void Engine::DoLoadScene(std::string nameCopy) {
    const std::string& name = nameCopy;  // the argument may be pendingScene_ itself
    // Cleared before the hooks and the builder run, so a LoadScene made by them stays pending for
    // a later Tick.
    pendingScene_.clear();
    FlushDestroyed();
    // Walked by index because hooks may create objects and so move the vector's storage.
    // Persistent objects are told about the unload as well.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed()) continue;
        for (size_t k = 0; k < o->components_.size(); ++k)
            if (o->components_[k]->awakened_) o->components_[k]->OnSceneUnload();
    }
    std::vector<GameObject*> roots;
    // The persistent flag counts on roots only: a persistent child goes with its root.
    for (auto& o : objects_)
        if (!o->parent() && !o->persistent && !o->destroyed()) roots.push_back(o.get());
    for (GameObject* r : roots) Destroy(r);
    FlushDestroyed();
    // Set before the builder runs, so the builder and the Awake calls already see the new name.
    currentScene_ = name;
    scenes_.at(name)(*this);
    FlushCreation();
}

// ---- routines and delayed calls --------------------------------------------------------------

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    RoutineId id = nextRoutineId_++;
    // Inside a routine or call that runs late, now_ is the moment it was due, not the frame's
    // time.
    h.promise().logicalTime = now_;
    // Listed before its first run, so the body can already be stopped by id or owner.
    routines_.push_back({id, owner, h});
    // Like any routine start, the body runs at once up to its first wait.
    h.resume();
    // Searched for again because the body may have started other routines and moved the entries.
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& r) { return r.id == id; });
    if (it != routines_.end() && (it->dead || it->handle.done())) it->dead = true;
    return id;
}

// Only marks the entry. A routine may stop itself while running, and its frame must not be
// destroyed until RunRoutines has finished its pass.
void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.dead = true;
}

void Engine::StopRoutines(Component* owner) {
    for (auto& r : routines_)
        if (r.owner == owner) r.dead = true;
}

void Engine::RunRoutines() {
    // Routines started during the pass have already run up to their first wait and are left for
    // the next frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        for (int guard = 0; guard < kMaxCatchUp; ++guard) {
            RoutineEntry& r = routines_[i];
            if (r.dead || r.handle.done()) break;
            auto& p = r.handle.promise();
            if (p.nextFrame) {
                // A frame wait reached after other waits in this frame stays for the next one.
                if (guard > 0) break;  // one frame-wait per frame
                p.nextFrame = false;
                p.logicalTime = time_;
            } else if (p.resumeAt <= time_ + kTimeEpsilon) {
                p.logicalTime = p.resumeAt;
            } else {
                break;
            }
            // Copied first: the body may start routines and move the entries, after which r and p
            // no longer point to anything.
            Routine::Handle h = r.handle;
            // While it runs, now_ is the time it was due. Resumed for 1.00 in a frame at 1.05, its
            // Invoke with a delay of 0.1 falls due at 1.10, not 1.15.
            now_ = p.logicalTime;
            h.resume();
            now_ = time_;
        }
    }
    for (auto& r : routines_)
        if (!r.dead && r.handle.done()) r.dead = true;
    for (auto& r : routines_)
        if (r.dead && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.handle; }),
                    routines_.end());
}

CallId Engine::Invoke(Component* owner, double delay, std::function<void()> fn) {
    CallId id = nextCallId_++;
    // An interval of -1 marks a single call. A negative delay counts as 0.
    invokes_.push_back({id, owner, now_ + std::max(0.0, delay), -1, std::move(fn)});
    return id;
}

CallId Engine::InvokeRepeating(Component* owner, double delay, double interval, std::function<void()> fn) {
    CallId id = nextCallId_++;
    // An interval of at least a millisecond makes the due time move forward on each run; with 0,
    // RunInvokes would repeat the call until its bound.
    invokes_.push_back({id, owner, now_ + std::max(0.0, delay), std::max(interval, 1e-3), std::move(fn)});
    return id;
}

void Engine::CancelInvoke(CallId id) {
    for (auto& c : invokes_)
        if (c.id == id) c.cancelled = true;
}

void Engine::CancelInvokes(Component* owner) {
    for (auto& c : invokes_)
        if (c.owner == owner) c.cancelled = true;
}

// False for a single call while its own function runs, as it is marked cancelled beforehand; a
// repeating one still gives true.
bool Engine::IsInvoking(CallId id) const {
    for (auto& c : invokes_)
        if (c.id == id) return !c.cancelled;
    return false;
}

void Engine::RunInvokes() {
    // The bound covers the calls of one frame together; what is still due after it waits for the
    // next frame.
    for (int guard = 0; guard < kMaxCatchUp; ++guard) {
        // Earliest due call first; ties in the order they were made.
        InvokeEntry* next = nullptr;
        for (auto& c : invokes_)
            if (!c.cancelled && c.due <= time_ + kTimeEpsilon && (!next || c.due < next->due)) next = &c;
        if (!next) break;
        // A copy, because the function may add calls and move the entry that holds it.
        std::function<void()> fn = next->fn;
        now_ = next->due;
        if (next->interval < 0)
            next->cancelled = true;
        else
            next->due += next->interval;
        fn();  // may add or cancel calls; `next` is not used after this
        now_ = time_;
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& c) { return c.cancelled; }),
                   invokes_.end());
}

// ---- frame -----------------------------------------------------------------------------------

void Engine::RunStartAndUpdate(float dt) {
    // Start for everything shown since the last frame, including what those Starts create.
    // Hidden components are not kept waiting here: showing them queues them again.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        for (Component* c : batch) {
            if (c->gameObject->destroyed() || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
        // Wakes what the Starts created and queues it for Start, so the loop goes round again for
        // it.
        FlushCreation();
    }
    MergeWorkers();
    // Objects listed during the walk wait in pendingWorkers_ and get their first Update next
    // frame.
    const size_t n = workers_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* o = workers_[i];
        if (o->destroyed() || !o->activeInHierarchy()) {  // showing it again lists it again
            o->listed_ = false;
            workers_[i] = nullptr;
            continue;
        }
        bool idle = true;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (!c->enabled || !c->awakened_) {
                // Keeps the object listed, so a component enabled later gets its Start here. One
                // added during this walk is not awake yet and lands here too; Enlist passed over
                // its object as already listed.
                idle = false;
                continue;
            }
            if (!c->started_) {  // enabled after it was shown
                c->started_ = true;
                c->Start();
            }
            c->Update(dt);
            idle = idle && c->noUpdate_ && c->noFixedUpdate_;
        }
        // With both flags set on its components the object needs no further visits and leaves the
        // list; RegisterComponent or showing it again brings it back.
        if (idle && !o->destroyed() && workers_[i] == o) {
            o->listed_ = false;
            workers_[i] = nullptr;
        }
    }
}

// Input is handled before time moves on, so handlers still see the previous frame's time.
// timeScale applies to the fixed steps as well, since they are fed from the same dt.
void Engine::Tick(float frameSeconds) {
    const double dt = ExactSeconds(frameSeconds * timeScale);
    FlushCreation();
    ProcessUiInput(*this);
    input_->DispatchKeys();
    time_ += dt;
    now_ = time_;
    deltaTime_ = float(dt);
    ++frameCount_;
    RunRoutines();
    RunInvokes();
    FlushCreation();
    RunStartAndUpdate(deltaTime_);
    FlushCreation();
    physicsAccumulator_ += dt;
    // With a step of 0.02, a frame of 0.05 gives two steps and leaves 0.01 for later frames. The
    // tolerance lets a sum of 0.0199999999 count as a full step.
    while (physicsAccumulator_ + kTimeEpsilon >= fixedStep_) {
        physicsAccumulator_ -= fixedStep_;
        MergeWorkers();
        const size_t n = workers_.size();
        for (size_t i = 0; i < n; ++i) {
            GameObject* o = workers_[i];
            if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
            for (size_t k = 0; k < o->components_.size(); ++k) {
                Component* c = o->components_[k].get();
                // FixedUpdate does not come before Start, even for a component created earlier in
                // this frame.
                if (c->started_ && c->enabled) c->FixedUpdate(fixedDeltaTime_);
            }
        }
        physics_->Step(fixedDeltaTime_);
        FlushCreation();
    }
    input_->EndFrame();
    // Freeing and scene changes come last, when none of the hooks called above is still running.
    FlushDestroyed();
    if (!pendingScene_.empty()) DoLoadScene(pendingScene_);
}

// Only tells the components; time, routines and updates are not stopped here.
void Engine::Pause(bool paused) {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->OnApplicationPause(paused);
    }
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the hooks, so a Quit called from one of them returns at once.
    quitRequested_ = true;
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) o->components_[k]->OnApplicationQuit();
    }
}
