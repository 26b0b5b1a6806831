#pragma once
// The frames of the game's view states: a blank frame under a dialog (view
// state 0) and the tactical view (1). The application's Frame dispatches to
// these; the steps of a tactical frame are also callable on their own.
// Every step works over the game state and leaves alone what is not there:
// before the first quadrant is built, or after the scene was cleared, a
// frame draws the nebula backdrop and the interpreter only.
class cIQVPlatformWindow;
class cIQVRasterizer;
class cITacticalPointer;
class cTacticalScene;

// Blackout, the installed interpreter, Refresh.
void DrawBlankFrame(cIQVPlatformWindow& window);
// Blackout, the steps below, the installed interpreter, Refresh. The bridge
// may be null (no pointer, nothing told).
void DrawTacticalFrame(cTacticalScene& view, cIQVPlatformWindow& window, cITacticalPointer* bridge);
// The tactical frame between Blackout and the interpreter: the sensors, the
// quadrant, ship and torpedoes, the backdrop, the camera, the scene and the
// phaser beams, into the rasterizer.
void DrawTacticalSteps(cTacticalScene& view, cIQVRasterizer* rasterizer, cITacticalPointer* bridge);

void UpdateSensorFlicker(cTacticalScene& view);
void CheckQuadrantChange(cTacticalScene& view);
void PlaceShip();
void AnimateTorpedoes();
void DrawNebulaPanorama(cIQVRasterizer* rasterizer);
void SetupCamera(cTacticalScene& view, cITacticalPointer* bridge);
