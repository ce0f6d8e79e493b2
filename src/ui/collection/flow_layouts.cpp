/*
 * Turns a cell's offset from the current index into a place and a turn, by a different formula for
 * each layout. The base class calls PreLayout before it places the cells, and two layouts depend
 * on that order: the carousel works out its Angle there, and the paper layout draws its scatter.
 * Cover flow keeps no state between passes and reads the screen's orientation on each call. Cover
 * flow and paper blend between the middle and the sides while an offset lies between -1 and 1,
 * which is what a drag passes through.
 */
#include "ui/collection/flow_layouts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/core/device.h"
#include "engine/scene/time.h"

namespace {
/// A turn of a sheet is drawn only when the widest turn is more than this many degrees.
constexpr float kLeastRotationScale = 2;
/// How far apart in depth the sheets of a pile lie, so that none cuts through another.
constexpr float kSheetDepth = 0.001f;
/// The seed of the scatter: the same number of items always lies the same way.
constexpr uint64_t kScatterSeed = 0;
}  // namespace

void CarouselFlowLayout::Describe(engine::ClassBuilder<CarouselFlowLayout>& c) {
    c.Base<CollectionViewLayout>();
    c.Field("m_width", &CarouselFlowLayout::m_width);
    c.Field("m_depth", &CarouselFlowLayout::m_depth);
    c.Field("Angle", &CarouselFlowLayout::Angle);
}

// Nine cells give 9 + 3 + 1 = 13 places, about 27.7 degrees apart. No cells give an Angle of 0
// instead of a division by zero.
void CarouselFlowLayout::PreLayout(const UIListItems&, CollectionCells& cells, bool) {
    int m = std::min(static_cast<int>(cells.size()), TotalCellsNeeded());
    int places = m + m / 3 + (m % 2 == 1 ? 1 : 0);
    // The ring has a few more places than cells, so that its two ends do not meet behind the current one.
    Angle = places > 0 ? 2 * std::numbers::pi / places : 0;
}

glm::vec3 CarouselFlowLayout::Position(float indexOffset, int) {
    return {TranslationX(indexOffset), TranslationY(indexOffset), TranslationZ(indexOffset)};
}

// The current cell has sine 0 and so stands at x = 0; with 13 places and a width of 10 its
// neighbours stand at about 4.65 and -4.65.
float CarouselFlowLayout::TranslationX(float indexOffset) const {
    return static_cast<float>(std::sin(Angle * indexOffset)) * m_width;
}

float CarouselFlowLayout::TranslationY(float) const {
    return 0;
}

// Subtracting from m_depth puts the current cell at z = 0 and the far side of the ring at twice
// m_depth, so the ring starts at the layout's origin instead of being centred on it.
float CarouselFlowLayout::TranslationZ(float indexOffset) const {
    return m_depth - static_cast<float>(std::cos(Angle * indexOffset)) * m_depth;
}

void CoverFlowLayout::Describe(engine::ClassBuilder<CoverFlowLayout>& c) {
    c.Base<CollectionViewLayout>();
    c.Field("m_sideGaps", &CoverFlowLayout::m_sideGaps);
    c.Field("m_centralGap", &CoverFlowLayout::m_centralGap);
    c.Field("m_sideDepth", &CoverFlowLayout::m_sideDepth);
    c.Field("m_centralDepth", &CoverFlowLayout::m_centralDepth);
    c.Field("m_sideAngles", &CoverFlowLayout::m_sideAngles);
    c.Field("m_wrap", &CoverFlowLayout::m_wrap);
}

// With the default gaps an offset of 0.5 gives 0.5, 2 gives 0.4 + 1 = 1.4 and -2 gives -1.4:
// m_centralGap is added once on either side, m_sideGaps for each step.
float CoverFlowLayout::Translation(float indexOffset) const {
    if (std::abs(indexOffset) >= 1) return m_sideGaps * indexOffset + m_centralGap * Sign(indexOffset);
    return m_centralGap * indexOffset;
}

float CoverFlowLayout::TranslationX(float indexOffset) const {
    return Device::isLandscape() ? Translation(indexOffset) : 0;
}

