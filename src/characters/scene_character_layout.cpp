// Layout of the character screen: Home and the coins up top, the title, the
// character on its stage between the paging arrows, its description, the
// select button, and the portal that sells a new friend. The backdrop's
// falling burgers show through the empty canvas behind it.

#include "characters/character_animation_helper.hpp"
#include "characters/character_figure_layout.hpp"
#include "characters/portal_open_layout.hpp"
#include "characters/scene_character.hpp"
#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "data/hard_data.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;
using palette::kHighlight;
using palette::kInk;

// The select button's state colours: toasted bun, lettuce, and stone.
constexpr engine::Color kBrown = palette::kToasted;
constexpr engine::Color kGreen = palette::kLettuce;
constexpr engine::Color kGray = palette::kStone;

constexpr engine::Vec2 kHomeAt{-296.0f, 568.0f};
constexpr IconButtonLook kHomeLook{.face = ui_sprites::kButtonPrimary,
                                   .size = {96.0f, 96.0f},
                                   .iconAt = {0.0f, kPixel / 2},
                                   .iconScale = kIconPixel};
// Home and the coin box share y 568 and form one row: Home covers x -344 to -248, the coin box 56
// to 336.
constexpr engine::Vec2 kCoinBoxAt{196.0f, 568.0f};
constexpr engine::Vec2 kCoinBoxSize{280.0f, 80.0f};
constexpr engine::Vec2 kTitleAt{0.0f, 468.0f};
constexpr engine::Vec2 kTitleSize{400.0f, 88.0f};
constexpr engine::Vec2 kTitleCaptionAt{0.0f, kPixel};

// The character stands on its feet at the stage's origin.
constexpr engine::Vec2 kStageAt{0.0f, 110.0f};
// The arrows' height and the portal's landing point both derive from the figure's size, so a new
// scale moves them along; the page number and the description box keep their fixed places.
constexpr float kCharacterScale = 7.0f;
constexpr engine::Vec2 kCharacterSize = CharacterFigureLayout::Size(kCharacterScale);
constexpr engine::Vec2 kShadowAt{0.0f, 4.0f};
constexpr engine::Vec2 kShadowSize{200.0f, 40.0f};
// The middle of the figure in the screen's coordinates: the stage's y of 110 plus half the
// figure's height, since the figure stands on the stage's origin.
constexpr engine::Vec2 kPortalLandsAt{0.0f, kStageAt.y + kCharacterSize.y * 0.5f};
constexpr engine::Vec2 kPageAt{0.0f, 72.0f};
constexpr int kArrowDepth = 10;
constexpr float kArrowX = 272.0f;
constexpr float kArrowY = kStageAt.y + kCharacterSize.y * 0.5f;
constexpr engine::Vec2 kArrowSize{112.0f, 136.0f};
constexpr float kArrowScale = 6.0f;
constexpr float kPopFrom = 0.2f;
constexpr float kPopSeconds = 0.5f;

constexpr engine::Vec2 kInfoAt{0.0f, -70.0f};
constexpr engine::Vec2 kInfoSize{620.0f, 200.0f};
// Leaves a margin of 24 on each side of the box: (620 - 572) / 2.
constexpr float kInfoTextWidth = 572.0f;
constexpr engine::Vec2 kInfoTextAt{0.0f, kPixel / 2};
constexpr float kInfoLineSpacing = 6.0f;
// Measured from the box's centre, so it follows a resize: 620 / 2 - 40 = 270 and 200 / 2 - 4 = 96,
// near the top right corner.
constexpr engine::Vec2 kInfoBadgeAt{kInfoSize.x / 2 - 40.0f, kInfoSize.y / 2 - 4.0f};

constexpr engine::Vec2 kSelectAt{0.0f, -248.0f};
constexpr engine::Vec2 kSelectSize{320.0f, 104.0f};
constexpr engine::Vec2 kSelectCaptionAt{0.0f, kPixel};

