/*
 * Fills two registries: one lets Resources load pictures, materials and sounds by type and file
 * extension, the other lets templates create components by name. The loaders hand over to
 * UiAssets, so an asset asked for through Resources and one asked for by a widget come from the
 * same cache.
 */
#include "engine/ui/UiComponents.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/AudioSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAssets.h"

namespace engine {

// The loaders capture nothing and look up the running app when they are called, so an app has to
// be running at load time. Of their two strings they pass on the second, the path.
void RegisterUiComponents() {
    // Resources::Load of these types goes through the same per-path caches as the widgets.
    Resources::RegisterLoader<Sprite>(
        {".png", ".jpg"}, [](const std::string&, const std::string& path) { return UiAssets::LoadSprite(path); });
    // Same extensions as for Sprite: the type asked for decides whether a .png comes back as a
    // sprite or a texture.
    Resources::RegisterLoader<Texture>(
        {".png", ".jpg"}, [](const std::string&, const std::string& path) { return UiAssets::LoadTexture(path); });
    Resources::RegisterLoader<Material>(
        {".json"}, [](const std::string&, const std::string& path) { return UiAssets::LoadMaterial(path); });
    Resources::RegisterLoader<AudioClip>(
        {".ogg", ".wav"}, [](const std::string&, const std::string& path) { return UiAssets::LoadClip(path); });

    // The strings are what templates write as "type". They are independent of the C++ names, so a
    // class can be renamed without touching templates as long as its string stays.
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<Collider2D>("Collider2D");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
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
