/*
 * Puts colliders into a scene of their own and checks what sphere overlaps and ray casts report
 * about them. The fixture registers the component types, builds a run over that registry and
 * offers helpers that place objects; the tests then query the Physics that belongs to the run. Two
 * tests are tables that pair a shape maker with a pose and a hand-worked result, placing and
 * destroying one object per case. The rest cover layers, order, parents, templates and meshes.
 * Apart from one call to Step, queries are made with no frame in between, so they must see moves,
 * switches and destruction at once.
 */
#include "engine/physics/physics.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/physics_classes.h"
#include "engine/render/mesh.h"
#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

using namespace engine;

namespace {

/// Holds a layer mask from a template, as a hand holds the rungs' layer.
class Catcher : public Component {
public:
    // Filled from a template by its field name, then passed to queries as their mask.
    LayerMask stepLayer;
    // The string is the key that template text uses, so renaming it here without changing the
    // templates below would break their parsing.
    static void Describe(ClassBuilder<Catcher>& c) { c.Field("stepLayer", &Catcher::stepLayer); }
};

// Googletest builds a new fixture for each test, so objects and colliders from one test are not
// there in the next.
class PhysicsTest : public ::testing::Test {
protected:
    // The types go into the registry before the run receives its address, so a template parsed
    // against the run can name Catcher and the colliders.
    PhysicsTest() {
        RegisterPhysics(registry);
        registry.Add<Catcher>("Catcher");
        run = std::make_unique<engine::Run>(RunOptions{.registry = &registry});
    }

    // The position is local, but the object gets no parent here, so it is the world position too
    // until a test calls SetParent.
    GameObject& Place(const char* name, glm::vec3 position, int layer = 0) {
        GameObject& object = run->scene.Create(name);
        object.SetLocalPosition(position);
        object.layer = layer;
        return object;
    }
    // Returns the collider rather than its object, because tests switch or destroy the component
    // itself; object() leads back to the object.
    SphereCollider& Sphere(const char* name, glm::vec3 position, float radius, int layer = 0) {
        auto* sphere = Place(name, position, layer).AddComponent<SphereCollider>();
        sphere->radius = radius;
        return *sphere;
    }
    // Keeps the order the query gave, so comparing the result with a list checks the order as well
    // as the members.
    std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (Collider* collider : colliders) names.push_back(collider->object().name);
        return names;
    }
    Physics& physics() { return Physics::Of(*run); }

    // Declared before the run, so it is destroyed after it: the run is given a pointer to this
    // registry and must not outlive it.
    Registry registry;
    std::unique_ptr<engine::Run> run;
};

using Make = std::function<void(GameObject&)>;

// The makers capture by value, since the returned function runs long after the arguments are gone.
Make SphereShape(float radius) {
    return [=](GameObject& object) { object.AddComponent<SphereCollider>()->radius = radius; };
}
// The size is the full edge length: a size of 2 along x reaches from -1 to 1 around the object.
Make BoxShape(glm::vec3 size) {
    return [=](GameObject& object) { object.AddComponent<BoxCollider>()->size = size; };
}
// The height counts both round caps. With radius 0.25 and height 2 the tips lie 1 from the centre
// and the straight part ends at 0.75.
Make CapsuleShape(float radius, float height, CapsuleDirection direction) {
    return [=](GameObject& object) {
        auto* capsule = object.AddComponent<CapsuleCollider>();
        capsule->radius = radius;
        capsule->height = height;
        capsule->direction = direction;
    };
}

// The defaults leave a shape unmoved, unturned and unscaled, so a case names just the parts it
// changes. Angles are in degrees.
struct Pose {
    glm::vec3 position{0, 0, 0};
    glm::vec3 euler{0, 0, 0};
    glm::vec3 scale{1, 1, 1};
};

