// The content check of spoken lines and the camera-move curve, on a small
// set of files: a voiced line without its subtitle row, and a member
// template whose state machine has no curve.
#include "engine/scene/ContentChecks.h"
#include "tests/level/LevelFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class VoiceContentCheckTest : public level_test::LevelTest {
protected:
    std::string ShippedBytes(const std::string& path) {
        std::ifstream in("resources/" + path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    /// The problems of the run that mention `fragment`.
    int Problems(const std::string& fragment) {
        auto problems = eng::ContentChecks::RunAll();
        return static_cast<int>(std::count_if(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(fragment) != std::string::npos;
        }));
    }
};

TEST_F(VoiceContentCheckTest, AVoicedLineNeedsItsSubtitleRow) {
    WriteTable("Settings/ShelterCharacterLoadInfo", "Dask:S/D:CHARDASK:A/D:I/D\nMira:S/M:CHARMIRA:A/M:I/M");
    WriteTable("Settings/Subs/CHARMIRA", "Code\tEnglish\nHELLO\tHello there");
    const std::string clip = ShippedBytes("Sounds/Voices/1/FOUNDIT.ogg");
    ASSERT_FALSE(clip.empty());
    WriteResource("Sounds/Voices/1/HELLO.ogg", clip);
    WriteResource("Sounds/Voices/1/GOODBYE.ogg", clip);
    EXPECT_EQ(Problems("Sounds/Voices/1/GOODBYE: no subtitle row 'GOODBYE' in Settings/Subs/CHARMIRA"), 1);
    EXPECT_EQ(Problems("Sounds/Voices/1/HELLO"), 0);
    // Dask has no table at all: each of his lines is named.
    WriteResource("Sounds/Voices/0/HELLO.ogg", clip);
    EXPECT_EQ(Problems("Settings/Subs/CHARDASK"), 1);
}

TEST_F(VoiceContentCheckTest, TheMemberTemplateNeedsACameraCurve) {
    WriteResource("Prefabs/Characters/Member.yaml", "name: Member\nPlayerStateMachine: {}\n");
    EXPECT_EQ(Problems("cameraMoveCurve has no keys"), 1);
    eng::Resources::ClearCache();
    WriteResource("Prefabs/Characters/Member.yaml",
                  "name: Member\nPlayerStateMachine: {cameraMoveCurve: [[0, 0], [1, 1]]}\n");
    EXPECT_EQ(Problems("cameraMoveCurve"), 0);
}

}  // namespace
