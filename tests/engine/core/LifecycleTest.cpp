/*
 * Checks when behaviours receive their callbacks as nodes are built, activated, moved, destroyed,
 * instantiated and carried across scene loads. Recorder components write "node.Callback" entries
 * into the fixture's log, so the order of the entries is the thing under test. Most cases set up a
 * scene, clear the log of its setup entries, make one change, step the loop and compare. Destroys
 * and scene loads are requests that the next step carries out, which is why checks appear both
 * before and after it.
 */
#include "engine/core/AppEvents.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/engine/core/SceneFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing::ElementsAre;
using zvtest::Recorder;

struct Lifecycle : testing::Test, zvtest::SceneFixture {
    // Only the entries with this callback name, in order.
    std::vector<std::string> Only(const std::string& callback) const {
        std::vector<std::string> picked;
        for (const std::string& entry : log) {
            // The dot makes the match cover the whole callback name: asking for "Update" picks
            // "a.Update" but not "a.LateUpdate".
            if (entry.ends_with("." + callback)) {
                picked.push_back(entry);
            }
        }
        return picked;
    }
};

// Reads a component of another node in Awake: only works if Awake waits for the whole build.
class ReadsSibling : public engine::Behaviour {
  public:
    void Awake() override { found = engine::Scene::Current()->FindObjectOfType<Recorder>(); }
    Recorder* found = nullptr;
};