// One object exists at a time, so the number of colliders found is 1 or 0 and stands for touching
// or not.
TEST_F(PhysicsTest, OverlapSphereFindsTheShapesItTouches) {
    struct Case {
        const char* what;
        Make make;
        Pose pose;
        glm::vec3 center;
        float radius;
        bool touches;
    };
    // Touching counts as overlap: radii of 0.5 and 0.5 meet at distance 1 but not at 1.01. The box
    // edge case has its centre 0.2 up and the box's top at 0.1, so the gap of 0.1 is within 0.15.
    // A capsule of radius 0.5 and height 0.5 is shorter than its own caps and acts as a sphere of
    // radius 0.5: at y = 0.75 the gap is 0.25, within 0.3, while at y = 1 it is 0.5.
    const Case cases[] = {
        {"spheres just touching", SphereShape(0.5f), {}, {1, 0, 0}, 0.5f, true},
        {"spheres apart", SphereShape(0.5f), {}, {1.01f, 0, 0}, 0.5f, false},
        {"scaled sphere", SphereShape(0.5f), {.scale = {2, 1, 1}}, {1.4f, 0, 0}, 0.5f, true},
        {"moved sphere", SphereShape(0.5f), {.position = {0, 5, 0}}, {0, 0, 0}, 0.5f, false},
        {"box edge within reach", BoxShape({2, 0.2f, 0.2f}), {}, {0.9f, 0.2f, 0}, 0.15f, true},
        {"beyond the box's end", BoxShape({2, 0.2f, 0.2f}), {}, {1.2f, 0, 0}, 0.15f, false},
        {"inside the box", BoxShape({2, 0.2f, 0.2f}), {}, {0.5f, 0, 0}, 0.01f, true},
        {"turned box along y", BoxShape({2, 0.2f, 0.2f}), {.euler = {0, 0, 90}}, {0, 0.9f, 0}, 0.05f, true},
        {"turned box no longer along x", BoxShape({2, 0.2f, 0.2f}), {.euler = {0, 0, 90}}, {0.9f, 0, 0}, 0.15f, false},
        {"stretched box", BoxShape({1, 1, 1}), {.scale = {2, 1, 1}}, {1.1f, 0, 0}, 0.15f, true},
        {"capsule side", CapsuleShape(0.25f, 2, CapsuleDirection::Y), {}, {0.4f, 0.7f, 0}, 0.2f, true},
        {"capsule cap just touching", CapsuleShape(0.25f, 2, CapsuleDirection::Y), {}, {0, 1.25f, 0}, 0.25f, true},
        {"above the capsule", CapsuleShape(0.25f, 2, CapsuleDirection::Y), {}, {0, 1.3f, 0}, 0.25f, false},
        {"capsule along x", CapsuleShape(0.25f, 2, CapsuleDirection::X), {}, {0.7f, 0, 0}, 0.1f, true},
        {"beside a capsule along x", CapsuleShape(0.25f, 2, CapsuleDirection::X), {}, {0, 0.5f, 0}, 0.2f, false},
        {"short capsule is a sphere", CapsuleShape(0.5f, 0.5f, CapsuleDirection::Y), {}, {0, 0.75f, 0}, 0.3f, true},
        {"short capsule is no taller", CapsuleShape(0.5f, 0.5f, CapsuleDirection::Y), {}, {0, 1, 0}, 0.3f, false},
        {"capsule scaled along its height",
         CapsuleShape(0.25f, 2, CapsuleDirection::Y),
         {.scale = {1, 2, 1}},
         {0, 2.1f, 0},
         0.2f,
         true},
    };
    for (const Case& c : cases) {
        GameObject& object = Place("Shape", c.pose.position);
        object.SetLocalEulerAngles(c.pose.euler);
        object.SetLocalScale(c.pose.scale);
        c.make(object);
        EXPECT_EQ(physics().OverlapSphere(c.center, c.radius).size(), c.touches ? 1u : 0u) << c.what;
        // Without this the shape would still be there for the next case and spoil its count.
        run->scene.Destroy(&object);
    }
    EXPECT_TRUE(physics().colliders().empty());
}

