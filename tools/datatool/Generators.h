#pragma once
// Every family of the game's data files. Each family lives in a file of its
// own and appends its files to the list; to add a family, declare its
// function here and name it in Generators.cpp.
#include "Asset.h"

void AddBitmapFont(tAssets& assets);
void AddCockpitImages(tAssets& assets);
void AddCursorImage(tAssets& assets);
void AddDialogImages(tAssets& assets);
void AddGuiTestImages(tAssets& assets);
void AddLoadingImage(tAssets& assets);
void AddSceneImages(tAssets& assets);
void AddSceneModels(tAssets& assets);
void AddSounds(tAssets& assets);

// All the game's files, in the order the families add them.
tAssets GenerateAllAssets();
// Files made for tests only and kept out of the game's archive: the GUI's
// test strips.
tAssets GenerateTestAssets();
