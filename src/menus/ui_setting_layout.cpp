/*
 * Builds the settings panel as a tree of nodes and connects it to the UI_Setting component on the
 * panel's root. Build adds that component first, because the helpers store their sliders, labels,
 * sprites and buttons in its public fields and point the click and change events at its handlers.
 * Every section hangs off the root at fixed positions. The finished panel is switched off at the
 * end, so whoever opens it only has to activate the returned node.
 */
#include "menus/ui_setting_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"
#include "menus/slider_bar_fill.hpp"
#include "menus/ui_setting.hpp"
#include "ui_kit/screen_kit.hpp"

#include <array>
#include <string>
#include <string_view>

namespace bunstack {

namespace {

using namespace screen_kit;
using palette::kInk;

// The current language's button in bun brown, so it reads as pressed in.
constexpr engine::Color kSelected = palette::kBun;

// The rows, captions and buttons below are placed relative to the panel's root, not to this frame,
// so moving the frame alone would leave them behind.
constexpr engine::Vec2 kFrameAt{0.0f, 60.0f};
constexpr engine::Vec2 kFrameSize{660.0f, 1000.0f};
constexpr float kTitleWidth = 320.0f;

// Volume rows: icon, caption, slider.
constexpr float kMusicY = 400.0f;
constexpr float kSoundY = 290.0f;
constexpr float kRowIconX = -262.0f;
constexpr float kRowCaptionX = -222.0f;
constexpr float kSliderX = 120.0f;
constexpr engine::Vec2 kTrackSize{300.0f, 32.0f};
// The gap between track and fill at either end: a 300 wide track leaves the fill 300 - 2 * 4 = 292
// at full volume.
constexpr float kFillInset = 4.0f;
constexpr float kFillHeight = 20.0f;

// Skip switch: its caption above a wide button holding the switch picture and the label.
constexpr float kSkipCaptionY = 180.0f;
constexpr engine::Vec2 kSkipAt{0.0f, 96.0f};
constexpr engine::Vec2 kSkipSize{340.0f, 96.0f};
constexpr engine::Vec2 kSkipToggleAt{-96.0f, 2.0f};
constexpr engine::Vec2 kSkipLabelAt{56.0f, 4.0f};
constexpr engine::Vec2 kSkipBadgeAt{152.0f, 44.0f};
constexpr float kToggleScale = kIconPixel;

// Languages.
constexpr float kLanguageCaptionY = -20.0f;
constexpr float kLanguageY = -110.0f;
// Distance from one button's position to the next; with buttons 188 wide, a gap of 12 stays
// between neighbours.
constexpr float kLanguageApart = 200.0f;
constexpr engine::Vec2 kLanguageSize{188.0f, 88.0f};
// BuildLanguages reads this array and engine::kLanguages with the same index, so both need the
// same order and this one must not be shorter. Otherwise a button would show one language's
// caption and carry another's name.
constexpr std::array kLanguageCaptions = {text_keys::kSettingsLanguageEnglish,
                                          text_keys::kSettingsLanguageKorean,
                                          text_keys::kSettingsLanguageJapanese};

constexpr engine::Vec2 kSocialAt{0.0f, -240.0f};
constexpr IconButtonLook kSocialLook{.face = ui_sprites::kButtonPrimary,
                                     .size = {340.0f, 88.0f},
                                     .iconAt = {-120.0f, 2.0f},
                                     .iconScale = kIconPixel,
                                     .captionAt = {28.0f, kPixel},
                                     .ink = palette::kHighlight};
constexpr float kVersionY = -360.0f;

// Makes one row and returns its slider, so that Build can attach the handler for music or sound
// and store the reference. The name becomes the row's node name.
engine::Slider& BuildVolumeRow(engine::Node& root, const std::string& name, float y, std::string_view icon,
                               std::string_view captionKey) {
    engine::Node& row = AddNode(root, name, {0.0f, y});
    AddPixelPicture(row, "Icon", icon, {kRowIconX, 0.0f}, kIconPixel, 3);
    AlignLeft(AddLocalizedText(row, "Caption", captionKey, {kRowCaptionX, kPixel / 2}, kFont, kInk, 3));

    engine::Node& bar = AddNode(row, "Slider", {kSliderX, 0.0f});
    // The track takes the pointer hits for the bar, whose node also carries the slider.
    AddSliced(bar, ui_sprites::kSliderTrack, kTrackSize, 3).raycastTarget = true;
    auto& slider = bar.AddComponent<engine::Slider>();
    // The fill's node sits at the track's left end plus the inset, x = -150 + 4 = -146. Together
    // with the left-middle pivot below, a growing width extends the fill to the right only, up to
    // +146 at full width.
    engine::Node& fillNode = AddNode(bar, "Fill", {-kTrackSize.x / 2.0f + kFillInset, 0.0f});
    engine::Sprite& fill = AddSliced(fillNode, ui_sprites::kSliderFill, {0.0f, kFillHeight}, 4);
    fill.pivot = {0.0f, 0.5f};
    // Links slider and fill: it needs both references and the full width, as the fill itself is
    // created with width 0.
    auto& shown = bar.AddComponent<SliderBarFill>();
    shown._slider = slider;
    shown._fill = fill;
    shown.fullWidth = kTrackSize.x - 2.0f * kFillInset;
    engine::Node& thumb =
        AddPixelPicture(bar, "Thumb", ui_sprites::kSliderThumb, {}, kIconPixel, 5).GetNode();
    slider.SetThumb(&thumb);
    return slider;
}

// The switch picture, the label and the badge are children of the button, so they move with it.
// The label gets no text here and the picture starts as the off one; UI_Setting holds references
// to all three.
void BuildSkip(engine::Node& root, UI_Setting& setting) {
    AddLocalizedText(root, "SkipCaption", text_keys::kSettingsSkip, {0.0f, kSkipCaptionY}, kFont, kInk, 3);
    engine::Button& skip =
        AddFaceButton(root, "SkipButton", kSkipAt, ui_sprites::kButtonSecondary, kSkipSize, 3);
    setting._toggleSkip =
        AddPixelPicture(skip.GetNode(), "Toggle", ui_sprites::kToggleOff, kSkipToggleAt, kToggleScale, 4);
    setting._labelSkip = AddText(skip.GetNode(), "Label", kSkipLabelAt, kFont, kInk, 4);
    setting._newSkip = AddNewBadge(skip.GetNode(), kSkipBadgeAt, 5);
    skip.onClick.Add(Callback::Of<&UI_Setting::OnClick_Skip>(&setting));
}

// The node name is more than a label here: OnClick_Langauge receives the tapped node and throws
// when its name is not a language, so the name has to come from LanguageName.
void BuildLanguages(engine::Node& root, UI_Setting& setting) {
    AddLocalizedText(root, "LanguageCaption", text_keys::kSettingsLanguage, {0.0f, kLanguageCaptionY}, kFont,
                     kInk, 3);
    engine::Node& row = AddNode(root, "Languages", {0.0f, kLanguageY});
    for (std::size_t i = 0; i < engine::kLanguages.size(); ++i) {
        const std::string name(engine::LanguageName(engine::kLanguages[i]));
        // Centres three buttons around the row: i = 0, 1, 2 gives x = -200, 0, 200. The 1.0 is the
        // middle index, so another number of languages needs another offset.
        const float x = kLanguageApart * (static_cast<float>(i) - 1.0f);
        engine::Button& button =
            AddFaceButton(row, name, {x, 0.0f}, ui_sprites::kButtonSecondary, kLanguageSize, 3);
        AddLocalizedText(button.GetNode(), "Caption", kLanguageCaptions[i], {0.0f, kPixel}, kFont, kInk, 4);
        // OnClick_Langauge needs to know which button was tapped, so each handler captures its own
        // node. Both references are checked before use, and a click does nothing when either is
        // gone.
        button.onClick.Add(
            [self = engine::Ref<UI_Setting>(setting), node = engine::Ref<engine::Node>(button.GetNode())] {
                if (UI_Setting* target = self.Get())
                    if (engine::Node* tapped = node.Get()) target->OnClick_Langauge(*tapped);
            });
        // The buttons are stored in the order of engine::kLanguages.
        setting._language.emplace_back(button);
    }
}

void BuildSocial(engine::Node& root, UI_Setting& setting) {
    engine::Button& social = AddIconButton(root, "SocialButton", kSocialAt, kSocialLook,
                                           ui_sprites::kIconSocial, text_keys::kSettingsSocial, 3);
    social.onClick.Add(Callback::Of<&UI_Setting::OnClick_Facebook>(&setting));
}

}  // namespace

// The order matters: the component must exist before the helpers run, since each of them receives
// it to fill in fields or bind handlers.
engine::Node& UI_SettingLayout::Build(engine::Node& parent) {
    engine::Node& root = parent.AddChild("Setting");
    AddPanel(root, SETTING_DEPTH);
    auto& setting = root.AddComponent<UI_Setting>();
    setting._selectedColor = kSelected;

    engine::Button& close =
        AddTitledFrame(root, kFrameAt, kFrameSize, text_keys::kSettingsTitle, kTitleWidth);
    close.onClick.Add(Callback::Of<&UI_Setting::OnClick_Close>(&setting));

    engine::Slider& music =
        BuildVolumeRow(root, "Music", kMusicY, ui_sprites::kIconMusic, text_keys::kSettingsMusic);
    // The slider's new value is ignored because the handler takes no argument. The captured
    // reference is checked on each change, so the listener does not rely on the component still
    // being there.
    music.onChange.Add([self = engine::Ref<UI_Setting>(setting)](float) {
        if (UI_Setting* target = self.Get()) target->OnChange_BgmSilder();
    });
    setting._sliderBgm = music;
    engine::Slider& sound =
        BuildVolumeRow(root, "Sound", kSoundY, ui_sprites::kIconSound, text_keys::kSettingsSound);
    sound.onChange.Add([self = engine::Ref<UI_Setting>(setting)](float) {
        if (UI_Setting* target = self.Get()) target->OnChange_EffectSilder();
    });
    setting._sliderEffect = sound;

    BuildSkip(root, setting);
    BuildLanguages(root, setting);
    BuildSocial(root, setting);
    setting._labelVersion = AddText(root, "Version", {0.0f, kVersionY}, kFont, kInk, 3);

    // Done last, once all fields and handlers are in place.
    root.SetActive(false);
    return root;
}

}  // namespace bunstack
