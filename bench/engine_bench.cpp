// Headless frame cost with N items riding rails, beside a bare Box2D world doing the same work.
//
// Items are 30 px boxes on layer 8 (items ignore each other) resting on rows of static 120 x 20 px
// rails, 100 items to a row. Every rail moves each item it touches by speed x step in its
// continuing-contact handler, and an item that reaches the end of its row goes back to the start.
// One frame is Engine::Tick(0.02f): one physics step. The bare run steps a b2World with the same
// bodies, shapes and filters, and moves the items of every touching contact the same way.
//
//   engine_bench                      every size, then the frame/bare table
//   engine_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Physics.h"

namespace {

constexpr int kItemLayer = 8;
constexpr int kItemsPerRow = 100;
constexpr float kItemSpacing = 60;
constexpr float kRowLength = kItemsPerRow * kItemSpacing;  // 6000 px, 50 rails
constexpr float kRailWidth = 120, kRailHeight = 20, kItemSize = 30;
constexpr float kRowGap = 200;
constexpr float kSpeed = 149.5f;  // px per second: one world unit
constexpr float kStep = 0.02f;
constexpr float kPPM = PhysicsWorld::kPixelsPerMetre;
constexpr int kSettleFrames = 100;
// Untimed frames after a run over which the counters are averaged: one rail width of travel, so
// both runs count the same mix of items on one rail and items across two.
constexpr int kCountFrames = 41;

int Rows(int items) {
    return (items + kItemsPerRow - 1) / kItemsPerRow;
}
float RowY(int row) {
    return row * kRowGap;
}
float ItemX(int i) {
    return (i % kItemsPerRow) * kItemSpacing + kItemSpacing / 2;
}
float ItemY(int i) {
    return RowY(i / kItemsPerRow) + kRailHeight / 2 + kItemSize / 2 + 1;
}
// Where an item goes back to the start of its row.
constexpr float kWrapAt = kRowLength - kItemSize / 2, kWrapTo = kItemSize / 2;

// The rail: moves items along x in its continuing contacts, as the game's rails do.
class BenchRail : public Component {
  public:
    void OnCollisionStay(const Collision& c) override {
        GameObject* item = c.gameObject;
        if (item->layer != kItemLayer) return;
        Transform& t = item->transform;
        t.localRotation = 0;
        t.localPosition.x += kSpeed * kStep;
        if (t.localPosition.x > kWrapAt) t.localPosition.x = kWrapTo;
    }
};

size_t TouchingContacts(b2World& w) {
    size_t n = 0;
    for (b2Contact* c = w.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++n;
    return n;
}

void BuildEngineScene(Engine& e, int items) {
    e.physics().IgnoreLayerCollision(kItemLayer, kItemLayer);
    e.RegisterScene("Rails", [items](Engine& en) {
        for (int row = 0; row < Rows(items); ++row)
            for (float x = kRailWidth / 2; x < kRowLength; x += kRailWidth) {
                GameObject* rail = en.CreateObject("1_Rail");
                rail->transform.localPosition = {x, RowY(row)};
                auto* c = rail->AddComponent<Collider>();
                c->size = {kRailWidth, kRailHeight};
                rail->AddComponent<BenchRail>();
            }
        for (int i = 0; i < items; ++i) {
            GameObject* item = en.CreateObject("Egg1");
            item->layer = kItemLayer;
            item->transform.localPosition = {ItemX(i), ItemY(i)};
            auto* c = item->AddComponent<Collider>();
            c->bodyType = BodyType::Dynamic;
            c->size = {kItemSize, kItemSize};
        }
    });
    e.LoadSceneNow("Rails");
}

void EngineFrame(benchmark::State& state) {
    const int items = int(state.range(0));
    EngineConfig config;
    config.fixedDeltaTime = kStep;
    Engine engine(config);
    BuildEngineScene(engine, items);
    for (int i = 0; i < kSettleFrames; ++i) engine.Tick(kStep);
    for (auto _ : state) engine.Tick(kStep);
    double contacts = 0, awake = 0;
    for (int i = 0; i < kCountFrames; ++i) {
        engine.Tick(kStep);
        contacts += double(TouchingContacts(engine.physics().world()));
        awake += double(engine.physics().AwakeBodyCount());
    }
    state.counters["contacts"] = contacts / kCountFrames;
    state.counters["awake"] = awake / kCountFrames;
}

// The same bodies straight in Box2D; item moves are summed per body and applied before the next
// step, as the engine's sync does.
struct BareWorld {
    b2World world{b2Vec2(0, -9.8f)};
    std::vector<b2Body*> items;
    std::vector<float> dx;

    explicit BareWorld(int count) {
        b2FixtureDef fd;
        fd.friction = 0.3f;
        fd.density = 1;
        b2PolygonShape railShape;
        railShape.SetAsBox(kRailWidth / 2 / kPPM, kRailHeight / 2 / kPPM);
        fd.shape = &railShape;
        fd.filter.categoryBits = 1;
        fd.filter.maskBits = 0xFFFF;
        for (int row = 0; row < Rows(count); ++row)
            for (float x = kRailWidth / 2; x < kRowLength; x += kRailWidth) {
                b2BodyDef def;
                def.position = {x / kPPM, RowY(row) / kPPM};
                world.CreateBody(&def)->CreateFixture(&fd);
            }
        b2PolygonShape itemShape;
        itemShape.SetAsBox(kItemSize / 2 / kPPM, kItemSize / 2 / kPPM);
        fd.shape = &itemShape;
        fd.filter.categoryBits = 1 << kItemLayer;
        fd.filter.maskBits = uint16_t(0xFFFF & ~(1 << kItemLayer));
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            def.position = {ItemX(i) / kPPM, ItemY(i) / kPPM};
            def.userData.pointer = uintptr_t(i + 1);
            b2Body* b = world.CreateBody(&def);
            b->CreateFixture(&fd);
            items.push_back(b);
        }
        dx.assign(items.size(), 0);
    }

    void Frame() {
        for (size_t i = 0; i < items.size(); ++i) {
            if (dx[i] == 0) continue;
            b2Body* b = items[i];
            b2Vec2 p = b->GetPosition();
            p.x += dx[i] / kPPM;
            if (p.x * kPPM > kWrapAt) p.x = kWrapTo / kPPM;
            b->SetTransform(p, 0);
            b->SetAwake(true);
            dx[i] = 0;
        }
        world.Step(kStep, 6, 2);
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            uintptr_t a = c->GetFixtureA()->GetBody()->GetUserData().pointer;
            uintptr_t b = c->GetFixtureB()->GetBody()->GetUserData().pointer;
            if (uintptr_t item = a ? a : b) dx[item - 1] += kSpeed * kStep;
        }
    }
};

