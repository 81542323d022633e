#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace Zel {

// A particle effect placed in a template. Our engine simulates no particles; the component
// marks where an effect sits so the UI converter can keep it in canvas order.
class ParticleSystem : public engine::Component {};

// Draws the particle system of its object as a UI graphic, in canvas (sibling) order.
class UIParticle : public engine::Graphic {
public:
    void Draw(engine::UiDrawContext&) override {}
};

// Makes every particle effect under its object draw inside the UI, never catching touches.
class ChangeAllParticlesToUIParticle : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Zel
