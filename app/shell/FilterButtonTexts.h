#pragma once

struct Program;
class QWidget;

// The captions and hints of the skip-list buttons, which tell whether each list is in force.
void ApplyFilterButtonTexts(QWidget& window, Program& program);
