#pragma once
// What the ship and the quadrants read of the running game: the game state
// holds them, so they reach its galaxy, its ship, its hours and its torpedo
// launcher through these rather than through the game state's own header.
class cGalaxy;
class cITorpedoLauncher;
class cPlayerShip;

cGalaxy& RunningGalaxy();
cPlayerShip& RunningShip();
int& RunningHoursLeft();
// None until the application sets the game state's launcher.
cITorpedoLauncher* RunningTorpedoLauncher();
