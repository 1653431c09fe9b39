#pragma once

// Indexes into the picture catalogue (see PictureCatalog.cpp for the files).
namespace Picture {
constexpr int Background = 0;
constexpr int StartScreen = 1;
constexpr int Aim = 2;
constexpr int Digit0 = 3;       // "no0.gif" .. "no9.gif" are 3..12
constexpr int SplashFirst = 13; // "spl_0001.gif" .. "spl_0015.gif" are 13..27
constexpr int SplashFrames = 15;
constexpr int TargetFirst = 28; // target kind k is picture 28 + k, the bird (kind 9) is 37
constexpr int Bird = 37;
constexpr int LabelHits = 38;
constexpr int LabelMisses = 39;
constexpr int LabelShotsFired = 40;
constexpr int LabelTargets = 41;
constexpr int LabelBirds = 42;
constexpr int LabelScore = 43;
constexpr int TimeScale = 44;
constexpr int BirdHitFirst = 45; // "Birdlogo_00.gif" .. "Birdlogo_12.gif" are 45..57
constexpr int BirdHitFrames = 13;
constexpr int Count = 58;
} // namespace Picture
