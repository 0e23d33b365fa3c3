/*
 * Pins down how the node tree answers searches, keeps sibling order, combines transforms and lets
 * references expire. The tests build small hierarchies, attach empty behaviours to search for and
 * compare what is found with what was created. Searches by type and by tag skip inactive branches,
 * and those by type can be told to include them. References are checked after a frame has been
 * stepped, by which time a destroyed node is gone.
 */
#include "engine/core/Ref.h"
#include "tests/engine/core/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using testing::ElementsAre;

// Empty behaviours that differ only in type, so a search can be seen to go by type and not take
// whatever component comes first.
struct Marker : engine::Behaviour {};
struct Other : engine::Behaviour {};

struct SceneTree : testing::Test, zvtest::SceneFixture {};

std::vector<std::string> Names(const std::vector<Marker*>& markers) {
    std::vector<std::string> names;
    for (Marker* marker : markers) {
        names.push_back(marker->node().name);
    }
    return names;
}

// Quarter turns are not exact in floating point, so each component may be off by 1e-4.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SceneTree, FindsRespectActiveStateUnlessAskedForInactive) {
    engine::Node& hidden = scene.CreateNode("hidden");
    hidden.tag = "Panel";
    hidden.CreateChild("deep").AddComponent<Marker>();
    // Only the parent is switched off; its child "deep" counts as inactive through it.
    hidden.SetActive(false);
    engine::Node& shown = scene.CreateNode("shown");
    shown.tag = "Panel";
    shown.AddComponent<Marker>();
    shown.CreateChild("leaf").AddComponent<Marker>();

    EXPECT_EQ(&scene.FindObjectOfType<Marker>()->node(), &shown);
    EXPECT_EQ(&scene.FindObjectOfType<Marker>(true)->node(), &hidden.GetChild(0));
    EXPECT_THAT(Names(scene.FindObjectsOfType<Marker>()), ElementsAre("shown", "leaf"));
    // The walk goes depth first in creation order, so "deep" comes before "shown". Going level by
    // level would put "shown" first.
    EXPECT_THAT(Names(scene.FindObjectsOfType<Marker>(true)), ElementsAre("deep", "shown", "leaf"));
    EXPECT_EQ(scene.FindObjectOfType<Other>(true), nullptr);
    EXPECT_EQ(scene.FindWithTag("Panel"), &shown);
    EXPECT_THAT(scene.FindNodesWithTag("Panel"), ElementsAre(&shown));
    EXPECT_EQ(scene.Find("deep"), nullptr);
    EXPECT_EQ(scene.Find("leaf"), &shown.GetChild(0));
    // Unlike the scene-wide search by name, a search from a node also reaches a child in an
    // inactive branch.
    EXPECT_EQ(hidden.Find("deep"), &hidden.GetChild(0));
    // Root climbs from "c" to "a", and the path is relative to that node, so it begins at "b".
    EXPECT_EQ(scene.CreateNode("a").CreateChild("b").CreateChild("c").Root().Find("b/c")->name,
              "c");
}

