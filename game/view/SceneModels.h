#pragma once
// Models a scene uses but does not own: the scene keeps pointers only, so
// whoever fills a scene keeps its models here for as long as the scene lives.
#include <memory>
#include <vector>

#include "framework/3d/QVObject3d.h"

class cSceneModels
{
public:
    // A new empty model, kept until the store goes.
    cQVObject3d* Add()
    {
        m_models.push_back(std::make_unique<cQVObject3d>());
        return m_models.back().get();
    }
    size_t Count() const { return m_models.size(); }

private:
    std::vector<std::unique_ptr<cQVObject3d>> m_models;
};
