#pragma once
// The component of every moving item lives with the item templates.
#include "flow/Items.h"
