#pragma once

#include "core/play_mode.hpp"
#include "core/singleton.hpp"
#include "data/design_tables.hpp"
#include "engine/component.hpp"

#include <functional>

namespace bunstack {

// The design tables as the boot scene's persistent component. The look-ups
// that depend on the play mode ask the mode provider (GM hands its `mode`
// over when it exists; until then the lobby's mode, Main, applies).
class HardData : public engine::Component, public Singleton<HardData> {
public:
    using ModeProvider = std::function<PlayMode()>;

    static constexpr int maxScore = DesignTables::maxScore;
    static constexpr int unlockMyBurgerScore = DesignTables::unlockMyBurgerScore;
    static int gotchaCoin() { return DesignTables::gotchaCoin(); }
    static int getAdsCoin() { return DesignTables::getAdsCoin(); }

    explicit HardData(ModeProvider modeProvider = {});

    void SetModeProvider(ModeProvider modeProvider);
    PlayMode CurrentMode() const;

    float GetMaxTime(int score) const { return DesignTables::GetMaxTime(score, CurrentMode()); }
    float GetMissMinusTime(int score) const { return DesignTables::GetMissMinusTime(score, CurrentMode()); }
    float GetMatchPlusTime(int score) const { return DesignTables::GetMatchPlusTime(score, CurrentMode()); }
    int GetBurgerLength(int score) const { return DesignTables::GetBurgerLength(score); }
    int GetCoin_Stage(int score) const { return DesignTables::GetCoin_Stage(score); }
    int GetTotalCoin_GameOver(int score) const { return DesignTables::GetTotalCoin_GameOver(score); }

protected:
    void Awake() override;

private:
    ModeProvider mModeProvider;
};

}  // namespace bunstack
