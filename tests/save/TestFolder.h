#pragma once
// The shared helper moved to tests/TestFolder.h; this name stays for the tests that include it here.
#include "../TestFolder.h"
