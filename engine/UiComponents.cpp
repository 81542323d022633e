/*
 * Connects the engine's assets and widgets to the file types and names used to ask for them. A
 * single call first gives Resources one loader per asset type, then enters the component classes
 * in ComponentRegistry. Nothing is loaded or created here; the loaders run later, when an asset is
 * requested.
 */
#include "engine/UiComponents.h"

#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/UiAssets.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

namespace engine {

void RegisterUiComponents() {
    // Resources::Load of these types goes through the same per-path caches as the widgets.
    Resources::RegisterLoader<Sprite>({".png", ".jpg"}, [](const std::string&, const std::string& path) { return UiAssets::LoadSprite(path); });
    // Texture lists the same extensions as Sprite, so the requested type, not the file ending, has
    // to tell the two apart.
    Resources::RegisterLoader<Texture>({".png", ".jpg"}, [](const std::string&, const std::string& path) { return UiAssets::LoadTexture(path); });
    Resources::RegisterLoader<Material>({".json"}, [](const std::string&, const std::string& path) { return UiAssets::LoadMaterial(path); });
    Resources::RegisterLoader<AudioClip>({".ogg", ".wav"}, [](const std::string&, const std::string& path) { return UiAssets::LoadClip(path); });

    // The string is the key, independent of the C++ class name: renaming a class leaves its key
    // alone, while changing the string changes the key.
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    // Selectable, the base shared by Button, Toggle and Slider, gets no key of its own; just the
    // concrete widgets do.
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace engine