float CoverFlowLayout::TranslationY(float indexOffset) const {
    return Device::isLandscape() ? 0 : Translation(indexOffset);
}

// The depth falls evenly from m_centralDepth at 0 to m_sideDepth at 1 and stays there; with the
// defaults, -0.25 gives 0.75.
float CoverFlowLayout::TranslationZ(float indexOffset) const {
    if (std::abs(indexOffset) >= 1) return m_sideDepth;
    return m_centralDepth - std::abs(indexOffset) * (m_centralDepth - m_sideDepth);
}

// The turn grows with the offset up to one step and then stays: with m_sideAngles of 90, 0.5 gives
// 45 and -3 gives -90.
float CoverFlowLayout::RotationAngle(float indexOffset) const {
    if (std::abs(indexOffset) >= 1) return m_sideAngles * Sign(indexOffset);
    return m_sideAngles * indexOffset;
}

glm::vec3 CoverFlowLayout::Position(float indexOffset, int) {
    return {TranslationX(indexOffset), TranslationY(indexOffset), TranslationZ(indexOffset)};
}

// The axis of the turn is at right angles to the flow: y when the cells run along x, x when they
// run along y.
glm::vec3 CoverFlowLayout::EulerAngle(float indexOffset, int) {
    if (Device::isLandscape()) return {0, RotationAngle(indexOffset), 0};
    return {RotationAngle(indexOffset), 0, 0};
}

void MessyPaperFlowLayout::Describe(engine::ClassBuilder<MessyPaperFlowLayout>& c) {
    c.Base<CollectionViewLayout>();
    c.Field("m_positionOffsetScale", &MessyPaperFlowLayout::m_positionOffsetScale);
    c.Field("m_rotationOffsetScale", &MessyPaperFlowLayout::m_rotationOffsetScale);
    c.Field("m_leftPosition", &MessyPaperFlowLayout::m_leftPosition);
    c.Field("m_rightPosition", &MessyPaperFlowLayout::m_rightPosition);
    c.Field("m_centralPosition", &MessyPaperFlowLayout::m_centralPosition);
    c.Field("ReRandom", &MessyPaperFlowLayout::ReRandom);
}

void MessyPaperFlowLayout::PreLayout(const UIListItems& data, CollectionCells&, bool) {
    int count = static_cast<int>(data.size());
    // The scatter is kept from pass to pass, or the sheets would be laid out again on each one. A
    // changed scale shows only after ReRandom or a change in the number of items.
    if (count != RandomCount() || ReRandom) {
        m_positionOffsetsLeft.clear();
        m_positionOffsetsRight.clear();
        m_rotationOffsetsLeft.clear();
        m_rotationOffsetsRight.clear();
        // The generator starts from the same seed each time, so ReRandom with unchanged scales and
        // count repeats the same scatter. Draws go item by item, so a longer list leaves the
        // scatter of its first items as it was.
        engine::Random random(kScatterSeed);
        auto offset = [&] {
            // Separate initializers fix the order of the three draws; as arguments of one
            // constructor call they could be evaluated in any order.
            float x = random.Value(), y = random.Value(), z = random.Value();
            return glm::vec3(x, y, z) * m_positionOffsetScale;
        };
        float widest = std::abs(m_rotationOffsetScale);
        // A scale of 20 gives k = 10, and 5 gives 2. The sign of the scale does not matter.
        int k = static_cast<int>(std::trunc(widest * 0.5f));
        for (int i = 0; i < count; ++i) {
            m_positionOffsetsLeft.push_back(offset());
            m_positionOffsetsRight.push_back(offset());
            bool turns = widest > kLeastRotationScale;
            float left = turns ? static_cast<float>(random.Range(-k, k)) : 0;
            float right = turns ? static_cast<float>(random.Range(-k, k)) : 0;
            // A turn is stored even when it is 0, so the four lists keep one length and
            // RandomCount can speak for all of them.
            m_rotationOffsetsLeft.push_back(left);
            m_rotationOffsetsRight.push_back(right);
        }
    }
    ReRandom = false;
}

