#include "platform/gameservices/game_services_screens.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_builders.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/notice_lane.hpp"
#include "engine/ui/persistent_overlay.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "platform/ads/overlay_card.hpp"

#include <utility>

namespace platform {

namespace {

using namespace engine::layout;
using engine::Vec2;

constexpr int kFont = 32;

// The sign-in notice below the top strip every screen keeps for its own
// counters and buttons (time bar, pause, coins), never over them; it stands
// in the notices' lane, below any notice of the game's that shows with it.
constexpr Vec2 kToastAt{0.0f, 448.0f};
constexpr Vec2 kToastSize{600.0f, 96.0f};
constexpr Vec2 kToastTextAt{0.0f, 2.0f};
constexpr float kToastTextWidth = 560.0f;

// The list screen: a card over a dimmed screen, its title ribbon and Close.
constexpr OverlayCardLook kCard{.at = {0.0f, 40.0f},
                                .size = {640.0f, 1060.0f},
                                .ribbonAt = {0.0f, 490.0f},
                                .ribbonSize = {480.0f, 88.0f},
                                .veilAlpha = 0.88f};
constexpr Vec2 kCloseAt{0.0f, -420.0f};
constexpr Vec2 kCloseSize{320.0f, 100.0f};

// One row: the icon, the title across the top, under it the detail (two
// lines at most) with the status at the right of its first line. Every
// text in the same size as the title, so none is too small to read.
constexpr float kFirstRowY = 340.0f;
constexpr float kRowStep = 152.0f;
constexpr Vec2 kRowSize{560.0f, 144.0f};
constexpr Vec2 kRowIconAt{-224.0f, 0.0f};
constexpr float kRowIconScale = 4.0f;
constexpr Vec2 kRowTitleAt{-176.0f, 46.0f};
constexpr Vec2 kRowDetailAt{-176.0f, 16.0f};  // the top of its first line
constexpr float kRowTextRight = 256.0f;
constexpr Vec2 kRowStatusAt{kRowTextRight, -2.0f};
// Between the detail and the status.
constexpr float kRowStatusGap = 16.0f;
// A goal not reached yet shows its icon grey and faded.
constexpr engine::Color kLockedIconTint{1.0f, 1.0f, 1.0f, 0.6f};

}  // namespace

engine::Ref<GameServicesScreens> GameServicesScreens::Ensure(engine::World& world,
                                                             const GameServicesLook& look) {
    return engine::EnsurePersistentOverlay<GameServicesScreens>(world, NODE_NAME, PANEL_DEPTH, look);
}

GameServicesScreens::GameServicesScreens(GameServicesLook look) : mLook(std::move(look)) {}

void GameServicesScreens::Awake() {
    Build();
}

void GameServicesScreens::Build() {
    const OverlaySkin& skin = mLook.skin;
    const engine::Skin pictures{skin.atlas, skin.pixelSize};
    engine::Node& root = GetNode();

    engine::Node& toast = AddNode(root, "Toast", kToastAt);
    AddSliced(toast, pictures, skin.inner, kToastSize, 30);
    auto& lane = toast.AddComponent<engine::NoticeLane>();
    lane.top = kToastAt.y + kToastSize.y / 2.0f;
    lane.rank = 1;  // a greeting gives way to what the game has to say
    mToastText = &AddText(toast, "Text", kToastTextAt, kFont, skin.ink, 31);
    mToastText->SetMaxWidth(kToastTextWidth);
    toast.SetActive(false);
    mToast = &toast;

    engine::Node& screen = AddNode(root, "Screen", {});
    const OverlayCard list = AddOverlayCard(screen, skin, kCard, {}, 0);
    mTitle = &list.title;
    mList = &AddNode(list.card, "List", {});
    AddOverlayButton(list.card, "Close", skin, skin.secondaryButton, mLook.texts.close, kCloseAt, kCloseSize,
                     2, [this] { OnClick_Close(); });
    screen.SetActive(false);
    mScreen = &screen;
}

GameServicesScreens::RowWidgets& GameServicesScreens::RowAt(std::size_t index) {
    const OverlaySkin& skin = mLook.skin;
    const engine::Skin pictures{skin.atlas, skin.pixelSize};
    while (mRows.size() <= index) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(mRows.size());
        engine::Node& row = AddNode(*mList, "Row" + std::to_string(mRows.size()), {0.0f, y});
        AddSliced(row, pictures, skin.inner, kRowSize, 2);
        RowWidgets widgets;
        widgets.node = &row;
        widgets.icon =
            &AddPixelPicture(row, "Icon", pictures, mLook.achievedIcon, kRowIconAt, kRowIconScale, 3);
        engine::Label& title = AddText(row, "Title", kRowTitleAt, kFont, skin.ink, 3);
        title.pivot = {0.0f, 0.5f};
        title.alignment = engine::Label::Align::Left;
        engine::Label& detail = AddText(row, "Detail", kRowDetailAt, kFont, skin.muted, 3);
        detail.pivot = {0.0f, 1.0f};
        detail.alignment = engine::Label::Align::Left;
        engine::Label& status = AddText(row, "Status", kRowStatusAt, kFont, skin.done, 3);
        status.pivot = {1.0f, 0.5f};
        status.alignment = engine::Label::Align::Right;
        widgets.title = &title;
        widgets.detail = &detail;
        widgets.status = &status;
        mRows.push_back(std::move(widgets));
    }
    return mRows[index];
}

