#pragma once

// Names of the sprites in the "ui" atlas, the skin every screen is built from.
// 9-slice pieces (buttons, panels, frames, bars, tabs) carry their borders in
// the atlas index, so they stretch to any size without blurring their corners.

#include <array>
#include <string_view>

namespace bunstack::ui_sprites {

inline constexpr std::string_view kAtlas = "ui";

// Buttons (9-slice).
inline constexpr std::string_view kButtonPrimary = "button_primary";
inline constexpr std::string_view kButtonSecondary = "button_secondary";
inline constexpr std::string_view kButtonRound = "button_round";

// Panels and dialogs (9-slice).
inline constexpr std::string_view kPanel = "panel";
inline constexpr std::string_view kPanelInner = "panel_inner";
inline constexpr std::string_view kPopupFrame = "popup_frame";
inline constexpr std::string_view kPopupTitle = "popup_title";
inline constexpr std::string_view kBanner = "banner";
inline constexpr std::string_view kInputField = "input_field";

// Tabs (9-slice) and paging.
inline constexpr std::string_view kTabOn = "tab_on";
inline constexpr std::string_view kTabOff = "tab_off";
inline constexpr std::string_view kArrowLeft = "arrow_left";
inline constexpr std::string_view kArrowRight = "arrow_right";

// Badges and money.
inline constexpr std::string_view kBadgeDot = "badge_dot";
inline constexpr std::string_view kBadgeNew = "badge_new";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kAdToken = "ad_token";

// Time bar: frame and fills (9-slice). Caution is the short-time look, miss the part just lost.
inline constexpr std::string_view kTimeBarFrame = "timebar_frame";
inline constexpr std::string_view kTimeBarFill = "timebar_fill";
inline constexpr std::string_view kTimeBarCaution = "timebar_caution";
inline constexpr std::string_view kTimeBarMiss = "timebar_miss";

// Board tiles (9-slice) and the tutorial hand.
inline constexpr std::string_view kTileFrame = "tile_frame";
inline constexpr std::string_view kTileFramePressed = "tile_frame_pressed";
inline constexpr std::string_view kTileFrameFailed = "tile_frame_failed";
inline constexpr std::string_view kTutorialHand = "tutorial_hand";

// Effects.
inline constexpr std::string_view kEffectTileRefresh = "effect_tile_refresh";
inline constexpr std::string_view kEffectTouch = "effect_touch";
inline constexpr std::string_view kEffectMiss = "effect_miss";
inline constexpr std::string_view kEffectLanding = "effect_landing";
// The bright frame around the order's next layer (9-slice, open inside).
inline constexpr std::string_view kNextLayerMark = "next_layer_mark";
inline constexpr std::string_view kFlash = "flash";
inline constexpr std::string_view kWhite = "white";
inline constexpr std::string_view kShadow = "shadow";

// Showcase and summon.
inline constexpr std::string_view kPlate = "plate";
inline constexpr std::string_view kPortal = "portal";
inline constexpr std::string_view kPortalRing = "portal_ring";
inline constexpr std::string_view kPortalSpark = "portal_spark";

// Staging of the results, the lobby backdrop and the roster: the diner's
// counter (9-slice) and window, the record stamp (9-slice), confetti drawn
// white for the screen to colour, the faces of tapped falling burgers and
// the price tag (9-slice).
inline constexpr std::string_view kCounter = "counter";
inline constexpr std::string_view kDuskWindow = "dusk_window";
inline constexpr std::string_view kStamp = "stamp";
inline constexpr std::string_view kConfettiStrip = "confetti_strip";
inline constexpr std::string_view kConfettiChip = "confetti_chip";
inline constexpr std::string_view kBoomFace = "boom_face";
inline constexpr std::string_view kCoinFace = "coin_face";
inline constexpr std::string_view kPriceTag = "price_tag";

inline constexpr std::string_view kLogo = "logo";

// Icons: 16 x 16 art plus its outline, drawn light on dark so they sit on any button.
inline constexpr std::string_view kIconHome = "icon_home";
inline constexpr std::string_view kIconPlay = "icon_play";
inline constexpr std::string_view kIconPause = "icon_pause";
inline constexpr std::string_view kIconMenu = "icon_menu";
inline constexpr std::string_view kIconSettings = "icon_settings";
inline constexpr std::string_view kIconTrophy = "icon_trophy";
inline constexpr std::string_view kIconMedal = "icon_medal";
inline constexpr std::string_view kIconBook = "icon_book";
inline constexpr std::string_view kIconCharacters = "icon_characters";
inline constexpr std::string_view kIconEditor = "icon_editor";
inline constexpr std::string_view kIconUndo = "icon_undo";
inline constexpr std::string_view kIconLock = "icon_lock";
inline constexpr std::string_view kIconStar = "icon_star";
inline constexpr std::string_view kIconSocial = "icon_social";
inline constexpr std::string_view kIconSound = "icon_sound";
inline constexpr std::string_view kIconSoundOff = "icon_sound_off";
inline constexpr std::string_view kIconMusic = "icon_music";
inline constexpr std::string_view kIconClose = "icon_close";
inline constexpr std::string_view kIconVideo = "icon_video";
inline constexpr std::string_view kIconBurger = "icon_burger";

// Slider (track and fill 9-slice), switches, and the gauge of a saved-burger row.
inline constexpr std::string_view kSliderTrack = "slider_track";
inline constexpr std::string_view kSliderFill = "slider_fill";
inline constexpr std::string_view kSliderThumb = "slider_thumb";
inline constexpr std::string_view kToggleOn = "toggle_on";
inline constexpr std::string_view kToggleOff = "toggle_off";
inline constexpr std::string_view kGaugeFrame = "gauge_frame";
inline constexpr std::string_view kGaugeFill = "gauge_fill";

inline constexpr std::array kAll = {
    kButtonPrimary,
    kButtonSecondary,
    kButtonRound,
    kPanel,
    kPanelInner,
    kPopupFrame,
    kPopupTitle,
    kBanner,
    kInputField,
    kTabOn,
    kTabOff,
    kArrowLeft,
    kArrowRight,
    kBadgeDot,
    kBadgeNew,
    kCoin,
    kAdToken,
    kTimeBarFrame,
    kTimeBarFill,
    kTimeBarCaution,
    kTimeBarMiss,
    kTileFrame,
    kTileFramePressed,
    kTileFrameFailed,
    kTutorialHand,
    kEffectTileRefresh,
    kEffectTouch,
    kEffectMiss,
    kEffectLanding,
    kNextLayerMark,
    kFlash,
    kWhite,
    kShadow,
    kPlate,
    kPortal,
    kPortalRing,
    kPortalSpark,
    kCounter,
    kDuskWindow,
    kStamp,
    kConfettiStrip,
    kConfettiChip,
    kBoomFace,
    kCoinFace,
    kPriceTag,
    kLogo,
    kIconHome,
    kIconPlay,
    kIconPause,
    kIconMenu,
    kIconSettings,
    kIconTrophy,
    kIconMedal,
    kIconBook,
    kIconCharacters,
    kIconEditor,
    kIconUndo,
    kIconLock,
    kIconStar,
    kIconSocial,
    kIconSound,
    kIconSoundOff,
    kIconMusic,
    kIconClose,
    kIconVideo,
    kIconBurger,
    kSliderTrack,
    kSliderFill,
    kSliderThumb,
    kToggleOn,
    kToggleOff,
    kGaugeFrame,
    kGaugeFill,
};

}  // namespace bunstack::ui_sprites
