#pragma once

// The tasks of the Tools page over whole trees. The values are the items of the page's task
// choice, in their order, as JobChoices carries them.
enum class ToolsTask { Verify = 0, Create = 1, TimerVerify = 2, MissingFiles = 3 };
