// Component hooks as the game relies on them: order over a life, creation inside a scene build and
// inside a frame, hidden objects.
#include <gtest/gtest.h>

#include "EngineTestKit.h"

namespace {

using Log = std::vector<std::string>;

class Lifecycle : public EngineTest {
  protected:
    // The log is attached after AddComponent returns, yet Awake is still recorded, because the
    // creation hooks run later. If they ran inside AddComponent, their entries would be lost.
    HookLog* Make(const std::string& name, GameObject* parent = nullptr) {
        auto* h = engine.CreateObject(name, parent)->AddComponent<HookLog>();
        h->log = &log;
        return h;
    }
    // Hands over the entries so far and leaves the log empty, so each check sees only what
    // happened since the previous one.
    Log Take() { return std::exchange(log, {}); }
};

// Steps through creation, hiding, showing and destruction, and empties the log after each step.
// Hiding and showing call their hooks at once, while Start, the updates and the destruction hooks
// wait for a frame.
TEST_F(Lifecycle, HooksRunInOrderOverAWholeLife) {
    HookLog* h = nullptr;
    Build([&](Engine&) { h = Make("A"); });
    EXPECT_EQ(Take(), (Log{"A.Awake", "A.OnEnable"}));

    Frames(1);
    // A default frame of 0.02 s brings exactly one FixedUpdate, which runs after Update. With
    // another frame length this one-to-one pairing need not hold.
    EXPECT_EQ(Take(), (Log{"A.Start", "A.Update", "A.FixedUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Update", "A.FixedUpdate"}));

    h->gameObject->SetActive(false);
    EXPECT_EQ(Take(), (Log{"A.OnDisable"}));
    Frames(3);
    EXPECT_EQ(Take(), Log{}) << "a hidden object gets no per-frame hooks";

    h->gameObject->SetActive(true);
    EXPECT_EQ(Take(), (Log{"A.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Log{"A.Update", "A.FixedUpdate"})) << "Start runs only once";

    engine.Destroy(h->gameObject);
    EXPECT_EQ(Take(), Log{}) << "destruction waits for the end of the frame";
    Frames(1);
    // An object marked for destruction before the frame gets no Update or FixedUpdate in it, only
    // the two closing hooks.
    EXPECT_EQ(Take(), (Log{"A.OnDisable", "A.OnDestroy"}));
    Frames(1);
    EXPECT_EQ(Take(), Log{});
}

TEST_F(Lifecycle, HidingAParentReachesItsChildren) {
    HookLog* parent = nullptr;
    Build([&](Engine&) {
        parent = Make("P");
        Make("C", parent->gameObject);
    });
    Frames(1);
    Take();
    parent->gameObject->SetActive(false);
    // The parent's hook comes before the child's, both when hiding and when showing. The child's
    // own active flag is never touched.
    EXPECT_EQ(Take(), (Log{"P.OnDisable", "C.OnDisable"}));
    Frames(1);
    EXPECT_EQ(Take(), Log{});
    parent->gameObject->SetActive(true);
    EXPECT_EQ(Take(), (Log{"P.OnEnable", "C.OnEnable"}));
}

// Hiding the object inside the build doesn't prevent Awake, but it holds back OnEnable and Start.
// Start is kept for the first frame in which the object is shown, however many frames pass before
// that.
TEST_F(Lifecycle, AnObjectMadeHiddenStartsWhenFirstShown) {
    HookLog* h = nullptr;
    Build([&](Engine&) {
        h = Make("H");
        h->gameObject->SetActive(false);
    });
    EXPECT_EQ(Take(), (Log{"H.Awake"}));
    Frames(3);
    EXPECT_EQ(Take(), Log{});
    h->gameObject->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Log{"H.OnEnable", "H.Start", "H.Update", "H.FixedUpdate"}));
}

// Remembers the fields it had when its creation hooks ran.
class Configured : public Component {
  public:
    int speed = 0;
    std::string item;
    // Starts at -1 so that a hook that never ran can be told from one that ran before the field
    // was set, which would leave 0.
    int speedInAwake = -1, speedInEnable = -1, speedInStart = -1;
    std::string itemInAwake;
    void Awake() override {
        speedInAwake = speed;
        itemInAwake = item;
    }
    void OnEnable() override { speedInEnable = speed; }
    void Start() override { speedInStart = speed; }
};

// In Awake, makes a child with a Configured component and sets its fields, as a prefab builder does.
class MakesChildInAwake : public Component {
  public:
    Configured* child = nullptr;
    void Awake() override {
        // The fields are set while this Awake is still running, so the child's own Awake must be
        // held back until it has returned.
        child = Engine::Get().CreateObject("child", gameObject)->AddComponent<Configured>();
        child->speed = 9;
        child->item = "Dough3";
    }
};

// Builders rely on this order: they add a component, fill in its fields and expect Awake to see
// them. The same must hold one level deeper, for a component added during another's Awake.
TEST_F(Lifecycle, FieldsSetRightAfterAddComponentAreSeenByTheCreationHooks) {
    Configured* direct = nullptr;
    MakesChildInAwake* maker = nullptr;
    Build([&](Engine& e) {
        direct = e.CreateObject("direct")->AddComponent<Configured>();
        direct->speed = 4;
        direct->item = "Egg1";
        maker = e.CreateObject("maker")->AddComponent<MakesChildInAwake>();
    });
    EXPECT_EQ(direct->speedInAwake, 4);
    EXPECT_EQ(direct->itemInAwake, "Egg1");
    EXPECT_EQ(direct->speedInEnable, 4);
    ASSERT_NE(maker->child, nullptr);
    EXPECT_EQ(maker->child->speedInAwake, 9)
        << "a component made inside Awake is awakened after its fields are set";
    EXPECT_EQ(maker->child->itemInAwake, "Dough3");
    Frames(1);
    EXPECT_EQ(maker->child->speedInStart, 9);
}

// On its first Update, makes an object with a HookLog and sets its fields.
class SpawnsInUpdate : public Component {
  public:
    Log* log = nullptr;
    Configured* made = nullptr;
    void Update(float) override {
        log->push_back("frame " + std::to_string(Engine::Get().frameCount()));
        // Ends every later call after its frame entry, so only one object is made while the log
        // still shows when this Update ran.
        if (made) return;
        GameObject* o = Engine::Get().CreateObject("New");
        o->AddComponent<HookLog>()->log = log;
        made = o->AddComponent<Configured>();
        made->speed = 5;
    }
};

TEST_F(Lifecycle, ObjectsMadeDuringUpdateStartOnTheNextFrame) {
    SpawnsInUpdate* s = nullptr;
    Build([&](Engine& e) {
        s = e.CreateObject("Spawner")->AddComponent<SpawnsInUpdate>();
        s->log = &log;
    });
    Frames(1);
    // The new object's hooks follow the frame entry, and its speed is already 5 in Awake, so they
    // ran after the fields had been set.
    EXPECT_EQ(Take(), (Log{"frame 1", "New.Awake", "New.OnEnable"}))
        << "made in frame 1: awakened that frame, no Start, Update or FixedUpdate yet";
    EXPECT_EQ(s->made->speedInAwake, 5);
    Frames(1);
    // Start comes ahead of the spawner's own entry, so pending Starts run before the frame's
    // updates. The spawner then updates before the object it made.
    EXPECT_EQ(Take(), (Log{"New.Start", "frame 2", "New.Update", "New.FixedUpdate"}));
}

// A routine that counts frames while its object is shown.
class FrameCounter : public Component {
  public:
    int updates = 0, routineTicks = 0;
    // Start runs once in a component's life, so nothing here launches the routine again after a
    // hide and show. A routine needed at each showing would have to be started from OnEnable.
    void Start() override { Engine::Get().StartRoutine(this, Count()); }
    void Update(float) override { ++updates; }

  private:
    Routine Count() {
        // The loop has no exit of its own. It ends only when the engine drops the routine, here
        // because the object is hidden.
        for (;;) {
            ++routineTicks;
            co_await NextFrame();
        }
    }
};

TEST_F(Lifecycle, HiddenObjectsGetNoUpdateAndTheirRoutinesStop) {
    FrameCounter* counter = nullptr;
    GameObject* parent = nullptr;
    Build([&](Engine& e) {
        parent = e.CreateObject("Parent");
        counter = e.CreateObject("Counter", parent)->AddComponent<FrameCounter>();
    });
    Frames(5);
    EXPECT_EQ(counter->updates, 5);
    EXPECT_EQ(counter->routineTicks, 5);
    EXPECT_EQ(engine.RunningRoutines(), 1u);

    parent->SetActive(false);  // hidden through its parent
    Frames(5);
    EXPECT_EQ(counter->updates, 5);
    EXPECT_EQ(counter->routineTicks, 5);
    // The routine is removed and not merely paused, even though it was the parent that was hidden.
    // Updates resume later and go from 5 to 10, but the tick count stays at 5.
    EXPECT_EQ(engine.RunningRoutines(), 0u);

    parent->SetActive(true);
    Frames(5);
    EXPECT_EQ(counter->updates, 10);
    EXPECT_EQ(counter->routineTicks, 5) << "a stopped routine stays stopped when the object is shown again";
}

// Destroys another object from its own OnDestroy (a panel taking its popup with it).
class TakesAlong : public Component {
  public:
    GameObject* other = nullptr;
    // Asks for another destruction while the engine is already carrying one out, so the engine's
    // destroy step must cope with its list growing under way.
    void OnDestroy() override { Engine::Get().Destroy(other); }
};

TEST_F(Lifecycle, AnObjectDestroyedFromAnOnDestroyHookGetsItsHooksToo) {
    HookLog* popup = nullptr;
    GameObject* panel = nullptr;
    Build([&](Engine& e) {
        popup = Make("Popup");
        panel = e.CreateObject("Panel");
        panel->AddComponent<TakesAlong>()->other = popup->gameObject;
    });
    Frames(1);
    Take();
    engine.Destroy(panel);
    Frames(1);
    // The popup still gets its updates, because it is marked only when the panel's OnDestroy runs
    // at the end of the frame. It is then removed in that same frame and not left for the next.
    EXPECT_EQ(Take(), (Log{"Popup.Update", "Popup.FixedUpdate", "Popup.OnDisable", "Popup.OnDestroy"}));
    EXPECT_EQ(engine.Find("Popup"), nullptr);
    Frames(2);
    EXPECT_EQ(Take(), Log{});
}

// A persistent object survives a scene change; the rest of the old scene is destroyed.
TEST_F(Lifecycle, PersistentObjectsSurviveASceneChange) {
    HookLog* kept = nullptr;
    engine.RegisterScene("First", [&](Engine&) {
        kept = Make("Kept");
        // Only the parent is marked. Child survives because it hangs below a persistent object,
        // while Gone has no such parent.
        kept->gameObject->persistent = true;
        Make("Child", kept->gameObject);
        Make("Gone");
    });
    engine.RegisterScene("Second", [&](Engine&) { Make("Fresh"); });
    engine.LoadSceneNow("First");
    Frames(1);
    Take();
    engine.LoadScene("Second");
    EXPECT_EQ(engine.currentScene(), "First") << "the switch waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(engine.currentScene(), "Second");
    Log l = Take();
    // Searches for single entries and doesn't compare the whole log, since this frame also holds
    // update hooks and the creation hooks of the new scene.
    EXPECT_NE(std::find(l.begin(), l.end(), "Gone.OnDestroy"), l.end());
    EXPECT_EQ(std::find(l.begin(), l.end(), "Kept.OnDestroy"), l.end());
    EXPECT_EQ(std::find(l.begin(), l.end(), "Child.OnDestroy"), l.end());
    EXPECT_NE(engine.Find("Kept"), nullptr);
    EXPECT_NE(engine.Find("Child"), nullptr);
    EXPECT_EQ(engine.Find("Gone"), nullptr);
    EXPECT_NE(engine.Find("Fresh"), nullptr);
}

}  // namespace

// The engine stops visiting objects whose components have no per-frame work, and hidden ones;
// whatever gives an object work again (a new component, showing it, enabling a component) brings
// it back, in its place in the order of creation.
namespace {
class Quiet : public Component {};  // no Update or FixedUpdate of its own
}  // namespace

TEST_F(Lifecycle, ObjectsWithoutWorkAreSkippedAndComeBackInTheirPlace) {
    GameObject *a = nullptr, *b = nullptr, *c = nullptr;
    Build([&](Engine& e) {
        a = e.CreateObject("A");
        a->AddComponent<HookLog>()->log = &log;
        b = e.CreateObject("B");
        b->AddComponent<Quiet>();
        c = e.CreateObject("C");
        c->AddComponent<HookLog>()->log = &log;
        for (int i = 0; i < 500; ++i) e.CreateObject("pooled")->AddComponent<Quiet>();
    });
    Frames(3);
    EXPECT_EQ(engine.ListedObjects(), 2u) << "objects with nothing to do are still visited";

    auto updates = [&] {
        std::vector<std::string> out;
        for (const std::string& l : log)
            if (l.find(".Update") != std::string::npos) out.push_back(l);
        log.clear();
        return out;
    };
    updates();
    b->AddComponent<HookLog>()->log = &log;  // B has work now: it runs between A and C
    Frames(2);
    EXPECT_EQ(updates(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update", "A.Update", "B.Update",
                                                   "C.Update"}));

    a->SetActive(false);
    Frames(1);
    EXPECT_EQ(updates(), (std::vector<std::string>{"B.Update", "C.Update"}));
    a->SetActive(true);
    Frames(1);
    EXPECT_EQ(updates(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update"}));

    // A component disabled from the start keeps its object listed, so enabling it is enough.
    GameObject* d = engine.CreateObject("D");
    auto* late = d->AddComponent<HookLog>();
    late->log = &log;
    late->enabled = false;
    Frames(3);
    updates();
    late->enabled = true;
    Frames(1);
    EXPECT_EQ(updates(), (std::vector<std::string>{"A.Update", "B.Update", "C.Update", "D.Update"}));
}
