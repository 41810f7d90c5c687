#pragma once

#include "core/burger_info.hpp"
#include "core/singleton.hpp"
#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "engine/world.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
}  // namespace engine

namespace bunstack {

// Objects a pool needs when each falls for fallSeconds and a new one is
// handed out at most every gapSeconds: those still falling, plus one.
constexpr int DropPoolSize(float fallSeconds, float gapSeconds) {
    int inFlight = static_cast<int>(fallSeconds / gapSeconds);
    if (static_cast<float>(inFlight) * gapSeconds < fallSeconds) ++inFlight;
    return inFlight + 1;
}

// The backdrop behind the lobby, the character screen and the game over
// screen: every 2 seconds something falls from the top, mostly a small random
// burger, now and then a coin, and the advert token while the coins-for-video
// offer is ready. Taps on them pay coins (the token through a video).
class Scene_BurgerDrops : public engine::Component, public Singleton<Scene_BurgerDrops>, public Wired {
public:
    enum class DROP_TYPE : std::int32_t { Default = 0, Ads = 1, Coin = 2 };

    static constexpr float DROP_SECONDS = 2.0f;
    static constexpr float DROP_CHECK_SECONDS = 0.3f;
    // Specials come after this many drops (random, both ends included).
    static constexpr int SPECIAL_MARK_MIN = 4;
    static constexpr int SPECIAL_MARK_MAX = 7;
    // The token puts the offer back to this share of its wait.
    static constexpr float ADS_TIMER_AFTER_DROP = 0.66f;

    // Falls, in the drop line's coordinates.
    static constexpr float DROP_X = 180.0f;
    static constexpr float DRIFT_X = 10.0f;
    static constexpr float FALL_DEPTH = 800.0f;
    static constexpr float TURN_DEGREES = 20.0f;
    static constexpr float ADS_FALL_SECONDS = 20.0f;
    static constexpr float COIN_FALL_MIN = 8.0f;
    static constexpr float COIN_FALL_MAX = 9.0f;
    static constexpr float BURGER_FALL_MIN = 6.0f;
    static constexpr float BURGER_FALL_MAX = 9.0f;
    static constexpr float BURGER_SCALE_MIN = 1.0f;
    static constexpr float BURGER_SCALE_MAX = 1.2f;
    static constexpr int LAYERS_MIN = 3;
    static constexpr int LAYERS_MAX = 5;
    // Units per stack pixel row of a dropped burger's layers.
    static constexpr float LAYER_PIXEL = 3.0f;

    // Drawing depths handed out in turn.
    static constexpr int DEPTH_FIRST = 100;
    static constexpr int DEPTH_LAST = 10000;

    // A burger tap wins a coin on this face of a five-sided die.
    static constexpr int BURGER_DIE_FACES = 5;
    static constexpr int BURGER_WIN_FACE = 4;
    static constexpr int COIN_PAY_MIN = 1;
    static constexpr int COIN_PAY_MAX = 3;

    // Pools large enough that nothing falling is handed out again. A drop
    // waits for the next check after its 2 seconds and the wait carries over,
    // so two drops can come a check (plus a long frame) closer than that.
    static constexpr float MIN_DROP_GAP = DROP_SECONDS - DROP_CHECK_SECONDS - engine::World::kMaxFrameSeconds;
    // After a restart of the drops the second one is special again.
    static constexpr int MIN_SPECIAL_GAP_DROPS = 2;
    static constexpr int BURGER_POOL = DropPoolSize(BURGER_FALL_MAX, MIN_DROP_GAP);
    static constexpr int STACK_POOL = BURGER_POOL * LAYERS_MAX;
    static constexpr int COIN_POOL =
        DropPoolSize(COIN_FALL_MAX, MIN_DROP_GAP* static_cast<float>(MIN_SPECIAL_GAP_DROPS));

    // Scene content. Every pooled object lives under _parantStack, the drop
    // line; a burger borrows layer sprites and gives them back there.
    std::vector<engine::Ref<engine::Node>> _burgerPool;  // DropBurger + TweenPosition
    std::vector<engine::Ref<engine::Sprite>> _stackPool;
    std::vector<engine::Ref<engine::Node>> _coinPool;  // TweenPosition, child 0 a sprite
    engine::Ref<engine::Node> _ads;                    // TweenPosition and a Button
    engine::Ref<engine::Node> _parantStack;
    // Position, alpha and scale tweens on its node.
    engine::Ref<engine::Label> _coinText;
    // The stack pictures' atlas.
    std::string _atlas = "stack";

    // The backdrop scene (SceneName::BurgerDrops), laid out and wired.
    static void BuildScene(engine::Scene& scene);
    void CheckWiring() const override;

    // Coins won by tapping here, ever ("mainCoin").
    static int cumulativeCoin();
    static void SetCumulativeCoin(int value);

    // Counters of the next hand-out. Depths above DEPTH_LAST start over at
    // DEPTH_FIRST; a pool counter at or past its pool's end starts over at 0.
    int nowDepth() const { return mNowDepth; }
    void SetNowDepth(int value);
    int nowBurger() const { return mNowBurger; }
    void SetNowBurger(int value);
    int nowStack() const { return mNowStack; }
    void SetNowStack(int value);
    int nowCoin() const { return mNowCoin; }
    void SetNowCoin(int value);

    float timeSum() const { return mTimeSum; }

    void Drop_NewBurger(DROP_TYPE dropType);
    // Fills layers (3 to 5 of them): a bun of one index top and bottom, and
    // fillings between, each index drawn from its category's grade band.
    void Create_Burger(Burger& layers);
    int GetGrade();
    // Turn and scale back to rest; the layer sprites go back to the drop line.
    void OnFinish_MoveDownBurger(engine::Node& burger);
    // The floating "+n" or "BOOM" at a point of the drop line.
    void CoinEffect(float x, float y, int coin);

    void OnClick_Burger(engine::Node& burger);
    void OnClick_Coin(engine::Node& coin);
    void OnClick_Ads(engine::Node& token);
    void Callback_Ads_Yes();
    void Callback_Ads_No();
    void AdsResultTrueCallback();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    engine::Sequence Drop_Burger();
    int NextDepth();
    int RandomRange(int min, int max);
    float RandomRange(float min, float max);
    void PayCoins(int coins);
    void ResetToken();
    void TakeLobbyLayer();

    float mTimeSum = DROP_SECONDS;
    engine::SequenceHandle mDropSequence;
    int mNowDepth = DEPTH_FIRST;
    int mNowBurger = 0;
    int mNowStack = 0;
    int mNowCoin = 0;
    std::array<int, 4> mGrade{50, 35, 12, 3};
    engine::Ref<engine::Node> mAds;
};

}  // namespace bunstack
