#pragma once
// The model key of a tactical scene instance, found by matching its mesh
// with those of the 24 registered keys: for tests and pictures that look
// at a scene from outside.
#include <string>

class cQVScene;
class cQVSceneObject;

// "?" for a mesh of none of the keys.
std::string ModelKeyOf(cQVScene& scene, const cQVSceneObject& object);