// The rung's world height is the ladder's plus 1, so it goes from 11 to 21 when the ladder alone
// is moved.
TEST_F(PhysicsTest, ShapesFollowTheirParents) {
    GameObject& ladder = Place("Ladder", {0, 10, 0});
    GameObject& rung = run->scene.Create("Rung", &ladder);
    rung.SetLocalPosition({0, 1, 0});
    rung.AddComponent<BoxCollider>()->size = {2, 0.1f, 0.1f};
    EXPECT_EQ(Names(physics().OverlapSphere({0.47f, 11, 0}, 0.2f)), std::vector<std::string>{"Rung"});
    // No step runs between the move and the next query, so a shape position cached per frame would
    // fail here.
    ladder.SetLocalPosition({0, 20, 0});
    EXPECT_TRUE(physics().OverlapSphere({0.47f, 11, 0}, 0.2f).empty()) << "the rung moved with the ladder";
    EXPECT_EQ(physics().OverlapSphere({0.47f, 21, 0}, 0.2f).size(), 1u);
}

TEST_F(PhysicsTest, RaysMeetTheNearestShapeOnTheAskedLayers) {
    // Along z the surfaces facing the origin lie at 2.5, 5.5 and 8.5. Aside shares a layer with
    // Middle and Far but sits 3 to the side, out of reach of a ray along z.
    Sphere("Near", {0, 0, 3}, 0.5f, 0);
    Sphere("Middle", {0, 0, 6}, 0.5f, 8);
    Sphere("Far", {0, 0, 9}, 0.5f, 8);
    Sphere("Aside", {3, 0, 6}, 0.5f, 8);

    RaycastHit hit;
    // The direction has length 2 on purpose: the surface is at 3 - 0.5 = 2.5, and a distance
    // counted in lengths of the direction would come out as 1.25.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 2}, Physics::kNoLimit, kAllLayers, &hit));
    EXPECT_EQ(hit.object()->name, "Near");
    EXPECT_FLOAT_EQ(hit.distance, 2.5f) << "measured in world units, whatever the direction's length";
    EXPECT_NEAR(glm::distance(hit.point, glm::vec3(0, 0, 2.5f)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(0, 0, -1)), 0, 1e-5);

    // Near stands in front but is on layer 0, so the mask must let the ray pass through it.
    ASSERT_TRUE(physics().Raycast({0, 0, 0}, {0, 0, 1}, Physics::kNoLimit, LayerMask(8), &hit));
    EXPECT_EQ(hit.object()->name, "Middle");
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, 5, LayerMask(8))) << "Middle starts at 5.5";
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 1}, Physics::kNoLimit, LayerMask(3)));
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0})) << "no direction, no hit";
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, -1})) << "everything is behind";
    // The ray starts at the centre of Near and the mask admits layer 0 alone, so the sphere it
    // leaves is the one it could meet.
    EXPECT_FALSE(physics().Raycast({0, 0, 3}, {0, 0, -1}, Physics::kNoLimit, LayerMask(0)))
        << "a ray that starts inside a shape does not meet it";

    std::vector<std::string> all;
    // Hits come nearest first, whichever order the layers are joined in.
    for (auto& each : physics().RaycastAll({0, 0, 0}, {0, 0, 1}, 100, LayerMask(8) | LayerMask(0))) {
        all.push_back(each.object()->name);
    }
    EXPECT_EQ(all, (std::vector<std::string>{"Near", "Middle", "Far"}));
    // Middle at 5.5 is within the limit of 7 and Far at 8.5 is beyond it.
    EXPECT_EQ(physics().RaycastAll({0, 0, 0}, {0, 0, 1}, 7, LayerMask(8)).size(), 1u);
}