glm::vec3 MessyPaperFlowLayout::Left(int cellIndex) const {
    bool drawn = cellIndex >= 0 && cellIndex < RandomCount();
    return m_leftPosition + (drawn ? m_positionOffsetsLeft[static_cast<size_t>(cellIndex)] : glm::vec3(0));
}

glm::vec3 MessyPaperFlowLayout::Right(int cellIndex) const {
    bool drawn = cellIndex >= 0 && cellIndex < static_cast<int>(m_positionOffsetsRight.size());
    return m_rightPosition + (drawn ? m_positionOffsetsRight[static_cast<size_t>(cellIndex)] : glm::vec3(0));
}

float MessyPaperFlowLayout::TurnLeft(int cellIndex) const {
    bool drawn = cellIndex >= 0 && cellIndex < static_cast<int>(m_rotationOffsetsLeft.size());
    return drawn ? m_rotationOffsetsLeft[static_cast<size_t>(cellIndex)] : 0;
}

float MessyPaperFlowLayout::TurnRight(int cellIndex) const {
    bool drawn = cellIndex >= 0 && cellIndex < static_cast<int>(m_rotationOffsetsRight.size());
    return drawn ? m_rotationOffsetsRight[static_cast<size_t>(cellIndex)] : 0;
}

// The blends meet the piles at 1 and -1 when the right sheet's x is not negative and the left
// one's not positive, as they use absolute values. With the middle at 1 and a left sheet at -4, an
// offset of -0.5 gives 1 + 5 * -0.5 = -1.5, which is halfway.
float MessyPaperFlowLayout::TranslationX(float indexOffset, int cellIndex) const {
    const glm::vec3& c = m_centralPosition;
    if (indexOffset >= 1) return Right(cellIndex).x;
    if (indexOffset <= -1) return Left(cellIndex).x;
    if (indexOffset > 0) return c.x + (std::abs(Right(cellIndex).x) - c.x) * indexOffset;
    if (indexOffset < 0) return c.x + (std::abs(Left(cellIndex).x) + c.x) * indexOffset;
    return c.x;
}

// Unlike x, this is a plain blend that takes heights of either sign: from a middle of 1 to a sheet
// at 3, an offset of 0.25 gives 1.5.
float MessyPaperFlowLayout::TranslationY(float indexOffset, int cellIndex) const {
    const glm::vec3& c = m_centralPosition;
    if (indexOffset >= 1) return Right(cellIndex).y;
    if (indexOffset <= -1) return Left(cellIndex).y;
    if (indexOffset > 0) return c.y + std::abs(indexOffset) * (Right(cellIndex).y - c.y);
    if (indexOffset < 0) return c.y + std::abs(indexOffset) * (Left(cellIndex).y - c.y);
    return c.y;
}

// Depth grows with the distance, 0.003 at an offset of 3 or -3. The blend from the middle ends at
// kSheetDepth, the depth of a sheet one step away.
float MessyPaperFlowLayout::TranslationZ(float indexOffset) const {
    if (std::abs(indexOffset) >= 1) return std::abs(indexOffset) * kSheetDepth;
    return m_centralPosition.z - std::abs(indexOffset) * (m_centralPosition.z - kSheetDepth);
}

// The middle sheet lies straight. The blend uses the absolute offset, so the direction of a turn
// comes from the scatter alone: a left turn of 8 at -0.5 gives 4.
float MessyPaperFlowLayout::RotationAngle(float indexOffset, int cellIndex) const {
    if (indexOffset >= 1) return TurnRight(cellIndex);
    if (indexOffset <= -1) return TurnLeft(cellIndex);
    if (indexOffset > 0) return std::abs(indexOffset) * TurnRight(cellIndex);
    if (indexOffset < 0) return std::abs(indexOffset) * TurnLeft(cellIndex);
    return 0;
}

glm::vec3 MessyPaperFlowLayout::Position(float indexOffset, int cellIndex) {
    return {TranslationX(indexOffset, cellIndex), TranslationY(indexOffset, cellIndex), TranslationZ(indexOffset)};
}

glm::vec3 MessyPaperFlowLayout::EulerAngle(float indexOffset, int cellIndex) {
    return {0, 0, RotationAngle(indexOffset, cellIndex)};
}
