#include "engine/state/EngineState.h"
