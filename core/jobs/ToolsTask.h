#pragma once

// The tasks of the Tools page over whole trees, in the order of the page's task choice.
enum class ToolsTask { Verify = 0, Create = 1, TimerVerify = 2, MissingFiles = 3 };
