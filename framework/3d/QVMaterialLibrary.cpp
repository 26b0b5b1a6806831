/*
 * Stores split copies of materials in a vector and a name map.
 */
#include "framework/3d/QVMaterialLibrary.h"

int cQVMaterialLibrary::AddMaterial(const char* name, const cQVMaterial& material)
{
    cQVMaterial copy = material;
    copy.SplitColors();
    m_inOrder.push_back(copy);
    // A taken name keeps its entry, yet the vector still grows.
    m_byName.emplace(name, copy);
    return static_cast<int>(m_inOrder.size()) - 1;
}

cQVMaterial* cQVMaterialLibrary::FindMaterial(const char* name)
{
    auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : &found->second;
}
