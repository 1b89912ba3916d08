#include "tests/enemies/GunmanFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

#include <filesystem>

using namespace eng;
using namespace game;

namespace enemies_test {

// Registration lets the room's YAML create this level by name, which is how LoadRoom finds it on
// _global.
COMPONENT(CountingLevel, LevelControl) {}

COMPONENT(Target, Component) { MESSAGE(GetDamage); }

namespace {

/// The shipped content the gunman needs, seen through links from the test's
/// own resource folder (tests run from the project root).
void LinkShippedContent(const std::filesystem::path& root) {
    // The path must be absolute, since a relative link target would be resolved from the link's
    // own folder. Whole folders are linked, so a file written beneath one would land in the
    // shipped content; tests write to others, such as Scenes.
    auto shipped = std::filesystem::absolute("resources");
    for (const char* folder : {"Models", "Materials", "Shaders", "Textures", "Prefabs", "Sounds", "Clips"})
        std::filesystem::create_directory_symlink(shipped / folder, root / folder);
    std::filesystem::create_directories(root / "Settings");
    std::filesystem::create_symlink(shipped / "Settings/Weapons.txt", root / "Settings/Weapons.txt");
}

// The floor's top lies at y = 0 (centre -0.5, half height 0.5). The patrol points inherit the
// group's offset and stand at (-3, 0, -3) and (3, 0, -3).
constexpr const char* kRoom = R"(
- name: _global
  CountingLevel: {}
- name: Floor
  layer: Level
  position: [0, -0.5, 0]
  scale: [10, 1, 10]
  BoxCollider: {size: [1, 1, 1]}
- name: Low wall
  layer: Level
  position: [2, 1, 0]
  BoxCollider: {size: [0.3, 2, 2]}
- name: North
  layer: Level
  position: [0, 1, 5]
  BoxCollider: {size: [10, 2, 0.3]}
- name: South
  layer: Level
  position: [0, 1, -5]
  BoxCollider: {size: [10, 2, 0.3]}
- name: East
  layer: Level
  position: [5, 1, 0]
  BoxCollider: {size: [0.3, 2, 10]}
- name: West
  layer: Level
  position: [-5, 1, 0]
  BoxCollider: {size: [0.3, 2, 10]}
- name: Patrol
  children:
    - name: "0"
      children:
        - name: Group
          position: [0, 0, -3]
          children:
            - name: West point
              position: [-3, 0, 0]
            - name: East point
              position: [3, 0, 0]
)";

}  // namespace

void GunmanTest::SetUp() {
    WorldTest::SetUp();
    Settings::OpenInMemory();
    // A fixed seed makes the random choices repeat from run to run.
    Random::Seed(7);
    LinkShippedContent(Resources::Root());
}

void GunmanTest::TearDown() {
    Settings::Close();
    WorldTest::TearDown();
}

void GunmanTest::LoadRoom() {
    WriteResource("Scenes/Room.yaml", kRoom);
    ASSERT_TRUE(world().LoadSceneNow("Room"));
    level = Find("_global")->GetComponent<CountingLevel>();
    // The patrol root is a static, so it is set here, before any gunman is spawned.
    LevelControl::currentPatrolPoints = Find("/Patrol/0");
}

// Returns null if the prefab does not load or has no Ubot. The bot has already lived one frame
// when the caller gets it.
Ubot* GunmanTest::Spawn(Vec3 at, const std::string& tier, float yaw, const std::string& kind) {
    Prefab gunman = Prefab::Load("Prefabs/Enemies/" + tier + "/" + kind);
    if (!gunman) return nullptr;
    Object* bot = world().Instantiate(*gunman, at, math::Euler(0, yaw, 0));
    world().Frame(0.02f);
    return bot->GetComponent<Ubot>();
}

Target* GunmanTest::MakeTarget(Vec3 at, const std::string& tag) {
    Object* member = Thing("Member", at, tag);
    member->layer = Layers::kMember;
    auto* box = member->AddComponent<BoxCollider>();
    // Tall enough for every ray of the spread, which centres 1.6 m up.
    box->size = {0.6f, 2.4f, 0.6f};
    // Half of the height, so the box stands on the member's origin and spans 0 to 2.4 m.
    box->center = {0, 1.2f, 0};
    return member->AddComponent<Target>();
}

Object* GunmanTest::Thing(const std::string& name, Vec3 at, const std::string& tag) {
    Object* o = world().CreateObject(name);
    o->SetPosition(at);
    o->tag = tag;
    return o;
}

// The action is checked before each step, so one already running succeeds without any time
// passing.
bool GunmanTest::RunUntilAction(Ubot& bot, const std::string& action, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (bot.currentAction.Name() == action) return true;
        world().Frame(0.02f);
    }
    return bot.currentAction.Name() == action;
}

DamageReciever& GunmanTest::Part(Ubot& bot, const std::string& bone) {
    for (auto* part : bot.object().GetComponentsInChildren<DamageReciever>(true))
        if (part->object().name == bone) return *part;
    // A reference has to be returned, so a misspelt bone fails the test and falls back to the
    // first part.
    ADD_FAILURE() << "no part " << bone;
    return *bot.object().GetComponentInChildren<DamageReciever>(true);
}

void GunmanTest::Hit(Ubot& bot, const std::string& bone, float damage, Object* shooter) {
    DamageReciever& part = Part(bot, bone);
    part.GetDamage(DamageParams(shooter, part.object().position(), 20, damage));
}

}  // namespace enemies_test
