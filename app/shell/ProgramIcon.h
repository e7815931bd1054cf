#pragma once

#include <QIcon>

// The program's own icon in every size it is drawn in, for the title bars and the task bar; an
// installed copy also has it in the icon theme, where the launcher finds it.
QIcon ProgramIcon();