TEST_F(SceneTree, ComponentLookupsInChildrenAndParents) {
    engine::Node& top = scene.CreateNode("top");
    auto& topOther = top.AddComponent<Other>();
    engine::Node& mid = top.CreateChild("mid");
    engine::Node& off = mid.CreateChild("off");
    off.AddComponent<Marker>();
    off.SetActive(false);
    engine::Node& on = mid.CreateChild("on");
    auto& onMarker = on.AddComponent<Marker>();

    EXPECT_EQ(top.GetComponentInChildren<Marker>(), &onMarker);
    // "off" was created before "on", so it is the first hit once inactive nodes count.
    EXPECT_EQ(&top.GetComponentInChildren<Marker>(true)->node(), &off);
    EXPECT_EQ(top.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(top.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(on.GetComponentInParent<Other>(), &topOther);
    EXPECT_EQ(off.GetComponentInParent<Marker>(), nullptr);
    // No ancestor of "off" has a Marker, so the hit is its own: the lookup upwards begins at the
    // node itself.
    EXPECT_NE(off.GetComponentInParent<Marker>(true), nullptr);
    EXPECT_EQ(mid.GetComponent<Marker>(), nullptr);
    on.AddComponent<Marker>();
    EXPECT_EQ(on.GetComponents<Marker>().size(), 2u);
}

TEST_F(SceneTree, SiblingOrderAndHooks) {
    struct Watches : engine::Behaviour {
        int parentChanges = 0;
        int childrenChanges = 0;
        void OnTransformParentChanged() override { ++parentChanges; }
        void OnTransformChildrenChanged() override { ++childrenChanges; }
    };
    engine::Node& list = scene.CreateNode("list");
    auto& listWatch = list.AddComponent<Watches>();
    for (const char* name : {"a", "b", "c", "d"}) {
        list.CreateChild(name);
    }
    // Joins the children's names into one string, so a move is checked against the whole order.
    auto order = [&] {
        std::string names;
        for (size_t i = 0; i < list.childCount(); ++i) {
            names += list.GetChild(i).name;
        }
        return names;
    };
    // The index is the place after the node has been taken out: "abcd" without "a" is "bcd", and
    // "a" put in at 2 gives "bcad".
    list.GetChild(0).SetSiblingIndex(2);
    EXPECT_EQ(order(), "bcad");
    list.GetChild(3).SetAsFirstSibling();
    EXPECT_EQ(order(), "dbca");
    list.GetChild(0).SetAsLastSibling();
    EXPECT_EQ(order(), "bcad");
    list.GetChild(1).SetSiblingIndex(99);  // clamped
    EXPECT_EQ(order(), "badc");
    EXPECT_EQ(list.Find("d")->GetSiblingIndex(), 2);
    EXPECT_EQ(listWatch.childrenChanges, 8);  // four creations, four moves

    engine::Node& moved = list.GetChild(0);
    // The watcher sits on a child of the moved node, whose own parent stays the same.
    auto& movedWatch = moved.CreateChild("inner").AddComponent<Watches>();
    engine::Node& elsewhere = scene.CreateNode("elsewhere");
    moved.SetParent(&elsewhere);
    EXPECT_EQ(movedWatch.parentChanges, 1) << "descendants hear of a new parent too";
    // Only the loss of the moved node adds to the 8. Creating "inner" one level further down did
    // not reach the list.
    EXPECT_EQ(listWatch.childrenChanges, 9);
    moved.SetParent(&moved.GetChild(0));  // a cycle: refused
    EXPECT_EQ(moved.parent(), &elsewhere);
}

TEST_F(SceneTree, WorldPositionThroughRotatedScaledParents) {
    engine::Node& parent = scene.CreateNode("parent");
    parent.localPosition = {10, 0, 0};
    parent.localEulerAngles = {0, 0, 90};
    parent.localScale = {2, 2, 1};
    engine::Node& child = parent.CreateChild("child");
    child.localPosition = {1, 0, 0};
    // Scale, then turn, then shift: (1, 0, 0) doubled is (2, 0, 0), turned by 90 degrees about z
    // it is (0, 2, 0), and moved by 10 it is (10, 2, 0).
    ExpectNear(child.position(), {10, 2, 0});
    child.SetPosition({10, -4, 0});
    // The same steps undone: less the parent's position (0, -4, 0), turned back (-4, 0, 0), halved
    // (-2, 0, 0).
    ExpectNear(child.localPosition, {-2, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});

    // Reparenting keeps the world position unless told not to.
    engine::Node& other = scene.CreateNode("other");
    other.localPosition = {1, 1, 0};
    child.SetParent(&other);
    ExpectNear(child.position(), {10, -4, 0});
    child.SetParent(&parent, false);
    // This time the local position is kept: the world position (10, -4, 0) seen from the other
    // parent at (1, 1, 0).
    ExpectNear(child.localPosition, {9, -5, 0});
}

TEST_F(SceneTree, RefsFollowTheirTarget) {
    engine::Node& node = scene.CreateNode("n");
    auto& marker = node.AddComponent<Marker>();
    engine::Ref<Marker> ref(marker);
    // A reference to a derived type converts to one of its base type and loses its target together
    // with it.
    engine::Ref<engine::Behaviour> base = ref;
    engine::Ref<Marker> empty;
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.Get(), &marker);
    EXPECT_TRUE(base == &marker);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    // A weak pointer does not keep the node alive, so it can show when the node's life ends.
    std::weak_ptr<void> token = node.LifeToken();
    engine::Destroy(node);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_TRUE(token.expired());
    EXPECT_TRUE(ref == empty) << "a dead ref equals none";
}

}  // namespace
