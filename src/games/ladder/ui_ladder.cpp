/*
 * Builds the ladder from the bottom up by drawing a rung kind at random and placing its template
 * on top. `Awake` fills the table of kinds, `Start` lays the first rungs, and `GenerateLadder`
 * adds one at a time after that. `AddRung` is the one place where rungs are made; `stepsLength`
 * gives it the height of the next rung and gives the rails their length. Each draw looks at the
 * last entry of `listItem`, so rungs must be added in order.
 */
#include "games/ladder/ui_ladder.h"

#include "app/core/common.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/log.h"
#include "games/frame/game_data.h"
#include "ui/view/ui_view_controller.h"

namespace {
constexpr const char* kPlainRungKey = "UILadderItem";
constexpr float kRailShare = 0.5f;

const char* TypeName(LadderInfo::Type type) {
    for (const auto& entry : EnumNames(type)) {
        if (entry.value == type) return entry.name;
    }
    return "";
}
}  // namespace

// The argument's value is ignored and only selects the overload. The table is static, so the
// returned span stays valid after the call.
std::span<const engine::EnumEntry<LadderInfo::Type>> EnumNames(LadderInfo::Type) {
    static constexpr engine::EnumEntry<LadderInfo::Type> names[] = {
        {"Left", LadderInfo::Type::Left}, {"Right", LadderInfo::Type::Right}, {"Both", LadderInfo::Type::Both}};
    return names;
}

void UILadderItem::Describe(engine::ClassBuilder<UILadderItem>& c) {
    c.Base<UIView>();
}

void UILadderSide::Describe(engine::ClassBuilder<UILadderSide>& c) {
    c.Base<UIView>();
}

void UILadder::Describe(engine::ClassBuilder<UILadder>& c) {
    c.Base<UIView>();
    c.Field("uiSideLeft", &UILadder::uiSideLeft);
    c.Field("uiSideRight", &UILadder::uiSideRight);
    c.Field("stepsLength", &UILadder::stepsLength);
    c.Field("stepDistance", &UILadder::stepDistance);
}

// The table and the rung distance must be ready here, because `Start` already draws and places
// rungs.
void UILadder::Awake() {
    UIView::Awake();
    SetMain(this);
    stepsLength = 0;
    stepDistance = GameData::main().stepDistance;
    uiItemPrefab = PrefabCache::main().LoadByKey(kPlainRungKey);
    InitLadderInfo();
}

void UILadder::Start() {
    UIView::Start();
    UpdateLevel(0);
    LayOut();
}

void UILadder::LayOut() {
    UIView::LayOut();
}

// The plain rung across both sides must stay first: `UpdateLevel` takes the front entry for the
// lowest rungs.
void UILadder::InitLadderInfo() {
    using Type = LadderInfo::Type;
    listLadderInfo = {{"UILadderItem", Type::Both},        {"UILadderItemL", Type::Left},
                      {"UILadderItemR", Type::Right},      {"UILadderItemLAnim", Type::Left},
                      {"UILadderItemRAnim", Type::Right},  {"UILadderItemLRAnim", Type::Both},
                      {"UILadderItemLorRAnim", Type::Both}};
}

void UILadder::UpdateLevel(int /*level*/) {
    for (int i = 0; i < kStartRungs; ++i) {
        LadderInfo info = GetLadderInfoRandom();
        // Rungs 0, 1 and 2 are plain, so the climb starts on rungs that either hand can reach.
        if (i < kPlainStartRungs) info = listLadderInfo.front();
        engine::Log::Debug("UILadder  UpdateLevel i=", i, " key=", info.keyPrefab);
        AddRung(info);
    }
    SetUpSideLadder();
}

// The rung comes first, as the rails are sized from the new count.
void UILadder::GenerateLadder() {
    AddRung(GetLadderInfoRandom());
    SetUpSideLadder();
}

// After a one-sided rung, kinds of that same side are left out: after Left, five of the seven
// remain, two Right and three Both. After a Both rung, or on an empty ladder, all seven may come.
LadderInfo UILadder::GetLadderInfoRandom() {
    LadderInfo::Type lastType = LadderInfo::Type::Both;
    if (!listItem.empty() && listItem.back()) lastType = listItem.back()->info.type;
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(listLadderInfo.size()); ++i) {
        if (lastType == LadderInfo::Type::Both) {
            candidates.push_back(i);
            continue;
        }
        engine::Log::Debug("lastType =", TypeName(lastType));
        if (listLadderInfo[i].type != lastType) candidates.push_back(i);
    }
    if (candidates.empty()) return {};
    // `pick` indexes `candidates`, so the upper bound has to be exclusive.
    int pick = Common::RandomRange(0, static_cast<int>(candidates.size()));
    return listLadderInfo[candidates[pick]];
}

// A missing template adds nothing and leaves `stepsLength` alone, so the next rung takes the same
// height and no gap appears. With 24 rungs one unit apart, the new one stands at height 24, since
// the first is at 0.
void UILadder::AddRung(const LadderInfo& info) {
    auto prefab = PrefabCache::main().LoadByKey<UILadderItem>(info.keyPrefab);
    if (!prefab) {
        engine::Log::Error("UILadder: no rung template of key ", info.keyPrefab);
        return;
    }
    engine::GameObject& rung = prefab->Instantiate(&object());
    rung.SetLocalScale({1, 1, 1});
    rung.SetLocalPosition({0, 0, 0});
    rung.SetPosition({0, stepDistance * static_cast<float>(stepsLength), 0});
    UIViewController::ClonePrefabRectTransform(prefab, &rung);
    UILadderItem* item = rung.GetComponent<UILadderItem>();
    // Kept on the rung because the next draw reads its type from here.
    item->info = info;
    listItem.emplace_back(item);
    ++stepsLength;
}

// The rails' vertical scale is half the distance from the first rung to the last: 24 rungs one
// unit apart give 0.5 * 23 = 11.5. The right rail copies the left one's scale, so without a left
// rail neither is changed.
void UILadder::SetUpSideLadder() {
    if (!uiSideLeft) return;
    float length = stepDistance * kRailShare * static_cast<float>(stepsLength - 1);
    uiSideLeft->object().SetLocalScale({1, length, 1});
    if (uiSideRight) uiSideRight->object().SetLocalScale(uiSideLeft->object().localScale());
}

void UILadder::CleanLadderSteps() {
    for (auto& item : listItem) {
        // A reference may have lost its rung already, so each is tested before its object is
        // destroyed.
        if (item) run().scene.Destroy(&item->object());
    }
    listItem.clear();
}
