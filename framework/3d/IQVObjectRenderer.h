#pragma once
// A model that draws itself (grid, starfield, cursors) in place of the
// scene's polygon path. When Draw is called the model-view top holds camera x
// object, and eyeVertices the mesh's positions in eye space (x, y, z, w only);
// the hook projects, maps and draws with the pipeline and the rasterizer.
#include <vector>

#include "framework/3d/QVVertex.h"

class cIQVRasterizer;
class cQVPipeline;
class cQVSceneObject;

class cIQVObjectRenderer
{
public:
    virtual void Draw(cQVSceneObject* object, cIQVRasterizer* rasterizer, cQVPipeline* pipeline,
                      std::vector<cQVVertex>* eyeVertices, int count) = 0;

protected:
    // Owned and deleted by the game, never through this interface.
    ~cIQVObjectRenderer() {}
};
