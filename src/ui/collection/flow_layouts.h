#pragma once
/// The concrete collection-view layouts: where a cell stands for its offset from the current index.
///
/// - `CarouselFlowLayout`: a ring in the x-z plane, the current cell in front; indices run round the ends.
/// - `CoverFlowLayout`: the current cell in the middle, the others stacked at an angle on either side; across the
///   screen in landscape, up and down it in portrait.
/// - `MessyPaperFlowLayout`: cells scattered like sheets of paper on two piles, left and right of the middle; the
///   scatter is the same for the same number of items.
/// - `DepthFlowLayout`: every cell at the layout's origin.
///
///     {"name": "Flow", "UICollectionView": {"m_layout": "@Flow"}, "CoverFlowLayout": {"m_sideAngles": 55}}

#include <vector>

#include <glm/glm.hpp>

#include "ui/collection/collection_view_layout.h"

class CarouselFlowLayout : public CollectionViewLayout {
public:
    float m_width = 10;
    float m_depth = 10;
    /// The angle between two neighbours on the ring, in radians.
    double Angle = 0;

    static void Describe(engine::ClassBuilder<CarouselFlowLayout>& c);

    bool IndexWrap() const override { return true; }
    void PreLayout(const UIListItems& data, CollectionCells& cells, bool dragging) override;
    glm::vec3 EulerAngle(float, int) override { return {0, 0, 0}; }
    glm::vec3 Position(float indexOffset, int cellIndex) override;
    glm::vec3 Scale(float, int) override { return {1, 1, 1}; }

    float TranslationX(float indexOffset) const;
    float TranslationY(float indexOffset) const;
    float TranslationZ(float indexOffset) const;
};

class CoverFlowLayout : public CollectionViewLayout {
public:
    float m_sideGaps = 0.2f;
    float m_centralGap = 1;
    float m_sideDepth = 0;
    float m_centralDepth = 1;
    float m_sideAngles = 90;
    bool m_wrap = false;

    static void Describe(engine::ClassBuilder<CoverFlowLayout>& c);

    bool IndexWrap() const override { return m_wrap; }
    glm::vec3 EulerAngle(float indexOffset, int cellIndex) override;
    glm::vec3 Position(float indexOffset, int cellIndex) override;
    glm::vec3 Scale(float, int) override { return {1, 1, 1}; }

    /// The distance along the flow from the middle.
    virtual float Translation(float indexOffset) const;
    virtual float TranslationX(float indexOffset) const;
    virtual float TranslationY(float indexOffset) const;
    virtual float TranslationZ(float indexOffset) const;
    /// The turn towards the middle, in degrees.
    virtual float RotationAngle(float indexOffset) const;
};

/// The cover flow's settings with every cell at the origin: the cells stand in one place, one behind another.
class DepthFlowLayout : public CoverFlowLayout {
public:
    static void Describe(engine::ClassBuilder<DepthFlowLayout>& c) { c.Base<CoverFlowLayout>(); }

    glm::vec3 EulerAngle(float, int) override { return {0, 0, 0}; }
    glm::vec3 Position(float, int) override { return {0, 0, 0}; }
    float Translation(float) const override { return 0; }
    float TranslationX(float) const override { return 0; }
    float TranslationY(float) const override { return 0; }
    float TranslationZ(float) const override { return 0; }
    float RotationAngle(float) const override { return 0; }
};

class MessyPaperFlowLayout : public CollectionViewLayout {
public:
    glm::vec3 m_positionOffsetScale{1, 1, 1};
    /// The widest turn of a sheet, in degrees: sheets turn by whole degrees in [-k, k), k = half of it.
    float m_rotationOffsetScale = 20;
    glm::vec3 m_leftPosition{0, 0, 0};
    glm::vec3 m_rightPosition{0, 0, 0};
    glm::vec3 m_centralPosition{0, 0, 0};
    std::vector<glm::vec3> m_positionOffsetsLeft, m_positionOffsetsRight;
    std::vector<float> m_rotationOffsetsLeft, m_rotationOffsetsRight;
    /// The next pass scatters the sheets anew.
    bool ReRandom = false;

    static void Describe(engine::ClassBuilder<MessyPaperFlowLayout>& c);

    int RandomCount() const { return static_cast<int>(m_positionOffsetsLeft.size()); }
    void PreLayout(const UIListItems& data, CollectionCells& cells, bool dragging) override;
    glm::vec3 EulerAngle(float indexOffset, int cellIndex) override;
    glm::vec3 Position(float indexOffset, int cellIndex) override;
    glm::vec3 Scale(float, int) override { return {1, 1, 1}; }

    float TranslationX(float indexOffset, int cellIndex) const;
    float TranslationY(float indexOffset, int cellIndex) const;
    float TranslationZ(float indexOffset) const;
    float RotationAngle(float indexOffset, int cellIndex) const;

private:
    /// The scatter of one item, or none when the item has no scatter drawn.
    glm::vec3 Left(int cellIndex) const;
    glm::vec3 Right(int cellIndex) const;
    float TurnLeft(int cellIndex) const;
    float TurnRight(int cellIndex) const;
};