void BareBox2dStep(benchmark::State& state) {
    BareWorld bare(int(state.range(0)));
    for (int i = 0; i < kSettleFrames; ++i) bare.Frame();
    for (auto _ : state) bare.Frame();
    double contacts = 0, awake = 0;
    for (int i = 0; i < kCountFrames; ++i) {
        bare.Frame();
        contacts += double(TouchingContacts(bare.world));
        for (b2Body* b : bare.items) awake += b->IsAwake();
    }
    state.counters["contacts"] = contacts / kCountFrames;
    state.counters["awake"] = awake / kCountFrames;
}

BENCHMARK(EngineFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBox2dStep)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then frame / bare per size (CPU time; the median when repeated).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            Entry& e = times_[r.run_name.function_name][r.run_name.args];
            if (median) e.median = r.GetAdjustedCPUTime();
            e.sum += median ? 0 : r.GetAdjustedCPUTime();
            e.count += median ? 0 : 1;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& frame = times_["EngineFrame"];
        auto& bare = times_["BareBox2dStep"];
        std::printf("\n%8s %12s %12s %8s\n", "items", "frame us", "bare us", "ratio");
        for (auto& [n, f] : frame) {
            auto it = bare.find(n);
            if (it == bare.end()) continue;
            double ft = f.value(), bt = it->second.value();
            std::printf("%8s %12.1f %12.1f %8.2f\n", n.c_str(), ft, bt, bt > 0 ? ft / bt : 0.0);
        }
    }

  private:
    struct Entry {
        double sum = 0, median = -1;
        int count = 0;
        double value() const { return median >= 0 ? median : count ? sum / count : 0; }
    };
    std::map<std::string, std::map<std::string, Entry>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
