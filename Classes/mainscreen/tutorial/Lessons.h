// The scripts of the fourteen lessons.
#pragma once

#include "mainscreen/tutorial/LessonStage.h"

#include <span>

using LessonStep = void (*)(const LessonStage& stage);

std::span<const LessonStep> lessonSteps(_tutorialKind lesson);
