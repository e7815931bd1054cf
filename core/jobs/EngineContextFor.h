#pragma once

#include "engine/EngineContext.h"

struct Program;

// The engines' view of the running program: its settings, requests, error fields and log.
EngineContext EngineContextFor(Program& program, FileProgress* progress = nullptr);
