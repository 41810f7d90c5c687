#include "platform/gameservices/game_services_screens.hpp"

#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "platform/ads/overlay_widgets.hpp"

#include <utility>

namespace platform {

namespace {

constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;
constexpr float kFirstRowY = 320.0f;
constexpr float kRowStep = 150.0f;
constexpr engine::Color kDim = engine::Color::Hex(0x2B1A12, 0.88f);
constexpr engine::Color kEarned = engine::Color::Hex(0x3F8A2E);

}  // namespace

engine::Ref<GameServicesScreens> GameServicesScreens::Ensure(engine::World& world,
                                                             const GameServicesLook& look) {
    engine::Node& root = world.PersistentScene().Root();
    if (engine::Node* existing = root.Find(NODE_NAME)) {
        if (auto* screens = existing->GetComponent<GameServicesScreens>()) return screens;
    }
    engine::Node& node = root.AddChild(std::string(NODE_NAME));
    node.AddComponent<engine::Panel>().depth = PANEL_DEPTH;
    return &node.AddComponent<GameServicesScreens>(look);
}

GameServicesScreens::GameServicesScreens(GameServicesLook look) : mLook(std::move(look)) {}

void GameServicesScreens::Awake() {
    Build();
}

void GameServicesScreens::Build() {
    const OverlayWidgets ui(mLook.skin);
    engine::Node& root = GetNode();

    engine::Node& toast =
        ui.Sliced(root, "Toast", mLook.skin.inner, {0.0f, 560.0f}, {600.0f, 96.0f}, 30).GetNode();
    mToastText = &ui.Text(toast, "Text", {0.0f, 2.0f}, 32, OverlayWidgets::kInk, 31, 560.0f);
    toast.SetActive(false);
    mToast = &toast;

    engine::Node& screen = ui.Group(root, "Screen", {});
    ui.Fill(screen, "Dim", {}, {kCanvasWidth, kCanvasHeight}, kDim, 0).raycastTarget = true;
    engine::Node& card =
        ui.Sliced(screen, "Card", mLook.skin.card, {0.0f, 40.0f}, {640.0f, 1060.0f}, 1).GetNode();
    engine::Node& ribbon =
        ui.Sliced(card, "Title", mLook.skin.titleBar, {0.0f, 490.0f}, {480.0f, 88.0f}, 2).GetNode();
    mTitle = &ui.Text(ribbon, "Caption", {0.0f, 4.0f}, 32, OverlayWidgets::kCream, 3);
    mList = &ui.Group(card, "List", {});
    ui.CaptionButton(card, "Close", mLook.skin.primaryButton, mLook.texts.close, {0.0f, -420.0f},
                     {320.0f, 100.0f}, 2, [this] { OnClick_Close(); });
    screen.SetActive(false);
    mScreen = &screen;
}

GameServicesScreens::RowWidgets& GameServicesScreens::RowAt(std::size_t index) {
    while (mRows.size() <= index) {
        const OverlayWidgets ui(mLook.skin);
        const float y = kFirstRowY - kRowStep * static_cast<float>(mRows.size());
        engine::Node& row = ui.Sliced(*mList, "Row" + std::to_string(mRows.size()), mLook.skin.inner,
                                      {0.0f, y}, {560.0f, 136.0f}, 2)
                                .GetNode();
        RowWidgets widgets;
        widgets.node = &row;
        widgets.icon = &ui.Picture(row, "Icon", mLook.achievedIcon, {-224.0f, 0.0f}, 4.0f, 3);
        engine::Label& title = ui.Text(row, "Title", {-176.0f, 26.0f}, 32, OverlayWidgets::kInk, 3);
        title.pivot = {0.0f, 0.5f};
        title.alignment = engine::Label::Align::Left;
        engine::Label& detail =
            ui.Text(row, "Detail", {-176.0f, -22.0f}, 16, OverlayWidgets::kMuted, 3, 340.0f);
        detail.pivot = {0.0f, 0.5f};
        detail.alignment = engine::Label::Align::Left;
        engine::Label& status = ui.Text(row, "Status", {256.0f, -22.0f}, 16, kEarned, 3);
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
    if (mTitle) mTitle->SetText(OverlayWidgets::Localized(GetWorld(), titleKey));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowWidgets& widgets = RowAt(i);
        const Row& row = rows[i];
        widgets.node->SetActive(true);
        widgets.icon->SetSpriteName(row.icon);
        widgets.icon->greyscale = !row.earned;
        widgets.icon->color = row.earned ? engine::Color{} : engine::Color{1.0f, 1.0f, 1.0f, 0.6f};
        widgets.title->SetText(row.title);
        widgets.detail->SetText(row.detail);
        widgets.status->SetText(row.status);
        widgets.status->color = row.earned ? kEarned : OverlayWidgets::kMuted;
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
    mToastText->SetText(OverlayWidgets::Localized(GetWorld(), key));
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
