#pragma once
/// The tap-ladder game's ladder: two rails and a column of rungs one unit apart, each rung a template named by key.
/// It starts with 24 rungs and grows by one at the top for every rung the hands catch. A rung spans the left side,
/// the right side or both, and two rungs of the same single side never stand one above the other.
///
/// Not the hands (ui_hand.h) nor the climb's ladder (games/climb/ladder_generator.h).
///
///     UILadder::main()->GenerateLadder();   // one more rung on top

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "engine/scene/prefab.h"
#include "ui/view/ui_view.h"

struct LadderInfo {
    enum class Type { Left = 0, Right = 1, Both = 2 };
    std::string keyPrefab;
    Type type = Type::Both;
};

std::span<const engine::EnumEntry<LadderInfo::Type>> EnumNames(LadderInfo::Type);

class UILadderItem : public UIView {
public:
    LadderInfo info;
    static void Describe(engine::ClassBuilder<UILadderItem>& c);
};

class UILadderSide : public UIView {
public:
    static void Describe(engine::ClassBuilder<UILadderSide>& c);
};

class UILadder : public UIView, public SceneMain<UILadder> {
public:
    static constexpr int kStartRungs = 24;
    static constexpr int kPlainStartRungs = 3;

    std::shared_ptr<const engine::Prefab> uiItemPrefab;
    engine::Ref<UILadderSide> uiSideLeft;
    engine::Ref<UILadderSide> uiSideRight;
    int stepsBetweenSpawns = 5;
    int stepsLength = 0;
    float stepDistance = 1;
    /// The rungs, bottom up.
    std::vector<engine::Ref<UILadderItem>> listItem;
    /// The seven rung templates, in table order.
    std::vector<LadderInfo> listLadderInfo;

    static void Describe(engine::ClassBuilder<UILadder>& c);
    void Awake() override;
    void Start() override;
    void LayOut() override;

    void UpdateLevel(int level);
    void GenerateLadder();
    LadderInfo GetLadderInfoRandom();
    void SetUpSideLadder();
    void CleanLadderSteps();

private:
    void InitLadderInfo();
    void AddRung(const LadderInfo& info);
};
