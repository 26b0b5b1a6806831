#pragma once
// The base of every mesh builder: fills a target mesh it does not own.
#include <vector>

#include "framework/3d/QVObject3d.h"

class cIQVDataStream;
class cQVMaterialLibrary;

class cQVObject3dBuilder
{
public:
    explicit cQVObject3dBuilder(cQVObject3d* target) : m_target(target) {}
    virtual ~cQVObject3dBuilder() {}
    // Fills the target; the base reads nothing.
    virtual bool Build(cIQVDataStream* stream) { return true; }
    virtual void SetMaterialLibrary(cQVMaterialLibrary* library) {}

protected:
    cQVObject3d* GetTarget() { return m_target; }
    std::vector<cQVVertex>& GetTargetNormals() { return m_target->GetNormals(); }
    std::vector<sTexCoord>& GetTargetTexCoords() { return m_target->GetTexCoords(); }
    std::vector<cQVPolygon>& GetTargetPolygons() { return m_target->GetPolygons(); }

private:
    cQVObject3d* m_target;
};
