// Actors and their animation in a running scene, with the script replaced by
// a recorder: the armature is hidden before the end callback, a loop never
// ends, replaced bone images and a second SetAnimation leave the tree as
// they should, and removing the actor inside its callback is safe.
#include <gtest/gtest.h>

#include "callback_recorder.h"
#include "core/scene/Scene.h"
#include "fixture_images.h"
#include "platform/director/Director.h"
#include "world/actor/ActorManager.h"

namespace {

// Plays a two-bone armature on actors and compares the script callbacks and the node tree with
// what each call should leave. The fixture writes this document and its images, resets the
// director, creates the scene and runs a frame, so that actors added by a test animate at once.
// Here wave ends on frame 3, the frame of its event, and walk loops every 4 frames.
const char kBlob[] = R"({"name": "blob",
  "bones": [{"name": "body", "displays": [{"image": "box.png"}]},
            {"name": "hand", "parent": "body", "displays": [{"image": "box.png"}]}],
  "movements": [{"name": "wave", "duration": 3, "events": [{"frame": 3, "name": "down"}]},
                {"name": "walk", "duration": 4, "loop": true}]})";

class ActorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFixture("blob.csb", kBlob);
        writePNG("box.png", 2, 2, std::vector<uint8_t>(16, 200));
        writePNG("empty.png", 1, 1, {0, 0, 0, 0});
        platform::Director::instance().reset();
        // The current scene is a global pointer, so it is cleared along with the director and
        // Create starts without a scene from an earlier test.
        QNSCENEMANAGER::g_pCurScene = nullptr;
        ASSERT_TRUE(QNSCENEMANAGER::Create());
        frame();
    }
    void TearDown() override {
        // Actors go first, while the scene their nodes stand in still exists.
        QNACTORMANAGER::RemoveAllActor();
        platform::Director::instance().reset();
        QNSCENEMANAGER::g_pCurScene = nullptr;
    }
    void frame() { platform::Director::instance().mainLoop(1.0f / 60.0f); }

    CallbackRecorder script;
};

TEST_F(ActorTest, FinishedActionHidesTheArmatureFirstAndMayRemoveTheActor) {
    const uint32_t id = QNACTORMANAGER::AddActor();
    qn_CActor* actor = QNACTORMANAGER::GetActor(id);
    actor->SetAnimation("blob");
    actor->PlayAnimation("wave");
    ASSERT_TRUE(actor->GetAnimation()->GetNode()->isVisible()) << "playing shows the armature";
    bool hiddenAtCallback = false;
    script.onCall = [&](QNCALLBACK::ECallback cb, const std::vector<std::string>&) {
        if (cb != QNCALLBACK::OnFinishActorAnimation) return;
        // The actor is looked up by its id and read before RemoveActor, after which the lookup
        // gives null.
        hiddenAtCallback = !QNACTORMANAGER::GetActor(id)->GetAnimation()->GetNode()->isVisible();
        QNACTORMANAGER::RemoveActor(id);
    };
    // Three frames finish the movement; three more run after the removal and must report nothing
    // further.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(script.Take(), "OnFrameEventActorAnimation(1,down) OnFinishActorAnimation(1,wave)");
    EXPECT_TRUE(hiddenAtCallback);
    EXPECT_EQ(QNACTORMANAGER::GetActor(id), nullptr);
}

TEST_F(ActorTest, ALoopNeverEnds) {
    qn_CActor* actor = QNACTORMANAGER::GetActor(QNACTORMANAGER::AddActor());
    actor->SetAnimation("blob");
    actor->PlayAnimation("walk");
    // Twenty frames are five passes of the 4-frame walk.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(script.Take(), "");
    EXPECT_TRUE(actor->GetAnimation()->GetNode()->isVisible());
}

TEST_F(ActorTest, OneArmatureAndBoneImagesOnlyOnBonesThatExist) {
    qn_CActor* actor = QNACTORMANAGER::GetActor(QNACTORMANAGER::AddActor());
    actor->AddSprite("box.png");
    actor->SetAnimation("blob");
    actor->SetAnimation("blob");
    platform::Node* node = actor->GetTransformNodePtr();
    int armatures = 0;
    // The actor's node also holds other children, such as the sprite added above, so armatures are
    // counted by type.
    for (const auto& child : node->getChildren())
        if (child && dynamic_cast<platform::Armature*>(child.get())) ++armatures;
    EXPECT_EQ(armatures, 1) << "the second SetAnimation replaces the first";

    auto* armature = static_cast<platform::Armature*>(actor->GetAnimation()->GetNode());
    // An unknown bone name changes nothing: each bone keeps the single display from the document.
    actor->ChangeAnimationImage("no such bone", "box.png");
    for (const auto& bone : armature->getBones()) EXPECT_EQ(bone->getDisplayCount(), 1) << bone->getName();
    actor->ChangeAnimationImage("hand", "box.png");
    actor->ChangeAnimationImage("hand", "box.png");  // again: index 1 again, not a third display
    EXPECT_EQ(armature->getBone("hand")->getDisplayCount(), 2);
    EXPECT_EQ(armature->getBone("body")->getDisplayCount(), 1);
}

}  // namespace