TEST_F(PhysicsTest, RaysFindTheSurfaceOfEveryShape) {
    struct Case {
        const char* what;
        Make make;
        Pose pose;
        glm::vec3 origin, direction;
        bool hits;
        float distance;
        // A zero vector means the normal is not compared. The turned box needs this, as its ray
        // strikes an edge where two faces meet.
        glm::vec3 normal;
    };
    // Distances follow from the pose. The box scaled by 4 in depth has a half depth of 2, so its
    // face is at 5 - 2 = 3. The box turned by 45 degrees points an edge at the ray, half a
    // diagonal or 0.7071 before its centre. The capsule of height 3 ends 1.5 from its centre: a
    // ray from x = -5 meets it after 3.5, and one at x = 1.6 passes it.
    const Case cases[] = {
        {"box face", BoxShape({1, 1, 1}), {.position = {0, 0, 5}}, {0, 0, 0}, {0, 0, 1}, true, 4.5f, {0, 0, -1}},
        {"box from below",
         BoxShape({1, 1, 1}),
         {.position = {0, 5, 0}},
         {0.2f, 0, 0},
         {0, 1, 0},
         true,
         4.5f,
         {0, -1, 0}},
        {"box passed by", BoxShape({1, 1, 1}), {.position = {0, 0, 5}}, {0.6f, 0, 0}, {0, 0, 1}, false, 0, {}},
        {"turned box",
         BoxShape({1, 1, 1}),
         {.position = {0, 0, 5}, .euler = {0, 45, 0}},
         {0, 0, 0},
         {0, 0, 1},
         true,
         5 - 0.70710678f,
         {}},
        {"scaled box",
         BoxShape({1, 1, 1}),
         {.position = {0, 0, 5}, .scale = {1, 1, 4}},
         {0, 0, 0},
         {0, 0, 1},
         true,
         3,
         {0, 0, -1}},
        {"capsule side",
         CapsuleShape(0.5f, 3, CapsuleDirection::X),
         {.position = {0, 0, 5}},
         {0.8f, 0, 0},
         {0, 0, 1},
         true,
         4.5f,
         {0, 0, -1}},
        {"capsule end",
         CapsuleShape(0.5f, 3, CapsuleDirection::X),
         {.position = {0, 0, 5}},
         {-5, 0, 5},
         {1, 0, 0},
         true,
         3.5f,
         {-1, 0, 0}},
        {"past the capsule's end",
         CapsuleShape(0.5f, 3, CapsuleDirection::X),
         {.position = {0, 0, 5}},
         {1.6f, 0, 0},
         {0, 0, 1},
         false,
         0,
         {}},
        {"from inside a capsule",
         CapsuleShape(0.5f, 3, CapsuleDirection::X),
         {.position = {0, 0, 5}},
         {1, 0, 5},
         {0, 0, 1},
         false,
         0,
         {}},
        {"scaled sphere",
         SphereShape(0.5f),
         {.position = {0, 0, 5}, .scale = {2, 2, 2}},
         {0, 0, 0},
         {0, 0, 1},
         true,
         4,
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        GameObject& object = Place("Shape", c.pose.position);
        object.SetLocalEulerAngles(c.pose.euler);
        object.SetLocalScale(c.pose.scale);
        c.make(object);
        RaycastHit hit;
        bool hits = physics().Raycast(c.origin, c.direction, 100, kAllLayers, &hit);
        EXPECT_EQ(hits, c.hits) << c.what;
        // The details are compared when a hit was both expected and found; otherwise the check
        // above has already failed or there is nothing to compare.
        if (hits && c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4) << c.what;
            // Origin plus direction times distance gives the point because the directions in the
            // table have length 1.
            EXPECT_NEAR(glm::distance(hit.point, c.origin + c.direction * c.distance), 0, 1e-4) << c.what;
            if (c.normal != glm::vec3(0)) {
                EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4) << c.what;
            }
        }
        run->scene.Destroy(&object);
    }
}