constexpr engine::Vec2 kPortalAt{0.0f, -420.0f};
constexpr engine::Vec2 kPortalSize{440.0f, 150.0f};
constexpr engine::Vec2 kPortalIconAt{-148.0f, 0.0f};
constexpr float kPortalIconScale = 2.5f;
constexpr engine::Vec2 kPortalCaptionAt{44.0f, 26.0f};
constexpr engine::Vec2 kPortalCoinAt{4.0f, -30.0f};
constexpr float kPortalCoinScale = kIconPixel;
constexpr engine::Vec2 kPortalPriceAt{34.0f, -30.0f};
// Near the top right corner of the button: 440 / 2 - 30 = 190 and 150 / 2 - 8 = 67.
constexpr engine::Vec2 kPortalBadgeAt{kPortalSize.x / 2 - 30.0f, kPortalSize.y / 2 - 8.0f};

void BuildTopBar(engine::Node& screen, Scene_Character& roster) {
    AddIconButton(screen, "HomeButton", kHomeAt, kHomeLook, ui_sprites::kIconHome, {}, 10)
        .onClick.Add(Callback::Of<&Scene_Character::OnClick_Home>(&roster));
    roster._coin = AddCoinBox(screen, kCoinBoxAt, kCoinBoxSize, 1);
    AddTitlePlate(screen, kTitleAt, kTitleSize, text_keys::kRosterTitle, kFontLarge, kTitleCaptionAt, 2);
}

// Returns the button without a handler, so the caller binds the click for its side; both arrows
// share one height and differ in the sign of x and the picture.
engine::Button& BuildArrow(engine::Node& screen, const std::string& name, float x, std::string_view arrow) {
    engine::Node& node = AddNode(screen, name, {x, kArrowY});
    // A generous, invisible touch area around the small arrow.
    AddTouchArea(node, kArrowSize, kArrowDepth);
    auto& button = node.AddComponent<engine::Button>();
    // The tween target is the picture, one depth above the touch area, so press feedback does not
    // act on the node that carries the area.
    button.SetTweenTarget(&AddPixelPicture(node, "Arrow", arrow, {}, kArrowScale, kArrowDepth + 1));
    return button;
}

void BuildStage(engine::Node& screen, Scene_Character& roster) {
    // Shadow and figure are children of this node, so the pop scales them together; with the
    // origin at the feet, the figure grows upward from the floor.
    engine::Node& stage = AddNode(screen, "CharacterObjects", kStageAt);
    AddSliced(AddNode(stage, "Shadow", kShadowAt), ui_sprites::kShadow, kShadowSize, 2);
    roster._character = CharacterFigureLayout::Build(stage, {}, kCharacterScale, 3);

    // Added stopped, so building the scene does not play it. OutBack runs past its target before
    // settling, so the scale climbs from 0.2, briefly exceeds 1 and comes back to it.
    auto& pop = AddStoppedTween<engine::TweenScale>(stage, kPopSeconds, &engine::ease::OutBack);
    pop.from = {kPopFrom, kPopFrom};
    pop.to = {1.0f, 1.0f};
    roster._characterObjects = pop;

    // A child of the screen, not of the stage, so the pop leaves the page number at its own size.
    engine::Label& page = AddText(screen, "Page", kPageAt, kFont, kInk, 2);
    roster._page = page;

    BuildArrow(screen, "LeftButton", -kArrowX, ui_sprites::kArrowLeft)
        .onClick.Add(Callback::Of<&Scene_Character::OnClick_Left>(&roster));
    BuildArrow(screen, "RightButton", kArrowX, ui_sprites::kArrowRight)
        .onClick.Add(Callback::Of<&Scene_Character::OnClick_Right>(&roster));
}

