#pragma once
// The phaser beams drawn over the scene, and the sparks flying off the
// struck end of each beam in window pixels.
class cIQVRasterizer;

// The last step of a tactical frame, after the scene.
void DrawPhaserEffects(cIQVRasterizer* rasterizer);
