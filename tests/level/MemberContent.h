#pragma once
// The smallest complete team member a level can spawn, and the content its
// components read: the difficulty table, the hand bone, a knife with a mesh,
// the skin's body and material. Level tests place it as their "Player" and
// as the bot template.
#include "tests/level/LevelFixture.h"

#include <string>

namespace level_test {

/// A member's components and bones, as YAML lines indented for a root object.
inline std::string MemberYaml(bool controlled) {
    return std::string("  layer: Member\n  tag: Player\n") +
           "  PlayerStateMachine: {controlledByPlayer: " + (controlled ? "true" : "false") + "}\n" +
           R"(  WeaponController: {melee: Knife}
  CharacterAI: {}
  PlayerDamageReciever: {}
  BoxCollider: {size: [0.6, 1.8, 0.6], center: [0, 0.9, 0]}
  children:
    - name: Body
      SkinnedMeshRenderer: {}
    - name: Knife
      active: false
      MeshRenderer: {}
    - name: metarig
      children:
        - name: Hips
          children:
            - name: Spine
              children:
                - name: Spine1
                  children:
                    - name: Spine2
                      children:
                        - name: RightShoulder
                          children:
                            - name: RightArm
                              children:
                                - name: RightForeArm
                                  children:
                                    - name: RightHand
                                      children: [{name: Bone}]
)";
}

/// The same lines for the root of a template file.
inline std::string Unindented(const std::string& yaml) {
    std::string out;
    size_t start = 0;
    while (start < yaml.size()) {
        size_t end = yaml.find('\n', start);
        out += yaml.substr(start + 2, end - start - 2) + "\n";
        start = end + 1;
    }
    return out;
}

class MemberTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        WriteTeamTables();
        WriteTable("Settings/Difficulty", "Easy:0.5:30:5:4\nNormal:1:20:6:3\nHard:1.5:10:8:2");
        WriteTable("Settings/ShelterCharacterLoadInfo", "Hero:Icons/Slot:HERO:Icons/Add:Icons/Hero");
        for (const char* skin : {"A0", "B0", "C0", "D0", "E0", "D2"}) {
            WriteResource(std::string("Skins/") + skin + ".yaml",
                          std::string("name: Skin") + skin + "\nchildren: [{name: Body, SkinnedMeshRenderer: {}}]\n");
            WriteResource(std::string("Mat/") + skin + ".yaml", "shader: Standard\n");
        }
        for (const char* knife : {"Knife", "Axe"})
            WriteResource(std::string("Weapons/") + knife + ".yaml",
                          std::string("name: ") + knife + "\nMeshRenderer: {}\n");
        WriteResource("Prefabs/Characters/BotPrefab.yaml", "name: BotPrefab\n" + Unindented(MemberYaml(false)));
    }
};

}  // namespace level_test
