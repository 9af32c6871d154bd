#pragma once
// What the sales stand's files share (SalesStandManager.cpp: the stock; SalesCustomers.cpp: the
// customers; SalesPayment.cpp: what an order pays; SalesStandConsole.cpp: the console's names).
#include "platform/Engine.h"
#include "platform/Random.h"
#include "ui/Widgets.h"

namespace stand_parts {
inline int Range(int from, int below) {
    return Engine::Get().random().Range(from, below);
}

using ui::Show;

// The counts' names come from the content, which is read after start-up: registered when the first
// manager wakes.
void RegisterBreadNames();
}  // namespace stand_parts
