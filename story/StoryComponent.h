/*
 * Gathers the objects the story player draws on: two speakers, the dialog, the choices, the
 * background and the dress-up area. StoryPanel reads them throughout, and PlotDressItem changes
 * the background and the doll's outfit through them.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The story player's references into its own template. The template names each field by the
// path of its object ({"ref": "a/b"}) and the two pooled cells by template ({"template": path}).
class StoryComponent : public engine::Component {
public:
    // Each speaker is a stack of separate images, so emotion, hair and outfit can change without
    // replacing the body.
    engine::Ref<engine::SceneObject> leftPlayer;
    engine::Ref<engine::Image> leftPlayerBody;
    engine::Ref<engine::Image> leftPlayerHair;
    engine::Ref<engine::Image> leftPlayerEmo;
    engine::Ref<engine::Image> leftPlayerCloth;
    engine::Ref<engine::SceneObject> rightPlayer;
    engine::Ref<engine::Image> rightPlayerBody;
    engine::Ref<engine::Image> rightPlayerHair;
    engine::Ref<engine::Image> rightPlayerEmo;
    engine::Ref<engine::Image> rightPlayerCloth;
    engine::Ref<engine::SceneObject> StoryDialog;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Text> dialogContentTxt;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::SceneObject> ChoiceContent;
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Button> backButton;
    // Both templates stay null when their key is missing; StoryPanel throws when it needs one that
    // is null.
    const engine::Template* ChoiceButton = nullptr;
    const engine::Template* plotDressItem = nullptr;
    // Parent of the strip cells, for outfits and scenes alike.
    engine::Ref<engine::SceneObject> DressBottomContent;
    engine::Ref<engine::Button> NextDressButton;
    // The doll shown while dressing, separate from the two speakers.
    engine::Ref<engine::SceneObject> Dress;
    engine::Ref<engine::Image> Dress_playerBody;
    engine::Ref<engine::Image> Dress_playerHair;
    engine::Ref<engine::Image> Dress_playerEmo;
    engine::Ref<engine::Image> Dress_playerCloth;

    void ReadTemplate(const nlohmann::json& settings, engine::TemplateReader& reader) override;
};
