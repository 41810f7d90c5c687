// Layout of the falling-burger backdrop: one drop line above the top of the
// canvas holding every pooled burger, layer sprite, coin, the advert token
// and the floating coin text.

#include "characters/drop_burger.hpp"
#include "characters/scene_burger_drops.hpp"
#include "core/callbacks.hpp"
#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/no_tween_target_button.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;

// Behind every screen it is opened beside.
constexpr int kPanelDepth = -100;
// The drop line sits just above the canvas; at twice the size of its units
// a fall of 800 ends below the bottom edge, burger and all.
constexpr float kLineAboveCanvas = 80.0f;
constexpr engine::Vec2 kLineAt{0.0f, engine::kCanvasSize.y / 2 + kLineAboveCanvas};
constexpr float kLineScale = 2.0f;

constexpr engine::Color kGlow{1.0f, 0.88f, 0.25f, 0.55f};
constexpr engine::Vec2 kGlowSize{64.0f, 64.0f};
constexpr float kTextScale = 2.0f;
constexpr float kTextBoomScale = 3.2f;
constexpr float kTextPopSeconds = 0.25f;
constexpr float kTextRiseSeconds = 0.8f;
constexpr float kTextFadeDelay = 0.3f;
constexpr float kTextFadeSeconds = 0.5f;
// Above every depth the drops hand out.
constexpr int kTextDepth = Scene_BurgerDrops::DEPTH_LAST + 1000;

// A fall: the drops give it its path and time when they hand the object out.
engine::TweenPosition& AddFall(engine::Node& node) {
    return AddStoppedTween<engine::TweenPosition>(node, 1.0f);
}

engine::Sprite& AddDropPicture(engine::Node& node, std::string_view sprite) {
    engine::Sprite& picture = AddPicture(node, sprite, 0);
    picture.MakePixelPerfect(Scene_BurgerDrops::LAYER_PIXEL);
    return picture;
}

void BuildBurgers(engine::Node& line, Scene_BurgerDrops& drops) {
    for (int i = 0; i < Scene_BurgerDrops::BURGER_POOL; ++i) {
        engine::Node& burger = line.AddChild("Burger" + std::to_string(i));
        burger.AddComponent<DropBurger>();
        AddFall(burger).onFinished.Add(
            [owner = engine::Ref<Scene_BurgerDrops>(&drops), node = engine::Ref<engine::Node>(burger)] {
                if (owner && node) owner->OnFinish_MoveDownBurger(*node);
            });
        drops._burgerPool.emplace_back(burger);
    }
    for (int i = 0; i < Scene_BurgerDrops::STACK_POOL; ++i) {
        auto& layer = line.AddChild("Layer" + std::to_string(i)).AddComponent<engine::Sprite>();
        layer.raycastTarget = true;  // a press on any layer is a press on its burger
        drops._stackPool.emplace_back(layer);
    }
}

void BuildCoins(engine::Node& line, Scene_BurgerDrops& drops) {
    for (int i = 0; i < Scene_BurgerDrops::COIN_POOL; ++i) {
        engine::Node& coin = line.AddChild("Coin" + std::to_string(i));
        AddDropPicture(coin, ui_sprites::kCoin).raycastTarget = true;
        AddFall(coin);
        AddPicture(coin.AddChild("Glow"), ui_sprites::kFlash, kGlowSize, 0).color = kGlow;
        auto& button = coin.AddComponent<engine::NoTweenTargetButton>();
        button.onClick.Add(
            [owner = engine::Ref<Scene_BurgerDrops>(&drops), node = engine::Ref<engine::Node>(coin)] {
                if (owner && node) owner->OnClick_Coin(*node);
            });
        drops._coinPool.emplace_back(coin);
    }
}

void BuildToken(engine::Node& line, Scene_BurgerDrops& drops) {
    engine::Node& token = line.AddChild("AdsToken");
    AddDropPicture(token, ui_sprites::kAdToken).raycastTarget = true;
    AddFall(token);
    auto& button = token.AddComponent<engine::Button>();
    button.onClick.Add(
        [owner = engine::Ref<Scene_BurgerDrops>(&drops), node = engine::Ref<engine::Node>(token)] {
            if (owner && node) owner->OnClick_Ads(*node);
        });
    drops._ads = token;
}

void BuildCoinText(engine::Node& line, Scene_BurgerDrops& drops) {
    engine::Node& node = line.AddChild("CoinText");
    node.scale = {kTextScale, kTextScale};
    node.color.a = 0.0f;  // nothing to say before the first tap
    auto& text = node.AddComponent<engine::Label>();
    text.SetFontSize(kFontSmall);
    text.alignment = engine::Label::Align::Center;
    text.color = palette::kInk;
    text.depth = kTextDepth;

    AddStoppedTween<engine::TweenPosition>(node, kTextRiseSeconds, &engine::ease::OutQuad);
    auto& fade = AddStoppedTween<engine::TweenAlpha>(node, kTextFadeSeconds);
    fade.from = 1.0f;
    fade.to = 0.0f;
    fade.delay = kTextFadeDelay;
    auto& pop = AddStoppedTween<engine::TweenScale>(node, kTextPopSeconds, &engine::ease::OutQuad);
    pop.from = {kTextBoomScale, kTextBoomScale};
    pop.to = {kTextScale, kTextScale};
    drops._coinText = text;
}

}  // namespace

void Scene_BurgerDrops::BuildScene(engine::Scene& scene) {
    engine::Node& root = scene.Root().AddChild("Backdrop");
    root.AddComponent<engine::UiRoot>();
    AddPanel(root, kPanelDepth);
    auto& drops = root.AddComponent<Scene_BurgerDrops>();

    engine::Node& line = AddNode(root, "Drops", kLineAt);
    line.scale = {kLineScale, kLineScale};
    drops._parantStack = line;

    BuildBurgers(line, drops);
    BuildCoins(line, drops);
    BuildToken(line, drops);
    BuildCoinText(line, drops);
}

}  // namespace bunstack
