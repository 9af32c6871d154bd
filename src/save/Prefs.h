#pragma once
#include "platform/KeyValueStore.h"

// The game's one key-value store, "bakeworks.db" in the save folder, opened on first use (and
// opened again should the save folder change, as it does between tests). Every part that keeps a
// value there ("SaveLastTime", the sales stand's stock) goes through this one store, so they all
// see each other's writes.
KeyValueStore& Prefs();
// Saves and closes the store; the next Prefs() opens it again, as a new start of the game does.
void ClosePrefs();