TEST_F(Lifecycle, EveryAwakeOfABuiltSceneRunsBeforeAnyStart) {
    ReadsSibling* reader = nullptr;
    scene.Build([&](engine::Scene& s) {
        // The reader is added before either recorder exists, so its lookup can succeed only if
        // Awake is held back until the build callback has returned.
        reader = &s.CreateNode("reader").AddComponent<ReadsSibling>();
        s.CreateNode("a").AddComponent<Recorder>(log);
        s.CreateNode("b").AddComponent<Recorder>(log);
        EXPECT_TRUE(log.empty()) << "Awake ran during the build";
    });
    EXPECT_NE(reader->found, nullptr);
    // Awake and OnEnable run as a pair for each component, not all Awakes first.
    EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    Step();
    EXPECT_THAT(log,
                ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                            "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(Lifecycle, AComponentAddedDuringAFrameAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    struct Spawner : engine::Behaviour {
        std::vector<std::string>* log;
        void Update() override {
            // Spawns in the first frame only; without this check each later frame would add
            // another recorder and more log entries.
            if (engine::Time::frameCount == 1) {
                node().scene().CreateNode("late").AddComponent<Recorder>(*log);
            }
        }
    };
    scene.CreateNode("spawner").AddComponent<Spawner>().log = &log;
    Step();
    // Outside a scene build Awake and OnEnable follow at once, but Start, Update and LateUpdate
    // wait for the next frame, even though the node was made during Update.
    EXPECT_THAT(log, ElementsAre("late.Awake", "late.OnEnable"));
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(Lifecycle, InactiveNodeDefersAwakeUntilActivated) {
    engine::Node& parent = scene.CreateNode("parent");
    // Switched off before the child exists, so the recorder is added under an inactive parent and
    // its Awake stays pending.
    parent.SetActive(false);
    parent.CreateChild("child").AddComponent<Recorder>(log);
    Step();
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_THAT(log, ElementsAre("child.Awake", "child.OnEnable"));
    Step();
    EXPECT_EQ(Only("Start"), std::vector<std::string>{"child.Start"});
}

TEST_F(Lifecycle, OnEnableAndOnDisableFollowActiveInHierarchy) {
    engine::Node& a = scene.CreateNode("a");
    engine::Node& b = scene.CreateNode("b");
    engine::Node& child = a.CreateChild("child");
    auto& recorder = child.AddComponent<Recorder>(log);
    log.clear();

    a.SetActive(false);      // parent off: child leaves the hierarchy
    child.SetActive(false);  // no change in the hierarchy: no callback
    child.SetActive(true);
    a.SetActive(true);  // back on
    b.SetActive(false);
    child.SetParent(&b);       // moved under an inactive parent
    child.SetParent(nullptr);  // to the root: active again
    recorder.SetEnabled(false);
    recorder.SetEnabled(false);  // repeated: nothing
    child.SetActive(false);      // disabled behaviour: no OnDisable
    recorder.SetEnabled(true);   // enabled on an inactive node: no OnEnable yet
    child.SetActive(true);
    // The six entries come from, in order, the parent switched off, the parent switched on, the
    // move under b, the move to the root, the disabling of the behaviour, and the last activation.
    // The other calls change nothing that the behaviour can see.
    EXPECT_THAT(log, ElementsAre("child.OnDisable", "child.OnEnable", "child.OnDisable",
                                 "child.OnEnable", "child.OnDisable", "child.OnEnable"));
    EXPECT_FALSE(b.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_EQ(child.parent(), nullptr);
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButNeitherStartsNorUpdates) {
    engine::Node& node = scene.CreateNode("n");
    Recorder* recorder = nullptr;
    scene.Build([&](engine::Scene&) {
        recorder = &node.AddComponent<Recorder>(log);
        // Disabling inside the build comes before Awake, so OnEnable is not called until the
        // behaviour is enabled below.
        recorder->SetEnabled(false);
    });
    Step(2);
    EXPECT_THAT(log, ElementsAre("n.Awake"));
    recorder->SetEnabled(true);
    Step();
    // The two steps spent disabled do not use up Start; it runs in the first step after enabling,
    // just before the first Update.
    EXPECT_THAT(log, ElementsAre("n.Awake", "n.OnEnable", "n.Start", "n.Update", "n.LateUpdate"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    engine::Node& parent = scene.CreateNode("parent");
    // The child's recorder is added before the parent's, so it updates first; the teardown below
    // goes the other way, from the parent down.
    parent.CreateChild("child").AddComponent<Recorder>(log);
    parent.AddComponent<Recorder>(log);
    engine::Ref<engine::Node> parentRef(parent);
    engine::Ref<Recorder> childRecorder(parent.GetComponentInChildren<Recorder>());
    Step();
    log.clear();

    struct DestroysInUpdate : engine::Behaviour {
        engine::Node* target = nullptr;
        void Update() override { engine::Destroy(target); }
    };
    scene.CreateNode("killer").AddComponent<DestroysInUpdate>().target = &parent;
    Step();
    // Updated in the frame of the destroy request, then torn down, child included.
    EXPECT_THAT(log, ElementsAre("child.Update", "parent.Update", "child.LateUpdate",
                                 "parent.LateUpdate", "parent.OnDisable", "parent.OnDestroy",
                                 "child.OnDisable", "child.OnDestroy"));
    // A Ref notices that its target is gone and turns empty, where a plain pointer would be left
    // dangling.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(scene.Find("parent"), nullptr);
    EXPECT_EQ(scene.Find("child"), nullptr);
    // Of the three behaviours only the killer is left.
    EXPECT_EQ(scene.behaviourCount(), 1u);
}

TEST_F(Lifecycle, DestroyingOneBehaviourKeepsItsNode) {
    engine::Node& node = scene.CreateNode("n");
    auto& recorder = node.AddComponent<Recorder>(log);
    engine::Ref<Recorder> ref(recorder);
    Step();
    log.clear();
    // Requested between frames, the destroy still waits for the end of the next one, so the
    // recorder gets one more Update and LateUpdate.
    engine::Destroy(recorder);
    EXPECT_TRUE(ref) << "destroy must wait for the end of the frame";
    Step();
    EXPECT_THAT(log, ElementsAre("n.Update", "n.LateUpdate", "n.OnDisable", "n.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_EQ(node.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(scene.Find("n"), &node);
}

TEST_F(Lifecycle, NeverAwokenBehaviourGetsNoOnDestroy) {
    engine::Node& node = scene.CreateNode("n");
    // Must come before the component is added, or Awake would run at once and the destroy would
    // then owe it OnDestroy.
    node.SetActive(false);
    node.AddComponent<Recorder>(log);
    engine::Destroy(node);
    Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(Lifecycle, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Throws : engine::Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Added before the good node, so its Update throws while the other one is still waiting for
    // its turn.
    scene.CreateNode("bad").AddComponent<Throws>();
    scene.CreateNode("good").AddComponent<Recorder>(log);
    Step();
    EXPECT_EQ(Only("Update"), std::vector<std::string>{"good.Update"});
}

TEST_F(Lifecycle, QuitCallsOnApplicationQuitThenTheQuitEvent) {
    scene.CreateNode("n").AddComponent<Recorder>(log);
    engine::Subscription quit(engine::AppEvents::OnQuit, [&] { log.push_back("OnQuit"); });
    Step();
    log.clear();
    loop.Shutdown();
    // A second shutdown must do nothing: each entry is expected once.
    loop.Shutdown();
    EXPECT_THAT(log, ElementsAre("n.OnApplicationQuit", "OnQuit"));
}

TEST_F(Lifecycle, ScenesLoadNextFrameKeepingMarkedRoots) {
    engine::Node& kept = scene.CreateNode("kept");
    // Called on a child, the mark applies to its root, so the whole tree survives, including the
    // recorder on the root.
    kept.CreateChild("inner").KeepAcrossLoads();  // marks the root
    kept.AddComponent<Recorder>(log);
    scene.CreateNode("dropped").AddComponent<Recorder>(log);
    Step();
    log.clear();
    auto load = scene.LoadAsync(
        [&](engine::Scene& s) { s.CreateNode("fresh").AddComponent<Recorder>(log); });
    // Nothing has been built or torn down yet; until the next step the old scene stays complete
    // and can be searched.
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(scene.Find("dropped"), nullptr);
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scene.Find("dropped"), nullptr);
    ASSERT_NE(scene.Find("kept"), nullptr);
    // The old scene is torn down before the new one wakes, and all of it happens ahead of that
    // frame's updates. The kept node gets no OnDisable or second Awake, and it updates before the
    // fresh one.
    EXPECT_THAT(log, ElementsAre("dropped.OnDisable", "dropped.OnDestroy", "fresh.Awake",
                                 "fresh.OnEnable", "fresh.Start", "kept.Update", "fresh.Update",
                                 "kept.LateUpdate", "fresh.LateUpdate"));
}

TEST_F(Lifecycle, InstantiateAwakesOnceTheSubtreeExists) {
    engine::Node& list = scene.CreateNode("list");
    list.CreateChild("existing");
    ReadsSibling* reader = nullptr;
    // A template is a function that builds its subtree under the given parent and returns the top
    // node.
    const engine::Template<> row = [&](engine::Node& parent) -> engine::Node& {
        engine::Node& top = parent.CreateChild("row");
        reader = &top.AddComponent<ReadsSibling>();
        top.CreateChild("label").AddComponent<Recorder>(log);
        return top;
    };
    engine::Node& made = engine::Instantiate(row, list, true);
    // The reader is added before the label exists, so it finds the label's recorder only if Awake
    // waits for the template to finish.
    EXPECT_EQ(reader->found, made.GetComponentInChildren<Recorder>());
    // The last argument puts the new row first; appended after "existing" it would have index 1.
    EXPECT_EQ(made.GetSiblingIndex(), 0);
    EXPECT_EQ(&list.GetChild(0), &made);
}

}  // namespace