void GameServicesScreens::ShowList(std::string_view titleKey, const std::vector<Row>& rows) {
    mShownTitle = std::string(titleKey);
    if (mTitle) mTitle->SetText(engine::Localize::Lookup(GetWorld(), titleKey));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowWidgets& widgets = RowAt(i);
        const Row& row = rows[i];
        widgets.node->SetActive(true);
        widgets.icon->SetSpriteName(row.icon);
        widgets.icon->greyscale = !row.earned;
        widgets.icon->color = row.earned ? engine::Color{} : kLockedIconTint;
        widgets.title->SetText(row.title);
        widgets.status->SetText(row.status);
        widgets.status->color = row.earned ? mLook.skin.done : mLook.skin.muted;
        // The detail wraps short of the status.
        const float statusWidth = row.status.empty() ? 0.0f : widgets.status->NaturalSize().x + kRowStatusGap;
        widgets.detail->SetMaxWidth(kRowTextRight - kRowDetailAt.x - statusWidth);
        widgets.detail->SetText(row.detail);
    }
    for (std::size_t i = rows.size(); i < mRows.size(); ++i) mRows[i].node->SetActive(false);
    // The notice would sit over the list's title.
    if (mToast) mToast->SetActive(false);
    mToastLeft = 0.0f;
    if (mScreen) mScreen->SetActive(true);
}

bool GameServicesScreens::IsShowing() const {
    return mScreen && mScreen->ActiveSelf();
}

void GameServicesScreens::OnClick_Close() {
    if (mScreen) mScreen->SetActive(false);
    mShownTitle.clear();
}

void GameServicesScreens::ShowToast(std::string_view key) {
    if (!mToast) return;
    mToastText->SetText(engine::Localize::Lookup(GetWorld(), key));
    mToast->SetActive(true);
    mToastLeft = TOAST_SECONDS;
}

void GameServicesScreens::Later(float seconds, std::function<void()> deliver) {
    mPending.push_back({seconds, GetWorld().FrameCount(), std::move(deliver)});
}

void GameServicesScreens::Update(float dt) {
    if (mToastLeft > 0.0f) {
        mToastLeft -= dt;
        if (mToastLeft <= 0.0f && mToast) mToast->SetActive(false);
    }
    const std::uint64_t frame = GetWorld().FrameCount();
    // Deliveries may queue further ones; those wait for a later frame.
    std::vector<std::function<void()>> due;
    for (auto it = mPending.begin(); it != mPending.end();) {
        it->secondsLeft -= dt;
        if (it->frame < frame && it->secondsLeft <= 0.0f) {
            due.push_back(std::move(it->deliver));
            it = mPending.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& deliver : due) {
        if (deliver) deliver();
    }
}

}  // namespace platform
