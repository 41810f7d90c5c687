// The boot scene: the singletons that survive every scene load, the boot
// loader, and the title with its loading bar on the cream background.

#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "data/hard_data.hpp"
#include "data/user_data_component.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"
#include "menus/language_manager.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "sound/sound_manager_object.hpp"
#include "startup/game_load_manager.hpp"
#include "startup/game_scenes.hpp"
#include "startup/loading_screen.hpp"

#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

constexpr int kLoadingDepth = 2000;
constexpr float kPixel = 4.0f;
constexpr engine::Vec2 kCanvas{720.0f, 1280.0f};
constexpr engine::Vec2 kBarSize{520.0f, 48.0f};
constexpr engine::Color kInk = engine::Color::Hex(0x2B1A12);

std::vector<std::uint8_t> GuardKey(const engine::World& world) {
    const auto file = world.GetServices().GetPlatform().AssetsDir() / "config" / "deployment.json";
    return platform::DeploymentSettings::Load(file).GetBytes(UserDataComponent::GUARD_KEY_POINTER);
}

engine::Sprite& AddSkinSprite(engine::Node& parent, const std::string& name, std::string_view sprite,
                              engine::Vec2 at, int depth) {
    engine::Node& node = parent.AddChild(name);
    node.position = {at.x, at.y, 0.0f};
    auto& picture = node.AddComponent<engine::Sprite>();
    picture.SetSprite(std::string(ui_sprites::kAtlas), std::string(sprite));
    picture.depth = depth;
    return picture;
}

engine::Sprite& AddBarPiece(engine::Node& bar, const std::string& name, std::string_view sprite,
                            engine::Vec2 size, int depth) {
    engine::Sprite& piece = AddSkinSprite(bar, name, sprite, {}, depth);
    piece.type = engine::Sprite::Type::Sliced;
    piece.pixelSize = kPixel;
    piece.SetSize(size);
    return piece;
}

void BuildLoadingScreen(engine::Node& root) {
    engine::Node& screen = root.AddChild("Loading");
    screen.AddComponent<engine::UiRoot>();
    auto& panel = screen.AddComponent<engine::Panel>();
    panel.depth = kLoadingDepth;
    auto& loading = screen.AddComponent<LoadingScreen>();
    loading._panel = panel;

    // Covers the main scene while it comes up, and keeps its taps.
    auto& background = screen.AddChild("Background").AddComponent<engine::Sprite>();
    background.SetSize(kCanvas);
    background.color = engine::RenderSystem::kClearColor;
    background.raycastTarget = true;

    AddSkinSprite(screen, "Logo", ui_sprites::kLogo, {0.0f, 220.0f}, 1).MakePixelPerfect(kPixel);

    engine::Node& bar = screen.AddChild("LoadingBar");
    bar.position = {0.0f, -240.0f, 0.0f};
    AddBarPiece(bar, "Frame", ui_sprites::kTimeBarFrame, kBarSize, 2);
    engine::Sprite& fill = AddBarPiece(bar, "Fill", ui_sprites::kTimeBarFill,
                                       {kBarSize.x - 4.0f * kPixel, kBarSize.y - 4.0f * kPixel}, 3);
    fill.type = engine::Sprite::Type::Filled;
    fill.fillDirection = engine::Sprite::FillDirection::Horizontal;
    fill.fillOrigin = engine::Sprite::FillOrigin::Left;
    fill.fillAmount = 0.0f;
    loading._barFill = fill;

    engine::Node& caption = bar.AddChild("Caption");
    caption.position = {0.0f, -64.0f, 0.0f};
    auto& label = caption.AddComponent<engine::Label>();
    label.SetFontSize(32);
    label.alignment = engine::Label::Align::Center;
    label.color = kInk;
    label.depth = 4;
    caption.AddComponent<engine::Localize>().SetKey(std::string(text_keys::kBootLoading));
}

}  // namespace

void GameScenes::BuildBootScene(engine::Scene& scene, const BootServices& addServices) {
    engine::World* world = scene.GetWorld();
    if (!world) throw std::logic_error("boot scene built outside a world");
    engine::Node& root = scene.Root();

    root.AddChild("HardData").AddComponent<HardData>();
    root.AddChild("UserData").AddComponent<UserDataComponent>(GuardKey(*world));
    SoundManagerObject::Add(root);
    if (addServices) addServices(root);  // AdsManager, GameCenter
    root.AddChild("LanguageManager").AddComponent<LanguageManager>();
    root.AddChild("GameLoadManager").AddComponent<GameLoadManager>()._scene = std::string(MAIN);
    BuildLoadingScreen(root);
}

}  // namespace bunstack