TEST_F(PhysicsTest, OnlyLiveCollidersAreFoundInAStableOrder) {
    // All three spheres have radius 1 and centres at most 0.5 from the origin, so the small query
    // sphere touches each of them and the results differ by state and mask alone.
    SphereCollider& first = Sphere("First", {0, 0, 0}, 1);
    SphereCollider& second = Sphere("Second", {0.5f, 0, 0}, 1);
    SphereCollider& third = Sphere("Third", {-0.5f, 0, 0}, 1, 5);
    auto found = [&](uint32_t mask = kAllLayers) { return Names(physics().OverlapSphere({0, 0, 0}, 0.1f, mask)); };
    EXPECT_EQ(found(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(found(LayerMask(5)), std::vector<std::string>{"Third"});
    // Inverting the bits gives all layers except 5.
    EXPECT_EQ(found(~LayerMask(5).bits), (std::vector<std::string>{"First", "Second"}));

    // Two ways to take a collider out of queries: switching off its object, and disabling just the
    // component.
    first.object().SetActive(false);
    second.SetEnabled(false);
    EXPECT_EQ(found(), std::vector<std::string>{"Third"});
    EXPECT_FALSE(physics().Raycast({-5, 0, 0}, {1, 0, 0}, Physics::kNoLimit, ~LayerMask(5).bits));

    // Second comes back before First, so a list ordered by the time of enabling would put them the
    // wrong way round.
    second.SetEnabled(true);
    first.object().SetActive(true);
    EXPECT_EQ(found(), (std::vector<std::string>{"First", "Second", "Third"})) << "back in their first order";

    GameObject& parent = Place("Parent", {0, 0, 0});
    // Third becomes a child so that destroying the parent must take it along. The other Destroy is
    // given the collider itself, not its object.
    third.object().SetParent(&parent);
    run->scene.Destroy(&parent);
    run->scene.Destroy(&second);
    EXPECT_EQ(found(), std::vector<std::string>{"First"}) << "destroyed, at once, before the frame ends";
    // Lets the frame end, after which the collider list must hold First alone and the destruction
    // must have logged no error.
    run->Step(1.0 / 60);
    EXPECT_EQ(physics().colliders().size(), 1u);
    EXPECT_EQ(run->Errors(), 0);
}

TEST_F(PhysicsTest, TemplatesPlaceCollidersAndLayerMasks) {
    // The two Catchers use both forms of a mask: a list of layer numbers, as [8, 9], and a plain
    // integer read as bits, as 256 = 1 << 8, which is layer 8.
    auto prefab = Prefab::Parse(*run, R"({
        "name": "Ladder",
        "children": [
            {"name": "Rung", "layer": 8, "pos": [0, 1, 0], "BoxCollider": {"size": [2, 0.1, 0.1]}},
            {"name": "Left", "layer": 9, "pos": [-0.5, 2, 0], "BoxCollider": {"center": [0, 0, 0], "size": [1, 0.1, 0.1]}},
            {"name": "Hand", "Catcher": {"stepLayer": [8, 9]},
             "CapsuleCollider": {"radius": 0.1, "height": 0.5, "direction": "X"}},
            {"name": "Other", "Catcher": {"stepLayer": 256}, "SphereCollider": {"center": [0, 5, 0], "radius": 0.25}}
        ]})",
                                "ladder.prefab");
    EXPECT_TRUE(physics().colliders().empty()) << "a loaded template is only data";
    GameObject& ladder = prefab->Instantiate();
    LayerMask both = ladder.Find("Hand")->GetComponent<Catcher>()->stepLayer;
    LayerMask rungOnly = ladder.Find("Other")->GetComponent<Catcher>()->stepLayer;
    EXPECT_EQ(both, LayerMask(8) | LayerMask(9));
    EXPECT_EQ(rungOnly, LayerMask(8));
    EXPECT_EQ(Names(physics().OverlapSphere({0.47f, 1, 0}, 0.2f, rungOnly)), std::vector<std::string>{"Rung"});
    EXPECT_EQ(Names(physics().OverlapSphere({-0.47f, 2, 0}, 0.2f, both)), std::vector<std::string>{"Left"});
    EXPECT_TRUE(physics().OverlapSphere({0.47f, 2, 0}, 0.2f, both).empty()) << "the left rung ends at x = 0";
    // Tests that the direction was read: along x the tips are at 0.25, while an upright capsule of
    // radius 0.1 would stay out of reach.
    EXPECT_EQ(Names(physics().OverlapSphere({0.25f, 0, 0}, 0.05f)), std::vector<std::string>{"Hand"});
    // The collider's centre lifts the sphere 5 above its object, so its top is at 5.25 and the
    // query reaches down to 5.2.
    EXPECT_EQ(Names(physics().OverlapSphere({0, 5.3f, 0}, 0.1f)), std::vector<std::string>{"Other"});

    // Three values that must be refused: a layer number past the last bit of a 32-bit mask, a
    // negative mask, and a text where numbers are expected.
    for (const char* bad : {R"("stepLayer": [32])", R"("stepLayer": -1)", R"("stepLayer": "Rungs")"}) {
        std::string text = std::string(R"({"name": "Bad", "Catcher": {)") + bad + "}}";
        try {
            Prefab::Parse(*run, text, "bad.prefab");
            ADD_FAILURE() << bad << " was taken";
        } catch (const TemplateError& error) {
            // The error must carry the name handed to Parse, so that whoever wrote the template
            // can find it.
            EXPECT_NE(std::string(error.what()).find("bad.prefab"), std::string::npos) << error.what();
        }
    }
}

