/*
 * Turns a tap on a star into a broadcast of its index, and lights or dims it by swapping its
 * image's material.
 */
#include "home/StarRate.h"

#include "framework/EventCenter.h"
#include "records/GameEventType.h"

StarRate::StarRate(engine::SceneObject& star, int index) : transform(&star), index(index) {
    starButton = star.GetComponent<engine::Button>();
    starImage = star.GetComponent<engine::Image>();
    // Read before the first SetStarShow, which replaces the material on the image.
    if (engine::Image* image = starImage.get()) dimMaterial = image->material();
    if (engine::Button* button = starButton.get()) {
        // The handler copies the number, so it needs no pointer to this object.
        const int i = index;
        click_ = button->onClick.Add([i] { Zel::EventCenter::Broadcast<GameEventType::AFRateClickStar>(i); });
    }
}

void StarRate::OnStarClick() { Zel::EventCenter::Broadcast<GameEventType::AFRateClickStar>(index); }

void StarRate::SetStarShow(bool show) {
    if (engine::Image* image = starImage.get()) image->SetMaterial(show ? nullptr : dimMaterial);
}
