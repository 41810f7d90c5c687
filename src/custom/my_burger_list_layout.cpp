/*
 * Builds the saved burger panel in code and fills in the references its components need.
 * BuildFrame adds the frame and ties its close button to the list; BuildRows makes the clipped
 * window, the scroll component and then the rows, each of which is handed both the list and the
 * scroll. Clicks on a row thus go to UI_ListOfMyBurger and drags to MyBurgerListScroll. The list
 * component has to exist before either helper runs, as both take it by reference.
 */
#include "custom/my_burger_list_layout.hpp"

#include "core/callbacks.hpp"
#include "core/text_keys.hpp"
#include "core/ui_sprites.hpp"
#include "custom/my_burger_button.hpp"
#include "custom/my_burger_list_scroll.hpp"
#include "custom/ui_list_of_my_burger.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "ui_kit/screen_kit.hpp"

#include <string>

namespace bunstack {

namespace {

using namespace screen_kit;
using palette::kInk;

// The gauge washes over the row in the warning colour as the finger holds.
constexpr engine::Color kGaugeColor = palette::kWarning.WithAlpha(0.85f);

// Frame, title and close button.
constexpr engine::Vec2 kFrameAt{0.0f, 40.0f};
constexpr engine::Vec2 kFrameSize{660.0f, 1080.0f};
constexpr float kTitleWidth = 360.0f;

// The scrolling window of rows, in the panel's space.
constexpr float kViewTop = 480.0f;
constexpr float kViewBottom = -380.0f;
constexpr float kViewWidth = 620.0f;

// One row.
constexpr float kFirstRowY = kViewTop - 40.0f;
constexpr engine::Vec2 kRowSize{588.0f, 62.0f};
constexpr engine::Vec2 kGaugeSize{572.0f, 46.0f};
// Half a row is 294 wide and half the window 310, so a bar 6 wide centred here covers 300 to 306:
// clear of the rows and still inside the clip.
constexpr float kThumbX = 303.0f;  // just right of the rows
constexpr float kThumbWidth = 6.0f;
constexpr engine::Color kThumbColor = palette::kOutline.WithAlpha(0.6f);
constexpr engine::Vec2 kRowIconAt{-264.0f, 0.0f};
constexpr float kRowIconScale = 2.0f;
constexpr engine::Vec2 kRowTextAt{-234.0f, 2.0f};
constexpr engine::Vec2 kRowBadgeAt{250.0f, 0.0f};

constexpr engine::Vec2 kEmptyAt{0.0f, 60.0f};
constexpr engine::Vec2 kEmptySize{560.0f, 300.0f};
constexpr engine::Vec2 kDeleteGuideAt{0.0f, -440.0f};
constexpr float kDeleteGuideWidth = 600.0f;

void BuildFrame(engine::Node& root, UI_ListOfMyBurger& list) {
    engine::Button& close =
        AddTitledFrame(root, kFrameAt, kFrameSize, text_keys::kMyBurgerListTitle, kTitleWidth);
    close.onClick.Add(Callback::Of<&UI_ListOfMyBurger::OnClick_Close>(&list));
}

MyBurger_Button& BuildRow(engine::Node& content, int index, UI_ListOfMyBurger& list,
                          MyBurgerListScroll& scroll) {
    // Row 0 sits at y 440 and each further row ROW_APART lower, in Content's space. Scrolling
    // moves Content and leaves a row's own y alone.
    engine::Node& node =
        AddNode(content, "MyBurger_" + std::to_string(index),
                {0.0f, kFirstRowY - UI_ListOfMyBurger::ROW_APART * static_cast<float>(index)});
    AddSliced(node, ui_sprites::kPanelInner, kRowSize, 2).raycastTarget = true;
    node.AddComponent<engine::Button>();  // the pressed tint
    auto& row = node.AddComponent<MyBurger_Button>();

    // The Filled type is what makes fillAmount count, so the gauge starts out empty. Depth 3 puts
    // the wash over the row's background at 2 and under its icon and text at 4.
    engine::Sprite& gauge = AddPlain(AddNode(node, "Gauge", {}), kGaugeSize, kGaugeColor, 3);
    gauge.type = engine::Sprite::Type::Filled;
    gauge.fillAmount = 0.0f;
    row._gauge = gauge;

    AddPixelPicture(node, "Icon", ui_sprites::kIconBurger, kRowIconAt, kRowIconScale, 4);
    engine::Label& label = AlignLeft(AddText(node, "Label", kRowTextAt, kFont, kInk, 4));
    label.SetSupportMarkup(false);  // titles are shown as typed
    row._label = label;
    row._newIcon = AddNewBadge(node, kRowBadgeAt, 5);
    row._list = list;

    // Holds Refs, not plain references, so a click that comes after the list or the row is gone is
    // tested for and dropped.
    row.onClick.Add([list = engine::Ref<UI_ListOfMyBurger>(list), self = engine::Ref<MyBurger_Button>(row)] {
        if (list && self) list->OnClick_MyBurger(*self);
    });
    // Only the vertical part scrolls the list; sideways movement still counts in the row towards
    // ending a hold.
    row.onDrag.Add([scroll = engine::Ref<MyBurgerListScroll>(scroll)](engine::Vec2 delta) {
        if (scroll) scroll->ScrollBy(delta.y);
    });
    return row;
}

void BuildRows(engine::Node& root, UI_ListOfMyBurger& list) {
    engine::Node& view = AddNode(root, "Rows", {});
    AddPanel(view, MyBurgerListLayout::DEPTH).clip =
        engine::Rect{-kViewWidth / 2.0f, kViewBottom, kViewWidth, kViewTop - kViewBottom};

    // Drags between and around the rows scroll too.
    AddTouchArea(AddNode(view, "DragArea", {0.0f, (kViewTop + kViewBottom) / 2.0f}),
                 {kViewWidth, kViewTop - kViewBottom}, 1);

    engine::Node& content = AddNode(view, "Content", {});
    auto& scroll = view.AddComponent<MyBurgerListScroll>();
    scroll._content = content;
    scroll.viewHeight = kViewTop - kViewBottom;
    scroll.viewTop = kViewTop;
    // The bar starts with no height; PlaceThumb gives it a length and a place once the content
    // height is set.
    scroll._thumb =
        AddPlain(AddNode(view, "ScrollBar", {kThumbX, kViewTop}), {kThumbWidth, 0.0f}, kThumbColor, 6);
    list._scroll = scroll;

    // Rows are added in index order, so _myBurger[i] is the row named MyBurger_i. The full
    // MYBURGER_MAX are made here, however many burgers are saved.
    for (int i = 0; i < UserData::MYBURGER_MAX; ++i)
        list._myBurger.emplace_back(BuildRow(content, i, list, scroll));
    // The count hangs under Content and scrolls with the rows, while the empty text hangs under
    // the window and stays put.
    list._count = AddText(content, "Count", {}, kFont, kInk, 2);
    list._empty =
        AddLocalizedBoxText(view, "Empty", text_keys::kMyBurgerListEmpty, kEmptyAt, kEmptySize, 2).GetNode();
}

}  // namespace

engine::Node& MyBurgerListLayout::Build(engine::Node& screen) {
    engine::Node& root = screen.AddChild("ListOfMyBurger");
    AddPanel(root, DEPTH);
    auto& list = root.AddComponent<UI_ListOfMyBurger>();

    BuildFrame(root, list);
    BuildRows(root, list);
    engine::Label& guide = AddLocalizedText(root, "DeleteGuide", text_keys::kMyBurgerListDeleteGuide,
                                            kDeleteGuideAt, kFont, kInk, 2);
    guide.SetMaxWidth(kDeleteGuideWidth);  // wraps where a language runs long
    list._deleteGuide = guide.GetNode();

    root.SetActive(false);
    return root;
}

}  // namespace bunstack