/// A 2 x 2 quad in the object's xy plane, two triangles, as a view of pictures draws them.
std::shared_ptr<Mesh> Quad() {
    MeshData data;
    data.positions = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    // Both triangles share the diagonal between corners 1 and 2 and wind the same way, so the quad
    // has one front and one back.
    data.indices = {2, 1, 0, 2, 3, 1};
    return std::make_shared<Mesh>(std::move(data));
}

TEST_F(PhysicsTest, AMeshColliderIsMetOnEitherFaceAndFollowsItsObjectAndItsMesh) {
    GameObject& board = Place("Board", {0, 0, 5});
    // Doubles the width: the quad now spans x from -2 to 2 and y from -1 to 1, in the plane z = 5.
    board.SetLocalScale({2, 1, 1});
    auto* collider = board.AddComponent<MeshCollider>();
    std::shared_ptr<Mesh> mesh = Quad();
    collider->sharedMesh = mesh;
    RaycastHit hit;
    struct Case {
        glm::vec3 origin, direction;
        bool meets;
        float distance;
    } cases[] = {
        {{1.5f, 0.5f, 0}, {0, 0, 1}, true, 5},   // inside the scaled quad, from in front
        {{1.5f, 0.5f, 9}, {0, 0, -1}, true, 4},  // from behind
        {{2.5f, 0.5f, 0}, {0, 0, 1}, false, 0},  // past its scaled edge
        {{0, 0, 0}, {1, 0, 0}, false, 0},        // along its plane
        {{0, 0, 9}, {0, 0, 1}, false, 0},        // pointing away
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics().Raycast(c.origin, c.direction, Physics::kNoLimit, kAllLayers, &hit), c.meets)
            << c.origin.x << "," << c.origin.z;
        if (!c.meets) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.object(), &board);
        // Holds from both sides, so the normal cannot simply be the triangle's own; it depends on
        // which face the ray meets.
        EXPECT_LT(glm::dot(hit.normal, c.direction), 0) << "the normal looks back along the ray";
    }
    // The centre is 0.4 from the plane, within the radius of 0.5. At z = 5.6 below, the gap of 0.6
    // is too wide.
    EXPECT_EQ(Names(physics().OverlapSphere({1.9f, 0, 5.4f}, 0.5f)), std::vector<std::string>{"Board"});
    EXPECT_TRUE(physics().OverlapSphere({0, 0, 5.6f}, 0.5f).empty());

    // Works on a copy and hands it back to the same mesh, so the collider must notice new data
    // behind an unchanged pointer. The shift of 10 is scaled by 2 to 20 in the world: the quad now
    // spans x from 18 to 22, which 21 meets and 1.5 misses.
    MeshData moved = mesh->Data();
    for (glm::vec3& p : moved.positions) p.x += 10;
    mesh->SetData(std::move(moved));
    EXPECT_FALSE(physics().Raycast({1.5f, 0.5f, 0}, {0, 0, 1}));
    EXPECT_TRUE(physics().Raycast({21, 0.5f, 0}, {0, 0, 1}));

    collider->sharedMesh = nullptr;
    EXPECT_FALSE(physics().Raycast({21, 0.5f, 0}, {0, 0, 1}));
    EXPECT_TRUE(physics().OverlapSphere({21, 0, 5}, 1).empty()) << "no mesh, no surface";
}

}  // namespace
