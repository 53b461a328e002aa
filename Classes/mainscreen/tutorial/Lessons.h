// The scripts of the fourteen lessons.
#pragma once

#include "mainscreen/tutorial/LessonStage.h"

#include <span>

// The lessons that depth brings, in the order in which they are tried.
struct DepthLesson {
    int floor;
    _tutorialKind lesson;
};

inline constexpr std::array<DepthLesson, 9> kDepthLessons = {{
    {3, _tutorialKind::Selling},
    {5, _tutorialKind::Missions},
    {7, _tutorialKind::EquipAndElevator},
    {8, _tutorialKind::Car},
    {10, _tutorialKind::DrillParts},
    {15, _tutorialKind::KeyExchange},
    {20, _tutorialKind::Booster},
    {30, _tutorialKind::Managers},
    {50, _tutorialKind::BuildMenu},
}};

using LessonStep = void (*)(const LessonStage& stage);

std::span<const LessonStep> lessonSteps(_tutorialKind lesson);
