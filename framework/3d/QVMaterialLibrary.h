#pragma once
// The game's materials by name (case-sensitive), and in order of addition.
#include <map>
#include <string>
#include <vector>

#include "framework/3d/QVMaterial.h"

class cQVMaterialLibrary
{
public:
    // Stores a copy with its channels split and returns its place in the
    // order of addition; a name already present keeps its first material.
    int AddMaterial(const char* name, const cQVMaterial& material);
    // The material of that exact name, or null when none was added under it.
    cQVMaterial* FindMaterial(const char* name);

private:
    std::map<std::string, cQVMaterial> m_byName;
    std::vector<cQVMaterial> m_inOrder;
};