void BuildInfo(engine::Node& screen, Scene_Character& roster) {
    engine::Node& info = AddNode(screen, "CharacterInfo", kInfoAt);
    roster._characterInfoBack = AddSliced(info, ui_sprites::kPanelInner, kInfoSize, 1);
    engine::Label& text = AddText(info, "Text", kInfoTextAt, kFont, kInk, 2);
    text.SetMaxWidth(kInfoTextWidth);  // the description wraps inside the box
    text.SetLineSpacing(kInfoLineSpacing);
    roster._characterInfoLabel = text;
    roster._characterInfoNewIcon = AddNewBadge(info, kInfoBadgeAt, 3);
}

void BuildSelect(engine::Node& screen, Scene_Character& roster) {
    engine::Button& select =
        AddFaceButton(screen, "SelectButton", kSelectAt, ui_sprites::kButtonSecondary, kSelectSize, 10);
    // A grey face, so the state colours tint it true.
    select.GetNode().GetComponent<engine::Sprite>()->greyscale = true;
    // Child 0 is the caption the screen writes NOW, SELECT or LOCKED into.
    AddText(select.GetNode(), "Caption", kSelectCaptionAt, kFontLarge, kHighlight, 11);
    select.onClick.Add(Callback::Of<&Scene_Character::OnClick_Select>(&roster));
    // Only the button is kept: the caption is reached through it as child 0, so a child added
    // ahead of the caption would take its place.
    roster._select = select;
}

void BuildPortalButton(engine::Node& screen, Scene_Character& roster) {
    engine::Button& portal =
        AddFaceButton(screen, "PortalButton", kPortalAt, ui_sprites::kButtonPrimary, kPortalSize, 10);
    engine::Node& node = portal.GetNode();
    AddPixelPicture(node, "Portal", ui_sprites::kPortal, kPortalIconAt, kPortalIconScale, 11);
    AddPixelPicture(node, "Ring", ui_sprites::kPortalRing, kPortalIconAt, kPortalIconScale, 12);
    AddLocalizedText(node, "Caption", text_keys::kRosterSummon, kPortalCaptionAt, kFontLarge, kHighlight, 11);
    AddPixelPicture(node, "CoinIcon", ui_sprites::kCoin, kPortalCoinAt, kPortalCoinScale, 11);
    // Left aligned, so the digits run rightwards from x 34 and a longer price does not spread back
    // over the coin icon at x 4.
    engine::Label& price = AlignLeft(AddText(node, "Price", kPortalPriceAt, kFont, kHighlight, 11));
    price.SetText(std::to_string(HardData::gotchaCoin()));
    portal.onClick.Add(Callback::Of<&Scene_Character::OnClick_Portal>(&roster));
    roster._portalButton = node;
    roster._portalNewIcon = AddNewBadge(node, kPortalBadgeAt, 13);
}

}  // namespace

// The scene root gets one Screen child carrying the UI root, the panel and the roster, so whatever
// the builders add hangs below the roster's own node.
void Scene_Character::BuildScene(engine::Scene& scene) {
    engine::Node& screen = scene.Root().AddChild("Screen");
    screen.AddComponent<engine::UiRoot>();
    screen.AddComponent<engine::Panel>();
    // The roster must exist before the builders run, because they bind the buttons to it and store
    // finished widgets in its fields.
    auto& roster = screen.AddComponent<Scene_Character>();
    roster._brownColor = kBrown;
    roster._greenColor = kGreen;
    roster._grayColor = kGray;

    BuildTopBar(screen, roster);
    BuildStage(screen, roster);
    BuildInfo(screen, roster);
    BuildSelect(screen, roster);
    BuildPortalButton(screen, roster);
    // The icon's offset counts from the button's centre, so adding the button's place turns it
    // into screen coordinates: (0, -420) + (-148, 0) = (-148, -420).
    PortalOpenLayout::BuildPortalOpen(screen, kPortalAt + kPortalIconAt, kPortalLandsAt, roster);
    PortalOpenLayout::BuildWhiteFront(screen, roster);
}

}  // namespace bunstack
