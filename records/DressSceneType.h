#pragma once

// How the dress-up screen was entered.
enum class DressSceneType {
    MainLine = 0,
    Theme = 1,
    Practise = 2,
    FromFaceSpa = 3,
};
