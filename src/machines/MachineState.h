#pragma once
// What the console's `state` shows of a machine beyond its record: the counters and switches of
// its behaviour (kneader eggCnt/flourCnt/milkCnt, oven doughCnt, wind windOn, pillar isStart,
// treasure box isCrt, the work animation's rate, smoking).
#include <nlohmann/json.hpp>

class GameObject;

void DescribeMachineCounters(GameObject* machine, nlohmann::json& out);
